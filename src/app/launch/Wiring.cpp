#include "app/launch/Wiring.h"

#include "app/core/ApplicationData.h"
#include "app/core/pages/Alerts.h"
#include "app/core/resources/CopyFileUtil.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/core/scenes/LoadingScenePanel.h"
#include "app/native/audio/AudioProcess.h"
#include "app/net/APIRequest.h"
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "engine/audio/AudioSystem.h"

namespace app {

namespace {

void applyAudioDelay(float delay) {
    using com::brisolt::Audio::AudioProcess;
    AudioProcess::setAudioDelay(delay);
    AudioProcess::setAudioEventDelay(delay);
}

std::vector<std::string> voiceClipKeys() {
    std::vector<std::string> keys;
    for (const auto& prompt : AITLocalizationConfig::fileList())
        keys.emplace_back(prompt.key);
    return keys;
}

void downloadLessonClip(const LoadingScenePanel::Download& download) {
    const auto onEnd = [onEnd = download.onEnd](const DownloadResult& result) { onEnd(result.isSuccess); };
    APIRequest::Create()->DownloadFile(download.url, download.savePath, download.onProgress, onEnd);
}

void reportMissingDevice(DeviceKind kind) {
    // A toast on the launch scene, or under a scene that is loading, would be gone before anyone had read it.
    const Ref<Scene> scene = AISceneManager::Instance().getLastScene();
    if (!scene || !scene->isLoaded() || scene->name() == "LaunchScene")
        return Timers::after(1, [kind] { reportMissingDevice(kind); });
    showToast(kind == DeviceKind::Microphone ? "没有找到麦克风，无法听到你的弹奏" : "没有找到扬声器，无法播放声音");
}

} // namespace

void connectFeatures() {
    ApplicationData::applyAudioDelay = applyAudioDelay;
    Utils::CopyFileUtil::voiceClipKeys = voiceClipKeys;
    LoadingScenePanel::downloadFile = downloadLessonClip;
    audioSystem().onMissingDevice(reportMissingDevice);
}

} // namespace app
