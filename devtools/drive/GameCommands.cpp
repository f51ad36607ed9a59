// The commands that open the ball game and check it while it plays.
#include "app/core/ApplicationData.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/entrance/SceneParameters.h"
#include "app/game/GameManager.h"

#include "app/net/FileUtil.h"
#include "devtools/drive/Driver.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Frame.h"
#include <algorithm>
#include <cmath>

namespace drive {

using namespace engine;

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

// ball-on-beat MS: plays the song from where it stands to its end, and checks every landing as its beat is reached.
void ballOnBeat(Driver& driver, const Step& step) {
    GameManager* game = GameManager::Instance;
    if (!game || !game->layout())
        fail("no game is open");
    const TrackLayout& layout = *game->layout();
    const double limit = step.number(0) / 1000;
    if (!game->isPlaying())
        game->setPlaying(true);
    int checked = 0, seen = -1;
    const auto over = [&] {
        if (GameManager::Instance != game)
            fail("the game closed");
        const int beat = game->lastReachedBeat;
        if (beat != seen && beat >= 0) {
            seen = beat;
            const auto landing = std::ranges::find(layout.landingBeats, beat);
            if (landing != layout.landingBeats.end()) {
                const glm::vec3& point = layout.ballJumpToBeatPosList[landing - layout.landingBeats.begin()];
                // In the player's time: at 1.5× a frame covers 25 ms of the song.
                const double late = (game->ballPointAtReach.x - point.x) / layout.speed / game->speedValue();
                if (std::abs(late) > limit)
                    fail("at beat {} the ball stood {:.1f} ms from its landing (playhead {:.4f}, landing {:.4f})", beat,
                         late * 1000, game->m_curtimeFloat, point.x / layout.speed);
                ++checked;
            }
        }
        return !game->isPlaying();
    };
    if (!driver.waitUntil(over, layout.sumTime / game->speedValue() + 5))
        fail("the song did not end");
    if (checked == 0)
        fail("no landing was reached");
}

GameManager& openGame() {
    if (!GameManager::Instance || !GameManager::Instance->layout())
        fail("no game is open");
    return *GameManager::Instance;
}

// The synthesiser stands in for a flawless player: it plays the track being played, and the microphone hears it.
void gameAlong(Driver&, const Step&) {
    openGame().playAlong();
    audioSystem().room().setLoopBack(0);
}

// Plays the song from where it stands to its end, where the game stops at its start again.
void finishGame(Driver& driver, const Step&) {
    GameManager& game = openGame();
    const float seconds = game.layout()->sumTime / game.speedValue() + 5;
    game.setPlaying(true);
    const auto stopped = [&game] {
        if (GameManager::Instance != &game)
            fail("the game closed");
        return !game.isPlaying();
    };
    if (!driver.waitUntil(stopped, seconds))
        fail("the song did not end");
}

// game-blocks RRGGBB|none: a note block of the board is judged in that colour within 5 s; or no block stands judged.
void gameBlocks(Driver& driver, const Step& step) {
    const bool none = step.text(0) == "none";
    const std::optional<Color> wanted = Color::parse("#" + step.text(0));
    if (!none && !wanted)
        fail("game-blocks takes a colour as RRGGBB or none, not {}", step.text(0));
    const auto judged = [&] {
        GameManager& game = openGame();
        for (int beat = 0; beat < game.layout()->beatCount; ++beat) {
            for (const Ref<Node>& block : game.blocksOf(beat)) {
                const Ref<Node> body = block ? block->find("Block") : nullptr;
                const Ref<MeshRenderer> mesh = body ? body->component<MeshRenderer>() : nullptr;
                if (!mesh)
                    continue;
                const Color colour = mesh->material().color();
                if (none ? BeatFeedback::judged(colour) : colour.withAlpha(1) == wanted->withAlpha(1))
                    return beat;
            }
        }
        return -1;
    };
    if (none) {
        if (const int beat = judged(); beat >= 0)
            fail("a block of beat {} stands judged", beat);
        return;
    }
    if (!driver.waitUntil([&] { return judged() >= 0; }))
        fail("no block of the board is {}", step.text(0));
}

// app-paused on|off: the app goes to the background, as when its window is minimised, or comes back.
void appPaused(Driver& driver, const Step& step) {
    Frame::setPaused(step.isOn(0));
    driver.frame();
}

// game-track N: the game plays track N of its score.
void gameTrack(Driver&, const Step& step) {
    if (const int track = openGame().trackindex; track != step.integer(0))
        fail("the game plays track {}", track);
}

// game-sound TRACK|all|click on|off: the synthesiser plays that track of the score, every one, or the click, or not.
void gameSound(Driver& driver, const Step& step) {
    GameManager& game = openGame();
    const bool on = step.isOn(1);
    if (step.text(0) == "all") {
        on ? game._turnOnAllTrack() : game._turnOffAllTrack();
    } else {
        const int track = step.text(0) == "click" ? MusicData::Instance().msRender.trackNum : step.integer(0);
        on ? game._turnOnTrack(track) : game._turnOffTrack(track);
    }
    driver.frame();
}

// game-record start|stop|pause|delete PATH: the recording hooks, which the game makes no recording for.
void gameRecord(Driver&, const Step& step) {
    GameManager& game = openGame();
    if (step.text(0) == "start")
        game.StartRecord();
    else if (step.text(0) == "stop")
        game.StopRecord();
    else if (step.text(0) == "pause")
        game.PauseRecord();
    else if (step.text(0) == "delete")
        game.deleteAudioRecordFile(step.text(1));
    else
        fail("game-record takes start, stop, pause or delete, not {}", step.text(0));
}

// game-theme N: the game wears colour theme N, 0 to 3.
void gameTheme(Driver& driver, const Step& step) {
    openGame().InitSprite(static_cast<int>(step.number(0)));
    driver.waitUntil([] { return false; }, 2.1);
}

const Commands commands{
    {"game-theme", gameTheme},    {"game-track", gameTrack},
    {"game-sound", gameSound},    {"game-record", gameRecord},
    {"app-paused", appPaused},    {"game-blocks", gameBlocks},
    {"finish-game", finishGame},  {"game-along", gameAlong},
    {"ball-on-beat", ballOnBeat}, {"game", game},
    {"game-time", gameTime},
};

} // namespace
} // namespace drive
