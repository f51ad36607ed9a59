// A posted recording, as far as its preview needs it.
#pragma once

#include <string>

namespace app {

struct PreviewedWork {
    /// Any other type is a video.
    static constexpr int audioFileType = 1;

    int index = -1; ///< The caller's own, which comes back with a like.
    std::string avatar;
    std::string userName;
    std::string userId;
    std::string workId;
    bool isLiked = false;
    int fileType = 0;
    std::string url;
};

} // namespace app
