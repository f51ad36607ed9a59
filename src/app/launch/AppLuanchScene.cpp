/*
 * Takes the app from its first scene to home. onCreate connects the callbacks and starts the
 * services; on Android it also copies the packaged files and posts a crash log left behind. The
 * start request is sent by getStart, which on Android waits until the sound font is in place and
 * elsewhere is called from onStart. Its reply ends in onStartReply, which opens the home scene; a
 * tap on retry goes through getStart again.
 */
#include "app/launch/AppLuanchScene.h"

#include "app/core/ApplicationData.h"
#include "app/core/PlatformUtil.h"
#include "app/core/resources/CopyFileUtil.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/core/scenes/ScreenResolution.h"
#include "app/launch/AppManager.h"
#include "app/launch/Wiring.h"
#include "app/native/audio/AndroidCallbackHelper.h"
#include "app/native/host/NativeBridgeHelper.h"
#include "app/net/APIRequest.h"
#include "app/net/HostServices.h"
#include "app/net/LogTracker.h"
#include "app/toolkit/log/CLogCat.h"
#include "app/voice/AITTSPlayer.h"
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "base/Config.h"
#include "base/Paths.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace app {

using Utils::CopyFileUtil;

namespace {

/// The chord sheet's accompaniment, and the score that stands in for a missing one.
const std::vector<std::string> packagedScores{"rthym_1.bgt",          "drums/Standard.bgt",   "drums/Reggae.bgt",
                                              "drums/drum_world.bgt", "drums/drum_marsh.bgt", "demo.bgt"};

} // namespace

void AppLuanchScene::describe(Schema<AppLuanchScene> schema) {
    schema.handler("OnRetryClick", &AppLuanchScene::getStart);
}
REGISTER_COMPONENT(AppLuanchScene);

void AppLuanchScene::onCreate() {
    // Has to precede init, which may call hostServices.onAppStart, and the reading of the crash
    // log: connectFeatures is what fills hostServices.
    connectFeatures();
    init();
    if (!PlatformUtil::isAndroid())
        return;

    copyPackagedFiles();
    const std::string crashLog = hostServices.crashLog();
    logError("crash 日志的内容：{}", crashLog);
    if (!crashLog.empty())
        postAndroidCrashLog(crashLog);
}

void AppLuanchScene::onStart() {
    // On Android copyPackagedFiles makes this call, at once or when the font has been copied.
    if (!PlatformUtil::isAndroid())
        getStart();
}

void AppLuanchScene::init() {
    setLogFilter(LogLevel::Error);
    ToolkitUtils::CLogCat::GetInstance().Init(false, false, false);
    ErrorLogReport::Init();

    logInfo("w: {}, h: {}", Screen::width(), Screen::height());
    AppManager::Instance().ApplicationDidFinishLaunching();
    Screen::setOrientation(ScreenOrientation::Portrait);
    ScreenResolution::init();

    // The host addresses its messages to the receivers by name, so they come before any call to it.
    NativeBridgeHelper::Instance().init();
    com::brisolt::Audio::AndroidCallbackHelper::instance().init();
    ApplicationData::Instance().Init();
    Screen::setKeepsAwake(true);
    AISceneManager::Instance().Init();
    AITTS::AITTSPlayer::Instance().Init();
    AITLocalizationConfig::Init();
    NativeBridgeHelper::UpdateUserInfoRequset();

    // The key is missing until the first-run pages are passed; until then neither the statistics
    // nor the host's start call is made here.
    if (settings().has("firstLaunch")) {
        initStatistics();
        if (PlatformUtil::isAndroid())
            hostServices.onAppStart();
    }
    // Looked up before any request can go out, as onStartReply switches it on or off.
    textObj = node().at("Text");
    textObj->setActive(false);
}

// The copier outlives this scene, which may be gone before the last file is.
void AppLuanchScene::copyPackagedFiles() {
    CopyFileUtil& copier = CopyFileUtil::Instance();
    copier.copyMp3List();

    const Path soundFont = dataFolder() / "default.sf2";
    const Path packagedFont = packagedFile("/MIDI/default.sf2");
    logInfo("new path {}", soundFont.string());
    // A short copy would leave every score silent for good.
    if (CopyFileUtil::isCopied(packagedFont, soundFont))
        getStart();
    else
        copier.startTask(CopyFileUtil::copyFile(packagedFont, soundFont, bind(&AppLuanchScene::getStart)));

    // The launch does not wait for these: getStart hangs on the sound font alone, so home may open
    // while scores are still being copied.
    copier.copyList(packagedScores, 0, packagedFile("/bgt/"), dataFolder() / "bgt/", {});
}

void AppLuanchScene::getStart() {
    // Tests and sets the flag in one step, so taps on retry while a request is under way do
    // nothing. onStartReply clears it.
    if (std::exchange(isLoading, true))
        return;
    // Set before each request, so a reply that is not ok leaves the app in review mode; only a
    // good one gets to apply its configuration.
    ApplicationData::Instance().in_review = true;
    APIRequest::Create()->Send(Get, "start", {}, bind(&AppLuanchScene::onStartReply));
}

void AppLuanchScene::onStartReply(const APIReply& reply) {
    isLoading = false;
    if (reply.ok())
        ApplicationData::Instance().applyStartConfiguration(reply.data());
    textObj->setActive(!reply.isSuccess);
    AISceneManager::Instance().OpenScene("HomeScene", ScreenOrientation::Portrait);
}

// The log is deleted only after an ok reply. If the post fails the file stays, and onCreate finds
// and posts it again at the next launch.
void AppLuanchScene::postAndroidCrashLog(const std::string& logContent) {
    const StringMap fields{{"app", config().productName}, {"logs", logContent}, {"level", "5"}};
    const auto onReply = [](const APIReply& reply) {
        if (!reply.ok())
            return;
        logError("log from android post msg:{}", reply.json["msg"].dump());
        hostServices.deleteCrashLog();
    };
    APIRequest::Create(kAPIQuillithUrl)->Send(Post, std::string(APIRequest::PostAndroidCrashLog), fields, onReply);
}

} // namespace app
