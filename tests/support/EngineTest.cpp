/*
 * Drives the engine one frame at a time on a virtual clock, so that timing depends on the frames a
 * test runs and not on the machine. Input is fed between frames, and the scene is built from
 * template text under a canvas made on first use.
 */
#include "tests/support/EngineTest.h"

#include "base/Numbers.h"
#include "base/Paths.h"
#include "engine/http/HttpCall.h"
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "engine/storage/Settings.h"
#include "engine/templates/Theme.h"
#include "engine/templates/TreeBuilder.h"

namespace engine {
namespace {

std::unique_ptr<Node> treeOf(const Path& folder, std::string_view xml) {
    writeFile(folder / "test.xml", xml);
    return buildTree(Theme().expand(readElement(folder / "test.xml")));
}

} // namespace

EngineTest::EngineTest()
    : _log([](const LogLine& line) {
          if (line.level == LogLevel::Exception)
              ADD_FAILURE() << line.text;
      }) {
    setDataFolder(_data.path());
    Time::useVirtualClock();
}

// This body runs before the members are destroyed, so an exception logged during shutdown still
// fails the test.
EngineTest::~EngineTest() {
    Application::shutDown();
    closeSettings();
    Input::reset();
}

void EngineTest::runFrames(int count) {
    while (count-- > 0) {
        HttpClient::settle();
        Application::step(frameSeconds);
    }
}

void EngineTest::runSeconds(double seconds) {
    runFrames(roundToInt(seconds / frameSeconds));
}

Node& EngineTest::canvas() {
    if (!_canvas)
        _canvas = Node::adopt(treeOf(_data.path(), "<canvas/>"));
    return *_canvas;
}

Node& EngineTest::build(std::string_view xml) {
    return Node::adopt(treeOf(_data.path(), xml), canvas());
}

void EngineTest::tap(const Node& node) {
    drag(node.worldRect().center(), Vec2(0));
}

void EngineTest::drag(Vec2 from, Vec2 by) {
    constexpr int steps = 8;
    Input::feed(input::PointerPressed{from});
    // A drag sends eight moves, a frame before each, then rests ten frames. A tap skips the loop
    // and holds for one frame.
    for (int step = 1; step <= steps && by != Vec2(0); ++step) {
        runFrames();
        Input::feed(input::PointerMoved{from + by * (static_cast<float>(step) / steps)});
    }
    runFrames(by == Vec2(0) ? 1 : 10);
    Input::feed(input::PointerReleased{from + by});
    runFrames();
}

} // namespace engine
