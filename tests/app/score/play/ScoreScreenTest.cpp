/*
 * Checks which notation tabs a score offers for its chord, melody and lyrics tracks, and how the
 * track panel labels its rows and reports choices. The panel test builds the real template, fills
 * it, selects a track from code, shows it and then taps.
 */
#include "app/score/play/MSTrackPanel.h"
#include "app/score/play/ScoreTabs.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {
namespace {

TEST(ScoreTabs, FollowTheTracksOfTheScore) {
    using enum ScoreTab;
    // Lyrics on the chord track add no tab; on another track they add Numbered, and ChordSheet
    // joins when they share the melody's track beside a chord track. -1 means no such track.
    const std::pair<ScoreTracks, std::vector<ScoreTab>> cases[] = {
        {{0, 1, 1}, {Accompaniment, Melody, ChordSheet, Numbered}},
        {{0, 1, -1}, {Accompaniment, Melody}},
        {{0, 1, 0}, {Accompaniment, Melody}},
        {{0, 1, 2}, {Accompaniment, Melody, Numbered}},
        {{0, -1, -1}, {Accompaniment}},
        {{-1, 0, 0}, {Melody, Numbered}},
        {{-1, -1, -1}, {}},
    };
    for (const auto& [tracks, tabs] : cases)
        EXPECT_EQ(tracks.notationTabs(), tabs) << tracks.chord << ' ' << tracks.melody << ' ' << tracks.lyrics;
}

using TrackPanelTest = EngineTest;

TEST_F(TrackPanelTest, NamesItsTracksFitsTheScreenAndReportsOnlyThePlayersChoice) {
    Node& root = Templates::instantiate("Score/TrackPanel", canvas());
    auto& panel = root.require<MSTrackPanel>();
    auto tracks = List<TrackRender>::ofSize(14);
    tracks[0].name = "吉他";
    std::vector<int> chosen;
    // Two instruments serve fourteen tracks, so the rows from the third on must manage without
    // one.
    panel.SetTrackData(0, {.instrumentArr = {25, 24}}, tracks, [&](int track, bool, bool) { chosen.push_back(track); });
    // Selecting from code must not call back, or 2 would appear in the list below.
    panel.SetTrackIndex(2, false, false);
    panel.ShowPanel();
    runSeconds(0.5);

    Node& rows = root.at("sheet/list/Content");
    EXPECT_EQ(rows.at<Text>("trackItem-0/Text").text(), "1. 吉他");
    EXPECT_EQ(rows.at<Text>("trackItem-1/Text").text(), "2. 轨道2 - 尼龙弦吉他");
    EXPECT_EQ(rows.at<Text>("trackItem-2/Text").text(), "3. 轨道3 - 未知");
    EXPECT_EQ(root.at("sheet").size().y, 1234);

    tap(rows.at("trackItem-1/Toggle"));
    // Tapping the chosen row again reports nothing.
    tap(rows.at("trackItem-1/Toggle"));
    EXPECT_EQ(chosen, std::vector{1});
    EXPECT_FALSE(rows.at<Toggle>("trackItem-2/Toggle").isOn());
}

} // namespace
} // namespace app
