#include "app/net/ImageLoader.h"

#include "base/Paths.h"
#include "base/Url.h"
#include "engine/http/HttpCall.h"
#include "engine/tween/Tween.h"

namespace app {
namespace {

/// Rides on an image that the loader fills, which a list may hand to another row at any time.
struct WantedPicture : Component {
    std::string url;
    Sprite placeholder;
    Color placeholderColor;
    Tween fade;
};

WantedPicture& wantedPictureOf(Image& image) {
    if (auto* wanted = image.node().findComponent<WantedPicture>())
        return *wanted;
    WantedPicture& wanted = image.node().addComponent<WantedPicture>();
    wanted.placeholder = image.sprite();
    wanted.placeholderColor = image.color();
    return wanted;
}

void show(Image& image, const Sprite& sprite, Color color = Color::white()) {
    wantedPictureOf(image).fade.kill();
    image.setSprite(sprite);
    image.setColor(color);
}

// Addresses come from the server, which must not get at the user's other files.
bool mayLoad(const std::string& url) {
    if (isHttpUrl(url))
        return true;
    std::error_code error;
    const std::string file = std::filesystem::canonical(pathOfFileUrl(url), error);
    const Path folders[] = {dataFolder(), contentFolder(), generatedFolder()};
    return !error && std::ranges::any_of(folders, [&](const Path& folder) {
        return file.starts_with((std::filesystem::weakly_canonical(folder, error) / "").string());
    });
}

} // namespace

void ImageLoader::LoadImage(const std::string& url, const Ref<Image>& image, bool forceNoUseCache) {
    if (!image)
        return;
    WantedPicture& wanted = wantedPictureOf(*image);
    const bool changed = std::exchange(wanted.url, url) != url;

    if (const auto cached = imageMemoryCacheDic.find(url); cached != imageMemoryCacheDic.end() && !forceNoUseCache)
        return show(*image, cached->second);
    if (changed)
        show(*image, wanted.placeholder, wanted.placeholderColor);
    download(url, image);
}

void ImageLoader::FetchImage(const std::string& url, bool forceNoUseCache) {
    if (forceNoUseCache || !imageMemoryCacheDic.contains(url))
        download(url, {});
}

void ImageLoader::clearMemoryCache() {
    std::erase_if(imageMemoryCacheDic, [](const auto& entry) { return !isHttpUrl(entry.first); });
}

void ImageLoader::download(const std::string& url, const Ref<Image>& image) {
    const auto onEnd = [url, image](const HttpResponse& response) {
        const Sprite sprite = response.isSuccess() ? Instance().remember(url, response.body) : Sprite();
        if (!sprite || !image || wantedPictureOf(*image).url != url)
            return;
        show(*image, sprite, Color::white().withAlpha(0));
        wantedPictureOf(*image).fade = tween(image).alpha(1, 0.5f);
    };
    if (mayLoad(url))
        HttpCall::read(url, onEnd, true);
}

Sprite ImageLoader::remember(const std::string& url, std::string_view bytes) {
    const Texture texture = Texture::decode(bytes);
    if (!texture)
        return {};
    constexpr int largestUsualSide = 500;
    if (std::max(texture.width(), texture.height()) > largestUsualSide)
        logWarning("ImageDownloaded_______image to large{}x{}  {}", texture.width(), texture.height(), url);
    return imageMemoryCacheDic[url] = Sprite::fromTexture(texture);
}

} // namespace app
