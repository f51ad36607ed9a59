/*
 * Checks the catalogue's banners, score rows, search history and instrument pictures as a user
 * would meet them. The widgets are built from small markup snippets, given data, and then driven
 * by simulated time, drags or events before their nodes are inspected. Some tests change settings,
 * host services or application data that outlive a single widget, so the order of setup, action
 * and restoring matters. Chip placement is plain arithmetic and needs no nodes.
 */
#include "app/catalogue/Banner.h"
#include "app/catalogue/HomeTabs.h"
#include "app/catalogue/Links.h"
#include "app/catalogue/ScoreRows.h"
#include "app/catalogue/SearchHistory.h"
#include "app/core/ApplicationData.h"
#include "app/core/EventManager.h"
#include "app/net/HostServices.h"
#include "base/Numbers.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/storage/Settings.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {
namespace {

using testing::ElementsAre;

class CatalogueTest : public EngineTest {
protected:
    // The records are empty objects, because these tests depend on how many there are and not on
    // what they hold.
    Banner& banner(std::string_view xml, int pictures) {
        Banner& banner = build(xml).require<Banner>();
        banner.SetData(std::vector(pictures, Json::object()));
        return banner;
    }

    // Takes the first sample after one second and the others five seconds apart, so each sample
    // falls one turn after the last. A page is 690 wide and content moves left, so x = -1380 reads
    // as page 2. Rounding absorbs a small remaining offset.
    static std::vector<int> watch(const Banner& banner, int periods) {
        std::vector<int> shown;
        for (runSeconds(1); std::ssize(shown) < periods; runSeconds(5))
            shown.push_back(roundToInt(-banner.content->anchoredPosition().x / 690));
        return shown;
    }
};

TEST_F(CatalogueTest, BannersRunBackAndForth) {
    // Three pictures go 0, 1, 2 and then back through 1 instead of jumping to the start. Without
    // waits-at-first the first turn is already done after one second, and a single picture never
    // moves.
    EXPECT_THAT(watch(banner("<banner waits-at-first='true'/>", 3), 6), ElementsAre(0, 1, 2, 1, 0, 1));
    EXPECT_THAT(watch(banner("<banner/>", 2), 3), ElementsAre(1, 0, 1));
    EXPECT_THAT(watch(banner("<banner/>", 1), 2), ElementsAre(0, 0));
}

TEST_F(CatalogueTest, ALongSwipeTurnsTheBannerAndFewerRecordsBringItBack) {
    Banner& strip = banner("<banner still='true'/>", 2);
    // The strip keeps its page between the cases. A drag of 270 springs back and one of 290 turns
    // the page, and the second 290 finds no page after the last, so it stays at 1.
    for (const auto& [distance, index] : {std::pair(-270, 0), {-290, 1}, {-290, 1}}) {
        drag({600, 667}, {distance, 0});
        runSeconds(1);
        EXPECT_NEAR(strip.content->anchoredPosition().x, -690 * index, 1) << distance;
    }
    // The strip stood at page 1, which no longer exists with one record, so it must return to 0.
    // The page dots are hidden as well.
    strip.SetData(Json::array({Json::object()}));
    EXPECT_EQ(strip.currentIndex(), 0);
    EXPECT_FALSE(strip.node().at("ToggleGroup").activeSelf());
}

TEST_F(CatalogueTest, ARecycledRowKeepsNothingOfItsLastScore) {
    Node& row = build("<score-row/>");
    // Counts how many of the six optional parts are switched on, looking at each node's own flag
    // and not at its parents.
    const auto shownParts = [&] {
        return std::ranges::count_if(std::array{"Name", "Image/PeiMark", "Panel/toneImage", "Panel/guitapuImage",
                                                "Panel/chordImage", "Panel/lyricImage"},
                                     [&](const char* path) { return row.at(path).activeSelf(); });
    };
    const Json full = Json::parse(R"({"name": "<b>送别</b>", "author": "李叔同", "hot": 25000, "is_ladder": 3,
        "sniffinfo": {"key_signature": "C", "is_score": "六线谱", "is_chord_score": 1, "is_lyrics": 1}})");

    // A value of 2 counts as no for these two flags, while the full record below uses 1 for yes.
    bindScoreRow(row, Json::parse(R"({"sniffinfo": {"is_chord_score": 2, "is_lyrics": 2}})"), ScoreRowStyle::search);
    EXPECT_EQ(shownParts(), 0);
    bindScoreRow(row, full, ScoreRowStyle::search);
    EXPECT_EQ(shownParts(), 6);
    EXPECT_EQ(row.at<Text>("PlayCount").text(), "2.5w");
    // The tags in the name must appear as typed characters instead of being taken as markup.
    EXPECT_EQ(row.at<Text>("Title").plainText(), "<b>送别</b>");
    // The row now has all six parts on from the full record, so an empty one must switch each of
    // them off and not just skip missing fields.
    bindScoreRow(row, {}, ScoreRowStyle::search);
    EXPECT_EQ(shownParts(), 0);
}

TEST_F(CatalogueTest, HistoryIsNewestFirstWithoutDuplicates) {
    // A stored value that cannot be parsed must give an empty history, not a failure.
    settings().setString("history", "not json");
    SearchHistory history("history");
    for (const char* text : {"a", "茉莉", "A", "a"})
        history.add(text);
    // Adding "a" again moved it to the front instead of repeating it, giving a, A, 茉莉. "A" is a
    // separate entry because case counts, so removing it leaves "a" in place.
    history.remove("A");
    EXPECT_EQ(settings().getString("history"), R"({"data":["a","茉莉"]})");
    EXPECT_THAT(SearchHistory("history").entries(), ElementsAre("a", "茉莉"));
}

TEST_F(CatalogueTest, ChipsFillTwoRowsAndAreNarrowedAtTheEdge) {
    const float widths[] = {300, 300, 461, 40, 40};
    // A chip is its text plus 80, with gaps of 20. The second starts at 400 and needs 380, but 290
    // remain of 690, so it is narrowed. The third needs 461 + 80 = 541 on the next row, and the
    // fourth ends at 561 + 120 = 681. The fifth would start at 701, so it gets no place.
    EXPECT_THAT(placeHistoryChips(widths, 690), ElementsAre(ChipPlace{0, 0, 380}, ChipPlace{400, 0, 290},
                                                            ChipPlace{0, 1, 541}, ChipPlace{561, 1, 120}));
}

TEST_F(CatalogueTest, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    hostServices.openUrl = [&](const std::string& url) { opened.push_back(url); };
    for (const char* url : {"file:///etc/passwd", "--help", "", "https://example.com/a"})
        followBanner(Json::object({{"banner_type", 4}, {"extra", url}}));
    // The callback refers to the local vector, so it must be removed before the vector goes away.
    hostServices.openUrl = nullptr;
    EXPECT_THAT(opened, ElementsAre("https://example.com/a"));
}

TEST_F(CatalogueTest, AnInstrumentsPictureFollowsTheInstrument) {
    ApplicationData& data = ApplicationData::Instance();
    data.setInstrumentType(InstrumentType::ukulele);
    // The instrument is set before the image is built, which shows that the picture is right from
    // the start and not just after an event.
    const Image& image =
        build("<image with='InstrumentArt' sprites='arrangement/easier|arrangement/easier_ukulele'/>").require<Image>();
    EXPECT_EQ(image.sprite().name(), "arrangement/easier_ukulele");
    // Kalimba has no picture of its own in the list and falls back to the first one.
    for (const auto& [instrument, shown] : {std::pair(InstrumentType::guitar, "arrangement/easier"),
                                            {InstrumentType::ukulele, "arrangement/easier_ukulele"},
                                            {InstrumentType::kalimba, "arrangement/easier"}}) {
        data.setInstrumentType(instrument);
        EventManager::Instance().Send(HomeEvent::instrumentChanged);
        EXPECT_EQ(image.sprite().name(), shown) << nameOf(instrument);
    }
    // The instrument lives in a shared instance, so it is put back for the tests that follow.
    data.setInstrumentType(InstrumentType::guitar);
}

} // namespace
} // namespace app
