/*
 * Checks how names and numbers become layers and masks, and how one that finds no place falls back
 * to index 0 with a warning.
 */
#include "engine/scene/Layers.h"

#include "base/Log.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(LayersTest, NamesLayersOnceAndReadsMasks) {
    EXPECT_EQ(Layer::named("Default").index, 0);
    EXPECT_EQ(Layer::named("UI").index, 5);
    EXPECT_EQ(Layer::named("5").index, 5);
    const Layer path = Layer::named("Path");
    EXPECT_GE(path.index, 8);
    EXPECT_EQ(Layer::named("Path"), path);
    EXPECT_EQ(path.name(), "Path");
    EXPECT_EQ(Layer{30}.name(), "30");

    const LayerMask mask = LayerMask::load("Path UI");
    EXPECT_TRUE(mask.contains(path));
    EXPECT_TRUE(mask.contains(Layer{Layer::Ui}));
    EXPECT_FALSE(mask.contains(Layer{}));
    EXPECT_EQ(LayerMask::load("Path|5"), mask);
    EXPECT_EQ(LayerMask::of({path, Layer{Layer::Ui}}), mask);
    // A mask built from nothing is not empty: it holds the default layer but leaves out NoRays.
    EXPECT_TRUE(LayerMask().contains(Layer{}));
    EXPECT_FALSE(LayerMask().contains(Layer{Layer::NoRays}));
    EXPECT_EQ(LayerMask::load("everything"), LayerMask::everything());
    EXPECT_EQ(LayerMask::load("nothing"), LayerMask::nothing());
    // Index 40 lies outside 0 to 31, so not even the full mask holds it.
    EXPECT_FALSE(LayerMask::everything().contains(Layer{40}));
}

TEST(LayersTest, TakesANumberOutOfRangeAsDefault) {
    int warnings = 0;
    const base::LogSubscription log(
        [&](const base::LogLine& line) { warnings += line.level == base::LogLevel::Warning; });
    EXPECT_EQ(Layer::named("32").index, 0);
    EXPECT_EQ(Layer::named("-1").index, 0);
    EXPECT_EQ(Layer::named("").index, 0);
    // Forty new names cannot fit into 32 indices, so the table is full afterwards. How many fail
    // depends on the names taken earlier, hence the lower bound on warnings.
    for (int i = 0; i < 40; ++i)
        Layer::named(fmt::format("layer {}", i));
    EXPECT_EQ(Layer::named("one too many").index, 0);
    EXPECT_GE(warnings, 4);
}

} // namespace
} // namespace engine
