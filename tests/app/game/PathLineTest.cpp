#include "app/game/PathLine.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using engine::Node;
using engine::Ref;

class PathLineTest : public engine::EngineTest {
protected:
    /// Three segments of ten units each, starting at x 0, 10 and 20.
    void SetUp() override {
        engine::EngineTest::SetUp();
        _root = &Node::create("track", {}, engine::NodeKind::Plain);
        std::vector<std::vector<glm::vec3>> segments;
        for (int i = 0; i < 3; ++i)
            segments.push_back({{10.0f * i, 0, 0}, {10.0f * i + 10, 1, 0}});
        line.build(segments, _root, base::Color::white());
    }
    std::vector<bool> shown() const {
        std::vector<bool> result;
        for (int i = 0; i < _root->childCount(); ++i)
            result.push_back(_root->child(i).activeSelf());
        return result;
    }

    PathLine line;
    Ref<Node> _root;
};

TEST_F(PathLineTest, OneSegmentShowsWhilePlayingAndNoneWhileStopped) {
    EXPECT_EQ(_root->childCount(), 3);
    EXPECT_EQ(_root->child(2).name(), "Path2");
    line.ShowOrHidePath(false, 0);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));

    // The next segment shows once the ball is seven units into it.
    line.drawpathindex = 1;
    line.SetBallLine(16, false, false);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    line.SetBallLine(17.5f, false, false);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(line.drawpathindex, 2);

    line.ShowOrHidePath(true, 17.5f);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    line.SetDrawPathForIndex(2, 17.5f, true);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    // Past the start of the last segment the last one stays, whatever index is asked for.
    line.SetDrawPathForIndex(0, 40, false);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(PathLineTest, AnotherTrackReplacesTheSegments) {
    line.build({{{0, 0, 0}, {5, 0, 0}}}, _root, base::Color::white());
    runFrames();
    EXPECT_EQ(line.segmentCount(), 1);
    EXPECT_EQ(_root->childCount(), 1);
    EXPECT_EQ(line.drawpathindex, 0);
}

} // namespace
} // namespace app
