/*
 * Runs rhythm lessons of RhythmStavePlayer in engine time and checks what they ask of their
 * screen. Each fixture parses a score, gives its render to the shared RhythmUtil, slices it into
 * patterns and puts a manager and a player on one stave node. A test calls SetData and
 * setLessonHost, starts the lesson, lets time pass and reads what FakeHost recorded. Graded
 * practice waits until the test calls the stored onGameOver with a score. The parser, RhythmUtil,
 * the audio and the speech player outlive a test, so the fixtures release them. The last test
 * covers a row of progress dots.
 */
#include "app/score/rhythm/RhythmStavePlayer.h"

#include "app/native/audio/AudioProcess.h"
#include "app/records/ChordTools.h"
#include "app/score/rhythm/TrainerSimpleProgress.h"
#include "app/score/services/MusicScorePlayer.h"
#include "app/score/services/RhythmUtil.h"
#include "app/voice/AITTSPlayer.h"
#include "engine/graphics/Image.h"
#include "tests/support/EngineTest.h"

#include <set>

using namespace engine;

namespace app {
namespace {

using com::brisolt::Audio::AudioProcess;
using testing::ElementsAre;

/// Records what the lesson asks of its screen.
class FakeHost : public RhythmLessonHost {
public:
    void playMusicScore(int tempo, GameOverDelegate gameOver) override {
        practiceTempos.push_back(tempo);
        // Kept and not called, so a practice pass lasts until the test ends it with a score of its
        // choice.
        onGameOver = std::move(gameOver);
    }
    void hiddenMusicScore() override { ++hidden; }
    void shoRhythmStaveManager() override {}
    void showScoreSplit(const BgtInfor&, MSRenderPtr render, BgtRenderHandle handle, bool isGrammerPtr) override {
        // Adds 1 only when the render, the handle and the flag are all present, so an incomplete
        // call leaves the count as it was.
        shownScores += render && handle && isGrammerPtr;
    }
    void completeCurrentFrame(bool isPass) override { frames.push_back(isPass); }
    void enterLessonFrame(RhythmLessonFrame frame, std::optional<int> item) override {
        // A frame entered without an item is stored as -1, which keeps it apart from item 0.
        entered.emplace_back(frame, item.value_or(-1));
    }
    void showPickerList(std::vector<std::string> items) override { picker = std::move(items); }
    void selectPickerItem(int index) override { selected = index; }
    void hidePickerList() override {}

    std::vector<int> practiceTempos;
    GameOverDelegate onGameOver;
    int hidden = 0, shownScores = 0, selected = -1;
    std::vector<bool> frames;
    std::vector<std::pair<RhythmLessonFrame, int>> entered;
    std::vector<std::string> picker;
};

/// Measures 0 and 1 play one strum pattern at tempo 100, on G and then on C.
class RhythmStavePlayerTest : public EngineTest {
protected:
    RhythmStavePlayerTest() {
        AudioProcess::create(32000, 19, 0);
        const auto summary = BGTParse::parseStr("@Tab @M {\\tempo 100} `4 8 8 4 4`, d d u d o, G; `4 8 8 4 4`, d d u "
                                                "d o, C; `8`, 5 4 3 4 5 4 3 4, C;");
        whole = BGTParse::render({.spaceHeight = 30, .baseNoteWidth = 40});
        rhythms.Init(summary, 0, whole, BGTParse::excavete(0).trackRenderArr[0], 16, 26);
        // Measures 0 and 1 share one pattern, so the slices begin at measures 0 and 2, and the
        // plucked third bar is a pattern of its own.
        rhythms.sliceMusicScores({0, 2});
        Node& stave = Node::create("stave", canvas());
        stave.setSizeDelta({600, 130});
        manager = stave.addComponent<RhythmStaveManager>();
        player = stave.addComponent<RhythmStavePlayer>();
    }
    ~RhythmStavePlayerTest() override {
        AITTS::AITTSPlayer::Instance().Release();
        rhythms.Release();
        BGTParse::bgt_free();
        AudioProcess::free();
    }

    /// Each play step as it starts: mode, tempo, passes, chord roaming.
    std::vector<std::tuple<MSPlayMode, int, int, bool>> runSteps(double seconds) {
        std::vector<std::tuple<MSPlayMode, int, int, bool>> steps;
        // Ends at the first practice, which would wait for a grade, or when the given engine time
        // is used up.
        for (int frame = 0; frame < seconds / frameSeconds && host.practiceTempos.empty(); ++frame) {
            const auto step = std::tuple(player->getPlayMode(), player->getCurPlayTempo(), player->playMaxTime(),
                                         player->chordRoaming());
            // Later passes of a step are left out because getPlayedTimes is no longer 0, and an
            // unchanged state is not added again. Two neighbouring steps with the same four values
            // would therefore show as one.
            if (player->getPlayedTimes() == 0 && (steps.empty() || steps.back() != step))
                steps.push_back(step);
            runFrames();
        }
        return steps;
    }

    RhythmUtil& rhythms = RhythmUtil::Instance();
    MusicScoreRender whole;
    Ref<RhythmStaveManager> manager;
    Ref<RhythmStavePlayer> player;
    FakeHost host;
};

TEST_F(RhythmStavePlayerTest, DerivesAndAnalysesItsMeasure) {
    // Pattern 1 is the plucked bar at measure 2 and pattern 0 the strummed one. The same player
    // takes SetData twice, and the checks after the second call must see the new measure only.
    player->SetData(1, 0, *manager, 2, 0);
    EXPECT_EQ(player->rsTypeString(), "分解");
    player->SetData(0, 0, *manager, 0, 0);
    EXPECT_EQ(player->rsTypeString(), "扫弦");
    EXPECT_EQ(player->rsStep(), RhythmStavePlayer::RSStep::Rhythm);
    EXPECT_EQ(player->_dealData(0), "");
    EXPECT_EQ(player->staveTempo(), 100);
    // Written beats are counted, not quarter notes: `4 8 8 4 4` fills a 4/4 bar with five.
    EXPECT_EQ(player->measure().beatCount(), 5);
    EXPECT_THAT(player->analysis()._specialAnalyzeArrArr, ElementsAre(testing::SizeIs(1)));

    // Ours now: the shared playhead calls this stave.
    MusicScorePlayer::Instance().onBeatCollisionCallback(1);
    // The callback arrives before any playMusicScore call, so it has to cope with there being no
    // ball yet.
    EXPECT_FALSE(player->ball());
}

TEST_F(RhythmStavePlayerTest, RestsTheBallOnTheFirstBeatClearOfTheTimeSignature) {
    player->SetData(0, 0, *manager, 0, 0);
    player->setLessonHost(&host);
    // Play is not used here, so the measure's data is derived by this call before playMusicScore
    // needs it.
    EXPECT_EQ(player->_dealData(0), "");
    player->playMusicScore(MSPlayMode::Demo, 60, false);
    const float first = player->msRender().trackRenderArr[player->trackIndex()].beatWidthOffsetArr[0];
    // With an offset of 0 the position check below would also pass for a ball left at the stave's
    // origin.
    EXPECT_GT(first, 0);
    ASSERT_TRUE(player->ball());
    EXPECT_FLOAT_EQ(player->ball()->anchoredPosition().x, first);
}

TEST_F(RhythmStavePlayerTest, DemonstratesThenPlaysAlongThenPractisesEachChord) {
    player->SetData(0, 0, *manager, 0, 0);
    player->setLessonHost(&host);
    // The third argument sets where the lesson starts: 0 announces the pattern, 1 goes straight to
    // the demonstrations, 4 to the practice of single chords and 5 to the chord changes.
    player->Play(0, {}, 1, 0);
    ASSERT_THAT(player->rsTypeChordList(), testing::SizeIs(2));
    // The pattern is shown at 60, at 80 and at its own 100, the last time with the chords
    // changing, and is then played along at 60. After that the first chord has demonstrations at
    // the same three tempos before its graded practice at 60.
    EXPECT_THAT(
        runSteps(240),
        ElementsAre(std::tuple(MSPlayMode::Demo, 60, 2, false), std::tuple(MSPlayMode::Demo, 80, 2, false),
                    std::tuple(MSPlayMode::Demo, 100, 4, true), std::tuple(MSPlayMode::HandByHand, 60, 3, false),
                    std::tuple(MSPlayMode::Demo, 60, 2, false), std::tuple(MSPlayMode::Demo, 80, 2, false),
                    std::tuple(MSPlayMode::Demo, 100, 3, false), std::tuple(MSPlayMode::Practice, 60, 5, false)));
    EXPECT_EQ(player->rsStep(), RhythmStavePlayer::RSStep::Type);
    // After the demonstrations, after the words that lead to the chords, and after the chord's demonstrations.
    EXPECT_THAT(host.frames, ElementsAre(true, true, true));
    // One entry only, since the practice is still waiting for its grade.
    EXPECT_THAT(host.practiceTempos, ElementsAre(60));
    EXPECT_EQ(host.shownScores, 1);
    ASSERT_TRUE(player->ball());
    EXPECT_FALSE(host.picker.empty());

    // Two passes graded B or better end the chord's practice.
    GameScore good{.involveCount = 4, .statusExclusiveCountArr = {0, 0, 4}};
    // All 4 beats are right, 0 + 0 + 4 of 4. The first good pass leads to a second at the same
    // tempo, and the second one ends the practice.
    host.onGameOver(good);
    runSeconds(10);
    EXPECT_THAT(host.practiceTempos, ElementsAre(60, 60));
    host.onGameOver(good);
    runSeconds(10);
    // The score is hidden once for the whole chord, not once for each pass.
    EXPECT_EQ(host.hidden, 1);
    EXPECT_THAT(host.frames, ElementsAre(true, true, true, true));
}

TEST_F(RhythmStavePlayerTest, AnnouncesThePatternAndItsTimeThenDemonstratesWithStringTags) {
    std::vector<std::string> captions;
    AITTS::AITTSPlayer::Instance().onCaptionCallback = [&](bool isActive, const std::string& caption) {
        // Calls with isActive false are dropped, so captions lists the spoken texts in the order
        // they start.
        if (isActive)
            captions.push_back(caption);
    };
    RhythmStavePlayer::LessonParts parts{.staveStrings = Node::create("tag")};
    player->SetData(0, 0, *manager, parts, 0, 0);
    player->setLessonHost(&host);
    player->Play(0, {}, 0, 0);
    // Stops when the first lesson frame completes. The bound of 120 seconds of engine time makes a
    // stalled lesson fail the checks below instead of looping forever.
    for (int frame = 0; frame < 120 / frameSeconds && host.frames.empty(); ++frame)
        runFrames();
    ASSERT_GE(captions.size(), 2);
    EXPECT_EQ(captions[0], "现在看这个扫弦节奏型，");
    EXPECT_THAT(captions[1], testing::HasSubstr("4分之4拍"));
    // Then the groups of beats, each named and made of its note values.
    EXPECT_THAT(captions, testing::Contains(testing::HasSubstr("是由")));
    EXPECT_THAT(captions, testing::Contains(testing::HasSubstr("组成。")));
    // Then how they are strummed, and over which strings.
    EXPECT_THAT(captions, testing::Contains(testing::HasSubstr("的扫弦弹法是")));
    EXPECT_THAT(captions, testing::Contains("它需要全部都扫。"));
    // The strokes d, d u, d, o fall on the four beats of `4 8 8 4 4`, so beats 1 and 3 are each a
    // single down stroke.
    EXPECT_THAT(captions, testing::Contains("注意! 第1拍和第3拍的扫弦弹法相同哦!"));
    EXPECT_THAT(host.frames, ElementsAre(true));
    EXPECT_EQ(player->getPlayMode(), MSPlayMode::Demo);
    ASSERT_TRUE(player->highlightLayer());
    EXPECT_EQ(player->highlightLayer()->children().size(), 5);
}

TEST_F(RhythmStavePlayerTest, SkippingTheDemonstrationAtSixtyGoesToHandByHand) {
    player->SetData(0, 0, *manager, 0, 0);
    player->setLessonHost(&host);
    player->Play(0, {}, 1, 0);
    runSeconds(1);
    ASSERT_EQ(player->getPlayMode(), MSPlayMode::Demo);
    // Skipping at 60 also passes over the demonstrations at 80 and 100 that would follow, and
    // still completes the frame as passed.
    player->skipRhythmPlay();
    runSeconds(2);
    EXPECT_EQ(player->getPlayMode(), MSPlayMode::HandByHand);
    EXPECT_EQ(player->getCurPlayTempo(), 60);
    EXPECT_THAT(host.frames, ElementsAre(true));
}

TEST_F(RhythmStavePlayerTest, FailedPassesSlowDownAndEndTheStepUnpassed) {
    player->SetData(0, 0, *manager, 0, 0);
    player->setLessonHost(&host);
    bool done = false;
    player->Play(
        0, [&] { done = true; }, 4, 0);
    runSeconds(30);
    // Started here, the practice opens at the written tempo of 100, while the full lesson opens it
    // at 60.
    ASSERT_THAT(host.practiceTempos, ElementsAre(100));
    // A default GameScore has no beats and is graded F. The first failure lowers the tempo from
    // 100 to 90, and the second ends the step with an unpassed frame.
    host.onGameOver(GameScore{});
    runSeconds(10);
    EXPECT_THAT(host.practiceTempos, ElementsAre(100, 90));
    host.onGameOver(GameScore{});
    runSeconds(20);
    EXPECT_THAT(host.frames, ElementsAre(false));
    // The next chord, at the pattern's tempo again; after the last the lesson hands back.
    EXPECT_EQ(host.selected, 1);
    EXPECT_THAT(host.practiceTempos, ElementsAre(100, 90, 100));
    for (int pass = 0; pass < 2; ++pass) {
        host.onGameOver(GameScore{});
        runSeconds(20);
    }
    EXPECT_THAT(host.frames, ElementsAre(false, false));
    // Then the pattern's one chord change, announced and practised graded.
    runSeconds(30);
    EXPECT_THAT(host.picker, ElementsAre("C - G"));
    // Each of the two chords ran at 100 and then at 90 before its second failure ended it. The
    // last 100 is the first pass of the chord change.
    EXPECT_THAT(host.practiceTempos, ElementsAre(100, 90, 100, 90, 100));
    EXPECT_EQ(host.entered.back(), std::pair(RhythmLessonFrame::ChordChangePractice, 0));
    for (int pass = 0; pass < 2; ++pass) {
        host.onGameOver(GameScore{});
        runSeconds(20);
    }
    // The last exercise's frame is completed with its own grade before the lesson hands back.
    EXPECT_THAT(host.frames, ElementsAre(false, false, false));
    EXPECT_TRUE(done);
}

} // namespace
} // namespace app

namespace app {
namespace {

/// A pattern of eighths with G on beat 0 and C on beat 4, three times, then once more on C alone.
class ChordChangeExercisesTest : public EngineTest {
protected:
    ChordChangeExercisesTest() {
        AudioProcess::create(32000, 19, 0);
        // The notes are written once and each chord group after them makes a bar. In G C.4 the
        // chord C takes over at beat 4, counted from 0, which is the middle of eight eighths.
        const auto summary = BGTParse::parseStr("@Tab @M {\\tempo 90} `8`, d d u d d d u d, G C.4; G C.4; G C.4;");
        whole = BGTParse::render({.spaceHeight = 30, .baseNoteWidth = 40});
        rhythms.Init(summary, 0, whole, BGTParse::excavete(0).trackRenderArr[0], 16, 26);
        rhythms.sliceMusicScores({0});
        Node& stave = Node::create("stave", canvas());
        stave.setSizeDelta({600, 130});
        manager = stave.addComponent<RhythmStaveManager>();
        player = stave.addComponent<RhythmStavePlayer>();
    }
    ~ChordChangeExercisesTest() override {
        AITTS::AITTSPlayer::Instance().Release();
        rhythms.Release();
        BGTParse::bgt_free();
        AudioProcess::free();
    }

    RhythmUtil& rhythms = RhythmUtil::Instance();
    MusicScoreRender whole;
    Ref<RhythmStaveManager> manager;
    Ref<RhythmStavePlayer> player;
    FakeHost host;
};

TEST_F(ChordChangeExercisesTest, NameTheChordOfTheEarlierBeatFirstAndEndWithTheirRealGrade) {
    player->SetData(0, 0, *manager, 0, 0);
    player->setLessonHost(&host);
    bool done = false;
    player->Play(
        0, [&] { done = true; }, 5, 0);
    // Play fills this list before any frame runs, so it can be read at once.
    const std::vector<ChordChangeExercise>& exercises = player->chordChangeExercises();
    ASSERT_FALSE(exercises.empty());
    const RSTypeChords& table = player->rsTypeChords();
    std::set<std::string> seen;
    for (const ChordChangeExercise& exercise : exercises) {
        // The key joins the first chord's name and both beats, so G with beats 0 and 4 gives G04.
        // The second member of insert's result is false for a repeat, which makes a duplicate
        // exercise fail.
        EXPECT_TRUE(
            seen.insert(fmt::format("{}{}{}", exercise.chords[0].name, exercise.beats[0], exercise.beats[1])).second);
        // With equal beats neither chord comes earlier, so there is no order to check.
        if (exercise.beats[0] == exercise.beats[1])
            continue;
        // The first chord is looked up by its frets, and the smaller of the two beats must be
        // among those the table lists for it. For beats 4 and 0 the first chord must therefore be
        // one played at beat 0. The hasIndex check stops the test before the table is read at an
        // index it lacks.
        const int k = ChordTools::findFretIndex(table.fretArrArr1, exercise.chords[0].fretArr);
        ASSERT_TRUE(table.chordBeatIndexArrArr1.hasIndex(k));
        EXPECT_THAT(table.chordBeatIndexArrArr1[k], testing::Contains(std::min(exercise.beats[0], exercise.beats[1])));
    }
    // Shown at once, named in the stored order, and practised graded.
    ASSERT_EQ(host.picker.size(), exercises.size());
    EXPECT_EQ(host.picker[0], exercises[0].chords[0].name + " - " + exercises[0].chords[1].name);
    runSeconds(20);
    EXPECT_EQ(host.entered.back(), std::pair(RhythmLessonFrame::ChordChangePractice, 0));
    for (size_t exercise = 0; exercise < exercises.size(); ++exercise)
        for (int pass = 0; pass < 2; ++pass) {
            // A practice must have begun and left its callback before it can be ended. Two failed
            // passes finish each exercise.
            ASSERT_TRUE(host.onGameOver);
            host.onGameOver(GameScore{});
            runSeconds(25);
        }
    // Each also holds for an empty list, so the size check that follows is needed to show that the
    // frames were completed.
    EXPECT_THAT(host.frames, testing::Each(false));
    EXPECT_EQ(host.frames.size(), exercises.size());
    EXPECT_TRUE(done);
}

TEST(TrainerSimpleProgress, RebuildsItsDotsAndMarksThosePlayed) {
    Node& row = Node::create("dots");
    TrainerSimpleProgress& dots = row.addComponent<TrainerSimpleProgress>();
    // Without itemObj as a template no dots can be made, and the count stays 0.
    dots.showItems(3);
    EXPECT_EQ(dots.itemCount(), 0);
    dots.itemObj = Node::create("dot", row);
    dots.itemObj->addComponent<Image>();
    dots.itemObj->setActive(false);
    dots.showItems(3);
    // Replaces the three dots of the call before, so 2 remain and not 5.
    dots.showItems(2);
    ASSERT_EQ(dots.itemCount(), 2);
    // Counts the children whose names start with "dot-", which leaves out the template, named
    // plain "dot". The colour is compared only when played is true; otherwise each dot counts.
    const auto count = [&](bool played) {
        int found = 0;
        for (Node* child : row.children())
            if (child->name().starts_with("dot-"))
                found +=
                    !played || child->require<Image>().color() == Color::rgb(TrainerSimpleProgress::highlightColor);
        return found;
    };
    EXPECT_EQ(count(false), 2);
    dots.setProgress(1);
    EXPECT_EQ(count(true), 1);
    // Progress beyond the end marks the two dots there are and nothing more.
    dots.setProgress(5);
    EXPECT_EQ(count(true), 2);
    // This test has no fixture to clear its scene, so it destroys the row itself.
    row.destroy();
}

} // namespace
} // namespace app
