#include "app/trainer/scene/TrainerDeveloperRow.h"

#include "app/trainer/engine/AITrainerFrameController.h"
#include "app/trainer/scene/AITrainerScene.h"
#include "app/voice/AITTSPlayer.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(TrainerDeveloperRow);

namespace {

// In the strip above the step's title and the score card, so that the row covers neither and stays reachable in every
// step, the graded passes among them.
constexpr float top = 14, indent = 150, height = 56, gap = 10;

} // namespace

void TrainerDeveloperRow::onGui() {
    const Ref<AITrainerScene> scene = node().component<AITrainerScene>();
    if (!scene || !scene->engine())
        return;
    setFontSize(20);
    float x = indent;
    const auto nextButton = [&](std::string_view text, float width) {
        const bool clicked = button({x, top, width, height}, text);
        x += width + gap;
        return clicked;
    };
    AITrainerFrameController* frames = scene->frameController();
    if (nextButton("下一个和弦", 150))
        scene->developerNextChord();
    if (nextButton("下一个节奏", 150))
        scene->developerNextRhythm();
    if (nextButton("上一帧", 150) && frames)
        scene->goToFrame(frames->CurrentFrameIndex() - 1);
    if (nextButton("下一帧", 150) && frames)
        scene->goToFrame(frames->CurrentFrameIndex() + 1);
    if (nextButton("跳过弹奏", 150))
        scene->skipPlaying();
    if (nextButton("Speek Next", 180))
        AITTS::AITTSPlayer::Instance().speekDoneAndInvokeCallback();
}

} // namespace app
