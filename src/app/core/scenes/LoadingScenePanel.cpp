#include "app/core/scenes/LoadingScenePanel.h"

#include "app/core/PlatformUtil.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/core/scenes/ScreenResolution.h"
#include "app/core/util/UtilTools.h"
#include "app/records/LessonRecords.h"
#include "engine/graphics/Canvas.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(LoadingScenePanel);

namespace {

constexpr int triesPerFile = 4;
constexpr float progressWhenHeld = 0.9f;
constexpr float catchUpPerFrame = 0.2f;
constexpr float fullEnough = 0.99f;

} // namespace

// The scene below was laid out for its own orientation, and shows this page in the other one too.
void LoadingScenePanel::onEnable() {
    if (const Ref<CanvasScaler> scaler = node().parent() ? node().parent()->component<CanvasScaler>() : nullptr) {
        const Vec2 portrait(PlatformUtil::isIpad() ? 1000 : 750, 1334);
        scaler->setReferenceResolution(ScreenResolution::isPortrait() ? portrait : Vec2(1334, 750));
    }
}

void LoadingScenePanel::onStart() {
    asyncOp = parameter[0].asRef<Scene>();
    completeCallBack = parameter[1].as<Action>();
    _slider = node().at<Slider>("Slider");

    const auto lesson = AISceneManager::Instance().CurParamsData().as<std::shared_ptr<NodeItemInfo>>();
    if (!lesson || !lesson->lessonsInfo || !downloadFile)
        return;
    std::ranges::copy_if(lesson->lessonsInfo->voiceClips(), std::back_inserter(fileList),
                         std::not_fn(&std::string::empty));
    UtilTools::CreateDirIfNotExists(UtilTools::appDataPath("/mp3/"));
    logError("download tts files {}", lesson->lessonsInfo->lesson_start);
    downloadNextFile();
}

void LoadingScenePanel::downloadNextFile() {
    if (fileList.empty())
        return;
    downloadFile({.url = fileList.front(),
                  .savePath = UtilTools::getMp3Path(fileList.front()),
                  .onProgress = bind([this](float progress) { _slider->setValue(progress); }),
                  .onEnd = bind(&LoadingScenePanel::onFileEnd)});
}

void LoadingScenePanel::onFileEnd(Outcome outcome) {
    if (outcome != Outcome::Fetched)
        logError("文件下载失败 {}", fileList.front());
    // Each try of each clip would keep the learner here until a server that does not answer has timed out. The
    // lesson goes on without the clips still missing, and its next visit fetches them.
    if (outcome == Outcome::Unanswered) {
        fileList.clear();
    } else if (outcome == Outcome::Fetched || ++errorTimes == triesPerFile) {
        errorTimes = 0;
        fileList.pop_front();
    }
    downloadNextFile();
}

void LoadingScenePanel::update() {
    if (!fileList.empty() || _isLoad || !asyncOp)
        return;
    _slider->setValue(std::lerp(_slider->value(), asyncOp->loadProgress() / progressWhenHeld, catchUpPerFrame));
    if (_slider->value() >= fullEnough) {
        _isLoad = true;
        completeCallBack();
    }
}

} // namespace app
