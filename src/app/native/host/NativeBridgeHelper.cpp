// The calls to the host.
#include "app/native/host/NativeBridgeHelper.h"

#include "app/core/PlatformUtil.h"
#include "app/core/util/UtilTools.h"
#include "base/Config.h"
#include "base/Url.h"
#include "engine/scene/Scenes.h"
#include "platform/host/Activity.h"
#include "platform/host/Desktop.h"
#include "platform/host/VideoCapture.h"

namespace app {

using namespace engine;
using platform::host::Activity;
using platform::host::VideoCapture;

namespace {

/// Without a host, the result is false, 0 or empty.
template <class Method, class... Arguments>
auto callHost(Method method, const Arguments&... arguments) {
    using Result = std::invoke_result_t<Method, Activity&, const Arguments&...>;
    // The platform is tested first, so the activity is not touched without a host. `Result()` is
    // valid for void too, which lets one template serve calls with and without an answer.
    return PlatformUtil::isAndroid() ? std::invoke(method, NativeBridgeHelper::getAndoridInstance(), arguments...)
                                     : Result();
}

} // namespace

NativeBridgeHelper& NativeBridgeHelper::Instance() {
    static Ref<NativeBridgeHelper> instance;
    // Tested at each call, so a reference that has become empty leads to a new node.
    if (!instance) {
        Node& node = Node::create("NativeBridgeHelper", {}, NodeKind::Plain);
        Scenes::keepAcrossLoads(node);
        instance = node.addComponent<NativeBridgeHelper>();
    }
    return *instance;
}

Activity& NativeBridgeHelper::getAndoridInstance() {
    return platform::host::activity();
}

std::string NativeBridgeHelper::getChannelName() {
    // Only a non-empty name is remembered. If the host answers with an empty one, the next call
    // asks again.
    if (mChannel.empty())
        mChannel = PlatformUtil::isAndroid() ? callHost(&Activity::getChannel) : "AppStore";
    return mChannel;
}

StringMap NativeBridgeHelper::getRequestHeaderDict() {
    StringMap headers;
    // The host sends the headers as the text of one JSON object. An empty text, which is also what
    // comes without a host, skips the parser and gives an empty map.
    if (const std::string text = callHost(&Activity::getRequestHeaderDictStr); !text.empty()) {
        logInfo("headers {}", text);
        for (const auto& [name, value] : Json::parse(text).members())
            headers.set(name, value.asText());
    }
    return headers;
}

// Without a host the permission counts as given. `callHost` alone would answer false there and
// stop every caller that asks first.
bool NativeBridgeHelper::getRecordPermisson() {
    return !PlatformUtil::isAndroid() || callHost(&Activity::getRecordPermisson);
}

// As with recording, true without a host; `requestCameraPermission` inherits this.
bool NativeBridgeHelper::requestPermission(int mode) {
    return !PlatformUtil::isAndroid() || callHost(&Activity::requestPermission, mode);
}

void NativeBridgeHelper::OpenURL(Content url, int mode) {
    if (url.empty())
        return;
    logInfo("OpenUrl: {}", url);
    if (PlatformUtil::isAndroid()) {
        callHost(&Activity::nativeBridge_openURL, url, mode);
        // Opening an address drops the push that was waiting, so `replayNotification` finds none
        // afterwards.
        Instance().notificationJosn.clear();
    } else if (isHttpUrl(url)) {
        logInfo("Native OpenUrl: {}", url);
        platform::host::openInBrowser(url);
    }
}

// Only the picture reaches the host. The title, the address and the callback are ignored, so a
// caller must not wait for the callback.
void NativeBridgeHelper::share(Content imgUrl, Content /*title*/, Content /*url*/, NativeCallback /*callback*/) {
    logInfo("share url {}", imgUrl);
    callHost(&Activity::share, imgUrl, 0);
}

void NativeBridgeHelper::SavePNGToPhotoAlbum(Content startPath, Content pngName, AIDelegate::StringCallback cbk) {
    // One slot serves pictures and videos and holds the callback of the latest save. It is filled
    // before the host is asked, so that an immediate answer finds it.
    saveFileCallback = std::move(cbk);
    callHost(&Activity::savePhotoAlbum, startPath, pngName);
}

// Can be const because the callback's slot is static.
void NativeBridgeHelper::SaveVideoToPhotoAlbum(Content startPath, Content pngName,
                                               AIDelegate::StringCallback cbk) const {
    saveFileCallback = std::move(cbk);
    callHost(&Activity::saveVideoToPhotoAlbum, startPath, pngName);
}

void NativeBridgeHelper::UploadVideo(Content filePath, Content key, Content token) {
    logInfo("UploadVideo to qiniu {}", filePath);
    // Without a host no outcome would come, and the next upload would wait for ever.
    if (!PlatformUtil::isAndroid())
        return;
    uploads.push_back({filePath, key, token});
    // A size of 1 means that nothing was waiting, so the host is free. With three uploads in a row
    // the first starts here, and the others find sizes of 2 and 3 and stay in the queue.
    if (uploads.size() == 1)
        startUpload();
}

// The queue must not be empty, since `front` has no defined result then. The upload stays in the
// queue while the host works on it, which is how `UploadVideo` knows that the host is busy.
void NativeBridgeHelper::startUpload() {
    // A copy: the host may answer at once, which takes the upload off the list.
    const Upload upload = uploads.front();
    callHost(&Activity::uploadVideo, upload.filePath, upload.key, upload.token);
}

std::string NativeBridgeHelper::getCrashLog() const {
    return callHost(&Activity::getCrashLogString);
}

void NativeBridgeHelper::deleteCrashLogFile() const {
    callHost(&Activity::deleteCrashLog);
}

bool NativeBridgeHelper::hasNotchScreen() {
    return callHost(&Activity::hasNotchScreen);
}

bool NativeBridgeHelper::requestCameraPermission() {
    return requestPermission(Activity::cameraPermission);
}

// True without a host, unlike the plain default of `callHost`.
bool NativeBridgeHelper::hasCamera() {
    return !PlatformUtil::isAndroid() || callHost(&Activity::hasCamera);
}

// Comes from the app's own configuration, so it needs no host.
std::string NativeBridgeHelper::getAppVersion() {
    return config().version;
}

std::string NativeBridgeHelper::getDeviceModel() {
    return Device::model();
}

std::string NativeBridgeHelper::getSystemVersion() {
    return Device::operatingSystem();
}

// 0 without a host, which a caller that divides by it has to allow for.
float NativeBridgeHelper::GetDPI() const {
    return callHost(&Activity::dotsPerInch);
}

void NativeBridgeHelper::WeChatLogin() {
    callHost(&Activity::loginToWechat);
}

void NativeBridgeHelper::QQLogin() {
    callHost(&Activity::loginToQQ);
}

// The host answers with a number, and 1 alone means yes. Any other value, and the 0 that stands in
// for a missing host, means no.
bool NativeBridgeHelper::isWxInstall() {
    return callHost(&Activity::isWechatAvilible) == 1;
}

bool NativeBridgeHelper::isQQInstall() {
    return callHost(&Activity::isQQClientAvailable) == 1;
}

void NativeBridgeHelper::LoginEaseMob(Content uid, Content token, Content nickname, Content avatar) {
    callHost(&Activity::loginEaseMob, uid, token, nickname, avatar);
}

void NativeBridgeHelper::LogoutEaseMob() {
    callHost(&Activity::logoutEaseMob);
}

void NativeBridgeHelper::UpdateUserInfo(Content uid, Content token, Content nickname, Content avatar) {
    callHost(&Activity::updateUserInfo, uid, token, nickname, avatar);
}

void NativeBridgeHelper::OpenTaobaoId(Content itemId) {
    callHost(&Activity::nativeBridge_openTaobaoItemId, itemId);
}

// The host takes the platform as a plain number, 22 for the default, so the values of the enum are
// part of the agreement with it and must not be renumbered.
void NativeBridgeHelper::ShareUrl(Content url, Content content, SSDKPlatformType type) {
    callHost(&Activity::ShareUrl, url, content, static_cast<int>(type));
}

// The user id is not used; the host is only told to open its picker.
void NativeBridgeHelper::OpenPhotoLibrary(Content /*uid*/) {
    callHost(&Activity::openPic);
}

void NativeBridgeHelper::sendUrl2Android(Content url) {
    callHost(&Activity::cropImageUri, url);
}

void NativeBridgeHelper::addJPushTag(Content tag) {
    callHost(&Activity::addTag, tag);
}

void NativeBridgeHelper::deleteJPushTag(Content tag) {
    callHost(&Activity::deleteTag, tag);
}

void NativeBridgeHelper::cleanJPushTag() {
    callHost(&Activity::cleanTag);
}

// Being a set, the tags hold no duplicates and come in sorted order.
void NativeBridgeHelper::setJPushTags(const std::set<std::string>& tags) {
    callHost(&Activity::setTags, tags);
}

void NativeBridgeHelper::registerHeadsetStatusReceiver() {
    callHost(&Activity::registerHeadsetStatusReceiver);
}

void NativeBridgeHelper::unregisterHeadsetStatusReceiver() {
    callHost(&Activity::unregisterHeadsetStatusReceiver);
}

void NativeBridgeHelper::registerVolumeChangeReceiver() {
    callHost(&Activity::registerVolumeChangeReceiver);
}

void NativeBridgeHelper::unregisterVolumeChangeReceiver() {
    callHost(&Activity::unregisterVolumeChangeReceiver);
}

// Read like the install checks: 1 alone is yes, so without a host no headset is reported.
bool NativeBridgeHelper::getHeadsetStatus() {
    return callHost(&Activity::getHeadsetStatus) == 1;
}

// Without a host this and `getMaxVolume` are both 0. A check that compares the volume with a share
// of the highest one then compares 0 with 0.
int NativeBridgeHelper::getCurrentVolume() {
    return callHost(&Activity::getCurrentVolume);
}

int NativeBridgeHelper::getMaxVolume() {
    return callHost(&Activity::getMaxVolume);
}

void NativeBridgeHelper::setStreamVolume(int volume) {
    callHost(&Activity::setStreamVolume, volume);
}

// The host expects a number, so the flag goes over as 1 or 0.
void NativeBridgeHelper::enableAudioPreProcessing(bool enable) {
    callHost(&Activity::enableAudioPreProcessing, enable ? 1 : 0);
}

// This and the other video calls go to the one `VideoCapture` object instead of through
// `callHost`, so no platform check is made here and the result is whatever that object returns.
int NativeBridgeHelper::videoProcessCreate(int isFront) {
    return VideoCapture::instance().videoProcessCreate(isFront);
}

void NativeBridgeHelper::videoProcessStart() {
    VideoCapture::instance().videoProcessStart();
}

void NativeBridgeHelper::videoProcessStop() {
    VideoCapture::instance().videoProcessStop();
}

void NativeBridgeHelper::videoProcessResume() {
    VideoCapture::instance().videoProcessResume();
}

void NativeBridgeHelper::videoProcessClear() {
    VideoCapture::instance().videoProcessClear();
}

void NativeBridgeHelper::videoProcessUpdateFrame() {
    VideoCapture::instance().videoProcessUpdateFrame();
}

void NativeBridgeHelper::videoProcessStartCaptureWithPath(Content path) {
    VideoCapture::instance().videoProcessStartCaptureWithPath(path);
}

void NativeBridgeHelper::videoProcessPauseCapture() {
    VideoCapture::instance().videoProcessPauseCapture();
}

void NativeBridgeHelper::videoProcessResumeCapture() {
    VideoCapture::instance().videoProcessResumeCapture();
}

void NativeBridgeHelper::videoProcessEndCapture() {
    VideoCapture::instance().videoProcessEndCapture();
}

void NativeBridgeHelper::videoProcessChangeCamera() {
    VideoCapture::instance().videoProcessChangeCamera();
}

int64_t NativeBridgeHelper::videoProcessGetCurrentTime() {
    return VideoCapture::instance().videoProcessGetCurrentTime();
}

// The torch calls go through `UtilTools`, also without a platform check of their own.
bool NativeBridgeHelper::initFlashLight() {
    return UtilTools::initFlashLight();
}

bool NativeBridgeHelper::isFlashLightOn() {
    return UtilTools::isFlashLightOn();
}

void NativeBridgeHelper::startFlash() {
    UtilTools::startFlash();
}

void NativeBridgeHelper::stopFlash() {
    UtilTools::stopFlash();
}

void NativeBridgeHelper::releaseAndroidCamera() {
    UtilTools::releaseAndroidCamera();
}

// `strdup` allocates with `malloc`, so the copy belongs to the caller and has to be released with
// `freePtr`, not with `delete`. A text with a zero byte inside is cut off there.
char* NativeBridgeHelper::stringToPtr(Content str) {
    return str.empty() ? nullptr : strdup(str.c_str());
}

// Null is allowed, as `free` ignores it, so the result for an empty text can be passed in
// unchecked.
void NativeBridgeHelper::freePtr(char* ptr) {
    std::free(ptr);
}

// Copies each string, so the result outlives the values that the span points to.
std::vector<std::string> NativeBridgeHelper::hostArrayFromStrings(std::span<const std::string> values) {
    return {values.begin(), values.end()};
}

} // namespace app
