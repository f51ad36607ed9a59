// Puts pictures from the web into images, and remembers them so that a list that scrolls back shows them at once.
#pragma once

#include "app/core/Singleton.h"
#include "engine/graphics/Image.h"
#include "engine/render/Picture.h"

#include <map>
#include <optional>
#include <vector>

namespace app {

class ImageLoader : public Singleton<ImageLoader> {
public:
    /// `url` may also be a file in the app's own folders. While the picture is on its way, and if it never comes, the
    /// image shows what it showed before its first load; of several loads into one image the last counts.
    void LoadImage(const std::string& url, const engine::Ref<engine::Image>& image, bool forceNoUseCache = false);
    /// Only fills the cache.
    void FetchImage(const std::string& url, bool forceNoUseCache = false);
    /// Forgets the pictures that came from files.
    void clearMemoryCache();

private:
    void download(const std::string& url, const engine::Ref<engine::Image>& image, bool forceNoUseCache);
    void arrive(const std::string& url, std::optional<engine::Picture>& picture,
                const std::vector<engine::Ref<engine::Image>>& images);

    std::map<std::string, engine::Sprite> imageMemoryCacheDic;
    /// The images that wait for an address already on its way, which one download serves.
    std::map<std::string, std::vector<engine::Ref<engine::Image>>> _waiting;
};

} // namespace app
