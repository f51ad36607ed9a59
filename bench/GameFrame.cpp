// One frame of the ball game while it plays a song of so many beats: the controller's and the HUD's updates, the
// tweens, and the draw lists of the 3D pass and of the 2D screen, without the device.
#include "app/core/scenes/AISceneManager.h"
#include "app/game/GameManager.h"
#include "base/Files.h"
#include "base/Paths.h"
#include "bench/ScoreText.h"
#include "bench/Table.h"
#include "engine/graphics/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/tween/Tween.h"
#include "engine/window/GlSurface.h"
#include "engine/world/WorldVisual.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

using namespace app;

constexpr PixelSize screen{1334, 750};
constexpr int beatsABar = 8;

// Leaves Frame::end to the caller, because the draw lists are painted between the two. Tweens move
// after the updates and before the late updates, which therefore see the tweened values.
void step() {
    Frame::begin(1.0 / 60);
    Frame::update();
    updateTweens();
    Frame::lateUpdate();
}

void GameFrame(benchmark::State& state) {
    Screen::setResolution(screen.x, screen.y);
    GlSurface surface{GlSurface::Kind::Offscreen, "", 100};
    // Lives as long as the function, since the scene is given only the score's path and opens over
    // later frames.
    const base::TemporaryFolder folder;
    const base::Path score = folder.path() / "game.bgt";
    // The argument counts beats, and the score is written in bars: 200 beats make 25 bars and
    // 2,000 make 250. An argument that is no multiple of 8 would lose its remainder.
    base::writeFile(score, scoreText(static_cast<int>(state.range(0)) / beatsABar));
    AISceneManager::Instance().Open("GameScene", {{"bgtPath", score.string()}, {"score_id", "bench"}},
                                    ScreenOrientation::LandscapeLeft);
    // The game is ready once it has a layout, not as soon as it exists. The wait ends after 600
    // frames, ten seconds of game time, so a scene that never opens cannot hang the run.
    for (int frame = 0; frame < 600 && !(GameManager::Instance && GameManager::Instance->layout()); ++frame) {
        step();
        Frame::end();
    }
    GameManager* game = GameManager::Instance;
    if (!game || !game->layout()) {
        state.SkipWithError("the game did not open");
        return;
    }
    game->ChangeModel();
    game->setPlaying(true);
    WorldList world;
    DrawList list;
    for (auto _ : state) {
        // A song that ends starts again, so that every frame scrolls.
        if (!game->isPlaying())
            game->setPlaying(true);
        step();
        paintWorld(world, screen);
        paintScreen(list, screen);
        Frame::end();
    }
    // Read from the song as laid out, not from the argument, and before the shutdown.
    state.counters["beats"] = static_cast<double>(game->layout()->beatCount);
    Frame::shutDown();
    Screen::reset();
}

BENCHMARK(GameFrame)->Arg(200)->Arg(2000)->Apply(bench::repeated)->Unit(benchmark::kMillisecond);

using bench::Goal;
const bench::RowNames names{{{"GameFrame/200",
                              "",
                              "the ball game playing 200 beats, ms of update and draw lists a frame",
                              {{.goal = Goal::AtMost, .limit = 2}}},
                             {"GameFrame/2000",
                              "",
                              "the ball game playing 2,000 beats, ms of update and draw lists a frame",
                              {{.goal = Goal::AtMost, .limit = 2}}},
                             {"GameFrame/200", "beats", "", {}},
                             {"GameFrame/2000", "beats", "", {}}},
                            {{"GameFrame/2000",
                              "GameFrame/200",
                              "the ball game playing, 2,000 beats over 200, times",
                              {.goal = Goal::AtMost, .limit = 1.3}}}};

} // namespace
