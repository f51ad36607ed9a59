/*
 * Appends a download to a file piece by piece, as `keep` is called with the bytes, and counts as
 * successful only if the stream ended whole and no piece failed to be stored.
 */
#include "engine/video/playback/MediaDownload.h"

#include "base/Numbers.h"

namespace engine {

MediaDownload::MediaDownload(const std::string& url) {
    constexpr double patienceSeconds = 600;
    HttpRequest request;
    request.url = url;
    request.timeout = patienceSeconds;
    _call = HttpCall::send(std::move(request), {}, bind(&MediaDownload::keep));
}

bool MediaDownload::succeeded() const {
    return _call->response().isSuccess() && _call->response().isStreamComplete && !_lostBytes;
}

void MediaDownload::keep(const HttpResponse& response, std::string_view bytes) {
    // After one failure no more is written, and the download cannot succeed.
    _lostBytes = _lostBytes || !appendToFile(file(), bytes);
    const std::string* header = response.headers.find("content-length");
    // Capped, as a file can outgrow the length named: of 2000 bytes, 500 give 0.25 and 2100 give
    // 1.
    if (const double length = header ? parseDouble(*header).value_or(0) : 0; length > 0)
        _progress = static_cast<float>(std::min(static_cast<double>(fileSize(file())) / length, 1.0));
}

} // namespace engine
