// The commands that open the ball game and check it while it plays.
#include "app/core/ApplicationData.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/entrance/SceneParameters.h"
#include "app/game/GameManager.h"
#include "app/net/FileUtil.h"
#include "devtools/drive/Driver.h"

namespace drive {
namespace {

using namespace app;

// game ID [practice]
void game(Driver& driver, const Step& step) {
    driver.waitForHome();
    const GameManager* before = GameManager::Instance;
    Json record = driver.request(Get, "manage/score/" + step.text(0));
    if (!ApplicationData::Instance().hasAudioDelay())
        ApplicationData::Instance().saveAudioDelayTime(0);
    FileUtil::downloadBgt(record["bgt"].asText(), [=](const DownloadResult& file) {
        if (file.isSuccess)
            AISceneManager::Instance().Open("GameScene", SceneParameters::forGame(file.savePath, record),
                                            ScreenOrientation::LandscapeLeft);
    });
    const auto opened = [before] {
        return GameManager::Instance && GameManager::Instance != before && GameManager::Instance->layout();
    };
    if (!driver.waitUntil(opened))
        fail("the game did not open on a playable track");
    if (step.size() > 1) {
        if (step.text(1) != "practice")
            fail("game takes practice or nothing after the score, not {}", step.text(1));
        GameManager::Instance->ChangeModel();
    }
    driver.frame();
}

// game-time FROM TO
void gameTime(Driver&, const Step& step) {
    if (!GameManager::Instance)
        fail("no game is open");
    const float time = GameManager::Instance->GetCurTime();
    if (time < step.number(0) || time > step.number(1))
        fail("the game's playhead is at {} s", time);
}

const Commands commands{
    {"game", game},
    {"game-time", gameTime},
};

} // namespace
} // namespace drive
