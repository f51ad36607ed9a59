#include "engine/templates/Templates.h"

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using AppTemplates = EngineTest;

// Catches a misspelt tag, style, field or handler in a page that no journey opens.
TEST_F(AppTemplates, EverySceneAndPageBuilds) {
    const std::vector<std::string> paths = Templates::list();
    ASSERT_THAT(paths, testing::Contains("Scenes/HomeScene"));
    for (const std::string& path : paths)
        if (path.starts_with("Scenes/") || path.starts_with("Prefabs/Panels/")) {
            EXPECT_NO_THROW(Templates::build(path)) << path;
        }
}

// A feed's buffer bar is a strip along the progress track and under it, not a pale box over the picture.
TEST_F(AppTemplates, AFeedsBufferBarLiesUnderItsProgressTrack) {
    Node& cell = Templates::instantiate("Prefabs/Community/PostItem", Ref<Node>(canvas()));
    Node& slider = cell.at("VideoIcon/Bottom/Slider_video");
    const Node& buffer = slider.at("Buffer");
    const Node& track = slider.at("Track");
    EXPECT_EQ(buffer.worldRect(), track.worldRect());
    EXPECT_LT(buffer.siblingIndex(), track.siblingIndex());
}

} // namespace
} // namespace engine
