// One call to our servers: `APIRequest::Create()->Send(Get, "me", {}, bind(&MinePanel::onProfile))`.
#pragma once

#include "app/net/APIHost.h"
#include "app/net/APIReply.h"
#include "base/Files.h"
#include "engine/http/HttpMessage.h"

#include <memory>

namespace engine {
class HttpCall;
}

namespace app {

using enum engine::HttpMethod;

struct DownloadResult {
    bool isSuccess;
    int code;                ///< The HTTP status, or -1.
    std::string savePath;    ///< On failure, the reason.
    bool lackedRoom = false; ///< It failed because the disk is full.
    bool timedOut = false;   ///< It failed because no answer came in time.
};

/// Create, then send once. The call goes on whether or not the caller keeps the object. Its callback runs on the UI
/// thread in a later frame, but at once when there is no network or the file to download is already there.
class APIRequest : public std::enable_shared_from_this<APIRequest> {
public:
    using Pointer = std::shared_ptr<APIRequest>;
    using APIResponseCallback = app::APIResponseCallback;
    using APIDownloadProgressCallback = engine::Callback<void(float progress)>;
    using APIDownloadCompleteCallback = engine::Callback<void(const DownloadResult&)>;

    static constexpr std::string_view PostAndroidCrashLog = "app/app_log";
    /// A developer's test server, which only the debug screen shows and edits.
    static inline std::string testUrl;

    static Pointer Create(APIHost host = kAPIBaseUrl);
    /// Asks the host for its header set again.
    static void resetNativeHeaders();

    /// `url` is a path on the host or a whole address. The parameters are escaped into the query of a GET, and are the
    /// form of any other method; what is spliced into `url` itself needs `escapeUrlPart`.
    Pointer Send(engine::HttpMethod method, const std::string& url, const base::StringMap& paramsDict = {},
                 APIResponseCallback callback = {}, const base::Path& uploadImagePath = {}, bool isAvatar = true,
                 double waitTime = -1);
    Pointer SendUpload(engine::HttpMethod method, const std::string& url, const base::StringMap& paramsDict,
                       APIResponseCallback callback, std::span<const base::Path> uploadImagePaths, bool isAvatar,
                       double waitTime = -1);
    void SendRawData(const std::string& url, std::string rawData, APIResponseCallback callback);
    void RequestContentSize(const std::string& url, engine::Callback<void(bool isSuccess, std::string size)> callback);

    /// The file appears under `savePath` whole or not at all.
    void DownloadFile(const std::string& url, const base::Path& savePath, APIDownloadProgressCallback progressCallback,
                      APIDownloadCompleteCallback completeCallback, bool forceDownload = false);

    Pointer SetTimeOut(double seconds);
    /// The callback still runs, with a reply that is `aborted`.
    void Cancel();
    const std::string& url() const { return _url; }

private:
    explicit APIRequest(APIHost host);

    engine::HttpRequest prepare(engine::HttpMethod method, const std::string& url);
    void sendCall(engine::HttpRequest request, APIResponseCallback callback);

    std::string _baseURL;
    std::string _url;
    double requestTimeOut = 30;
    bool bUseHttpDNS;
    std::weak_ptr<engine::HttpCall> _call;
};

} // namespace app
