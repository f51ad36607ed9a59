// The commands of the trainer: open it on a score as the score page does, jump in it as the slider does, and turn the
// app's test mode, which shows its developer buttons, on or off.
#include "app/core/ApplicationData.h"
#include "app/entrance/AIGameEntrance.h"
#include "app/net/FileUtil.h"
#include "app/trainer/scene/AITrainerScene.h"
#include "devtools/drive/Driver.h"

namespace drive {
namespace {

using namespace app;

Ref<AITrainerScene> trainerScene() {
    const Ref<AITrainerScene> scene = Scenes::active().holder().componentInChildren<AITrainerScene>();
    if (!scene)
        fail("the trainer is not open");
    return scene;
}

// trainer SCORE_ID [VERSION]: the score page's 进入知识点 on a catalogue score, at that chord grade.
void trainer(Driver& driver, const Step& step) {
    driver.waitForHome();
    Json record = driver.request(Get, "manage/score/" + step.text(0));
    record.set("score_version", step.size() > 1 ? step.text(1) : "0");
    if (!ApplicationData::Instance().hasAudioDelay())
        ApplicationData::Instance().saveAudioDelayTime(0);
    record.set("isNeedARFace", "0");
    FileUtil::downloadBgt(record["bgt"].asText(), [=](const DownloadResult& file) {
        if (file.isSuccess)
            AIGameEntrance::enterAITrainer(file.savePath, record, nullptr, false);
    });
    constexpr double longestLoad = 30;
    if (!driver.waitUntil([] { return Scenes::active().name() == "AITrainerScene"; }, longestLoad))
        fail("the trainer did not open");
    driver.frame();
}

// trainer-frame INDEX: press the frame slider, set it to that frame and release it.
void trainerFrame(Driver& driver, const Step& step) {
    trainerScene()->goToFrame(step.integer(0));
    driver.frame();
}

// test-mode on|off
void testMode(Driver& driver, const Step& step) {
    if (step.text(0) != "on" && step.text(0) != "off")
        fail("test-mode takes on or off, not {}", step.text(0));
    ApplicationData::isTestMode = step.text(0) == "on";
    driver.frame();
}

const Commands commands{{"trainer", trainer}, {"trainer-frame", trainerFrame}, {"test-mode", testMode}};

} // namespace
} // namespace drive
