#include "app/net/FileDownload.h"

#include "app/net/LogTracker.h"
#include "base/Digest.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "engine/http/HttpCall.h"

namespace app {
namespace {

using namespace engine;

/// Where downloads grow until they are whole. What a kill broke off is left behind, and goes before the first download
/// of the next run; nothing else writes there.
Path partsFolder() {
    static Path swept;
    const Path folder = cacheFolder() / "downloads";
    if (folder != swept) {
        removePath(folder);
        swept = folder;
    }
    return folder;
}

class FileDownload {
public:
    FileDownload(std::string url, Path savePath, APIRequest::APIDownloadProgressCallback onProgress)
        : _url(std::move(url)), _savePath(std::move(savePath)), _onProgress(std::move(onProgress)) {}
    ~FileDownload() { removePath(_partial); }

    void append(const HttpResponse& response, std::string_view bytes) {
        if (_written)
            _written = appendToFile(_partial, bytes);
        _length += std::ssize(bytes);
        if (const int64_t total = announcedLength(response).value_or(0); total > _length)
            _onProgress(static_cast<float>(_length) / total);
    }

    DownloadResult finish(const HttpResponse& response) {
        if (response.state != HttpState::Finished)
            return transportFailure(response);
        if (!response.isSuccess()) {
            LogTracker::Log(fmt::format("{} - {} - {}", response.status, response.statusMessage, _url),
                            LogTrackerType::DownloadError);
            return {false, response.status, "Finished Error" + response.statusMessage};
        }
        if (!response.isStreamComplete || _length < announcedLength(response).value_or(0))
            return {false, response.status, "Finished but Is not StreamingFinished"};
        // A captive portal or a proxy answers with its own page and a success status. Kept, that page would stand for
        // the file from then on, since a file that is there is not fetched again.
        if (isWebPage(response)) {
            LogTracker::Log(fmt::format("{} - a web page in place of the file - {}", response.status, _url),
                            LogTrackerType::DownloadError);
            return {false, response.status, "Finished but is a web page"};
        }
        // The empty append makes the file of an empty reply.
        if (_written)
            _written = appendToFile(_partial, "");
        if (_written)
            _written = moveFile(_partial, _savePath);
        if (!_written)
            return {false, -1, fmt::format("Cannot write {}", _savePath.string()), _written.lackedRoom()};

        _onProgress(1);
        logInfo("Download Complete [{}] {} to {} , data = {} bytes", response.status, maskSecrets(_url),
                _savePath.string(), _length);
        return {true, response.status, _savePath};
    }

private:
    static std::optional<int64_t> announcedLength(const HttpResponse& response) {
        return parseInt64(response.headers.get("content-length"));
    }

    /// None of the files that the app downloads is a web page.
    static bool isWebPage(const HttpResponse& response) {
        return toLower(response.headers.get("content-type")).starts_with("text/html");
    }

    DownloadResult transportFailure(const HttpResponse& response) const {
        const std::string cause =
            response.error.empty() || response.state != HttpState::Error ? "" : " - " + response.error;
        const std::string text = fmt::format("{}{} - {}", nameOf(response.state), cause, _url);
        if (response.state != HttpState::Aborted)
            LogTracker::Log(text, LogTrackerType::DownloadError);
        const bool timedOut = response.state == HttpState::TimedOut || response.state == HttpState::ConnectionTimedOut;
        return {false, -1, text, false, timedOut};
    }

    std::string _url;
    Path _savePath;
    // Its own name, so that two downloads of one file do not mix.
    Path _partial = partsFolder() / (secureToken() + ".download");
    APIRequest::APIDownloadProgressCallback _onProgress;
    int64_t _length = 0;
    Saved _written;
};

} // namespace

std::shared_ptr<HttpCall> startDownload(HttpRequest request, const Path& savePath,
                                        APIRequest::APIDownloadProgressCallback onProgress,
                                        APIRequest::APIDownloadCompleteCallback onComplete) {
    const auto download = std::make_shared<FileDownload>(request.url, savePath, std::move(onProgress));
    return HttpCall::send(
        std::move(request),
        [download, onComplete](const HttpResponse& response) { onComplete(download->finish(response)); },
        [download](const HttpResponse& response, std::string_view bytes) { download->append(response, bytes); });
}

} // namespace app
