#include "app/net/ImageLoader.h"

#include "base/Paths.h"
#include "base/Url.h"
#include "engine/core/Background.h"
#include "engine/http/HttpCall.h"
#include "engine/tween/Tween.h"

using namespace engine;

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

/// `file` is resolved already, so that neither a link nor a ".." leads out; the folder is resolved here to match it. A
/// folder that cannot be resolved holds nothing, rather than everything.
bool isWithin(const Path& file, const Path& folder) {
    std::error_code error;
    const Path resolved = std::filesystem::weakly_canonical(folder, error);
    return !error && !resolved.empty() && file.string().starts_with((resolved / "").string());
}

// Addresses come from the server, which must not get at the user's other files.
bool mayLoad(const std::string& url) {
    if (isHttpUrl(url))
        return true;
    std::error_code error;
    const Path file = std::filesystem::canonical(pathOfFileUrl(url), error);
    const Path folders[] = {dataFolder(), contentFolder(), generatedFolder()};
    return !error && std::ranges::any_of(folders, [&](const Path& folder) { return isWithin(file, folder); });
}

using Decoded = std::optional<Picture>;

// A picture takes milliseconds to decode, and the covers of a page come all at once.
void decodeAway(std::string bytes, std::function<void(Decoded&)> done) {
    Background::run<Decoded>([bytes = std::move(bytes)] { return Picture::decode(bytes); }, std::move(done));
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
    download(url, image, forceNoUseCache);
}

void ImageLoader::FetchImage(const std::string& url, bool forceNoUseCache) {
    if (forceNoUseCache || !imageMemoryCacheDic.contains(url))
        download(url, {}, forceNoUseCache);
}

void ImageLoader::clearMemoryCache() {
    std::erase_if(imageMemoryCacheDic, [](const auto& entry) { return !isHttpUrl(entry.first); });
}

// A list shows one cover in several rows, and asks for it in each: one download serves them all. A forced load may
// follow a change on the server, so it waits for no earlier download, and none waits for it.
void ImageLoader::download(const std::string& url, const Ref<Image>& image, bool forceNoUseCache) {
    if (!mayLoad(url))
        return;
    if (forceNoUseCache) {
        HttpCall::read(
            url,
            [url, image](const HttpResponse& response) {
                if (response.isSuccess())
                    decodeAway(response.body,
                               [url, image](Decoded& picture) { Instance().arrive(url, picture, {image}); });
            },
            true);
        return;
    }
    const auto [waiting, isFirst] = _waiting.try_emplace(url);
    if (image)
        waiting->second.push_back(image);
    if (!isFirst)
        return;
    HttpCall::read(
        url,
        [url](const HttpResponse& response) {
            if (!response.isSuccess())
                return void(Instance()._waiting.erase(url));
            decodeAway(response.body, [url](Decoded& picture) {
                ImageLoader& loader = Instance();
                const auto waiting = loader._waiting.extract(url);
                loader.arrive(url, picture, waiting.empty() ? std::vector<Ref<Image>>() : waiting.mapped());
            });
        },
        true);
}

void ImageLoader::arrive(const std::string& url, Decoded& picture, const std::vector<Ref<Image>>& images) {
    if (!picture)
        return;
    const Texture texture(std::move(*picture));
    constexpr int largestUsualSide = 500;
    if (std::max(texture.width(), texture.height()) > largestUsualSide)
        logWarning("ImageDownloaded_______image to large{}x{}  {}", texture.width(), texture.height(), url);
    const Sprite sprite = imageMemoryCacheDic[url] = Sprite::fromTexture(texture);
    for (const Ref<Image>& image : images) {
        if (!image || wantedPictureOf(*image).url != url)
            continue;
        show(*image, sprite, Color::white().withAlpha(0));
        wantedPictureOf(*image).fade = tween(image).alpha(1, 0.5f);
    }
}

} // namespace app
