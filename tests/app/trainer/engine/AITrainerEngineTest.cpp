/*
 * Checks how a score becomes a lesson: Init finds the chords and rhythm patterns and lays out a
 * row of frames, and the frame controller moves through them and keeps the study log. Making a
 * frame current by a jump dispatches it to the view or to the lesson steps, while a step that is
 * started directly reports its frame through enterFrame. Most tests use fakes that write each call
 * to a shared log, so they compare text. The later ones put the real LessonFlows in place of the
 * fake steps and let simulated time carry the spoken prompts on.
 */
#include "app/trainer/engine/AITrainerEngine.h"
#include "app/score/services/RhythmUtil.h"
#include "app/trainer/engine/AITrainerFrameController.h"
#include "app/trainer/engine/LessonFlows.h"
#include "app/voice/AITTSPlayer.h"
#include "engine/storage/Settings.h"
#include "tests/app/trainer/engine/FakeTrainer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {
namespace {

using enum AITrainerFrameType;
using testing::ElementsAre;

/// Measures 0 to 2 are one broken chord; 3, 5 and 7 one strum, 4, 6 and 8 another; 9 and 10 a third strum that comes
/// too seldom to be taught.
constexpr std::string_view lessonScore = "@Tab @M `8`, T 3 2 3 T 3 2 3, G; C; D;"
                                         "`4 8 8 4 4`, d d u d o, G; `4`, d d d d, C;"
                                         "`4 8 8 4 4`, d d u d o, G; `4`, d d d d, C;"
                                         "`4 8 8 4 4`, d d u d o, D; `4`, d d d d, C;"
                                         "`8 8 8 8 4 4`, d u d u d d, G; `8 8 8 8 4 4`, d u d u d d, C;";

class AITrainerEngineTest : public EngineTest {
protected:
    ~AITrainerEngineTest() override {
        // A step's prompts still queued would hold up the next test's.
        AITTS::AITTSPlayer::Instance().stopSpeak();
        // The destructor body runs while the members still exist, so the engine is disposed before
        // the view and steps it points to go away. The controller is shared between tests;
        // releasing it keeps frames and the callback that captures this fixture from reaching the
        // next one.
        engine.Dispose();
        AITrainerFrameController::Instance().Release();
    }

    // Goes through a real file because Init takes a path. The fakes are attached only afterwards,
    // so the log starts with what a test itself sets off.
    void initWith(std::string_view scoreText, std::string scoreId = "42", std::string scoreVersion = "0") {
        const base::Path path = folder.path() / "lesson.bgt";
        base::writeFile(path, scoreText);
        engine.Init(scoreId, scoreVersion, path.string(), 0, 0, false);
        wire();
    }

    // Kept apart from initWith for the tests that call Init with other arguments.
    void wire() {
        engine.setView(&view);
        engine.setSteps(&steps);
        controller().registerProgressChangedCallback([this](int index, AITrainerFrame) { progress.push_back(index); });
    }

    AITrainerFrameController& controller() { return *engine.FrameController(); }

    std::vector<AITrainerFrameType> types() {
        std::vector<AITrainerFrameType> result;
        for (const AITrainerFrame& frame : controller().AiTrainerFrames())
            result.push_back(frame.type);
        return result;
    }

    /// The first frame of that type, module and item.
    int indexOf(AITrainerFrameType type, int dataIndex = 0, std::optional<AITrainerFrameModule> module = {}) {
        for (const AITrainerFrame& frame : controller().AiTrainerFrames())
            if (frame.type == type && frame.dataIndex == dataIndex && (!module || frame.module == *module))
                return frame.frameIndex;
        return -1;
    }

    base::TemporaryFolder folder;
    AITrainerEngine engine;
    // Must stay above view and steps, which take a reference to it when they are constructed.
    CallLog log;
    FakeView view{log};
    FakeSteps steps{log};
    std::vector<int> progress;
};

// With no score path there is nothing to teach, and the frames that do not depend on content
// remain.
TEST_F(AITrainerEngineTest, AScoreWithoutChordsOrPatternsHasOnlyTheFourFixedFrames) {
    engine.Init("7", "0", "", 0, 0, false);
    wire();
    EXPECT_THAT(types(), ElementsAre(StaveBrief, ChordList, ChordDone, LessonEnd));
    // A frame's index equals its position in the row; the other tests rely on this when they add
    // to an index to reach a neighbour.
    for (int i = 0; i < controller().getFrameCount(); ++i)
        EXPECT_EQ(controller().getFrame(i).frameIndex, i);
}

TEST_F(AITrainerEngineTest, TeachesOnlyPatternsThatComeOftenEnoughAndCutsSectionsFromThem) {
    initWith(lessonScore);
    // A pattern is named by the first measure that has it: 3 and 4 for the two strums, 0 for the
    // broken chord. The strum that starts at measure 9 comes only twice, against three times for
    // the others, and is left out.
    EXPECT_THAT(engine.StrokeTypeIndexList(), ElementsAre(3, 4));
    EXPECT_THAT(engine.ResolveTypeIndexList(), ElementsAre(0));
    EXPECT_EQ(engine.ChordInfoArr().size(), 3);

    const auto& frames = controller().AiTrainerFrames();
    // Rhythm type 0 stands for strums and 1 for broken chords, here and in the logged calls.
    for (const auto& [module, type] :
         {std::pair(AITrainerFrameModule::StrokeRhythm, 0), std::pair(AITrainerFrameModule::ResolveRhythm, 1)}) {
        const auto splits = std::ranges::count_if(
            frames, [&](const AITrainerFrame& frame) { return frame.module == module && frame.type == ScoreSplit; });
        // Each section that was cut gets exactly one frame.
        EXPECT_EQ(splits, engine.sectionsOfType(type).size()) << "rhythm type " << type;
    }
    // Only the second pattern meets one taught before it; the broken chord is alone.
    const auto changes =
        std::ranges::count_if(frames, [](const AITrainerFrame& frame) { return frame.type == RhythmChangeListen; });
    EXPECT_GT(changes, 0);
    for (const AITrainerFrame& frame : frames)
        if (frame.type == RhythmChangeListen) {
            EXPECT_EQ(frame.module, AITrainerFrameModule::StrokeRhythm);
            EXPECT_EQ(frame.dataIndex, 1);
            // The two patterns that the change goes between.
            EXPECT_EQ(frame.rsIndexArr.size(), 2);
        }
    EXPECT_EQ(frames.front().type, StaveBrief);
    EXPECT_EQ(frames.back().type, LessonEnd);
    // Both strums and the broken chord; the pattern that is not taught is not logged either.
    EXPECT_EQ(controller().studyLogs().rhythmInforArr->size(), 3);
}

// The version is a scene parameter: one too long to be a grade is none, as one that is no number.
TEST_F(AITrainerEngineTest, AVersionThatIsNoGradeTeachesTheScoresOwnChords) {
    initWith(lessonScore, "42", "99999999999");
    EXPECT_EQ(engine.ChordInfoArr().size(), 3);
}

TEST_F(AITrainerEngineTest, ChordFramesComeInFoursAndChangesJoinEachChordWithThoseBefore) {
    initWith(lessonScore);
    const List<ChordNodeInfor>& chords = engine.ChordInfoArr();
    // The first chord has none before it to change with.
    EXPECT_TRUE(engine.getChordChangeListWithChordIndex(0).empty());
    for (int i = 0; i < chords.size(); ++i) {
        // Explanation, playing, pressing and practice stand next to each other in this order, so
        // the three frames after the explanation can be reached by adding to its index.
        const int explain = indexOf(ChordExplain, i);
        ASSERT_GE(explain, 0);
        EXPECT_EQ(controller().getFrame(explain + 1).type, ChordPlay);
        EXPECT_EQ(controller().getFrame(explain + 2).type, ChordPress);
        EXPECT_TRUE(controller().getFrame(explain + 3).isPractice);
        // The chord being learnt comes first in each of its pairs, the earlier one second.
        for (const ChordPair& pair : engine.getChordChangeListWithChordIndex(i))
            EXPECT_EQ(pair[0], chords[i]);
    }
    const AITrainerFrame practice = controller().getFrame(indexOf(ChordPractice, 1));
    EXPECT_EQ(practice.dataAsChord()->name, chords[1].name);
    // The labels mean "chord" and "practice". The text is compared whole, so the uneven spaces
    // around the dashes count.
    EXPECT_EQ(practice.ToString(),
              fmt::format("[{}]  -  [和弦] -[{}] - [练习]   isPractice=true", practice.frameIndex, chords[1].name));
}

TEST_F(AITrainerEngineTest, JumpsClampAndRunTheFrameWhileCompletionsOnlyMoveOn) {
    initWith(lessonScore);
    const int last = controller().getFrameCount() - 1;
    // Positions beyond either end are pulled to the nearest frame, which is then dispatched like
    // any other: 1000 gives the last frame, -5 the first.
    EXPECT_EQ(controller().setCurrentFrame(1000).frameIndex, last);
    EXPECT_EQ(log.calls.back(), "showTitlePanel 结束");
    EXPECT_EQ(controller().setCurrentFrame(-5).frameIndex, 0);
    EXPECT_EQ(log.calls.back(), "showStaveBrief");

    log.clear();
    view.briefDone();
    EXPECT_THAT(log.calls, ElementsAre("showChordList"));
    // Only the completion was reported; the two jumps before it left no entry.
    EXPECT_THAT(progress, ElementsAre(1));

    controller().setCurrentFrame(last);
    controller().completeCurrentFrame(true);
    // There is no frame after the last, so completing it stays there and still reports it.
    EXPECT_EQ(controller().CurrentFrameIndex(), last);
    EXPECT_EQ(progress.back(), last);
    // Neither the brief nor the end of the lesson is recorded as studied.
    EXPECT_TRUE(controller().studyLogs().studyedFrames.empty());
}

TEST_F(AITrainerEngineTest, AStepThatEntersItsFrameCompletesThatFrame) {
    initWith(lessonScore);
    // A chord whose hand shape is known goes from its explanation straight to its practice.
    controller().setCurrentFrame(indexOf(ChordExplain, 1));
    // The step is already running and only declares which frame it is in. The completion that
    // follows is then booked on the practice, not on the explanation that was current before.
    ASSERT_TRUE(controller().enterFrame(ChordPractice, 1));
    EXPECT_EQ(progress.back(), indexOf(ChordPractice, 1));
    controller().completeCurrentFrame(false);

    ASSERT_EQ(controller().studyLogs().studyedFrames.size(), 1);
    const AITrainerFrame& logged = controller().studyLogs().studyedFrames[0];
    EXPECT_EQ(logged.type, ChordPractice);
    EXPECT_EQ(logged.dataIndex, 1);
    // A failed practice is still recorded and still moves on by one frame.
    EXPECT_FALSE(logged.isPassed);
    EXPECT_EQ(controller().CurrentFrameIndex(), indexOf(ChordPractice, 1) + 1);

    // Frames of the two rhythm kinds share their positions: the module tells them apart.
    ASSERT_TRUE(controller().enterFrame(RhythmExplain, 0, {}, AITrainerFrameModule::ResolveRhythm));
    EXPECT_EQ(controller().CurrentFrameIndex(), indexOf(RhythmExplain, 0, AITrainerFrameModule::ResolveRhythm));
    // No chord has position 99, so the call reports failure and the current frame stays where it
    // was.
    EXPECT_FALSE(controller().enterFrame(ChordPractice, 99));
    EXPECT_EQ(controller().CurrentFrameIndex(), indexOf(RhythmExplain, 0, AITrainerFrameModule::ResolveRhythm));
}

TEST_F(AITrainerEngineTest, DispatchStartsTheStepOfEachFrameType) {
    initWith(lessonScore);
    const List<ChordNodeInfor>& chords = engine.ChordInfoArr();
    const int stroke = static_cast<int>(AITrainerFrameModule::StrokeRhythm);
    struct Case {
        AITrainerFrameType type;
        int dataIndex;
        std::vector<std::string> calls;
    };
    // The four numbers of startRhythmStaveSpeek are the pattern's first measure, the rhythm type,
    // the step (1 listen, 2 try, 4 chord practice) and the chord. Frame position 1 thus becomes
    // measure 4, the second strum. ChordDone starts chord 3, one past the last of three, which is
    // how the steps learn that the chords are over.
    const std::vector<Case> cases{
        {ChordList, 0, {"showChordList"}},
        {ChordExplain, 1, {"startLearnChord 1 true"}},
        {ChordPlay, 1, {"showChord " + chords[1].name, "startChordRecognizePractice"}},
        {ChordPress, 2, {"showChord " + chords[2].name, "show3dImage " + chords[2].name, "startChordPressPractice"}},
        {ChordPractice, 0, {"startChordNullPractice"}},
        {ChordDone, 0, {"showChords 3", "startLearnChord 3 true"}},
        {RhythmBrief, 0, {"startRhythmSpeek 0 true"}},
        {RhythmExplain, 1, {"startRhythmPractice [3,4] 1"}},
        {RhythmListen, 0, {"startRhythmStaveSpeek 3 0 1 0"}},
        {RhythmTry, 1, {"startRhythmStaveSpeek 4 0 2 0"}},
        {RhythmChangeListen, 1, {"hidden3dImage", "startRSTypeChangeStep false"}},
        {ScoreSplit, 0, {"startScoreSection 0"}},
    };
    for (const Case& test : cases) {
        // This relies on the order of the enum: the chord frame types used here come before
        // RhythmBrief and have no rhythm kind to tell apart, while those from RhythmBrief on are
        // looked up among the strums.
        const int index =
            indexOf(test.type, test.dataIndex,
                    test.type >= RhythmBrief ? std::optional(AITrainerFrameModule(stroke)) : std::nullopt);
        ASSERT_GE(index, 0) << AITrainerFrameNames::NameOfFrameType(test.type);
        log.clear();
        controller().setCurrentFrame(index);
        EXPECT_EQ(log.calls, test.calls) << "frame " << controller().getFrame(index).ToString();
    }
    // The last case was the section frame, whose dispatch has to load the sections of its rhythm
    // type before the step starts.
    EXPECT_EQ(engine._curSectionArrList, engine.sectionsOfType(0));

    // A practice frame of a pattern with a chord starts the rhythm lesson at the frame's chord.
    for (const AITrainerFrame& frame : controller().AiTrainerFrames())
        if (frame.type == RhythmChordPractice && frame.module == AITrainerFrameModule::ResolveRhythm) {
            log.clear();
            controller().setCurrentFrame(frame.frameIndex);
            // The broken chord begins at measure 0 and is type 1; the last number is the chord
            // that the frame carries.
            EXPECT_THAT(log.calls, ElementsAre(fmt::format("startRhythmStaveSpeek 0 1 4 {}", frame.dataAsInt())));
            view.staveDone();
            EXPECT_EQ(log.calls.back(), "startRSTypeChange");
            // The title means "broken chord pattern".
            EXPECT_EQ(view.headTitle, "分解节奏型");
            break;
        }
}

TEST_F(AITrainerEngineTest, AChangeFrameFillsThePickerWithTheChordsPairs) {
    initWith(lessonScore);
    // Stays -1 if no change frame exists, so the check after the loop catches that too. The chord
    // found must be above 0, as the first chord has no changes.
    int chord = -1;
    for (const AITrainerFrame& frame : controller().AiTrainerFrames())
        if (frame.type == ChordChangePractice) {
            chord = frame.dataIndex;
            controller().setCurrentFrame(frame.frameIndex);
            EXPECT_EQ(log.calls.back(), fmt::format("startChordChangePractice {} true", frame.dataAsInt()));
            ASSERT_TRUE(frame.chordNameArr);
            // The frame's number is the position of its pair in the picker, so both have to list
            // the pairs in the same order.
            EXPECT_EQ(view.pickerItems.at(frame.dataAsInt()), frame.chordNameArr[0] + " - " + frame.chordNameArr[1]);
            break;
        }
    ASSERT_GT(chord, 0);
    EXPECT_EQ(engine._curLearnChordIndex, chord);
}

TEST_F(AITrainerEngineTest, SkippingAChordCompletesItsFrameAndStartsTheNext) {
    initWith(lessonScore);
    controller().setCurrentFrame(indexOf(ChordPractice, 0));
    log.clear();
    engine.skipChord();
    // Whichever of the four chord panels is open has to be hidden before the next chord starts, so
    // the order is part of the check.
    EXPECT_THAT(log.calls, ElementsAre("hiddenChordRecognize", "hiddenChordMoveGame", "hiddenChordPlayGame",
                                       "hiddenChordSwitch", "startLearnChord 1 false"));
    ASSERT_EQ(controller().studyLogs().studyedFrames.size(), 1);
    // Skipping counts as passed, unlike the completion with false in the test above.
    EXPECT_TRUE(controller().studyLogs().studyedFrames[0].isPassed);
}

class StudyLogTest : public AITrainerEngineTest {};

TEST_F(StudyLogTest, IsStoredOnlyPastTheFirstFrameAndReadBack) {
    initWith(lessonScore, "42");
    const std::string key = StudyLogs::settingsKey("42", 0, 0);
    EXPECT_EQ(key, "FrameStudy_LOG_42_0");
    // The last part is added only when it is not 0, so the key for 0 above ends after the second
    // number.
    EXPECT_EQ(StudyLogs::settingsKey("42", 9, 2), "FrameStudy_LOG_42_9_2");

    // On the first frame there is no progress worth keeping: nothing is written, and the stored
    // position reads as 0.
    controller().saveLogs(0.9f);
    EXPECT_FALSE(engine::settings().has(key));
    EXPECT_EQ(controller().checkLocalData(), 0);

    controller().setCurrentFrame(indexOf(ChordPractice, 0));
    controller().completeCurrentFrame(true);
    controller().saveLogs(12.7f);
    ASSERT_TRUE(engine::settings().has(key));
    // The completed practice has moved the lesson on, so a return starts at the frame after it.
    EXPECT_EQ(controller().checkLocalData(), indexOf(ChordPractice, 0) + 1);

    const StudyLogs& read = controller().lastStudyLogs();
    // The fraction is cut off, not rounded: 12.7 becomes 12.
    EXPECT_EQ(read.duration, 12);
    EXPECT_EQ(read.scoreId, "42");
    ASSERT_EQ(read.chordInforArr.size(), engine.ChordInfoArr().size());
    for (int i = 0; i < read.chordInforArr.size(); ++i) {
        EXPECT_EQ(read.chordInforArr[i].name, engine.ChordInfoArr()[i].name);
        EXPECT_EQ(read.chordInforArr[i].fretArr, engine.ChordInfoArr()[i].fretArr);
    }
    EXPECT_EQ(*read.rhythmInforArr, *controller().studyLogs().rhythmInforArr);
    ASSERT_EQ(read.studyedFrames.size(), 1);
    EXPECT_EQ(read.studyedFrames[0].frameIndex, indexOf(ChordPractice, 0));
    EXPECT_EQ(read.studyedFrames[0].chordNameArr, controller().getFrame(indexOf(ChordPractice, 0)).chordNameArr);
    // Writing the log that was read gives exactly the stored text, so a field lost or changed on
    // the way would show here.
    EXPECT_EQ(read.toJsonText(), engine::settings().getString(key));
}

// A lesson that never closes, as when the app is killed, must still leave its place for the next visit.
TEST_F(StudyLogTest, TheStoreFollowsEachMoveBeforeTheLessonCloses) {
    initWith(lessonScore, "42");
    const std::string key = StudyLogs::settingsKey("42", 0, 0);
    controller().setCurrentFrame(0);
    // A jump to the first frame stores nothing, the same rule that saveLogs follows.
    EXPECT_FALSE(engine::settings().has(key));

    const int practice = indexOf(ChordPractice, 0);
    controller().setCurrentFrame(practice);
    // saveLogs is not called anywhere in this test: a jump, a completion and enterFrame each
    // update the store on their own.
    EXPECT_EQ(controller().checkLocalData(), practice);
    controller().completeCurrentFrame(true);
    EXPECT_EQ(controller().checkLocalData(), practice + 1);
    EXPECT_EQ(controller().lastStudyLogs().studyedFrames.size(), 1);
    controller().enterFrame(ChordExplain, 1);
    EXPECT_EQ(controller().checkLocalData(), indexOf(ChordExplain, 1));
}

// A field that is absent keeps its default and a number written as text is accepted. Text that is
// not JSON, or JSON that is not an object, gives an empty log instead of an error.
TEST(StudyLogs, ReadsWhatItFindsAndSurvivesText) {
    EXPECT_EQ(StudyLogs::fromJsonText(R"({"scoreId":"5","duration":3})").currentFrameIndex, 0);
    EXPECT_EQ(StudyLogs::fromJsonText(R"({"currentFrameIndex":"7"})").currentFrameIndex, 7);
    EXPECT_EQ(StudyLogs::fromJsonText("not json").currentFrameIndex, 0);
    EXPECT_TRUE(StudyLogs::fromJsonText("[1,2]").studyedFrames.empty());
}

TEST_F(AITrainerEngineTest, AChordScoreRecordTeachesEveryPatternMeasureAndItsOwnChords) {
    auto record = std::make_shared<OrvescoScoreData>();
    record->grammar = "@Tab @M `4 8 8 4 4`, d d u d o, G; `4`, d d d d, C; `8`, T 3 2 3 T 3 2 3, G;";
    // Frets run from the thinnest string to the thickest: the G has 3 on both outer strings and 2
    // on the fifth. A fret of -1 is a string that is not played, a finger of -1 a string that no
    // finger presses.
    const List<ChordNodeInfor> shapes{
        {.name = "G", .baseFret = 1, .fretArr = {3, 0, 0, 0, 2, 3}, .fingerArr = {3, -1, -1, -1, 1, 2}},
        {.name = "C", .baseFret = 1, .fretArr = {0, 1, 0, 2, 3, -1}, .fingerArr = {-1, 1, -1, 2, 3, -1}},
    };
    record->tabChords = RSTypeChords::of(shapes, std::vector{0, 1}, std::vector{0, 1});
    engine.Init("0", "0", "", 0, 0, false, record);
    wire();
    // Each pattern comes only once here and is taught all the same, so the frequency rule for
    // ordinary scores does not apply to a record.
    EXPECT_THAT(engine.StrokeTypeIndexList(), ElementsAre(0, 1));
    EXPECT_THAT(engine.ResolveTypeIndexList(), ElementsAre(2));
    ASSERT_EQ(engine.ChordInfoArr().size(), 2);
    EXPECT_EQ(engine.ChordInfoArr()[0].handType, 0);
    // The engine keeps the very object it was given, as the pointers are compared and not the
    // contents.
    EXPECT_EQ(engine.OrvescoScoreData(), record);
    EXPECT_EQ(engine.getChordChangeListWithChordIndex(1).size(), 1);
}

} // namespace
} // namespace app

namespace app {
namespace {

// The first argument counts from 0, so 5 of 6 and 8 of 9 are the last chords.
TEST(LessonFlows, EncouragesAtTheThirdsHalfAndEnd) {
    using Keys = std::vector<std::string>;
    EXPECT_TRUE(LessonFlows::encouragementOf(0, 6).empty());
    // With six chords the thirds, 2 and 4, stay quiet and only the half and the end are marked.
    // With nine the thirds at 3 and 6 are marked.
    for (const int quiet : {1, 2, 4})
        EXPECT_TRUE(LessonFlows::encouragementOf(quiet, 6).empty()) << quiet;
    EXPECT_EQ(LessonFlows::encouragementOf(3, 6), (Keys{"learn_chord_connect7", "empty400", "learn_chord_connect1"}));
    EXPECT_EQ(LessonFlows::encouragementOf(5, 6), (Keys{"learn_chord_connect11", "empty400", "learn_chord_connect5"}));
    const Keys third = LessonFlows::encouragementOf(3, 9);
    ASSERT_EQ(third.size(), 7);
    // The prompt for the first third also speaks a number, which is why its list is longer than
    // the others.
    EXPECT_EQ(third[1], "count_number3");
    EXPECT_EQ(third.back(), "learn_chord_connect4");
    EXPECT_EQ(LessonFlows::encouragementOf(6, 9), (Keys{"learn_chord_connect8", "empty400", "learn_chord_connect2"}));
    EXPECT_EQ(LessonFlows::encouragementOf(8, 9).front(), "learn_chord_connect11");
}

TEST_F(AITrainerEngineTest, LearningAChordMakesItsExplanationTheCurrentFrame) {
    initWith(lessonScore);
    LessonFlows flows(engine);
    engine.setSteps(&flows);
    // Starts on a frame far from the chord, so the position can only be right if the step itself
    // moves it.
    controller().setCurrentFrame(indexOf(RhythmBrief, 0, AITrainerFrameModule::StrokeRhythm));
    flows.startLearnChord(2, true);
    EXPECT_EQ(controller().CurrentFrameIndex(), indexOf(ChordExplain, 2));
    EXPECT_EQ(progress.back(), indexOf(ChordExplain, 2));
    EXPECT_EQ(view.headTitle, "和弦");
    // The count is one past the last valid position and leads to the frame that closes the chords.
    flows.startLearnChord(engine.ChordInfoArr().size(), true);
    EXPECT_EQ(controller().CurrentFrameIndex(), indexOf(ChordDone, 0));
    // The flows are a local and end before the fixture's destructor disposes of the engine, so the
    // engine is pointed back to steps that live longer.
    engine.setSteps(&steps);
}

} // namespace
} // namespace app

namespace app {
namespace {

TEST_F(AITrainerEngineTest, KeepsTheWholeScoreOfARhythmMapThroughTheFrames) {
    const base::Path path = folder.path() / "lesson.bgt";
    base::writeFile(path, lessonScore);
    // The last argument gives the rhythm map as text, in addition to the score file.
    engine.Init("42", "0", path.string(), 0, 0, false, {}, "{\\time 4/4},`2`,d d");
    wire();
    // The set-up's slices of the patterns are gone again; the layout the lesson shows is not.
    ASSERT_NE(engine.msPtr, nullptr);
    // New layouts are added at the end of the list, so the lesson's own being last shows that no
    // slice is left behind it.
    EXPECT_EQ(BGTParse::getMusicScoreRenderPtr(BGTParse::getMusicScoreRenderCount() - 1), engine.msPtr);
    // Slicing and clearing once more may remove only the slices, never the layout that the lesson
    // still points to.
    RhythmUtil::Instance().sliceMusicScores(engine.StrokeTypeIndexList());
    RhythmUtil::Instance().clearRhythmRenderPtr();
    EXPECT_EQ(BGTParse::getMusicScoreRenderPtr(BGTParse::getMusicScoreRenderCount() - 1), engine.msPtr);
    EXPECT_GE(BGTParse::getMusicScoreRenderCount(), 2);
}

} // namespace
} // namespace app

namespace app {
namespace {

TEST_F(AITrainerEngineTest, EachStepOfAChordChangeCompletesItsOwnFrame) {
    initWith(lessonScore);
    LessonFlows flows(engine);
    engine.setSteps(&flows);
    int chord = 1;
    // Looks for the first chord that has changes, since the rest of the test needs at least one
    // pair.
    while (chord < engine.ChordInfoArr().size() && engine.getChordChangeListWithChordIndex(chord).empty())
        ++chord;
    ASSERT_LT(chord, engine.ChordInfoArr().size());
    // startChordChangePractice takes only the position of a pair; the chord comes from this field,
    // which a running lesson would have set already.
    engine._curLearnChordIndex = chord;
    const int pairs = engine._calChordChangeWithChordIndex(chord);
    const std::string learnt = engine.ChordInfoArr()[chord].name;

    // Entered from far away, the explanation of the first pair is the frame that runs, and its end leads to the game.
    controller().setCurrentFrame(indexOf(RhythmBrief, 0, AITrainerFrameModule::StrokeRhythm));
    log.clear();
    flows.startChordChangePractice(0, false);
    const int explain = controller().CurrentFrameIndex();
    EXPECT_EQ(controller().getFrame(explain).type, ChordChangeExplain);
    EXPECT_EQ(controller().getFrame(explain).dataIndex, chord);
    EXPECT_EQ(view.headTitle, "和弦切换");
    EXPECT_EQ(view.pickerIndex, 0);
    ASSERT_FALSE(log.calls.empty());
    EXPECT_TRUE(log.calls.back().starts_with("showChordSwitch " + learnt + " ")) << log.calls.back();
    // The fake view never ends the explanation by itself, so the test calls the callback that the
    // step left there.
    view.switchDone(0.5f);
    EXPECT_EQ(controller().CurrentFrameIndex(), explain + 1);
    EXPECT_EQ(controller().getFrame(explain + 1).type, ChordChangePractice);

    // The game of the last pair completes its frame and hands over to the next chord.
    engine._curChordChangIndex = pairs - 1;
    // Each pair takes two frames, explanation then practice. With two pairs the last practice is
    // at explain + 3, that is 1 + 2 * 1 further on.
    controller().setCurrentFrame(explain + 1 + 2 * (pairs - 1));
    log.clear();
    flows.onChordChangeGameDone();
    EXPECT_EQ(log.calls.front(), "hiddenChordSwitch");
    const bool isLast = chord + 1 == engine.ChordInfoArr().size();
    // Which frame follows depends on whether the found chord is the last one, so both outcomes are
    // allowed for.
    EXPECT_EQ(controller().CurrentFrameIndex(), isLast ? indexOf(ChordDone, 0) : indexOf(ChordExplain, chord + 1));

    // A pair that the chord does not have ends the changes.
    flows.startChordChangePractice(pairs, false);
    // Valid positions end at pairs - 1; the cleared title shows that the change lesson has closed.
    EXPECT_EQ(view.headTitle, "");
}

// Compares whole entries, arguments included, but not their place in the log, which suits steps
// that log other calls in between.
bool logged(const CallLog& log, std::string_view call) {
    return std::ranges::find(log.calls, call) != log.calls.end();
}

TEST_F(AITrainerEngineTest, TheRhythmIntroductionShowsTheStavesCompletesItsFrameAndStartsTheFirstPattern) {
    initWith(lessonScore);
    LessonFlows flows(engine);
    engine.setSteps(&flows);
    flows.startRhythmSpeek(0, true);
    EXPECT_EQ(controller().CurrentFrameIndex(), indexOf(RhythmBrief, 0, AITrainerFrameModule::StrokeRhythm));
    // Rhythm type 0 has two patterns to show.
    EXPECT_TRUE(logged(log, "showRhythmStaves 0 2"));
    // Simulated time, generous enough for all spoken prompts to finish; the next step starts only
    // after them.
    runSeconds(60);
    // Measure 3 is the first strum, and the step number 0 stands for its explanation.
    EXPECT_TRUE(logged(log, "startRhythmStaveSpeek 3 0 0 0"));
    EXPECT_EQ(controller().CurrentFrameIndex(), indexOf(RhythmExplain, 0, AITrainerFrameModule::StrokeRhythm));
    // The title means "strum pattern".
    EXPECT_EQ(view.headTitle, "扫弦节奏型");
    engine.setSteps(&steps);
}

TEST_F(AITrainerEngineTest, ARhythmChangeIsListenedToInItsOwnFrameAndThenTheTypeGoesToItsSections) {
    initWith(lessonScore);
    LessonFlows flows(engine);
    engine.setSteps(&flows);
    // The step reads its pattern from these fields. The second strum is chosen because only it has
    // an earlier pattern of its kind to change from.
    engine._curRhythmType = 0;
    engine._curRhythmIndex = 1;
    flows.startRSTypeChangeStep(false);
    ASSERT_FALSE(view.pickerItems.empty());
    EXPECT_EQ(controller().CurrentFrameIndex(), indexOf(RhythmChangeListen, 1, AITrainerFrameModule::StrokeRhythm));
    runSeconds(20);
    EXPECT_TRUE(logged(log, "startRSTypeChangePractice false"));
    // The stave completes the change's frames itself; after the last change the next pattern, here none.
    while (view.staveDone && engine._curRSChangeIndex <= engine._curRSChangeArrList.size()) {
        // The callback is taken out before it runs because it may install the next one. Leaving
        // the old one in place would keep the loop going on a stave that has already ended.
        const engine::Action done = std::exchange(view.staveDone, {});
        done();
        runSeconds(20);
    }
    // With no further pattern to learn, the two that were studied are shown together.
    EXPECT_TRUE(logged(log, "showStudyedStaves 2"));
    engine.setSteps(&steps);
}

TEST_F(AITrainerEngineTest, ASectionPlaysSlowerFirstThenAtTheSongsTempoAfterACountIn) {
    initWith(lessonScore);
    LessonFlows flows(engine);
    engine.setSteps(&flows);
    // The song's tempo, from which the slower first round is derived: 80 comes first, then 100.
    engine.curTempo = 100;
    engine._curRhythmType = 0;
    engine._curSectionArrList = engine.sectionsOfType(0);
    ASSERT_FALSE(engine._curSectionArrList.empty());
    flows.startScoreSection(0);
    EXPECT_EQ(controller().CurrentFrameIndex(), indexOf(ScoreSplit, 0, AITrainerFrameModule::StrokeRhythm));
    EXPECT_TRUE(logged(log, "showScoreSplit false"));
    runSeconds(20);
    EXPECT_TRUE(logged(log, "playMusicScore 80"));
    // Calling an empty callback would throw, so the test stops here if the round has not
    // registered one.
    ASSERT_TRUE(view.scoreOver);
    view.scoreOver(GameScore{});
    runSeconds(20);
    EXPECT_TRUE(logged(log, "playMusicScore 100"));
    // Read after the second round has begun, so that the check below shows it is the end of this
    // round that moves the lesson on.
    const int section = controller().CurrentFrameIndex();
    view.scoreOver(GameScore{});
    runSeconds(20);
    EXPECT_GT(controller().CurrentFrameIndex(), section);
    // The first tempo is not a plain four fifths: 100 gives 80, but 70 gives 60 and not 56.
    EXPECT_EQ(LessonFlows::sectionFirstTempo(70), 60);
    engine.setSteps(&steps);
}

TEST_F(AITrainerEngineTest, TheSectionIntroductionAfterTheStrumsKeepsTheCounterOnTheFirstSection) {
    initWith(lessonScore);
    LessonFlows flows(engine);
    engine.setSteps(&flows);
    engine.excavateTrackRender.strokeTypeLen = 1;
    const int section = indexOf(ScoreSplit, 0, AITrainerFrameModule::ResolveRhythm);
    ASSERT_GE(section, 0);
    engine._curRhythmType = 1;
    // Names the module because both rhythm kinds have a section 0; without it the strums' section
    // could be meant.
    controller().enterFrame(ScoreSplit, 0, std::nullopt, AITrainerFrameModule::ResolveRhythm);
    // Drops the report of the move just made, so that the loop at the end sees only what the
    // introduction itself reports.
    progress.clear();
    flows.startScoreSectionSpeek(1);
    runSeconds(60);
    EXPECT_TRUE(logged(log, "showScoreSplit false"));
    // Checking the end position alone would not notice a counter that moved away and came back,
    // hence the look at each report as well.
    EXPECT_EQ(controller().CurrentFrameIndex(), section);
    // No report names any other frame on the way.
    for (const int index : progress)
        EXPECT_EQ(index, section);
    engine.setSteps(&steps);
}

} // namespace
} // namespace app
