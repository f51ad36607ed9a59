// A fixture with a fresh data folder, a canvas and frames on the virtual clock. A logged exception fails the test.
#pragma once

#include "base/Files.h"
#include "engine/scene/Component.h"

#include <gmock/gmock.h>

namespace engine {

class EngineTest : public testing::Test {
protected:
    static constexpr double frameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    static void runFrames(int count = 1);
    static void runSeconds(double seconds);

    /// Builds template text, with the app's theme, under the canvas.
    Node& build(std::string_view xml);
    Node& canvas();

    static void tap(const Node& node);
    /// The finger rests before it lifts.
    static void drag(Vec2 from, Vec2 by);

private:
    TemporaryFolder _data;
    LogSubscription _log;
    Ref<Node> _canvas;
};

} // namespace engine
