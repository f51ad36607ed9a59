// The files that users send: avatars and recordings. Each gets a fresh name that cannot be guessed.
#pragma once

#include "server/api/Call.h"

namespace server {

enum class MediaKind { Picture, Audio, Video };

struct Upload {
    std::string name;
    MediaKind kind;
};

/// Tells the format from the content, and refuses what is none of the `accepted` kinds.
Upload storeUpload(const Call& call, std::string_view content, std::initializer_list<MediaKind> accepted);
/// Once the call's changes are kept. An empty name is ignored.
void removeUpload(const Call& call, std::string_view name);

base::Path uploadFolder(const Call& call);
/// The path under which an upload is served.
std::string uploadPath(std::string_view name);

} // namespace server
