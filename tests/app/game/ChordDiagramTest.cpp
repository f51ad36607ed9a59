/*
 * Checks how a chord's frets and fingers become a diagram of rows, marks above the strings and
 * finger circles, and how that diagram is drawn as SVG. ChordDiagram::of yields nothing for a
 * chord without frets, so the result is tested before use where that matters. The last part covers
 * the beat lines that divide a measure.
 */
#include "app/game/ChordDiagram.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

// Index 0 is the first string; fret 0 is open and -1 is muted. Leaving fingers out gives a chord
// without finger data.
ChordRender chord(List<int8_t> frets, List<int8_t> fingers = {}) {
    return ChordRender{.markName = "C", .fretArr = frets, .fingerArr = fingers};
}

TEST(ChordDiagramTest, AnOpenShapeStartsAtTheNutOnThreeRows) {
    const auto c = ChordDiagram::of(chord({0, 1, 0, 2, 3, -1}, {0, 1, 0, 2, 3, 0}), 6, 5);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->rows, 3);
    EXPECT_EQ(c->background, 0);
    EXPECT_EQ(c->baseFret, "");
    EXPECT_TRUE(c->marks[0].open);
    EXPECT_TRUE(c->marks[5].muted);
    EXPECT_FALSE(c->marks[1].open || c->marks[1].muted);
    EXPECT_FALSE(c->circles[0]);
    ASSERT_TRUE(c->circles[4]);
    // Three rows are each a third of the height, and a circle sits in the middle of its row: fret
    // 3 lies 2.5 rows down, which is 5 half rows.
    EXPECT_FLOAT_EQ(c->circles[4]->position.y, -1.0f / 3 * 0.5f * 5);
    EXPECT_EQ(c->circles[4]->sprite, 3);
    EXPECT_EQ(c->name, "C");
}

TEST(ChordDiagramTest, AShapeUpTheNeckNamesItsFirstFretAndCountsRowsFromIt) {
    const auto barre = ChordDiagram::of(chord({5, 5, 6, 7, 7, 5}), 6, 5);
    EXPECT_EQ(barre->baseFret, "5");
    // Fret 5 is the first row here, so its circle is half a row down rather than four and a half.
    EXPECT_FLOAT_EQ(barre->circles[0]->position.y, -1.0f / 3 * 0.5f);
    // Without finger data every circle is the one without a number.
    EXPECT_EQ(barre->circles[3]->sprite, 4);

    // Rows reach from the first fret to the highest, with a minimum of three. For six strings the
    // background is rows minus three: frets 1 to 5 need 5 rows and background 2.
    const std::vector<std::tuple<List<int8_t>, int, int>> spans = {{{1, 2, 3, 0, 0, 0}, 3, 0},
                                                                   {{1, 4, 0, 0, 0, 0}, 4, 1},
                                                                   {{1, 5, 0, 0, 0, 0}, 5, 2},
                                                                   {{0, 0, -1, 0, 0, 0}, 3, 0}};
    for (const auto& [frets, rows, background] : spans) {
        const auto diagram = ChordDiagram::of(chord(frets), 6, 5);
        EXPECT_EQ(diagram->rows, rows);
        EXPECT_EQ(diagram->background, background);
    }
}

TEST(ChordDiagramTest, FourStringsHideTheOuterMarksAndChordsWithoutFretsShowNothing) {
    // The 9s belong to strings a four-string instrument doesn't have, so they must not stretch the
    // grid. Finger 7 has no numbered circle and falls back to sprite 4.
    const auto uke = ChordDiagram::of(chord({0, 0, 0, 3, 9, 9}, {0, 0, 0, 7, 0, 0}), 4, 5);
    EXPECT_EQ(uke->background, 3);
    EXPECT_FALSE(uke->marks[4].shown);
    EXPECT_FALSE(uke->circles[4]);
    // The first string is at x = 1 and each further one a third to the left, so the fourth ends up
    // near 0.
    EXPECT_FLOAT_EQ(uke->circles[3]->position.x, 1 - 3 * 0.333f);
    EXPECT_EQ(uke->circles[3]->sprite, 4);
    EXPECT_FALSE(ChordDiagram::of(ChordRender{}, 6, 5));
}

TEST(ChordDiagramTest, BeatLinesCutAMeasureIntoEqualParts) {
    MeasureRender fourFour;
    fourFour.numerator = 4;
    fourFour.measureWidth = 8;
    // The width 8 / 0.4 = 20 splits into four parts of 5. Lines are drawn between parts only, so a
    // one-beat measure has none.
    EXPECT_THAT(ChordDiagram::beatLines(fourFour, 0.4f), ElementsAre(FloatEq(5), FloatEq(10), FloatEq(15)));
    fourFour.numerator = 1;
    EXPECT_TRUE(ChordDiagram::beatLines(fourFour, 0.4f).empty());
}

} // namespace
} // namespace app

namespace app {
namespace {

int count(const std::string& text, std::string_view part) {
    int found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

TEST(ChordDiagramTest, ThePictureDrawsTheGridTheMarksAndANumberedCircleForEachFinger) {
    const std::string c = ChordDiagram::of(chord({0, 1, 0, 2, 3, -1}, {0, 1, 0, 2, 3, 0}), 6, 6)->svg(6);
    // Six strings, and four fret lines to enclose three rows.
    EXPECT_EQ(count(c, "<line "), 6 + 4);
    EXPECT_EQ(count(c, "<circle "), 2 + 3);        // two open strings, three fingers
    EXPECT_EQ(count(c, "l10 10"), 1);              // one muted string
    EXPECT_EQ(count(c, "scale(0.17)"), 3);         // each finger numbered
    EXPECT_EQ(count(c, R"(stroke-width="5")"), 1); // the nut

    // Up the neck there is no nut, and a chord without finger data has circles without numbers.
    const std::string barre = ChordDiagram::of(chord({5, 5, 6, 7}), 4, 6)->svg(4);
    // Four strings, and again four lines for the three rows from fret 5 to 7.
    EXPECT_EQ(count(barre, "<line "), 4 + 4);
    EXPECT_EQ(count(barre, R"(stroke-width="5")"), 0);
    EXPECT_EQ(count(barre, "<circle "), 4);
    EXPECT_EQ(count(barre, "scale(0.17)"), 0);
}

} // namespace
} // namespace app
