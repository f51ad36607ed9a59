/*
 * Checks what is settled before a score plays: which tracks become rows, where bar lines, words
 * and headings stand, which chords the app state receives, and how lyrics, the ball's path and
 * slices are worked out. The first group goes through a view and reads positions from its node
 * tree; the later group calls the layout code without a view. Several tests load one score after
 * another into the same view, because nothing of the earlier one may show in the next. Many also
 * count what they looked at, so that a search that finds nothing cannot pass.
 */
#include "app/core/ApplicationData.h"
#include "app/records/OrvescoScoreData.h"
#include "app/score/layout/MSSliceUtil.h"
#include "app/score/layout/model/BallPath.h"
#include "app/score/layout/model/ChordExcavation.h"
#include "app/score/layout/model/LyricLines.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "engine/graphics/TextMesh.h"
#include "tests/app/score/layout/ViewTest.h"

using namespace engine;

namespace app::MultiScore {
namespace {

using testing::ElementsAre;

/// A letter for each row's type, and its track: "T0 N1 L1".
std::string rowsOf(const BgtInfor& score, const TrackRequest& request) {
    std::string text;
    for (const TrackInfor& row : TrackChoice::of(score, request).rows)
        text += fmt::format("{}{} ", "STNCL"[static_cast<int>(row.trackType)], row.trackIndex);
    return trim(text);
}

// Builds only the fields set here. The number of tracks follows the programs, each track gets six
// strings, and by default four tracks share part 0.
BgtInfor scoreOf(const List<int>& programs, int lyricsTrack, const List<int>& parts = {0, 0, 0, 0}) {
    return {.trackNum = programs.size(),
            .lyricsTrackIndex = lyricsTrack,
            .instrumentArr = programs,
            .partArr = parts,
            .stringNumArr = List<int>::filled(programs.size(), 6)};
}

std::vector<std::string> namesOf(const List<ChordNodeInfor>& chords) {
    std::vector<std::string> names;
    std::ranges::transform(chords, std::back_inserter(names), &ChordNodeInfor::name);
    return names;
}

TEST(TrackChoice, RowsFollowTheNotationAndTheInstruments) {
    using enum ScoreType;
    const BgtInfor song = scoreOf({0, 25, 73}, 2);
    const BgtInfor pianos = scoreOf({1, 0, 0, 0}, 0, {0, 1, 1, 1});
    // A track of -1 leaves the choice to the code, which takes track 1 of the song for tablature.
    // Track 7 does not exist and ends at the same one. Tablature asked of track 0 becomes a staff,
    // and chord tablature keeps its lyrics row without being asked for one.
    const std::vector<std::tuple<BgtInfor, TrackRequest, std::string>> cases{
        {song, {GuitarTabs, -1, true, true}, "T1 N2 L2"},
        {song, {GuitarTabs, 0, false, true}, "S0 L2"},
        {song, {GuitarTabs, 7}, "T1"},
        {song, {NumberedNotation, -1, true, true}, "N0"},
        {song, {NumberedNotation, 2, true, true}, "N2 L2"},
        {song, {ChordTabs, 1}, "C1 L2"},
        {song, {AITrainer, 1, true, true}, "T1"},
        {song, {MusicalNotation, 1}, "S0 L2"},
        {pianos, {MusicalNotation}, "S1 S2"},
        {pianos, {GuitarTabs, -1, true, true}, "S0 L0"},
        {scoreOf({25}, -1), {MusicalNotation, -1, true, true}, "S0"},
    };
    for (const auto& [score, request, rows] : cases)
        EXPECT_EQ(rowsOf(score, request), rows);
}

TEST_F(ViewTest, AnUnreadableScoreClearsTheViewAndIsReported) {
    openView();
    loadSample("song", 0);
    show(ShowMode::Vertical);
    view->Play();

    // Both ways of loading must report the failure. The calls that follow are made on a view
    // without a score: they must do nothing, and what the song left in the app state must be gone.
    EXPECT_FALSE(view->initData("missing.bgt", "", 0, false, 1, 0));
    EXPECT_FALSE(view->initOrvescoData(std::make_shared<OrvescoScoreData>()));
    show(ShowMode::Horizontal);
    view->setCycleSelectFromTo(0, 1);
    view->Play();
    view->SetProgress(0.5f);
    runFrames(2);
    EXPECT_FALSE(view->IsRun());
    EXPECT_FALSE(view->MusicScoreRenderPtr());
    EXPECT_FALSE(ApplicationData::Instance().staveChordArr);
    EXPECT_EQ(view->getBeatIndexWithMicroBeatIndex(0).size(), 0);
    EXPECT_EQ(countNodes("ccNode"), 0);
}

TEST_F(ViewTest, NoNotationLeavesAnythingForTheNext) {
    // Writes the name and the place of each active node, in the order of the tree. Two equal texts
    // mean the same picture, so a node left behind, moved or out of order shows up.
    const auto snapshot = [&] {
        std::string text;
        view->node().visit([&](Node& node) {
            if (node.activeInHierarchy())
                text += fmt::format("{} {} {}\n", node.name(), node.worldPosition().x, node.worldPosition().y);
        });
        return text;
    };
    openView();
    loadSample("song");
    show(ShowMode::Vertical);
    const std::string first = snapshot();

    loadSample("piano");
    // Nine combinations of mode and notation are shown and played with another score, to fill the
    // view with nodes of other kinds before the song comes back.
    for (const ShowMode mode : {ShowMode::Page, ShowMode::Horizontal, ShowMode::Vertical}) {
        for (const ScoreType type : {ScoreType::NumberedNotation, ScoreType::GuitarTabs, ScoreType::MusicalNotation}) {
            show(mode, type);
            view->Play();
            runSeconds(1);
            EXPECT_GT(countNodes("ccNode"), 5);
        }
    }
    loadSample("song", 0);
    show(ShowMode::Vertical, ScoreType::ChordTabs);
    // Scrolls the chord sheet, so that a scroll position carried over into the next layout would
    // show in the snapshot.
    drag({400, 100}, {0, 700});
    show(ShowMode::Vertical);
    EXPECT_EQ(snapshot(), first);
}

TEST_F(ViewTest, TheChordSheetIsKeptForItsScoreAndNoLonger) {
    openView();
    loadSample("song", 0);
    view->initUI(ShowMode::Vertical, ScoreType::NumberedNotation, 1, true, true, false);
    show(ShowMode::Vertical, ScoreType::ChordTabs);
    // The reference turns false once its node is destroyed. It is taken here to tell a sheet that
    // was only hidden from one that was built anew.
    const Ref<Node> sheet = find("chordPreviewNode");
    EXPECT_EQ(ApplicationData::Instance().staveMSRender->trackRenderArr[0].hasChord, 1);
    EXPECT_FLOAT_EQ(content().size().y, sheet->size().y + 250);

    show(ShowMode::Vertical);
    show(ShowMode::Vertical, ScoreType::ChordTabs);
    // Going to tablature and back brings out the same node; it was not rebuilt.
    EXPECT_TRUE(sheet->activeInHierarchy());

    // Another score destroys the old sheet, and the app state now describes the four strings of
    // the ukulele.
    loadSample("ukulele", 0);
    show(ShowMode::Vertical, ScoreType::ChordTabs);
    EXPECT_FALSE(sheet);
    EXPECT_EQ(ApplicationData::Instance().staveMSRender->trackRenderArr[0].stringNum, 4);
}

/// The line that holds a row's node, and a place on the screen.
using LineX = std::pair<std::string, float>;

/// Where on the screen the bar lines of each row stand, line by line: a staff's are 1 wide, those of numbered
/// notation 2.
std::map<std::string, std::vector<LineX>> barLinesOfRows(Node& drawing) {
    // A glyph lies under its measure, the row's measureContentNode, the row and the line, in that
    // order upward. The map is keyed by the row's name, and each entry holds the path of the line
    // with the x of the bar line.
    std::map<std::string, std::vector<LineX>> barLines;
    drawing.visit([&](Node& node) {
        if (node.name() != "measureContentNode")
            return;
        for (const Node* measure : node.children()) {
            for (const Node* glyph : measure->children()) {
                const Vec2 size = glyph->size();
                // Width alone is not enough: a staff's bar line must also stand at y 0, and one of
                // numbered notation must be taller than wide, which leaves out a square dot of 2
                // by 2.
                if ((size.x == 1 && glyph->anchoredPosition().y == 0) || (size.x == 2 && size.y > size.x)) {
                    barLines[node.parent()->name()].emplace_back(node.parent()->parent()->path(),
                                                                 std::round(glyph->worldRect().center().x));
                }
            }
        }
    });
    // Sorted, two rows compare equal whatever the order in which their glyphs were visited.
    for (auto& [row, places] : barLines)
        std::ranges::sort(places);
    return barLines;
}

TEST_F(ViewTest, TheBarLinesOfAGrandStaffMeetWhereOneHandChangesClef) {
    openView(1920, 1080);
    loadSample("piano");
    show(ShowMode::Page, ScoreType::MusicalNotation);
    // Gives the drawing one frame for each line of the score before the glyphs are read.
    runFrames(track().multipleLength);
    auto barLines = barLinesOfRows(find("drawingNode"));
    // Two empty lists would be equal too, so the row must first have more bar lines than the score
    // has measures.
    EXPECT_GT(std::ssize(barLines["trackContentNode-0"]), track().measureRenderLength);
    EXPECT_EQ(barLines["trackContentNode-0"], barLines["trackContentNode-1"]);
}

TEST_F(ViewTest, NumberedNotationUnderAStaffDrawsItsBarLinesUnderTheStaffs) {
    openView();
    // Both tracks change key in the third and the fifth bar, but their rhythms differ, so that
    // each would need other widths if it were laid out alone.
    ASSERT_TRUE(view->initScoreStr(R"(
        @Tab @M
        {\time 4/4 \key G}, `4`, d d d d, G;
        G; {\key D}, D; D; {\key G}, G; G;
        @Tab {\piano} @M
        `4`, B4 B4 C5 D5, "清晨阳光";
        `4. 8 2`, B4 A4 A4, "把歌唱";
        {\key D}, `4`, C#5 D5 E5 F#5, "朋友我们";
        `8 8 4 4 4`, G5 A5 B5 A5 G5, "拨动琴弦";
        {\key G}, `4`, G4 G4 A4 B4, "歌声飞向";
        `2`, G4 G4, "远方";
    )"));
    view->initUI(ShowMode::Vertical, ScoreType::GuitarTabs, 1, true, true, false);
    runFrames(15);
    auto barLines = barLinesOfRows(find("drawingNode"));
    EXPECT_GT(std::ssize(barLines["trackContentNode-0"]), track().measureRenderLength);
    EXPECT_EQ(barLines["trackContentNode-0"], barLines["trackContentNode-1"]);

    // No bar line crosses a digit, a dot or a dash of its line.
    int glyphs = 0;
    find("drawingNode").visit([&](Node& node) {
        if (node.name() != "beatContentNode" || node.parent()->name() != "trackContentNode-1")
            return;
        // Bar lines of other lines can share the same x, so only those with the same line path are
        // compared. An edge that just touches a bar line is allowed.
        const std::string line = node.parent()->parent()->path();
        for (const Node* beat : node.children()) {
            for (const Node* glyph : beat->children()) {
                ++glyphs;
                const Rect rect = glyph->worldRect();
                for (const auto& [barLine, x] : barLines["trackContentNode-1"]) {
                    EXPECT_FALSE(barLine == line && rect.min.x < x && x < rect.max.x) << glyph->path() << " at " << x;
                }
            }
        }
    });
    // More glyphs than beats must have been looked at, or the loop above has proved nothing.
    EXPECT_GT(glyphs, track().beatRenderLength);
}

TEST_F(ViewTest, NumberedNotationOnItsOwnNamesItsKeyAndTempoOverTheCursor) {
    openView();
    loadSample("song");
    view->initUI(ShowMode::Vertical, ScoreType::NumberedNotation, 1, true, true, false);
    runFrames(15);
    const Rect cursor = find("judgeLineNode").worldRect();
    int headings = 0;
    find("drawingNode").visit([&](Node& node) {
        if (node.name() != "measureContentNode" || node.parent()->name() != "trackContentNode-0")
            return;
        for (const Node* measure : node.children()) {
            for (const Node* glyph : measure->children()) {
                // Whatever reaches over the cursor stands clear of it.
                const Rect rect = glyph->worldRect();
                // Glyphs whose top is no higher than the cursor's belong to the music the cursor
                // passes over; only the higher ones have to stay clear of it.
                if (rect.max.y > cursor.max.y) {
                    EXPECT_TRUE(rect.intersection(cursor).empty()) << glyph->path();
                    ++headings;
                }
            }
        }
    });
    // "1=D" and a quarter note with "=80".
    EXPECT_EQ(headings, 7);
}

TEST_F(ViewTest, TheTitleStandsCentredOverTheScreenBeforeTheScoreMoves) {
    // A strip rests scrolled by the room before its first beat; the title must not move with that room.
    for (const auto& [mode, width, height] :
         {std::tuple{ShowMode::Vertical, 750, 1334}, {ShowMode::Horizontal, 1334, 750}}) {
        openView(width, height);
        loadSample("song");
        show(mode);
        view->SetTitle("小星星");
        runFrames(2);
        const Rect title = find("titleTextNode").worldRect();
        EXPECT_NEAR(title.center().x, view->node().worldRect().center().x, 1) << width;
        EXPECT_GT(title.min.x, view->node().worldRect().min.x) << width;
    }
}

TEST_F(ViewTest, TheHeadingsOfTheFirstLineStandWithinTheView) {
    // The trainer leaves the least room above its first line.
    openView(1000, 430);
    const std::string bars = " @M {\\tempo 96 \\key G} `4 4 4 4`, d d u d, G; D; G; D; G; D;";
    // A capo or a tuning of its own may add to what stands above the first line, so the same bars
    // are tried with neither, with a capo and with a tuning.
    for (const char* track : {"@Tab", "@Tab {\\capo 2}", "@Tab {\\tuning D4 A3 F#3 D3 A2 D2}"}) {
        ASSERT_TRUE(view->initScoreStr(track + bars));
        show(ShowMode::Vertical, ScoreType::AITrainer);
        const float top = view->node().worldRect().max.y;
        int glyphs = 0;
        find("lineNode-0").visit([&](Node& node) {
            // Selects the glyphs of a measure, whose grandparent is the measureContentNode. The
            // first test keeps nodes near the root, which have no grandparent, from being read
            // through a null pointer.
            if (node.parent()->parent() && node.parent()->parent()->name() == "measureContentNode") {
                EXPECT_LE(node.worldRect().max.y, top) << track << " " << node.path();
                ++glyphs;
            }
        });
        EXPECT_GT(glyphs, 0) << track;
    }
}

TEST_F(ViewTest, WrappedLinesDrawEveryElementOnceAndOnTheScreen) {
    openView();
    for (const auto& [sample, type] :
         {std::pair{"song", ScoreType::GuitarTabs}, {"piano", ScoreType::MusicalNotation}}) {
        loadSample(sample);
        view->initUI(ShowMode::Page, type, 0, false, false, false);
        runFrames(track().multipleLength);
        std::map<std::string, int> drawn;
        find("drawingNode").visit([&](Node& node) {
            // Each line has its own containers, so their children are added up by name over the
            // whole score. An element drawn twice at a line break makes the sum too large, and one
            // left out makes it too small.
            if (node.parent()->name() == "trackContentNode-0")
                drawn[node.name()] += node.childCount();
            if (node.isUi()) {
                EXPECT_GE(node.worldRect().min.x, 0) << node.path();
            }
        });
        EXPECT_EQ(drawn["beatContentNode"], track().beatRenderLength);
        EXPECT_EQ(drawn["measureContentNode"], track().measureRenderLength);
        EXPECT_EQ(drawn["chordContentNode"], track().hasChord ? track().chordRenderLength : 0);
    }
}

TEST_F(ViewTest, AWordUnderTheFirstNoteOfALineStartsWithTheLine) {
    openView();
    std::string text = "@Tab @M";
    // The word is far wider than its single note, so set around the note it could reach out to the
    // left of the line.
    for (int bar = 0; bar < 6; ++bar)
        text += " `1`, 1:0, \"Supercalifragilistic\";";
    ASSERT_TRUE(view->initScoreStr(text));
    show(ShowMode::Vertical);
    // With more than two lines for six bars, some of the words are sure to stand at the start of a
    // wrapped line.
    ASSERT_GT(track().multipleLength, 2);
    int words = 0;
    find("drawingNode").visit([&](Node& node) {
        const auto* text = node.findComponent<TextMesh>();
        if (node.name() != "lyricsNode" || !text)
            return;
        ++words;
        const Node* line = &node;
        // The climb counts on a lineNode somewhere above each lyrics node; without one it would
        // run past the root.
        while (!line->name().starts_with("lineNode"))
            line = line->parent();
        // The corner of the text's bounds is taken into world space, since the node's own position
        // need not be the left edge of its words. Half a unit is allowed for rounding.
        EXPECT_GE(node.toWorld(Vec3(text->bounds().min, 0)).x, line->worldPosition().x - 0.5f) << text->text();
    });
    EXPECT_EQ(words, 6);
}

// A bar whose words are wider than a whole line is squeezed into it with the line: its syllables are set smaller, so
// that each keeps clear of the next, while a bar that has room for its words keeps them at their size.
TEST_F(ViewTest, TheSyllablesOfABarSqueezedIntoItsLineKeepClearOfEachOther) {
    openView();
    ASSERT_TRUE(view->initScoreStr("@Tab @M `16 16 16 16 16 16 16 16 16 16 16 16 16 16 16 16`, "
                                   "1:0 1:0 1:0 1:0 1:0 1:0 1:0 1:0 1:0 1:0 1:0 1:0 1:0 1:0 1:0 1:0, "
                                   "\"twinkling little shining star how wonderful I wonder what you are up above "
                                   "the world so\"; `1`, 1:0, \"like\";"));
    show(ShowMode::Vertical);
    std::map<const Node*, std::vector<Rect>> lines;
    std::vector<float> sizes;
    find("drawingNode").visit([&](Node& node) {
        const auto* text = node.findComponent<TextMesh>();
        if (node.name() != "lyricsNode" || !text)
            return;
        const Node* line = &node;
        while (!line->name().starts_with("lineNode"))
            line = line->parent();
        const Vec3 min = node.toWorld(Vec3(text->bounds().min, 0)), max = node.toWorld(Vec3(text->bounds().max, 0));
        lines[line].push_back({Vec2(min), Vec2(max)});
        // The height in world space takes in any scaling of the nodes above, so sizes of different
        // lines can be compared.
        sizes.push_back(max.y - min.y);
    });
    ASSERT_EQ(lines.size(), 2);
    // Sixteen syllables belong to the first bar and one, "like", to the second, which has a line
    // of its own.
    ASSERT_EQ(sizes.size(), 17);
    for (auto& [line, boxes] : lines) {
        // Neighbours are compared from left to right, whatever order the tree gave them in.
        std::ranges::sort(boxes, {}, [](const Rect& box) { return box.min.x; });
        // Writing index + 1 < size() avoids size() - 1, which would wrap round for an empty list.
        for (size_t index = 0; index + 1 < boxes.size(); ++index)
            EXPECT_LT(boxes[index].max.x, boxes[index + 1].min.x) << "syllable " << index;
    }
    // The squeezed bar's words are smaller than the roomy one's, but not by more than half.
    EXPECT_LT(sizes.front(), sizes.back() * 0.9f);
    EXPECT_GT(sizes.front(), sizes.back() * 0.5f);
}

TEST_F(ViewTest, ACallersOwnScoreAndSliceAreShown) {
    openView();
    const BgtInfor whole = BGTParse::parseStr("@Tab @M `1`, 1:1; `1`, 1:2; `1`, 1:3;");
    BGTParse::render({});
    BGTParse::slice(1, {2});
    BGTParse::render({});
    // The shared parser now holds more than one render, so the view is told to take the last, the
    // one of the slice.
    view->setLastRenderIndex(BGTParse::getMusicScoreRenderCount() - 1);
    view->setBgtInfor(whole, BGTParse::currentMSRenderPtr(), 0);
    show(ShowMode::Horizontal, ScoreType::AITrainer);
    // 6 s are two bars of 3 s, although the score has three, and beat 1 carries the note of the
    // third bar. This shows that the view took the slice and not the whole.
    EXPECT_FLOAT_EQ(view->TotalTime(), 6);
    EXPECT_EQ(view->getBeatRender(0, 1).noteRenderArr[0].fret, 3);

    // The second way in uses a render of the caller's own: the view gets the handle first, and no
    // render is passed with the score.
    const BgtRenderHandle handle = BGTParse::newBgtRender();
    view->setBgtRenderPtr(handle);
    view->setBgtInfor(BGTParse::parseStrWithNewBgtRender("@Tab @M `1`, 1:7;", handle), nullptr, 0);
    show(ShowMode::Horizontal, ScoreType::AITrainer);
    EXPECT_EQ(view->getBeatRender(0, 0).noteRenderArr[0].fret, 7);
}

TEST_F(ViewTest, TheChordsGoIntoTheAppStateAndTheUsersOwnReplaceThem) {
    const ApplicationData& state = ApplicationData::Instance();
    openView();
    loadSample("song", 0);
    // Each chord of the song is listed once, although the track goes on to play more than three.
    EXPECT_THAT(namesOf(state.staveChordArr), ElementsAre("C", "G", "F"));
    EXPECT_THAT(state.staveChordArr[0].fingerArr[1], 1);
    EXPECT_EQ(state.staveCapo, 2);

    const RSMap rhythms = BGTParse::calRSMap(0, view->bgtInfor().measureInforLength);
    const List<int> easyC{0, 1, 0, -1, -1, -1};
    view->api_rsStrArr = rhythms.rsStrArr;
    view->api_ruleArr = rhythms.ruleArr;
    view->api_chordNameArr = {"C5", "G", "C5"};
    // The three lists go together by position: the name to show, the frets the score has, and the
    // frets to put in their place. Here C and F both become an easy C5, while G keeps its own.
    view->api_fretArrArr0 = {state.staveChordArr[0].fretArr, state.staveChordArr[1].fretArr,
                             state.staveChordArr[2].fretArr};
    view->api_fretArrArr = {easyC, state.staveChordArr[1].fretArr, easyC};
    view->reloadData(0);
    // Two of the three names are the same, so the app state lists only two chords.
    EXPECT_THAT(namesOf(state.staveChordArr), ElementsAre("C5", "G"));
    show(ShowMode::Vertical);
    EXPECT_EQ(track().chordRenderArr[1].markName, "C5");

    // A second arrangement starts from the score, not from the first.
    view->api_chordNameArr = {"C6", "G", "F"};
    // F's frets were replaced by those of C5 the first time. Laid over that result, the second
    // arrangement would find no F any more; that chord 4 reads F shows that it began from the
    // score.
    view->api_fretArrArr = view->api_fretArrArr0;
    view->reloadData(0);
    show(ShowMode::Vertical);
    EXPECT_EQ(track().chordRenderArr[1].markName, "C6");
    EXPECT_EQ(track().chordRenderArr[4].markName, "F");
}

TEST(PatternTypes, RareAndShortOnesGoAndThoseOfOneRhythmComeTogether) {
    auto measures = List<MeasureRender>::ofSize(2);
    measures[0].length = 4;
    measures[1].length = 3;
    // Matched by position, type 8 goes with {0, 2}, one number shorter than the rest, and type 9
    // with {1, 6, 7}, which points to the measure of length 3; both drop out. Type 6 moves up
    // beside 5 because {5, 6, 8} puts them in one group, and 7 follows.
    const PatternTypes types{
        "", {5, 8, 7, 9, 6}, {{0, 2, 3}, {0, 2}, {0, 4, 5}, {1, 6, 7}, {0, 8, 9}}, {{7}, {5, 6, 8}}};
    EXPECT_THAT(types.worthShowing(measures), ElementsAre(5, 6, 7));
}

TEST(LyricLines, BreakAtRestsGapsAndAfterThreeMeasures) {
    // A letter is sung, "." is a note without words, "_" a rest and "|" a bar line.
    const auto cut = [](std::string_view song) {
        std::vector<BeatRender> beats;
        int measure = 1;
        for (const char sign : song) {
            if (sign == '|') {
                ++measure;
                continue;
            }
            BeatRender& beat = beats.emplace_back();
            // The measure goes up at each bar line and gives no beat of its own, so the cutter
            // sees bar lines only through this index.
            beat.measureRenderIndex = measure;
            beat.isEmpty = sign == '_';
            beat.lyrics = std::isalpha(sign) ? std::string(1, sign) : "";
        }
        std::string text;
        for (const List<BeatRender>& line : cutIntoLyricLines(beats)) {
            for (const BeatRender& beat : line)
                text += beat.isEmpty ? "_" : beat.lyrics.empty() ? "." : beat.lyrics;
            text += "/";
        }
        return text;
    };
    // One wordless note does not end a line of four syllables but does end one of five, and two
    // end a line of three. The rests or notes at the break open the next line. Wordless beats
    // before the first words are dropped, and a song without words gives no lines.
    for (const auto& [song, lines] : std::map<std::string, std::string>{{"ab__cd", "ab/__cd/"},
                                                                        {"a|b|c|d|e", "abc/de/"},
                                                                        {"abc..def", "abc/..def/"},
                                                                        {"abcd.efghi", "abcd.efghi/"},
                                                                        {"abcde.fghij", "abcde/.fghij/"},
                                                                        {".|.|.|ab", "ab/"},
                                                                        {"._.", ""}})
        EXPECT_EQ(cut(song), lines) << song;
}

// Lays out scores without a view. The parser keeps state outside the fixture, so the destructor
// frees it before the next test.
class LayoutTest : public EngineTest {
protected:
    ~LayoutTest() override { BGTParse::bgt_free(); }

    // Puts the opening of a track before the bars and lays them out as a strip. value() throws if
    // no layout can be made, which fails the test at once.
    ScoreLayout layOut(const std::string& bars) {
        source.parseStr("@Tab @M " + bars);
        return ScoreLayout::of(source, {.showMode = ShowMode::Horizontal, .viewSize = {1334, 750}}).value();
    }

    ScoreSource source;
};

TEST_F(LayoutTest, TheBallFliesWithoutBreaksAndDoesNotJumpWhenItMustLeap) {
    const ScoreLayout layout = layOut("`4 8 8 2`, 6:0 1:0 5:0 5:0;");
    const BallPath path(layout);
    const TrackRender& track = layout.mainTrack();
    // Compares the height just before a beat with the height on it. A gap between the two would be
    // a break where one arc ends and the next begins.
    for (int beat = 2; beat <= 4; ++beat)
        EXPECT_NEAR(path.heightAt(track.beatWidthOffsetArr[beat] - 0.01f),
                    path.heightAt(track.beatWidthOffsetArr[beat]), 0.1);
    // Beat 2 is on string 1. The jump to it from string 6 rises one space above that string; the
    // next one, down to string 5, is highest at its start, so it adds no leap.
    const float topString = path.heightAt(track.beatWidthOffsetArr[2]);
    EXPECT_NEAR(std::ranges::max(path.samplesOf(1)), topString + layout.spaceHeight, 1);
    EXPECT_FLOAT_EQ(std::ranges::max(path.samplesOf(2)), topString);
}

// On every kind of main row, the ball lands one space higher for each string that a beat's top note is higher.
TEST_F(LayoutTest, OnStaffAndNumberedRowsTooTheBallLandsByTheNotesStrings) {
    source.parseBGT((base::contentFolder() / "scores" / "xiaoxingxing-guitar.bgt").string(), true, 0, 0);
    for (const ScoreType type : {ScoreType::MusicalNotation, ScoreType::NumberedNotation, ScoreType::GuitarTabs}) {
        const std::optional<ScoreLayout> laidOut = ScoreLayout::of(
            source, {.showMode = ShowMode::Horizontal, .tracks = {.scoreType = type}, .viewSize = {1334, 750}});
        ASSERT_TRUE(laidOut) << static_cast<int>(type);
        const BallPath path(*laidOut);
        const TrackRender& track = laidOut->mainTrack();
        // A smaller index is a higher string. Taking the smaller of the first and the last note
        // works whichever end the notes are listed from. The beat must have a note, since front()
        // needs one; the loop below skips rests before asking.
        const auto topString = [&](int beat) {
            const List<NoteRender>& notes = track.beatRenderArr[beat].noteRenderArr;
            return std::min(notes.front().index, notes.back().index);
        };
        std::set<int> strings;
        for (int beat = 1; beat < std::min(track.beatRenderLength, 16); ++beat) {
            if (track.beatRenderArr[beat].isEmpty || track.beatRenderArr[beat].noteRenderArr.empty())
                continue;
            strings.insert(topString(beat));
            // If beat 0 is on index 3 and this beat on index 1, the ball must be 3 - 1 = 2 spaces
            // higher here than at the start.
            EXPECT_NEAR(path.heightAt(track.beatWidthOffsetArr[beat]) - path.heightAt(track.beatWidthOffsetArr[0]),
                        laidOut->spaceHeight * static_cast<float>(topString(0) - topString(beat)), 0.01)
                << static_cast<int>(type) << " beat " << beat;
        }
        // If the beats all used one string, the differences would be 0 and a flat path would pass.
        EXPECT_GT(strings.size(), 1u);
    }
}

TEST_F(LayoutTest, AChordScoreStrumsEveryMeasureButItsRests) {
    source.parseStr("@Tab @M `1`, w, C; `1`, o; `2`, o o;");
    EXPECT_THAT(ChordExcavation::of(source, std::make_shared<OrvescoScoreData>()).strokeTypeIndexList,
                ElementsAre(1, 3));
}

TEST_F(LayoutTest, ASliceStartsAtZeroAndItsCopiesFollowOn) {
    const ScoreLayout layout = layOut(R"(`2`, 1:1 1:1, C, "一二"; `2`, 1:2 1:2, G, "三四"; `2`, 1:3 1:3, F, "五六";)");
    const auto [once, offset] = MSSliceUtil::sliceMusicScoreRender(layout.render, 2, 3, 0);
    // The offset is the time at which bar 2 starts in the whole score: the opening measure and bar
    // 1, 3 s each. Within the slice, beats count from 0 again, so the first syllable of bar 2
    // belongs to beat 0.
    EXPECT_FLOAT_EQ(offset, 6);
    EXPECT_EQ(once.trackRenderArr[0].lyricsRenderArr[1].data, "三");
    EXPECT_EQ(once.trackRenderArr[0].lyricsRenderArr[1].beatRenderIndex, 0);

    const MusicScoreRender thrice = MSSliceUtil::sliceMusicScoreRender(layout.render, 2, 3, 3).render;
    const TrackRender& track = thrice.trackRenderArr[0];
    // Two bars of 3 s, three times over, make 18 s, and four beats become twelve. Time and measure
    // run on across the copies: beat 5 starts at 7.5 s and lies in measure 2.
    EXPECT_FLOAT_EQ(thrice.totalTime, 18);
    EXPECT_EQ(thrice.lyricsTrackIndex, -1);
    ASSERT_EQ(track.beatRenderLength, 12);
    for (const BeatRender& beat : track.beatRenderArr) {
        EXPECT_FLOAT_EQ(beat.beatOffsetTime, 1.5f * beat.beatRenderIndex);
        EXPECT_EQ(beat.measureRenderIndex, beat.beatRenderIndex / 2);
    }
    EXPECT_EQ(track.chordRenderArr[6].markName, "F");
    // Measure 5 is the last of the six, so this is the F of the third copy, and its place must
    // have moved along with its measure.
    EXPECT_FLOAT_EQ(track.chordWidthOffsetArr[6], track.measureWidthOffsetArr[5]);

    // Slicing works on a copy: the layout it was taken from keeps its own beat numbers.
    EXPECT_EQ(layout.mainTrack().beatRenderArr[3].beatRenderIndex, 3);
    // Bar 4 does not exist. The result has 7 beats, more than the 4 of bars 2 and 3, so the range
    // was not cut down to the bars there are.
    EXPECT_EQ(MSSliceUtil::sliceMusicScoreRender(layout.render, 2, 4, 0).render.trackRenderArr[0].beatRenderLength, 7);
}

} // namespace
} // namespace app::MultiScore
