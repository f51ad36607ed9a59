// The host's messages, but for the login's: each goes to the screen that has asked for it.
#include "app/core/PlatformUtil.h"
#include "app/core/pages/PanelManager.h"
#include "app/native/host/NativeBridgeHelper.h"
#include "app/net/UserHelper.h"
#include "base/Numbers.h"

using namespace engine;

namespace app {
namespace {

// The numbers are those of a push's `enter_type`, so they must not be renumbered. 5 and 6 have no
// name here, and such a push reaches the home scene but no page.
enum EnterType { Score = 0, Collection = 1, RequestedScore = 2, Comment = 3, Link = 4, OtherScore = 7 };

/// Time for the home scene to switch its tab before the page on that tab is told.
constexpr float deliveryDelay = 0.5f;

// Text that is no number counts as `Score`, while an unknown number is returned as it is: "3"
// gives `Comment`, "abc" gives 0, and "9" gives 9.
int enterTypeOf(const Json& push) {
    return parseInt(push["enter_type"].asText()).value_or(Score);
}

} // namespace

// Ties each message name to its method. The texts are what a message is looked up by, so a method
// may be renamed freely, but its text must keep its spelling.
void NativeBridgeHelper::describe(Schema<NativeBridgeHelper> schema) {
    using Self = NativeBridgeHelper;
    schema.handler("onQiniuUploadComplete", &Self::onQiniuUploadComplete)
        .handler("onPictureUrl", &Self::onPictureUrl)
        .handler("onImagePicked", &Self::onImagePicked)
        .handler("onSaveFile", &Self::onSaveFile)
        .handler("OnNotificationReceived", &Self::OnNotificationReceived)
        .handler("OnThridLoginCallback", &Self::OnThridLoginCallback)
        .handler("OnReceiveRemoteNotification", &Self::OnReceiveRemoteNotification)
        .handler("OnOpenAppReceived", &Self::OnOpenAppReceived);
}

// The outcome does not say here which upload it belongs to; it is taken to be that of the front of
// the queue. The queue's order is therefore what pairs an outcome with its key.
void NativeBridgeHelper::onQiniuUploadComplete(Content outcome) {
    logInfo("onQiniuUploadComplete {}", outcome);
    if (uploads.empty())
        return logWarning("An upload outcome came with no upload under way");
    // Copied, because the entry is gone after the next line and the listeners still need its key.
    const std::string key = uploads.front().key;
    uploads.pop_front();
    // The next upload starts before the listeners are told of this one, so they get the copied key
    // and not the queue's new front.
    if (!uploads.empty())
        startUpload();
    if (onQiniuUploadComplateCallback.empty())
        logInfo("onQiniuUploadComplateCallback is null ");
    onQiniuUploadComplateCallback.emit(outcome, key);
}

void NativeBridgeHelper::onPictureUrl(Content uri) {
    logInfo("sendUrl2Android____________{}", uri);
    sendUrl2Android(uri);
}

void NativeBridgeHelper::onImagePicked(Content path) {
    logInfo("onImagePicked {}", path);
    if (!onImagePickedCallback)
        logInfo("onImagePickedCallback is null ");
    onImagePickedCallback(path);
}

void NativeBridgeHelper::onSaveFile(Content path) {
    if (saveFileCallback)
        logInfo("onSaveFile_________________________{}", path);
    saveFileCallback(path);
}

void NativeBridgeHelper::OnNotificationReceived(Content text) {
    onNotificationReceiveCallback(text);
}

void NativeBridgeHelper::OnRecordingStateChangeEvent(int state, Content message) {
    recordingStateChangedCallback(state, message);
}

// Keeps the push, tells the home scene its type, and half a second later lets the page's own
// callback fetch it. Without a login it stops at the sign-in panel, and the kept push waits for
// `replayNotification`.
void NativeBridgeHelper::OnReceiveRemoteNotification(Content json) {
    const Json push = Json::parse(json);
    // A push without a type is dropped on Android only; on other platforms it goes on to
    // `enterTypeOf`.
    if (!push.isObject() || (PlatformUtil::isAndroid() && push["enter_type"].isNull()))
        return;
    // Stored before the login check, so that the push outlasts the signing in. There is room for
    // one: a later push replaces it.
    notificationJosn = push.dump();
    if (!UserHelper::Instance().isLogin()) {
        // A second push while the sign-in panel is there must not open another.
        if (!PanelManager::Instance().findPage(UIName::SigninPanel))
            PanelManager::Instance().ShowPanleWithAnim(UIName::SigninPanel);
        return;
    }

    const int enterType = enterTypeOf(push);
    // Sent at once and for every type, as text: a comment arrives as "3".
    onReceiveSingleRemoteNotificationHomeSceneCallback(toText(enterType));
    switch (enterType) {
    case Score:
    case OtherScore:
        callAfter(deliveryDelay, &NativeBridgeHelper::onReceiveSingleRemoteNotificationHomeCallback);
        break;
    case Collection:
        callAfter(deliveryDelay, &NativeBridgeHelper::onReceiveCollectionRemoteNotificationHomeCallback);
        break;
    case RequestedScore:
        callAfter(deliveryDelay, &NativeBridgeHelper::onReceiveQiuPuRemoteNotificationHomeCallback);
        break;
    case Comment: callAfter(deliveryDelay, &NativeBridgeHelper::onReceiveCommendRemoteNotificationHomeCallback); break;
    case Link: OpenURL(push["url"].asText()); break;
    }
    logError("\n\n\n --------- OnReceiveRemoteNotification --------- \n\n{}\n\n\n", json);
}

// Both types share one receiver, so either is accepted. If a push of type 0 is followed by one of
// type 7 within the delay, the first timer delivers the 7 and the second finds nothing left.
void NativeBridgeHelper::onReceiveSingleRemoteNotificationHomeCallback() {
    deliverNotification(onReceiveSingleRemoteNotificationCallback, {Score, OtherScore});
}

void NativeBridgeHelper::onReceiveCollectionRemoteNotificationHomeCallback() {
    deliverNotification(onReceiveCollectionRemoteNotificationCallback, {Collection});
}

void NativeBridgeHelper::onReceiveQiuPuRemoteNotificationHomeCallback() {
    deliverNotification(onReceiveQiuPuRemoteNotificationCallback, {RequestedScore});
}

void NativeBridgeHelper::onReceiveCommendRemoteNotificationHomeCallback() {
    deliverNotification(onReceiveCommendRemoteNotificationCallback, {Comment});
}

// A later push of another type may have taken the place of this one; that is left for its own handler.
void NativeBridgeHelper::deliverNotification(const NativeCallback& receiver, std::initializer_list<int> enterTypes) {
    // The type is read again from the kept text, not remembered from the push that set the timer.
    // With a push of type 1 and then one of type 3, the timer for 1 leaves the text alone and the
    // timer for 3 delivers it. The text is cleared before the receiver runs, so it is handed over
    // once.
    if (!notificationJosn.empty() && std::ranges::count(enterTypes, enterTypeOf(Json::parse(notificationJosn))) > 0)
        receiver(std::exchange(notificationJosn, {}));
}

// Sends the kept push through the whole path again, login check included. It passes a copy, since
// the handler overwrites `notificationJosn` while it works.
void NativeBridgeHelper::replayNotification() {
    if (const std::string kept = notificationJosn; !kept.empty())
        OnReceiveRemoteNotification(kept);
}

// Unlike a push, this needs no login here. The text is kept until it is delivered, and a later one
// replaces it.
void NativeBridgeHelper::OnOpenAppReceived(Content json) {
    logInfo("OnOpenAppReceived: {}", json);
    openAppJson = json;
    callAfter(deliveryDelay, &NativeBridgeHelper::deliverOpenApp);
}

void NativeBridgeHelper::deliverOpenApp() {
    // Two messages within the delay set two timers: the first delivers the newer text, and the
    // second stops here.
    if (openAppJson.empty())
        return;
    // The scene is told the `Score` type first, so that it can turn to that tab before the search
    // callback gets the text.
    onReceiveSingleRemoteNotificationHomeSceneCallback(toText(int{Score}));
    onOpenAppRecivedSearchCallback(std::exchange(openAppJson, {}));
}

// Goes through the handler again, so the delay is waited out once more.
void NativeBridgeHelper::replayOpenApp() {
    if (!openAppJson.empty())
        OnOpenAppReceived(openAppJson);
}

} // namespace app
