/*
 * Checks how PointCtr finds an instrument's markers by row and string: fret points, the pin,
 * string ends and plucking points. The markers are gathered when the grid is enabled, so a test
 * that edits the grid switches it off, makes its change and switches it on again before looking
 * anything up.
 */
#include "TestRig.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {
namespace {

class PointCtrTest : public EngineTest {};

TEST_F(PointCtrTest, LooksUpFretPointsThePinAndNothingOutsideTheGrid) {
    const TestRig rig;
    const PointCtr& points = *rig.points;
    ASSERT_TRUE(points.GetPoint(4, 0));
    // String 6 is a second number for string 0, while 7 lies outside the grid.
    EXPECT_EQ(points.GetPoint(4, 6), points.GetPoint(4, 0));
    EXPECT_EQ(points.GetPoint(-1, 3)->name(), "_pinNull");
    EXPECT_FALSE(points.GetPoint(-2, 0));
    EXPECT_FALSE(points.GetPoint(18, 0));
    EXPECT_FALSE(points.GetPoint(3, 7));
    EXPECT_TRUE(points.GetPoint(17, 5));
}

TEST_F(PointCtrTest, TheMarkersNumbersAndTheRowsOrderNameTheSamePoints) {
    for (const GuitaType type : {GuitaType::Guita, GuitaType::Ukulele}) {
        const TestRig rig(type);
        Node& grid = rig.points->node();
        const int strings = instrumentMetrics(type).strings;
        for (int row = 0; row < FretGridLayout::markedRows; ++row)
            for (int string = 0; string < 6; ++string) {
                // A row's children run from string 5 down to string 0. The ukulele's rows have six
                // cells too, but the two beyond its strings must not be found.
                Node& cell = grid.child(row).child(5 - string);
                if (string < strings)
                    EXPECT_EQ(rig.points->GetPoint(row, string).get(), &cell) << row << " " << string;
                else
                    EXPECT_FALSE(rig.points->GetPoint(row, string)) << row << " " << string;
            }
        // Along the neck the points step towards the bridge, closer and closer; across it from string 1 up.
        const auto at = [&](int row, int string) { return grid.child(row).child(5 - string).worldPosition(); };
        // Frets narrow towards the bridge, so the first step is longer than the twelfth.
        EXPECT_GT(at(1, 0).x - at(0, 0).x, at(12, 0).x - at(11, 0).x);
        EXPECT_GT(at(0, 1).y, at(0, 0).y);
    }
}

TEST_F(PointCtrTest, EndAndPluckPointsComeInPairs) {
    const TestRig rig(GuitaType::Ukulele);
    const auto ends = rig.points->GetLinePointPoss(3);
    ASSERT_TRUE(ends);
    EXPECT_FLOAT_EQ((*ends)[1].x - (*ends)[0].x, instrumentMetrics(GuitaType::Ukulele).scale);
    EXPECT_EQ(rig.points->GetLinePointPoss(6), rig.points->GetLinePointPoss(0));
    EXPECT_FALSE(rig.points->GetLinePointPoss(-1));
    EXPECT_FALSE(rig.points->GetLinePointPoss(4)); // no fifth string on a ukulele
    const auto plucks = rig.points->GetPizzicatoPoint(2);
    EXPECT_TRUE(plucks[0] && plucks[1]);
    // A missing string gives a pair of empty points here, where GetLinePointPoss gives no pair at
    // all.
    EXPECT_FALSE(rig.points->GetPizzicatoPoint(5)[0]);
    // Unlike with the end points, 6 does not stand for string 0.
    EXPECT_FALSE(rig.points->GetPizzicatoPoint(6)[0]);
}

TEST_F(PointCtrTest, AThirdEndPointOfAStringReplacesTheSecond) {
    const TestRig rig;
    Node& grid = rig.points->node();
    grid.setActive(false);
    Node& third = Node::create("end_1_2", grid, NodeKind::Plain);
    third.setLocalPosition({0.3f, 0, 0});
    // Row -2 marks a string's end, and the marker counts strings from 1, so this one belongs to
    // string 0 in the lookup below.
    third.addComponent<Point>().point = {-2, 1};
    grid.setActive(true);
    const auto ends = rig.points->GetLinePointPoss(0);
    ASSERT_TRUE(ends);
    EXPECT_FLOAT_EQ((*ends)[0].x, 0);
    EXPECT_FLOAT_EQ((*ends)[1].x, 0.3f);
}

TEST_F(PointCtrTest, HiddenMarkersAreLeftOutAtTheNextEnabling) {
    const TestRig rig;
    Node& grid = rig.points->node();
    grid.setActive(false);
    // Child 5 of the row is string 0, so its neighbour, string 1, must still be found.
    grid.child(2).child(5).setActive(false);
    grid.setActive(true);
    EXPECT_FALSE(rig.points->GetPoint(2, 0));
    EXPECT_TRUE(rig.points->GetPoint(2, 1));
}

} // namespace
} // namespace app
