/*
 * Flattens the generated headstock mesh onto the axis across the neck and expects a single
 * unbroken stretch for both instruments. A tuner button standing apart from the headstock would
 * leave a second stretch.
 */
#include "app/hands/rig/InstrumentModel.h"
#include "app/hands/rig/Instrument.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace app {
namespace {

// Across the neck, the stretches that the mesh's triangles cover, joined where they meet or overlap.
std::vector<std::pair<float, float>> coveredAcross(const engine::Mesh& mesh) {
    std::vector<std::pair<float, float>> spans;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const float a = mesh.positions[mesh.indices[i]].y, b = mesh.positions[mesh.indices[i + 1]].y,
                    c = mesh.positions[mesh.indices[i + 2]].y;
        spans.emplace_back(std::min({a, b, c}), std::max({a, b, c}));
    }
    // Ordering by lower end lets the loop compare each span with the last joined one alone: (0,
    // 2), (1, 3) and (5, 6) become (0, 3) and (5, 6).
    std::ranges::sort(spans);
    std::vector<std::pair<float, float>> joined;
    for (const auto& span : spans)
        if (!joined.empty() && span.first <= joined.back().second + 1e-5f)
            joined.back().second = std::max(joined.back().second, span.second);
        else
            joined.push_back(span);
    return joined;
}

TEST(InstrumentModel, TheTunersButtonsHangOnTheHeadstockRatherThanFloatBesideIt) {
    for (const GuitaType type : {GuitaType::Guita, GuitaType::Ukulele}) {
        const auto spans = coveredAcross(InstrumentModel::headstock(instrumentMetrics(type)));
        // The failure message below reads the first span, so an empty mesh has to stop the test
        // here.
        ASSERT_FALSE(spans.empty());
        EXPECT_EQ(spans.size(), 1u) << "a gap across the headstock of instrument " << static_cast<int>(type) << " from "
                                    << spans[0].second << " to " << spans[std::min<size_t>(1, spans.size() - 1)].first;
    }
}

} // namespace
} // namespace app
