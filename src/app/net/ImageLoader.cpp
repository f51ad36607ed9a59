#include "app/net/ImageLoader.h"

#include "base/Paths.h"
#include "base/Url.h"
#include "engine/core/Timers.h"
#include "engine/http/HttpCall.h"
#include "engine/tween/Tween.h"

#include <chrono>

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
                    Instance().arrive({url, response.body, {image}});
            },
            true);
        return;
    }
    const auto [waiting, isFirst] = _waiting.try_emplace(url);
    if (image)
        waiting->second.push_back(image);
    if (isFirst) {
        HttpCall::read(
            url,
            [url](const HttpResponse& response) {
                if (response.isSuccess())
                    Instance().arrive({.url = url, .bytes = response.body, .isShared = true});
                else
                    Instance()._waiting.erase(url);
            },
            true);
    }
}

void ImageLoader::arrive(Arrival arrival) {
    _arrivals.push_back(std::move(arrival));
    decodeSoon();
}

void ImageLoader::decodeSoon() {
    static const std::string tag = "ImageLoader.decode";
    if (!Timers::isPending(tag))
        Timers::after(
            0, [] { Instance().decodeArrivals(); }, Clock::Real, tag);
}

// The covers of a page come all at once, and each takes milliseconds to decode: a few a frame keep the page moving.
void ImageLoader::decodeArrivals() {
    constexpr auto budget = std::chrono::milliseconds(6);
    const auto start = std::chrono::steady_clock::now();
    while (!_arrivals.empty()) {
        Arrival arrival = std::move(_arrivals.front());
        _arrivals.pop_front();
        if (arrival.isShared) {
            const auto waiting = _waiting.extract(arrival.url);
            if (!waiting.empty())
                std::ranges::move(waiting.mapped(), std::back_inserter(arrival.images));
        }
        const Sprite sprite = remember(arrival.url, arrival.bytes);
        for (const Ref<Image>& image : arrival.images) {
            if (!sprite || !image || wantedPictureOf(*image).url != arrival.url)
                continue;
            show(*image, sprite, Color::white().withAlpha(0));
            wantedPictureOf(*image).fade = tween(image).alpha(1, 0.5f);
        }
        if (std::chrono::steady_clock::now() - start >= budget)
            break;
    }
    if (!_arrivals.empty())
        decodeSoon();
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
