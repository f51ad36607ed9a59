// Puts pictures from the web into images, and remembers them so that a list that scrolls back shows them at once.
#pragma once

#include "app/core/Singleton.h"
#include "engine/graphics/Image.h"

#include <map>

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
    void download(const std::string& url, const Ref<Image>& image);
    Sprite remember(const std::string& url, std::string_view bytes);

    std::map<std::string, Sprite> imageMemoryCacheDic;
};

} // namespace app
