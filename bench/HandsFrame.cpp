// One frame of the hands' left view while the fingers go down one at a time: the rig's updates, the joints' chains,
// the 3D pass of both left cameras into their 1200 x 650 texture and the 2D screen that shows it, on the software
// renderer.
#include "app/hands/HandCtr.h"
#include "bench/Table.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/RawImage.h"
#include "engine/graphics/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/templates/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/window/GlSurface.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

using namespace engine;

namespace {

using namespace app;

constexpr PixelSize screen{750, 1334};

ChordInfor gChord() {
    ChordInfor chord;
    chord.fretArr = List<int8_t>({3, 3, 0, 0, 2, 3});
    chord.fingerArr = List<int8_t>({3, 2, -1, -1, 1, 4});
    chord.handType = 2;
    return chord;
}

void step() {
    Frame::begin(1.0 / 60);
    Frame::update();
    updateTweens();
    Frame::lateUpdate();
}

void HandsFrame(benchmark::State& state) {
    Screen::setResolution(screen.x, screen.y);
    GlSurface surface{GlSurface::Kind::Offscreen, "", 100};
    Renderer renderer;
    Node& canvas = Node::create("Canvas").addComponent<Canvas>().node();
    RawImage& shown = Node::create("View", canvas).addComponent<RawImage>();
    shown.node().setSize({690, 374});

    Ref<HandCtr> hands;
    HandCtr::Load(HandCtr::InsType::Guita, canvas.bind([&](HandCtr& loaded) { hands = loaded; }));
    // The template loads in a later frame; one that never comes, as when the content is not found, fails the row
    // rather than spinning.
    for (int frame = 0; !hands && frame < 600; ++frame)
        step();
    if (!hands) {
        state.SkipWithError("the hands did not load");
        Frame::shutDown();
        Screen::reset();
        return;
    }
    shown.setTexture(hands->GetLeftHandTexture().texture());
    const ChordInfor chord = gChord();
    for (auto _ : state) {
        // A step every tenth of a second keeps a finger on its way in most frames.
        if (!hands->isPlacing())
            hands->SetFinger(chord, 0.1f);
        step();
        renderer.draw(screen);
        glFinish();
        Frame::end();
    }
    state.counters["GL draws"] = double(renderer.device().world().drawCalls());
    Frame::shutDown();
    Screen::reset();
}
BENCHMARK(HandsFrame)->Unit(benchmark::kMillisecond);

using bench::Goal;
const bench::RowNames names{
    {"HandsFrame",
     "",
     "HandsFrame, ms of a left view frame while fingers go down",
     {{.goal = Goal::AtMost, .limit = 5}}},
    {"HandsFrame", "GL draws", "HandsFrame, GL draws of the 3D pass", {}},
};

} // namespace
