// Downloads a file into a temporary file beside its target, which takes the target's place only when the transfer
// succeeded; and the hidden host on which the hot update's tasks run.
#pragma once

#include "engine/http/HttpCall.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace app::AssetsUplate {

/// The hidden component of the hot update's tasks, on a node that survives scene loads.
class HostTool : public engine::Component {
public:
    static HostTool& host();
};

/// The transfer that the downloaders share: a GET streamed into "<target>.temp", checked, then moved into place.
class TemporaryDownload : public std::enable_shared_from_this<TemporaryDownload> {
public:
    struct Options {
        std::string url;
        std::string target;
        double timeout = 2000;
        /// Asked for with "Range"; the bytes before it are kept only when the server answers 206.
        int64_t startIndex = 0;
        bool sendsRange = false;
        /// What the finished file must be; a mismatch is a failed download.
        std::optional<std::string> md5;
        std::optional<int64_t> size;
        std::string tag;
        bool logsChunks = true;
        std::function<void(const std::string&)> onProgress;
    };

    static std::shared_ptr<TemporaryDownload> start(Options options, std::function<void(bool)> onEnd);
    void abort();

    std::string tempFilePath() const { return _options.target + ".temp"; }

private:
    explicit TemporaryDownload(Options options) : _options(std::move(options)) {}
    void receive(const engine::HttpResponse& response, std::string_view bytes);
    bool finish(const engine::HttpResponse& response);

    Options _options;
    std::shared_ptr<engine::HttpCall> _call;
    bool _opened = false;
    bool _failedWrite = false;
    int64_t _downedLength = 0;
    /// What the reply said it sends, which a resumed transfer's file already partly holds.
    int64_t _contentLength = 0;
};

/// The hot update's downloader.
class FileDownLoader {
public:
    static constexpr const char* tag = "AssetsUpdatePart.FileDownLoader";

    FileDownLoader(std::string downloadUrl, std::string fileSavePath, int timeout)
        : downloadUrl(std::move(downloadUrl)), fileSavePath(std::move(fileSavePath)), timeout(timeout) {}

    void StartLoad();
    /// Creates the target's folder and does nothing else: a large file has no download of its own.
    static void DownloadBigFile(const std::string& downloadUrl, const std::string& fileSavePath,
                                const std::function<void(bool)>& callback);

    std::string downloadUrl;
    std::string fileSavePath;
    int timeout;
    std::function<void(const std::string&)> onProgressEvent;
    std::function<void(bool isSuccess)> onComplateEvent;
    /// When set, the file must have them, or the download fails.
    std::optional<std::string> expectedMd5;
    std::optional<int64_t> expectedSize;

private:
    std::shared_ptr<TemporaryDownload> _download;
};

/// The general downloader, which asks for the file from a start offset.
class CFileDownLoader {
public:
    static constexpr const char* tag = "C_FileDownLoader";

    CFileDownLoader(std::string url, std::string fileSavePath, int timeout)
        : url(std::move(url)), fileSavePath(std::move(fileSavePath)), timeout(timeout) {}

    void S_StartLoad(int64_t downloadStartIndex = 0);

    std::string url;
    std::string fileSavePath;
    int timeout;
    std::function<void(const std::string&)> d_ProgressEvent;
    std::function<void(bool)> d_ComplateEvent;

private:
    std::shared_ptr<TemporaryDownload> _download;
};

} // namespace app::AssetsUplate
