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

} // namespace
} // namespace engine
