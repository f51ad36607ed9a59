/*
 * Draws chords through one ChordNodeItem and reads the result back from its nodes. The same item
 * is given several chords in turn, because marks, lines and labels of an earlier chord must not
 * remain. Further tests cover the bars for heard strings and the cached style presets, which
 * depend on the instrument held in ApplicationData.
 */
#include "app/core/ApplicationData.h"
#include "app/widgets/chord/ChordNodeItem.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/LineSet.h"
#include "engine/graphics/Text.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {

class ChordDiagram : public EngineTest {
protected:
    /// A letter for each shown part, in the order of the alphabet: barre, dot, open mark, x mark.
    std::string parts() const {
        std::string letters;
        for (Node* part : item.node().at("Fingers").children()) {
            const std::string& sprite = part->require<Image>().sprite().name();
            // Hidden parts are skipped, so nodes kept from an earlier chord do not count.
            if (part->activeSelf())
                letters += part->name() == "crossDotObj" ? 'b'
                           : sprite.empty()              ? 'd'
                           : sprite.ends_with("open")    ? 'o'
                                                         : 'x';
        }
        // Sorted, so that the result does not depend on the order of the nodes.
        std::ranges::sort(letters);
        return letters;
    }

    const std::vector<LineSegment>& lines() const { return item.node().at<LineSet>("Background/ChordLine").segments; }

    const ChordNodeInfor c{"C", 1, {0, 1, 0, 2, 3, -1}, {0, 1, 0, 2, 3, 0}};
    // Creating the item with the ChordList style also fills the preset cache, on which the last
    // test relies.
    ChordNodeItem& item = ChordNodeItem::create(ChordNodeStyle::ChordList, canvas());
};

TEST_F(ChordDiagram, NothingOfAChordOutlastsIt) {
    auto& baseFret = item.node().at<Text>("BaseFret");
    item.setChordData({"Dm", 1, {10, 10, 10, 12, 13, 10}, {1, 1, 1, 3, 4, 1}});
    // Six strings come first, then the fret lines: frets 10 to 13 are four frets and need five
    // lines.
    EXPECT_EQ(lines().size(), 6u + 5);

    item.setChordData({"B", 1, {7, 7, 8, 9, 9, 7}, {1, 1, 2, 4, 3, 1}});
    // The barre is drawn in addition to the dots, so the six pressed strings still give six.
    EXPECT_EQ(parts(), "bdddddd");
    EXPECT_EQ(std::tuple(baseFret.text(), baseFret.fontSize(), lines()[6].width), std::tuple("7", 24.0f, 1.0f));

    item.setChordData(c);
    EXPECT_EQ(parts(), "dddoox");
    EXPECT_FALSE(baseFret.node().activeSelf());
    EXPECT_EQ(std::pair(lines().size(), lines()[6].width), std::pair(size_t{6 + 4}, 4.0f));
    EXPECT_EQ(item.node().at("Fingers/1").anchoredPosition(), Vec2(112, 100));

    item.setChordData({"Am", 1, {0, 0, 0, 2}, {0, 0, 0, 2}});
    EXPECT_EQ(parts(), "dooo");
}

TEST_F(ChordDiagram, BarsRiseUnderTheStringsThatAreHeard) {
    item.setChordData(c);
    item.updateChordStatus(0, std::array{7, 2}, std::array{262.0f, 330.0f}, std::array{329.6f, 261.6f}, 1, false);
    runSeconds(0.25);
    EXPECT_EQ(item.node().at("Background/line5").size().y, 0);
    EXPECT_FLOAT_EQ(item.node().at("Background/line4").size().y, 120 * 0.8f);
    // The x of 112 is that of Fingers/1 in the test above, so line4 belongs to the second string
    // of the chord data; lines are numbered the other way round.
    EXPECT_EQ(item.node().at("Background/line4").anchoredPosition().x, 112);
}

TEST_F(ChordDiagram, PresetsNarrowForFourStringsOnceTheCacheIsDropped) {
    const auto size = [](ChordNodeStyle style) { return ChordNodeStyleData::GenerateStyleData(style)->CHORD_SIZE; };
    ApplicationData::Instance().setInstrumentType(InstrumentType::ukulele);
    // Still the wide preset, since a change of instrument does not empty the cache by itself.
    EXPECT_EQ(size(ChordNodeStyle::ChordList), Vec2(200, 220));
    ChordNodeStyleData::ClearCacheDatas();
    EXPECT_EQ(size(ChordNodeStyle::ChordList), Vec2(145, 220));
    EXPECT_EQ(size(ChordNodeStyle::LearnChord), Vec2(200, 220));
}

} // namespace app
