// The disk cache behind requests that allow one: replies by URL, with what is needed to ask whether they still hold.
#pragma once

#include "base/Files.h"
#include "engine/http/HttpMessage.h"

namespace engine {

class HttpCache {
public:
    struct Entry {
        HttpResponse response;
        /// Whether it may be used without asking the server.
        bool isFresh = false;
    };

    static std::optional<Entry> find(std::string_view url);
    /// Keeps a reply with status 200, unless the server forbids it.
    static void store(std::string_view url, const HttpResponse& response);

    static Path folder();
    static uint64_t size() { return folderSize(folder()); }
    static void clear() { removePath(folder()); }
};

} // namespace engine
