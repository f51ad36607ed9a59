/*
 * Gives other parts of the app the functions they call without knowing who answers.
 * connectFeatures runs once, from the launch scene and before its services start, and stores each
 * function in a static field, in hostServices or with a signal; nearly all the work happens later,
 * when the owners call them. The helpers above it adapt one side's types to the other's, or hold a
 * toast back until there is a scene to show it on.
 */
#include "app/launch/Wiring.h"

#include "app/assets/manager/BundleReader.h"
#include "app/core/ApplicationData.h"
#include "app/core/pages/Alerts.h"
#include "app/core/resources/CopyFileUtil.h"
#include "app/core/resources/ResourceManager.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/core/scenes/LoadingScenePanel.h"
#include "app/core/util/UtilTools.h"
#include "app/launch/App.h"
#include "app/native/audio/AudioProcess.h"
#include "app/native/audio/pages/AudioDelayTestPanel.h"
#include "app/native/host/NativeBridgeHelper.h"
#include "app/net/APIRequest.h"
#include "app/net/HostServices.h"
#include "app/score/layout/drawing/tab/CCStaveSpriteSet.h"
#include "app/score/services/RhythmUtil.h"
#include "app/tools/tuner/GuitarTuner.h"
#include "app/tools/tuner/TunerLand.h"
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "app/widgets/chord/ChordNodeStyleData.h"
#include "engine/audio/AudioSystem.h"
#include "engine/storage/Settings.h"
#include "platform/host/Activity.h"

using namespace engine;

namespace app {

namespace {

// Both setters get the same value, so that the sound and the events reported for it are shifted
// alike.
void applyAudioDelay(float delay) {
    using com::brisolt::Audio::AudioProcess;
    AudioProcess::setAudioDelay(delay);
    AudioProcess::setAudioEventDelay(delay);
}

// Handed over as a function and not as a finished list, because connectFeatures runs before the
// launch scene calls AITLocalizationConfig::Init. The list is read when the copier asks.
std::vector<std::string> voiceClipKeys() {
    std::vector<std::string> keys;
    for (const auto& prompt : AITLocalizationConfig::fileList())
        keys.emplace_back(prompt.key);
    return keys;
}

void downloadLessonClip(const LoadingScenePanel::Download& download) {
    using enum LoadingScenePanel::Outcome;
    // Copies onEnd into the closure, as the download is only a reference and the reply comes
    // later. Success is tested first, then the timeout; whatever is left counts as Failed.
    const auto onEnd = [onEnd = download.onEnd](const DownloadResult& result) {
        onEnd(result.isSuccess ? Fetched : result.timedOut ? Unanswered : Failed);
    };
    APIRequest::Create()->DownloadFile(download.url, download.savePath, download.onProgress, onEnd);
}

int practisedStringCount() {
    return RhythmUtil::Instance().StringNum();
}

void setPractisedStringCount(int count) {
    RhythmUtil::Instance().setStringNum(count);
}

Sprite tablatureDigit(std::string_view digit) {
    return CCStaveSpriteSet::Instance().getChordNameSprite(digit);
}

/// For what no screen asked: a toast on the launch scene, or under a scene that is loading, would be gone before
/// anyone had read it. One that can wait for the first-run pages to be passed does, as it would cover their consent.
void showToastOnAScreen(std::function<void()> show, bool waitsForFirstRun = false) {
    // Looked up anew on each try: with no scene, one still loading or the launch scene, the
    // function calls itself again through a timer and takes the flag along.
    const Ref<Scene> scene = AISceneManager::Instance().getLastScene();
    if (!scene || !scene->isLoaded() || scene->name() == "LaunchScene" ||
        (waitsForFirstRun && !settings().has("firstLaunch")))
        return Timers::after(1, [show, waitsForFirstRun] { showToastOnAScreen(show, waitsForFirstRun); });
    show();
}

// A missing device can wait; a disk that is full, or a server that cannot start, is said at once, on any page.
void reportMissingDevice(DeviceKind kind) {
    showToastOnAScreen(
        [kind] {
            showToast(kind == DeviceKind::Microphone ? "没有找到麦克风，无法听到你的弹奏"
                                                     : "没有找到扬声器，无法播放声音");
        },
        true);
}

using Bridge = NativeBridgeHelper;

void connectHostServices() {
    // Wraps a bridge call that takes four separate texts into one that takes a UserData; a uid of
    // 7 is passed as "7".
    const auto withUser = [](auto call) {
        return [call](const UserData& user) {
            call(std::to_string(user.uid), user.token, user.nickname, user.avatar_url);
        };
    };
    // The structure is assigned as a whole, so a member not named here goes back to its default,
    // even if it was set before.
    hostServices = {
        .requestHeaders = &Bridge::getRequestHeaderDict,
        .channelName = &Bridge::getChannelName,
        .logInToMessaging = withUser(&Bridge::LoginEaseMob),
        .updateMessagingUser = withUser(&Bridge::UpdateUserInfo),
        .logOutOfMessaging = &Bridge::LogoutEaseMob,
        .openUrl = [](const std::string& url) { Bridge::OpenURL(url); },
        .onAppStart = [] { Bridge::getAndoridInstance().onAppStart(); },
        .crashLog = [] { return Bridge::Instance().getCrashLog(); },
        .deleteCrashLog = [] { Bridge::Instance().deleteCrashLogFile(); },
        .isInstalled =
            [](LoginProvider provider) {
                // Only QQ is tested for: any other provider is treated as WeChat, here and in
                // logInWith, so a third one needs a branch in both.
                return provider == LoginProvider::QQ ? Bridge::isQQInstall() : Bridge::isWxInstall();
            },
        .logInWith =
            [](LoginProvider provider) { provider == LoginProvider::QQ ? Bridge::QQLogin() : Bridge::WeChatLogin(); },
        .setBindingHandler =
            [](Bridge::NativeCallback handler) { Bridge::Instance().onThirdBangdingCallback = handler; },
        .redeliverPush = [] { Bridge::Instance().replayNotification(); },
    };
}

// Switches the headset and volume receivers as a pair, so that neither stays registered when the
// other is dropped.
void sendSoundEvents(bool on) {
    on ? Bridge::registerHeadsetStatusReceiver() : Bridge::unregisterHeadsetStatusReceiver();
    on ? Bridge::registerVolumeChangeReceiver() : Bridge::unregisterVolumeChangeReceiver();
}

/// The scene asked for at launch, once.
void openStartScene() {
    // Cleared before it is used, so when home becomes ready again the request is gone and the
    // scene is not opened a second time.
    std::optional<App::SceneRequest> request = std::exchange(App::startScene, std::nullopt);
    if (!request)
        return;
    AISceneManager::Instance().OpenForDeveloper(request->name, std::move(request->parameters));
}

void connectHost() {
    using platform::host::activity;
    connectHostServices();
    // Adds a listener where the lines around it replace a field; connecting twice would show each
    // login code twice. App emits the signal through the main queue, so this runs on the UI
    // thread.
    App::onTextMessage.add(
        [](const server::TextMessage& message) { activity().showTextMessage(message.text, message.code); });
    AISceneManager::onHomeSceneReady = [] {
        Bridge::Instance().replayNotification();
        Bridge::Instance().replayOpenApp();
        openStartScene();
    };
    UtilTools::isHostTorchOn = [] { return activity().isTorchOn(); };
    UtilTools::switchHostTorch = [](bool on) { activity().switchTorch(on); };
    AudioDelayTestPanel::host = {&Bridge::getCurrentVolume, &Bridge::getMaxVolume, &Bridge::setStreamVolume,
                                 sendSoundEvents, &Bridge::getRecordPermisson};
}

} // namespace

// Call it once, before the services start. The App constructor must have run by then, as it
// decides localServerFailed.
void connectFeatures() {
    connectHost();
    ApplicationData::applyAudioDelay = applyAudioDelay;
    Utils::CopyFileUtil::voiceClipKeys = voiceClipKeys;
    LoadingScenePanel::downloadFile = downloadLessonClip;
    ChordNodeStyleData::trackStringCount = practisedStringCount;
    ChordNodeStyleData::setTrackStringCount = setPractisedStringCount;
    TunerLand::practiceStringCount = practisedStringCount;
    GuitarTuner::digitSprite = tablatureDigit;
    audioSystem().onMissingDevice(reportMissingDevice);
    Settings::onNoRoom([] { showToastOnAScreen(showNoRoomToast); });
    // The failure happened in the App constructor, before there was a scene to show it on, so it
    // is kept as a flag and read here. The toast does not wait for the first-run pages.
    if (App::localServerFailed)
        showToastOnAScreen([] { showToast("本地服务无法启动，请检查存储空间与权限"); });
    ResourceManager::openBundle = BundleReader::open;
}

} // namespace app
