/*
 * Carries out the app's requests to its host with overlays, dialogs, the clipboard, the album
 * folder and HTTP. Outcomes reach the user as notices and the app as named messages or through the
 * link signal. Whether the real desktop is in use decides where links and pictures go. Headset and
 * volume messages are sent only while their receivers are registered.
 */
#include "platform/host/Activity.h"

#include "base/Config.h"
#include "base/Paths.h"
#include "base/Url.h"
#include "engine/audio/AudioSystem.h"
#include "engine/http/HttpCall.h"
#include "engine/input/Input.h"
#include "platform/host/Album.h"
#include "platform/host/CrashLog.h"
#include "platform/host/Desktop.h"
#include "platform/host/Messages.h"
#include "platform/host/VideoCapture.h"
#include "platform/host/ui/Overlay.h"
#include "platform/host/ui/Sheets.h"

namespace platform::host {

using namespace engine;

// Built on the first call and then shared by all callers.
Activity& activity() {
    static Activity instance;
    return instance;
}

// Nothing here switches this back, so it holds for the rest of the run.
void Activity::connectToDesktop() {
    _usesDesktop = true;
    VideoCapture::useDevices();
}

void Activity::onAppStart() const {
    CrashLog::watch();
}

std::string Activity::getCrashLogString() const {
    return CrashLog::read();
}

void Activity::deleteCrashLog() const {
    CrashLog::remove();
}

bool Activity::getRecordPermisson() const {
    // A device is opened, and so known to be there, only while somebody listens.
    const AudioConnection probe = audioSystem().listen([](std::span<const float>, double) {});
    // `probe` is a named local so that the listener still exists while this is asked. Its callback
    // ignores the samples.
    return audioSystem().hasMicrophone();
}

bool Activity::requestPermission(int mode) {
    // The mode is tested first, so other permissions never cause a camera check.
    if (mode == cameraPermission && !hasCamera())
        Overlay::instance().notify("icon:videocam_off", "没有找到摄像头", "这次只录声音，不录视频");
    return true;
}

bool Activity::hasCamera() const {
    return VideoCapture::instance().hasCamera();
}

void Activity::loginToWechat() const {
    askForConsent({.platform = "wechat", .name = "微信", .icon = "icon:forum", .color = "#2FB86B"});
}

void Activity::loginToQQ() const {
    askForConsent({.platform = "qq", .name = "QQ", .icon = "icon:chat_bubble", .color = "#2F9BF2"});
}

void Activity::showTextMessage(Text text, Text code) const {
    Overlay::instance().showTextMessage(text, code);
}

void Activity::loginEaseMob(Text uid, Text token, Text nickname, Text avatar) {
    updateUserInfo(uid, token, nickname, avatar);
    // Whoever has logged in is done with the code.
    Overlay::dismissTextMessage();
}

// Replaces the whole record, so an empty nickname or avatar overwrites an earlier one. The token
// is not kept.
void Activity::updateUserInfo(Text uid, Text /*token*/, Text nickname, Text avatar) {
    _chatUser = {uid, nickname, avatar};
}

void Activity::nativeBridge_openURL(Text url, int /*mode*/) {
    if (!isHttpUrl(url))
        return logError("Refused to open {}: not a web address", url);
    // Escaped once, so that the browser, the clipboard and the signal all get the same address.
    const std::string address = escapeIllegalUrlBytes(url);
    if (_usesDesktop && !openInBrowser(address)) {
        // A failed launch ends here without the signal. Without the desktop no launch is tried,
        // and the signal alone reports the link.
        Input::setClipboard(address);
        return Overlay::instance().notify("icon:link", "无法打开浏览器", "链接已复制，请粘贴到浏览器中打开");
    }
    onLinkOpened.emit(address);
}

void Activity::nativeBridge_openTaobaoItemId(Text itemId) {
    // Goes through the same address check as any other link.
    nativeBridge_openURL(withQuery(config().host("shop") + "/item", {{"id", itemId}}), 0);
}

void Activity::share(Text imagePath, int /*mode*/) const {
    if (const auto saved = addToAlbum(albumFolder(), imagePath, config().productName + "分享.png")) {
        // The clipboard receives the saved file's path, not the picture itself.
        Input::setClipboard(*saved);
        Overlay::instance().notify("icon:image", "图片已存入相册", "文件位置已复制，可以发给朋友了");
    } else {
        Overlay::instance().notify("icon:error_outline", "分享失败", "无法把图片存入相册");
    }
}

void Activity::ShareUrl(Text url, Text content, int /*type*/) const {
    if (url.empty())
        return Overlay::instance().notify("icon:error_outline", "分享失败", "没有可以分享的链接");
    Input::setClipboard(url);
    // Without a description the link itself is shown, so the notice has a second line either way.
    Overlay::instance().notify("icon:link", "链接已复制，粘贴给朋友吧", content.empty() ? url : content);
}

Path Activity::albumFolder() const {
    return _usesDesktop ? picturesFolder() : dataFolder() / "album";
}

void Activity::openPic() const {
    pickPicture(albumFolder());
}

// Takes a file URL, unlike `share` and `savePhotoAlbum`, which pass on their path as it is.
void Activity::cropImageUri(Text uri) const {
    cropPicture(pathOfFileUrl(uri));
}

// Success is told to the app with the path where the file was saved; failure is told only to the
// user, and no message is sent.
void Activity::savePhotoAlbum(Text sourcePath, Text fileName) const {
    if (const auto saved = addToAlbum(albumFolder(), sourcePath, fileName))
        sendToBridge("onSaveFile", *saved);
    else
        Overlay::instance().notify("icon:error_outline", "保存失败", "无法把文件存入相册");
}

void Activity::uploadVideo(Text filePath, Text key, Text token) const {
    constexpr double patienceSeconds = 600;
    // The app gets "1" or "0", also when the file cannot be read and no request is made.
    const auto report = [](bool isSuccess) { sendToBridge("onQiniuUploadComplete", isSuccess ? "1" : "0"); };

    // The whole file is held in memory, then moved into the request rather than copied.
    std::optional<std::string> content = readFile(filePath);
    if (!content) {
        logError("Cannot upload {}: it cannot be read", filePath);
        return report(false);
    }
    HttpRequest request{.method = HttpMethod::Post,
                        .url = config().host("upload") + "/upload",
                        .fields = {{"key", key}, {"token", token}},
                        .timeout = patienceSeconds};
    request.files.push_back({.field = "file", .content = std::move(*content), .fileName = Path(filePath).filename()});
    // `report` is captured by copy, so the callback depends on nothing in this function's frame.
    HttpCall::send(std::move(request), [report](const HttpResponse& response) { report(response.isSuccess()); });
}

void Activity::receivePush(Text json) const {
    sendToBridge("OnReceiveRemoteNotification", json);
}

void Activity::receiveOpenApp(Text json) const {
    sendToBridge("OnOpenAppReceived", json);
}

void Activity::setHeadsetPlugged(bool plugged) {
    // The new state is stored even when nobody is registered, so `getHeadsetStatus` stays current.
    // Plugging in twice in a row sends one message at most.
    if (std::exchange(_hasHeadset, plugged) != plugged && _reportsHeadset)
        sendToAudioReceiver("headsetStatusCallFromJava", plugged);
}

int Activity::getCurrentVolume() const {
    // Rounds to the nearest step: a gain of 0.5 is 7.5 of 15 and reads as 8. Cutting off the
    // fraction could report one step less than was set.
    return static_cast<int>(std::lround(audioSystem().gain() * getMaxVolume()));
}

void Activity::setStreamVolume(int volume) const {
    // Clamped before the comparison, so asking for 20 at full volume is no change and sends no
    // message.
    volume = std::clamp(volume, 0, getMaxVolume());
    if (volume == getCurrentVolume())
        return;
    // The cast keeps this from being an integer division, which would give 0 for every step below
    // 15.
    audioSystem().setGain(static_cast<float>(volume) / getMaxVolume());
    if (_reportsVolume)
        sendToAudioReceiver("volumeChangeFromJava", volume);
}

// The light's own active flag is the only state, so `switchTorch` has nothing else to keep in
// step.
bool Activity::isTorchOn() const {
    return Overlay::instance().torch().activeSelf();
}

void Activity::switchTorch(bool on) const {
    Overlay::instance().torch().setActive(on);
}

} // namespace platform::host
