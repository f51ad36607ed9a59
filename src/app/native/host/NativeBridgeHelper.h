// The app's calls to the host, and the receiver of the host's messages.
#pragma once

#include "app/core/Delegates.h"
#include "engine/scene/Component.h"

#include <deque>
#include <set>

namespace platform::host {
class Activity;
}

namespace app {

struct APIReply;

/// For the UI thread. Without a host a call does nothing, or gives a harmless answer.
class NativeBridgeHelper : public engine::Component {
public:
    using Content = const std::string&;
    using NativeCallback = engine::Callback<void(Content content)>;

    enum class SSDKPlatformType {
        SSDKPlatformTypeSinaWeibo = 1,
        SSDKPlatformSubTypeQZone = 6,
        SSDKPlatformSubTypeWechatSession = 22,
        SSDKPlatformSubTypeWechatTimeline = 23,
        SSDKPlatformSubTypeQQFriend = 24
    };

    static void describe(engine::Schema<NativeBridgeHelper> schema);
    /// On the node "NativeBridgeHelper", which is made at first use and survives scene loads.
    static NativeBridgeHelper& Instance();
    /// Reaching it through `Instance` is what makes the receiver.
    void init() {}
    static platform::host::Activity& getAndoridInstance();

    // The device and the app.

    static std::string getChannelName();
    static base::StringMap getRequestHeaderDict();
    std::string getCrashLog() const;
    void deleteCrashLogFile() const;
    static bool hasNotchScreen();
    static bool IsIPhoneXSeries() { return false; }
    static bool getRecordPermisson();
    static bool requestPermission(int mode);
    /// Before anything is filmed. When there is no camera, the host says that the run keeps its sound alone.
    static bool requestCameraPermission();
    static bool hasCamera();
    static std::string getAppVersion();
    static bool isMobileNet() { return false; }
    static std::string getDeviceModel();
    static std::string getSystemVersion();
    float GetDPI() const;

    // Accounts and messaging.

    static void WeChatLogin();
    static void QQLogin();
    static void BlogLogin() {}
    static bool isWxInstall();
    static bool isQQInstall();
    static void LoginEaseMob(Content uid, Content token, Content nickname, Content avatar);
    static void LogoutEaseMob();
    static void UpdateUserInfo(Content uid, Content token, Content nickname, Content avatar);
    /// Refreshes the current user's record; the callback runs whatever the outcome. Logged out, nothing happens.
    static void UpdateUserInfoRequset(engine::Action callback = {});
    static void RequestComplete(const APIReply& reply);
    static void SendThirdRequest(const base::Json& node, Content phone);

    // Links, sharing, the album and uploads.

    /// Only http and https addresses open.
    static void OpenURL(Content url, int mode = 0);
    static void OpenTaobaoId(Content itemId);
    static void share(Content imgUrl, Content title = {}, Content url = {}, NativeCallback callback = {});
    static void ShareUrl(Content url, Content content,
                         SSDKPlatformType type = SSDKPlatformType::SSDKPlatformSubTypeWechatSession);
    /// The cropped picture's path goes to `onImagePickedCallback`.
    static void OpenPhotoLibrary(Content uid = {});
    static void sendUrl2Android(Content url);
    /// The callback gets the saved file's path. When saving fails the host says so, and it does not run.
    static void SavePNGToPhotoAlbum(Content startPath, Content pngName, AIDelegate::StringCallback cbk);
    void SaveVideoToPhotoAlbum(Content startPath, Content pngName, AIDelegate::StringCallback cbk) const;
    /// The host takes one upload at a time, the others wait their turn: its word on the upload it has is the only one
    /// that can come, and `onQiniuUploadComplateCallback` gets it with the key of that upload.
    static void UploadVideo(Content filePath, Content key, Content token);
    static void enableAutofocus() {}
    static void OpenPhotoPickerController() {}
    static void OpenPhotoLibraryWithCrop() {}

    // Push tags.

    static void addJPushTag(Content tag);
    static void deleteJPushTag(Content tag);
    static void cleanJPushTag();
    static void setJPushTags(const std::set<std::string>& tags);

    // Sound. The events go to "AndroidCallbackHelper".

    static void registerHeadsetStatusReceiver();
    static void unregisterHeadsetStatusReceiver();
    static void registerVolumeChangeReceiver();
    static void unregisterVolumeChangeReceiver();
    static bool getHeadsetStatus();
    static int getCurrentVolume();
    static int getMaxVolume();
    static void setStreamVolume(int volume);
    static void enableAudioPreProcessing(bool enable);

    // The camera; screens go through `VideoProcess`.

    static int videoProcessCreate(int isFront);
    static void videoProcessStart();
    static void videoProcessStop();
    static void videoProcessResume();
    static void videoProcessClear();
    static void videoProcessUpdateFrame();
    static void videoProcessStartCaptureWithPath(Content path);
    static void videoProcessPauseCapture();
    static void videoProcessResumeCapture();
    static void videoProcessEndCapture();
    static int64_t videoProcessGetCurrentTime();
    static void videoProcessChangeCamera();

    // The torch, which works between `initFlashLight` and `releaseAndroidCamera`.

    /// Whether it is lit.
    static bool initFlashLight();
    static bool isFlashLightOn();
    static void startFlash();
    static void stopFlash();
    static void releaseAndroidCamera();

    /// A zero-terminated copy for `freePtr`; null for an empty text.
    static char* stringToPtr(Content str);
    static void freePtr(char* ptr);
    static std::vector<std::string> hostArrayFromStrings(std::span<const std::string> values);

    // The host's messages.

    void onQiniuUploadComplete(Content outcome);
    void onPictureUrl(Content uri);
    void onImagePicked(Content path);
    void onSaveFile(Content path);
    void OnNotificationReceived(Content text);
    void OnThridLoginCallback(Content msg);
    void OnReceiveRemoteNotification(Content json);
    void OnOpenAppReceived(Content json);
    void OnRecordingStateChangeEvent(int state, Content message);

    /// Dispatches again the push that is still kept, if any; and the same for the app-open request.
    void replayNotification();
    void replayOpenApp();

    // Where the events go. A screen sets the one that it cares about, with `bind`.

    /// "1" is success; then the key under which the file was uploaded.
    engine::Signal<Content, Content> onQiniuUploadComplateCallback;
    NativeCallback onImagePickedCallback;
    /// "1" when the video file is finished, "0" when it failed.
    NativeCallback onAndroidRecordFinish;
    NativeCallback onNotificationReceiveCallback;
    engine::Callback<void(int state, Content message)> recordingStateChangedCallback;
    NativeCallback onThirdBangdingCallback;
    /// Gets the "enter_type" of every push at once, and "0" for an app-open request.
    NativeCallback onReceiveSingleRemoteNotificationHomeSceneCallback;
    /// These four get the push's JSON text 0.5 s later: types 0 and 7, type 1, type 2, type 3.
    NativeCallback onReceiveSingleRemoteNotificationCallback;
    NativeCallback onReceiveCollectionRemoteNotificationCallback;
    NativeCallback onReceiveQiuPuRemoteNotificationCallback;
    NativeCallback onReceiveCommendRemoteNotificationCallback;
    NativeCallback onOpenAppRecivedSearchCallback;

    /// The push and the app-open request that wait for their delivery.
    std::string notificationJosn;
    std::string openAppJson;

private:
    void onReceiveSingleRemoteNotificationHomeCallback();
    void onReceiveCollectionRemoteNotificationHomeCallback();
    void onReceiveQiuPuRemoteNotificationHomeCallback();
    void onReceiveCommendRemoteNotificationHomeCallback();
    void deliverNotification(const NativeCallback& receiver, std::initializer_list<int> enterTypes);
    void deliverOpenApp();
    /// Hands the host the first upload that waits.
    static void startUpload();

    static inline std::string mChannel;
    static inline AIDelegate::StringCallback saveFileCallback;
    struct Upload {
        std::string filePath, key, token;
    };
    /// The first is with the host.
    static inline std::deque<Upload> uploads;
};

} // namespace app
