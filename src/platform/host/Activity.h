// The host: what a phone does for the app, done with the desktop's nearest real thing.
#pragma once

#include "base/Files.h"
#include "engine/core/Signal.h"

#include <set>

namespace platform::host {

/// For the UI thread. Long work is answered later with a message; see docs/host.md.
class Activity {
public:
    using Text = const std::string&;

    static constexpr int cameraPermission = 5;

    /// Until then nothing reaches outside the data folder: no browser or camera starts, and the album is in there.
    void connectToDesktop();

    /// The user has accepted the agreements: from now on crashes are recorded.
    void onAppStart() const;
    std::string getChannel() const { return "desktop"; }
    /// Empty, since the app's own headers describe this machine as well as ours could.
    std::string getRequestHeaderDictStr() const { return "{}"; }
    std::string getCrashLogString() const;
    void deleteCrashLog() const;
    bool hasNotchScreen() const { return false; }
    bool getRecordPermisson() const;
    /// Always granted. A missing camera is said, but refuses nothing: the run is recorded without pictures.
    bool requestPermission(int mode);
    bool hasCamera() const;
    /// Of the phone screen that the window stands for.
    float dotsPerInch() const { return 326; }

    void loginToWechat() const;
    void loginToQQ() const;
    int isWechatAvilible() const { return 1; }
    int isQQClientAvailable() const { return 1; }
    /// Stands in for the phone's inbox.
    void showTextMessage(Text text, Text code) const;

    /// There is no chat service to join, so the host only keeps track of whom it would show.
    struct ChatUser {
        std::string uid, nickname, avatar;
    };
    void loginEaseMob(Text uid, Text token, Text nickname, Text avatar);
    void updateUserInfo(Text uid, Text token, Text nickname, Text avatar);
    void logoutEaseMob() { _chatUser.reset(); }
    const std::optional<ChatUser>& chatUser() const { return _chatUser; }

    void nativeBridge_openURL(Text url, int mode);
    void nativeBridge_openTaobaoItemId(Text itemId);
    engine::Signal<Text> onLinkOpened;
    void share(Text imagePath, int mode) const;
    void ShareUrl(Text url, Text content, int type) const;

    base::Path albumFolder() const;
    void openPic() const;
    void cropImageUri(Text uri) const;
    void savePhotoAlbum(Text sourcePath, Text fileName) const;
    void saveVideoToPhotoAlbum(Text sourcePath, Text fileName) const { savePhotoAlbum(sourcePath, fileName); }
    void uploadVideo(Text filePath, Text key, Text token) const;

    void addTag(Text tag) { _pushTags.insert(tag); }
    void deleteTag(Text tag) { _pushTags.erase(tag); }
    void cleanTag() { _pushTags.clear(); }
    void setTags(std::set<std::string> tags) { _pushTags = std::move(tags); }
    const std::set<std::string>& pushTags() const { return _pushTags; }
    /// What the push service and a link into the app would bring, as JSON.
    void receivePush(Text json) const;
    void receiveOpenApp(Text json) const;

    void registerHeadsetStatusReceiver() { _reportsHeadset = true; }
    void unregisterHeadsetStatusReceiver() { _reportsHeadset = false; }
    void registerVolumeChangeReceiver() { _reportsVolume = true; }
    void unregisterVolumeChangeReceiver() { _reportsVolume = false; }
    int getHeadsetStatus() const { return _hasHeadset; }
    /// The desktop does not tell, so only tools call this.
    void setHeadsetPlugged(bool plugged);
    /// The app's own volume; the system's is never touched.
    int getCurrentVolume() const;
    int getMaxVolume() const { return 15; }
    void setStreamVolume(int volume) const;
    /// The desktop hands over the microphone's sound as it is, whatever is asked.
    void enableAudioPreProcessing(int /*enable*/) const {}

    /// The torch is a light around the edge of the screen.
    bool isTorchOn() const;
    void switchTorch(bool on) const;

private:
    bool _usesDesktop = false;
    bool _reportsHeadset = false;
    bool _reportsVolume = false;
    bool _hasHeadset = false;
    std::optional<ChatUser> _chatUser;
    std::set<std::string> _pushTags;
};

Activity& activity();

} // namespace platform::host
