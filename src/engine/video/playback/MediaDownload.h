// Fetches a media address into a temporary file, which goes with the object.
#pragma once

#include "base/Files.h"
#include "engine/core/Object.h"
#include "engine/http/HttpCall.h"

namespace engine {

class MediaDownload : public Object {
public:
    explicit MediaDownload(const std::string& url);
    ~MediaDownload() override { _call->abort(); }

    bool isDone() const { return _call->isDone(); }
    bool succeeded() const;
    /// From 0 to 1; it stays 0 when the server names no length.
    float progress() const { return _progress; }
    Path file() const { return _folder.path() / "media"; }

private:
    void keep(const HttpResponse& response, std::string_view bytes);

    TemporaryFolder _folder;
    std::shared_ptr<HttpCall> _call;
    float _progress = 0;
    bool _lostBytes = false;
};

} // namespace engine
