// Puts pictures from the web into images, and remembers them so that a list that scrolls back shows them at once.
#pragma once

#include "app/core/Singleton.h"
#include "engine/graphics/Image.h"

#include <deque>
#include <map>
#include <vector>

namespace app {

class ImageLoader : public Singleton<ImageLoader> {
public:
    /// `url` may also be a file in the app's own folders. While the picture is on its way, and if it never comes, the
    /// image shows what it showed before its first load; of several loads into one image the last counts.
    void LoadImage(const std::string& url, const Ref<Image>& image, bool forceNoUseCache = false);
    /// Only fills the cache.
    void FetchImage(const std::string& url, bool forceNoUseCache = false);
    /// Forgets the pictures that came from files.
    void clearMemoryCache();

private:
    /// A picture that has come and waits to be decoded, with the images that it goes into.
    struct Arrival {
        std::string url;
        std::string bytes;
        std::vector<Ref<Image>> images;
        bool isShared = false;
    };

    void download(const std::string& url, const Ref<Image>& image, bool forceNoUseCache);
    void arrive(Arrival arrival);
    void decodeSoon();
    void decodeArrivals();
    Sprite remember(const std::string& url, std::string_view bytes);

    std::map<std::string, Sprite> imageMemoryCacheDic;
    /// The images that wait for an address already on its way, which one download serves.
    std::map<std::string, std::vector<Ref<Image>>> _waiting;
    std::deque<Arrival> _arrivals;
};

} // namespace app
