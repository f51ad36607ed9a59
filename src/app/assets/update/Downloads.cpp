/*
 * Starts HTTP transfers and passes their results to callbacks or text widgets. The two components
 * that save to disk hand the transfer to a downloader object, which they keep in a member, and
 * show its progress in a text. The other requests hold the whole body in memory and answer through
 * a callback bound to a component. They differ in what counts as success: the plain body requests
 * look just at whether the exchange finished, while the static request and the image loader also
 * check the status.
 */
#include "app/assets/update/Downloads.h"

#include "app/toolkit/log/Log.h"
#include "app/toolkit/tasks/HiddenHost.h"
#include "base/Config.h"
#include "base/Paths.h"
#include "base/Url.h"
#include "engine/scene/Scenes.h"

namespace app::AssetsUplate {

namespace {

using CoreUtils::Log;

/// The file that a download from `url` is saved as: its last segment, without the query, made a plain name.
std::string nameInUrl(const std::string& url) {
    // Addresses that differ only before the last segment give the same name and so the same
    // target: "/a/x.bin" and "/b/x.bin" both become "x.bin".
    return base::plainFileName(base::lastUrlSegment(url));
}

} // namespace

std::string demoDownloadUrl() {
    return base::config().host("api") + "/bundles/demo/large.bin";
}

void CDownFileReference::onStart() {
    DownFileStart(0);
}

// Each call replaces the held download with a new one for the same target, beginning at
// `StartIndex`.
void CDownFileReference::DownFileStart(int32_t StartIndex) {
    const std::string name = nameInUrl(url);
    const std::string target = (base::dataFolder() / name).string();
    Log::E(tag, url + "_____" + target + ".temp" + "_________" + target);
    _download = TemporaryDownload::start({.url = url,
                                          .target = target,
                                          .timeout = 2000,
                                          .startIndex = StartIndex,
                                          .sendsRange = true,
                                          .tag = tag,
                                          .logsChunks = false,
                                          .onProgress =
                                              [textbox = textbox](const std::string& text) {
                                                  // The callback holds its own reference to the text,
                                                  // taken when the download starts, so assigning
                                                  // `textbox` later does not redirect a running
                                                  // download. The reference may be null, in which case
                                                  // the progress is not shown.
                                                  if (textbox)
                                                      textbox->setText(text);
                                              }},
                                         {});
}

void CDownLoaderDemo::onStart() {
    const std::string url = demoDownloadUrl();
    const std::string target = (base::dataFolder() / "mmm" / "kk" / nameInUrl(url)).string();
    Log::E(tag, url + "______________" + target);
    loader = std::make_unique<CFileDownLoader>(url, target, 2000);
    // Set before the load starts, so that no progress report can come while the handler is still
    // missing.
    loader->d_ProgressEvent = [text = o_Text](const std::string& progress) {
        if (text)
            text->setText(progress);
    };
    loader->S_StartLoad();
}

// Shared end of the three body requests. An absent body means that the exchange did not finish; an
// empty string is a finished reply without content. The status is not passed on, so a finished 404
// reply delivers its error page as the body, and callers must judge the content themselves.
void CDownFile::send(engine::HttpRequest request, BodyCallback callback) {
    engine::HttpCall::send(std::move(request),
                           bind([callback = std::move(callback)](const engine::HttpResponse& response) {
                               if (response.state != engine::HttpState::Finished) {
                                   Log::E(tag, "服务器列表获取失败______");
                                   if (callback)
                                       callback(std::nullopt);
                                   return;
                               }
                               if (callback)
                                   callback(response.body);
                           }));
}

void CDownFile::I_HttGet(const std::string& url, int32_t timeout, BodyCallback callback) {
    send({.url = url, .timeout = static_cast<double>(timeout)}, std::move(callback));
}

void CDownFile::I_HttpGet3(const std::string& url, const std::string&, BodyCallback callback) {
    send({.url = url, .timeout = 1e9}, std::move(callback));
}

void CDownFile::I_HttpPost3(const std::string& url, const std::string& data, BodyCallback callback) {
    engine::HttpRequest request{.url = url, .body = data, .timeout = 1e9};
    // The header has to be set before the request is moved into `send`.
    request.headers.set("Content-Type", "application/octet-stream");
    send(std::move(request), std::move(callback));
}

// The request function is static and has no component of its own to bind its callback to, so this
// shared one serves. `Clear` looks the node up by the same name; change both together.
HttpReq::Host& HttpReq::Host::host() {
    return ToolkitUtils::hiddenHost<Host>("LittleGameAssetsTools.Host");
}

void HttpReq::Host::Clear() {
    if (const engine::Ref<engine::Node> node = engine::Scenes::lasting().holder().find("LittleGameAssetsTools.Host"))
        node->destroy();
}

void HttpReq::Send(const std::string& url, bool isReturnBytes, Callback callback) {
    engine::HttpCall::send(
        {.url = url, .timeout = 2000},
        Host::host().bind([isReturnBytes, callback = std::move(callback)](const engine::HttpResponse& response) {
            // Success means exactly 200 or 206 (partial content); other 2xx replies such as 204
            // are reported as failures. On success one of the two optionals is filled, chosen by
            // `isReturnBytes`; on failure both are empty.
            if (response.state != engine::HttpState::Finished || (response.status != 200 && response.status != 206)) {
                Log::i(tag, std::to_string(response.status) + ":" + response.error);
                callback(false, std::nullopt, std::nullopt);
            } else if (isReturnBytes) {
                callback(true, std::nullopt, response.body);
            } else {
                callback(true, response.body, std::nullopt);
            }
        }));
}

// Made on first use and then reused. The reference is tested on each call, so an empty one leads
// to a new node.
CDownload& CDownload::S_Get() {
    static engine::Ref<CDownload> instance;
    if (!instance)
        instance = engine::Node::create("下载", {}, engine::NodeKind::Plain).addComponent<CDownload>();
    return *instance;
}

// `vdd` runs only with a decoded picture. A network error, a non-success status or undecodable
// data is logged and ends the request without a call, so a caller must not wait for `vdd` to learn
// of a failure.
void CDownload::S_下载图片(Del_图片 vdd, const std::string& vPath) {
    base::logInfo("{}", vPath);
    engine::HttpCall::read(
        vPath, bind([vdd = std::move(vdd), vPath](const engine::HttpResponse& response) {
            if (response.state != engine::HttpState::Finished || !response.hasSuccessStatus()) {
                // The error text is preferred; when it is empty the status stands in, so a plain
                // 404 logs "404" followed by the address.
                Log::E(tag,
                       "访问web_出错:" + (response.error.empty() ? std::to_string(response.status) : response.error) +
                           "   " + vPath);
                return;
            }
            engine::Texture texture = engine::Texture::decode(response.body);
            if (!texture) {
                Log::E(tag, "访问web_加载出错: " + vPath);
                return;
            }
            // The texture is moved, so the receiver becomes its owner.
            if (vdd)
                vdd(std::move(texture));
        }));
}

} // namespace app::AssetsUplate
