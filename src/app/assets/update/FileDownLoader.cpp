/*
 * Streams a GET reply into a temporary file beside the target and moves it over the target once
 * the reply has ended well and the file has passed its checks. Two thin front classes fill in the
 * options and hand over to one shared transfer object, which start() creates. The first call of
 * receive() prepares the temporary file, later ones append to it, and finish() decides the result
 * passed to the end callback. The transfer's flags and byte counts carry what happened during
 * receiving over to finish(), so a failed write is reported at the end.
 */
#include "app/assets/update/FileDownLoader.h"

#include "app/toolkit/log/Log.h"
#include "app/toolkit/tasks/HiddenHost.h"
#include "base/Digest.h"
#include "base/Log.h"
#include "base/Numbers.h"

#include <filesystem>

namespace app::AssetsUplate {

namespace {

/// Whole kilobytes, shown with one decimal.
std::string kilobytes(int64_t bytes) {
    // The division is done on integers, so the decimal is always zero: 1536 bytes become 1 and are
    // shown as "1.0".
    return fmt::format("{:.1f}", static_cast<double>(bytes / 1024));
}

} // namespace

HostTool& HostTool::host() {
    return ToolkitUtils::hiddenHost<HostTool>("AssetsUpdatePart.host");
}

// The constructor is private, so std::make_shared cannot reach it and the object is made with new.
// The handlers hold shared pointers to the transfer, which keeps it alive even if the caller drops
// the returned pointer.
std::shared_ptr<TemporaryDownload> TemporaryDownload::start(Options options, std::function<void(bool)> onEnd) {
    std::shared_ptr<TemporaryDownload> download(new TemporaryDownload(std::move(options)));
    // The options have been moved into the transfer, so from here on they must be read from there
    // and not from the parameter.
    const Options& used = download->_options;
    base::createFolder(base::Path(used.target).parent_path());
    if (used.logsChunks)
        CoreUtils::Log::iF(used.tag, "接收...............{}  ", download->tempFilePath());
    engine::HttpRequest request{.url = used.url, .timeout = used.timeout};
    if (used.sendsRange)
        request.headers.set("Range", fmt::format("bytes={}-", used.startIndex));
    download->_call = engine::HttpCall::send(
        std::move(request),
        [download, onEnd = std::move(onEnd)](const engine::HttpResponse& response) {
            const bool ok = download->finish(response);
            // The transfer owns the call while the handlers own the transfer; letting go of the
            // call here ends that circle. It also makes a later abort() do nothing.
            download->_call.reset();
            if (onEnd)
                onEnd(ok);
        },
        [download](const engine::HttpResponse& response, std::string_view bytes) {
            download->receive(response, bytes);
        });
    return download;
}

void TemporaryDownload::abort() {
    if (_call)
        _call->abort();
}

// Takes the body piece by piece. The temporary file is reopened for each append, so no file handle
// is kept between calls.
void TemporaryDownload::receive(const engine::HttpResponse& response, std::string_view bytes) {
    const std::string temp = tempFilePath();
    if (!_opened) {
        _opened = true;
        // A 206 continues at the offset asked for; anything else starts the file again, so that no tail of an earlier,
        // longer transfer stays behind.
        std::error_code error;
        // With a start index of 1000, a 206 reply and 1500 bytes on disk, the file is cut to 1000
        // bytes and the reply is appended from there.
        if (response.status == 206 && _options.startIndex > 0 && base::fileSize(temp) >= uint64_t(_options.startIndex))
            std::filesystem::resize_file(temp, static_cast<uintmax_t>(_options.startIndex), error);
        else
            base::removePath(temp);
        // A missing or unreadable header counts as 0, which affects the progress text and nothing
        // else. For a 206 reply this is the length of the part sent, not of the whole file.
        _contentLength = base::parseInt64(response.headers.get("content-length")).value_or(0);
        if (_options.onProgress)
            _options.onProgress("当前长度==0KB/" + kilobytes(_contentLength) + "KB");
        if (_options.logsChunks)
            CoreUtils::Log::iF(_options.tag, " 当前长度==ReceiveContentLength - length {}", _contentLength);
    }
    if (bytes.empty()) {
        if (_options.logsChunks)
            CoreUtils::Log::iF(_options.tag, "接收到的数据==null  ReceiveData - received a null/empty buffer");
        return;
    }
    // The flag is never cleared again, so one failed append fails the download even if later ones
    // succeed.
    if (!base::appendToFile(temp, bytes))
        _failedWrite = true;
    // Counts the bytes of this transfer alone; those kept from an earlier one are not included,
    // which matches the content length shown beside it.
    _downedLength += static_cast<int64_t>(bytes.size());
    if (_options.onProgress)
        _options.onProgress("接收到的数据==" + kilobytes(_downedLength) + "KB/" + kilobytes(_contentLength) + "KB");
    if (_options.logsChunks)
        CoreUtils::Log::iF(_options.tag, "接收到的数据==-ReceiveData - received    {}    bytes", bytes.size());
}

// Runs the checks from cheap to costly: reply state, write errors, size, then the digest, which
// has to read the file. Each failure returns before the move, so an existing target stays as it
// was and the temporary file is left in place.
bool TemporaryDownload::finish(const engine::HttpResponse& response) {
    const std::string temp = tempFilePath();
    if (_options.logsChunks)
        CoreUtils::Log::iF(_options.tag, " CompleteContent - 下载完成!------------------------------");
    CoreUtils::Log::iF(_options.tag, "下载完成........  ");
    const bool transferred = response.state == engine::HttpState::Finished &&
                             (response.status == 200 || response.status == 206) && response.isStreamComplete;
    if (!transferred) {
        CoreUtils::Log::EF(_options.tag, "下载失败....{}..{}.......{}", response.status, response.error, _options.url);
        return false;
    }
    // Without any call of receive() there is no file from this reply, and the move below needs
    // one.
    if (!_opened)
        base::writeFile(temp, std::string_view(), base::FileAccess::Default, base::Sync::Later); // an empty body
    if (_failedWrite) {
        CoreUtils::Log::EF(_options.tag, "写入失败....{}", temp);
        return false;
    }
    // The size is that of the whole temporary file, including bytes kept from before a resumed
    // part.
    if (_options.size && int64_t(base::fileSize(temp)) != *_options.size) {
        CoreUtils::Log::EF(_options.tag, "大小不符....{}..{}/{}", _options.url, base::fileSize(temp), *_options.size);
        return false;
    }
    if (_options.md5 && base::md5OfFile(temp) != *_options.md5) {
        CoreUtils::Log::EF(_options.tag, "MD5不符....{}", _options.url);
        return false;
    }
    return static_cast<bool>(base::moveFile(temp, _options.target));
}

// The callbacks and expected values are copied into the options here, so they must be set before
// this call; later changes do not reach the running transfer. No range is asked for.
void FileDownLoader::StartLoad() {
    _download = TemporaryDownload::start({.url = downloadUrl,
                                          .target = fileSavePath,
                                          .timeout = static_cast<double>(timeout),
                                          .md5 = expectedMd5,
                                          .size = expectedSize,
                                          .tag = tag,
                                          .onProgress = onProgressEvent},
                                         onComplateEvent);
}

void FileDownLoader::DownloadBigFile(const std::string&, const std::string& fileSavePath,
                                     const std::function<void(bool)>&) {
    base::createFolder(base::Path(fileSavePath).parent_path());
}

// The range header is sent even for index 0, as "bytes=0-". A 206 reply to that still starts the
// file again, since receive() keeps old bytes only for an index above 0. No digest or size is
// passed, so finish() skips both checks.
void CFileDownLoader::S_StartLoad(int64_t downloadStartIndex) {
    _download = TemporaryDownload::start({.url = url,
                                          .target = fileSavePath,
                                          .timeout = static_cast<double>(timeout),
                                          .startIndex = downloadStartIndex,
                                          .sendsRange = true,
                                          .tag = tag,
                                          .logsChunks = false,
                                          .onProgress = d_ProgressEvent},
                                         d_ComplateEvent);
}

} // namespace app::AssetsUplate
