/*
 * Sends the app's HTTP calls and turns the end of each into a callback. A call goes through
 * `prepare`, which fixes `_url` and the address to connect to, then `sendCall`, which adds the
 * headers and hands it to `HttpCall`, and comes back through `finishCall`, which builds the
 * `APIReply`. Size queries and downloads share only `prepare`, so neither the app's headers nor
 * the check for an expired login applies to them. The host's header set is shared by all requests.
 */
#include "app/net/APIRequest.h"

#include "app/core/EventManager.h"
#include "app/net/FileDownload.h"
#include "app/net/HostServices.h"
#include "app/net/HttpDNSTool.h"
#include "app/net/LogTracker.h"
#include "app/net/UserHelper.h"
#include "base/Config.h"
#include "base/Url.h"
#include "engine/device/Device.h"
#include "engine/http/HttpCall.h"
#include "engine/http/Reachability.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace app {
namespace {

StringMap nativeHeadersDict;

StringMap fixedHeaders() {
    StringMap headers;
    if (const Platform platform = Device::platform(); platform != Platform::Other)
        headers.set("platform", platform == Platform::Android || platform == Platform::WindowsEditor ? "1" : "0");
    headers.set("build", "1");
    headers.set("version", config().version);
    headers.set("bundle-id", config().bundleId);
    headers.set("device-id", Device::uniqueIdentifier());
    headers.set("device-model", Device::model());
    headers.set("device-os", Device::operatingSystem());
    headers.set("locale", "CN");
    headers.set("os", Device::operatingSystem());
    headers.set("lang", Device::systemLanguage());
    return headers;
}

StringMap headersFor(std::string_view url) {
    // A copy, made for each call: uid and token are those of the moment, and the shared set stays
    // as the host gave it.
    StringMap headers = nativeHeadersDict.empty() ? fixedHeaders() : nativeHeadersDict;
    headers.erase("User-Agent");
    headers.set("device-name", Device::name());
    headers.set("uid", UserHelper::Instance().UID());
    headers.set("token", UserHelper::Instance().TOKEN());
    headers.set("channel", hostServices.channelName());
    // Comes after both sources of a token, the host's set and `UserHelper`, so that neither
    // reaches an address that may not have it.
    if (!mayCarryToken(url))
        headers.erase("token");
    return headers;
}

// An avatar call takes the first path only: three paths give one file. A path that cannot be read
// adds none, and the call goes out without it.
std::vector<HttpFile> uploads(std::span<const Path> paths, bool isAvatar) {
    std::vector<HttpFile> files;
    for (const Path& path : isAvatar ? paths.first(std::min<size_t>(paths.size(), 1)) : paths)
        if (const auto content = readFile(path))
            files.push_back(isAvatar ? HttpFile{"avatar_file", *content, "avatar.jpg", "image/jpeg"}
                                     : HttpFile{"images", *content});
    return files;
}

// A finished call gives its body whatever the status. Other states give a reason;
// `APIReply::aborted` compares it with "Aborted", so the name of that state must stay as it is.
std::string textOf(const HttpResponse& response) {
    switch (response.state) {
    case HttpState::Finished: return response.body;
    case HttpState::Error: return response.error.empty() ? "Error without Exception" : response.error;
    case HttpState::TimedOut:
    case HttpState::ConnectionTimedOut: return "Timed Out!";
    default: return std::string(nameOf(response.state));
    }
}

void endExpiredLogin(const APIReply& reply) {
    logError("{}", reply.msg());
    LogTracker::Log(fmt::format("{} - {}", reply.error(), reply.msg()), LogTrackerType::LoginError);
    // Before the event, so that its listeners find the user logged out.
    UserHelper::Instance().LogOut();
    EventManager::Instance().Send("RefreshLoginStatus", {reply.json["msg"]});
}

/// Whether a call to `url` hands log lines to the log host.
bool sendsLogLines(std::string_view url) {
    return url.substr(0, url.find('?')).ends_with(APIRequest::PostAndroidCrashLog);
}

void finishCall(const std::string& url, const HttpResponse& response, const APIResponseCallback& callback) {
    const APIReply reply(response.isSuccess(), textOf(response));
    logInfo("APIResponse [{}] {} , data = {}", nameOf(response.state), maskSecrets(url),
            maskSecrets(reply.responseText));
    // Runs before the callback, which thus already sees the login ended.
    if (reply.error() == APIReply::loginExpired)
        ErrorLogReport::keepingLinesHere(sendsLogLines(url), [&] { endExpiredLogin(reply); });

    guarded([&] { callback(reply); });

    if (!response.isSuccess() && response.state != HttpState::Aborted) {
        // Only a finished call has a status: a timeout is logged as "0 - Timed Out!", followed by
        // the address.
        const int status = response.state == HttpState::Finished ? response.status : 0;
        LogTracker::Log(fmt::format("{} - {} - {}", status, reply.responseText, url), LogTrackerType::NetworkError);
    }
}

} // namespace

APIRequest::APIRequest(APIHost host) : _baseURL(baseUrlOf(host)), bUseHttpDNS(settings().getInt("BUSEHTTPDNS") == 1) {}

APIRequest::Pointer APIRequest::Create(APIHost host) {
    // `make_shared` cannot reach the private constructor, and `shared_from_this` needs the object
    // to be held by a shared pointer.
    return Pointer(new APIRequest(host));
}

void APIRequest::resetNativeHeaders() {
    // If the host returns an empty set, `headersFor` falls back to `fixedHeaders`.
    nativeHeadersDict = hostServices.requestHeaders();
}

HttpRequest APIRequest::prepare(HttpMethod method, const std::string& url) {
    // The two are joined with nothing between, so for "me" the base must end in a slash.
    // `sendCall` and the logs read `_url`, hence `prepare` has to come first.
    _url = isHttpUrl(url) ? url : _baseURL + url;
    HttpRequest request{.method = method, .url = _url};
    // Only looks in the cache; without an entry `connectTo` is empty. The URL keeps its host name
    // either way.
    if (bUseHttpDNS)
        request.connectTo = HttpDNSTool::Instance().getIp(HttpDNSTool::getHostName(_url)).value_or("");
    return request;
}

void APIRequest::sendCall(HttpRequest request, APIResponseCallback callback) {
    request.headers = headersFor(_url);
    const std::string form = request.fields.empty() ? "" : fmt::format(" params:[?{}]", buildQuery(request.fields));
    logInfo("APIRequest {} {}", nameOf(request.method), maskSecrets(_url + form));
    // Captures copies and not `this`, so the object may go before the answer comes. `_call` is
    // weak and does not keep the call alive.
    _call = HttpCall::send(std::move(request), [url = _url, callback](const HttpResponse& response) {
        finishCall(url, response, callback);
    });
}

APIRequest::Pointer APIRequest::Send(HttpMethod method, const std::string& url, const StringMap& paramsDict,
                                     APIResponseCallback callback, const Path& uploadImagePath, bool isAvatar,
                                     double waitTime) {
    const std::span paths(&uploadImagePath, uploadImagePath.empty() ? 0 : 1);
    return SendUpload(method, url, paramsDict, std::move(callback), paths, isAvatar, waitTime);
}

APIRequest::Pointer APIRequest::SendUpload(HttpMethod method, const std::string& url, const StringMap& paramsDict,
                                           APIResponseCallback callback, std::span<const Path> uploadImagePaths,
                                           bool isAvatar, double waitTime) {
    const Pointer self = shared_from_this(); // The callback may drop the caller's pointer.
    HttpRequest request = prepare(method, method == Get ? withQuery(url, paramsDict) : url);
    if (!isNetworkReachable()) {
        logInfo("[{}] NetworkReachability NotReachable ", maskSecrets(_url));
        callback(APIReply(false, "未连接网络"));
        return self;
    }

    if (method != Get)
        request.fields = paramsDict;
    request.files = uploads(uploadImagePaths, isAvatar);
    // By default -1 gives way to the 30 seconds of `requestTimeOut`; a `waitTime` of 5 wins over
    // `SetTimeOut`.
    request.timeout = waitTime > 0 ? waitTime : requestTimeOut;
    sendCall(std::move(request), std::move(callback));
    return self;
}

void APIRequest::SendRawData(const std::string& url, std::string rawData, APIResponseCallback callback) {
    HttpRequest request = prepare(Post, url);
    request.body = std::move(rawData);
    sendCall(std::move(request), std::move(callback));
}

void APIRequest::RequestContentSize(const std::string& url, Callback<void(bool, std::string)> callback) {
    // Without the header, or without a finished reply, the size is "0". An error status passes on
    // its own length, so the flag has to be read too.
    _call = HttpCall::send(prepare(Head, url), [callback](const HttpResponse& response) {
        const bool finished = response.state == HttpState::Finished;
        callback(response.isSuccess(), finished ? response.headers.get("content-length", "0") : "0");
    });
}

void APIRequest::DownloadFile(const std::string& url, const Path& savePath,
                              APIDownloadProgressCallback progressCallback,
                              APIDownloadCompleteCallback completeCallback, bool forceDownload) {
    HttpRequest request = prepare(Get, url);
    // A caller that asks for "name.tmp" moves the file to "name" itself.
    const bool isTemporary = savePath.extension() == ".tmp";
    // A file that is already there is reported with a status of 200 and no call is sent. For
    // "a.bin.tmp" the file looked for is "a.bin", but a leftover "a.bin.tmp" is removed first and
    // the download goes ahead.
    if (!forceDownload) {
        if (isTemporary && fileExists(savePath))
            removePath(savePath);
        else if (fileExists(isTemporary ? Path(savePath).replace_extension() : savePath))
            return completeCallback({true, 200, savePath});
    }

    request.timeout = request.connectTimeout = requestTimeOut;
    logInfo("DownloadFile {} to {}", maskSecrets(_url), savePath.string());
    _call = startDownload(std::move(request), savePath, std::move(progressCallback), std::move(completeCallback));
}

// Has to come before sending, as the value is copied into the request.
APIRequest::Pointer APIRequest::SetTimeOut(double seconds) {
    requestTimeOut = seconds;
    return shared_from_this();
}

void APIRequest::Cancel() {
    // There is nothing to abort before sending, after the call is gone, or when a download was
    // answered from disk.
    if (const auto call = _call.lock())
        call->abort();
}

} // namespace app
