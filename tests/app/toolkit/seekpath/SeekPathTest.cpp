#include "app/toolkit/seekpath/SeekPath.h"
#include "app/toolkit/log/Log.h"
#include "base/Log.h"
#include "tests/support/EngineTest.h"

namespace app::Module::SeekPath {
namespace {

using namespace testing;

/// Keeps the toolkit's log lines.
struct Lines : CoreUtils::ILog {
    bool IsFilterLog() const override { return false; }
    void S_Log(CoreUtils::LogType, const std::string& tag, const std::string&, const CoreUtils::LogText& log,
               const CoreUtils::LogText&) override {
        // The text is optional; a line without one is kept as its tag and an empty remainder.
        lines.push_back(tag + ": " + log.value_or(""));
    }
    std::vector<std::string> lines;
};

// Records calls as text, with one component from each vector, so that swapped arguments would
// show.
struct Map : I_SeekPathMapAdapter {
    void S_CreateGrid(uint8_t gridType) override { calls.push_back(fmt::format("grid {}", gridType)); }
    void S_SetBounde(base::Vec3 core, base::Vec3 size) override {
        calls.push_back(fmt::format("bounds {} {}", core.x, size.z));
    }
    std::vector<std::string> calls;
};

struct Obstacle : I_SeekPathObstacle {
    std::shared_ptr<I_SeekPathObstacle> S_GetNewObj(engine::Node& go, E_ObcType type, std::span<const float> offset,
                                                    std::span<const float> scale) override {
        // Reads scale[0], so the scale must hold at least one value. The record stays with the
        // installed object; the obstacle returned starts with an empty list.
        made.push_back(fmt::format("{} {} {} {}", go.name(), static_cast<int>(type), offset.size(), scale[0]));
        return std::make_shared<Obstacle>();
    }
    void S_SetCorePosi(base::Vec3) override {}
    std::vector<std::string> made;
};

class SeekPathTest : public engine::EngineTest {};

TEST_F(SeekPathTest, DoesNothingUntilAnEngineIsInstalledAndThenPassesEveryCallOn) {
    const auto sink = std::make_shared<Lines>();
    CoreUtils::Log::logObj = sink;
    std::vector<std::string> errors;
    const base::LogSubscription log([&](const base::LogLine& line) {
        // Other levels are left out, so ordinary engine output cannot upset the exact match.
        if (line.level == base::LogLevel::Error)
            errors.push_back(line.text);
    });
    engine::Node& wall = engine::Node::create("wall", canvas());
    const float offset[] = {0, 1}, scale[] = {2};

    // Leaves no trace without a map engine, neither an error nor a toolkit line, whereas the
    // bounds call still logs its centre and size and the obstacle call logs an error and returns
    // null.
    Path_SeekPathMapAdapter::S_CreateGrid(1);
    Path_SeekPathMapAdapter::S_SetBounde(ToolkitUtils::Bounds{{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(Path_SeekPathObstacle::S_GetNewObj(wall, E_ObcType::Circle, offset, scale), nullptr);
    EXPECT_THAT(errors, ElementsAre("寻路障碍物无法创建........obstacleObj==null.."));
    EXPECT_THAT(sink->lines, ElementsAre("Path_SeekPathMapAdapter: 寻路.地形数据...生成......(1.00, 2.00, 3.00)......"
                                         "...(4.00, 5.00, 6.00)#ff0099#"));

    const auto map = std::make_shared<Map>();
    const auto obstacles = std::make_shared<Obstacle>();
    Path_SeekPathMapAdapter::o_mapAgent = map;
    Path_SeekPathObstacle::obstacleObj = obstacles;
    Path_SeekPathMapAdapter::S_CreateGrid(2);
    Path_SeekPathMapAdapter::S_SetBounde(ToolkitUtils::Bounds{{1, 2, 3}, {4, 5, 6}});
    EXPECT_NE(Path_SeekPathObstacle::S_GetNewObj(wall, E_ObcType::CustomMesh, offset, scale), nullptr);
    // Only the second grid call appears: the earlier one is not held back and replayed on
    // installation. Bounds 1 and 6 are the centre's x and the size's z.
    EXPECT_THAT(map->calls, ElementsAre("grid 2", "bounds 1 6"));
    EXPECT_THAT(obstacles->made, ElementsAre("wall 3 2 2"));
    // The sink is static, so it is cleared to keep later log lines from going to this test's list.
    CoreUtils::Log::logObj = std::shared_ptr<CoreUtils::ILog>();
}

} // namespace
} // namespace app::Module::SeekPath
