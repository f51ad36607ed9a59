/*
 * Runs a real engine and real lesson flows over a small score, with a fake view standing in for
 * the screen. The flows ask the view to start a game, the view keeps the completion callback, and
 * the test fires it to stand in for the player finishing. The controller's progress callback
 * copies the running frame's index into `counter`, so a test can compare what was announced with
 * where the controller stands. Time passes through `runSeconds`, which also drives the waits held
 * by `LessonDelays`. Speech and the frame controller are shared instances, so the fixture quiets
 * and releases them around each test.
 */
#include "app/trainer/engine/AITrainerEngine.h"
#include "app/trainer/engine/AITrainerFrameController.h"
#include "app/trainer/engine/LessonDelays.h"
#include "app/trainer/engine/LessonFlows.h"
#include "app/voice/AITTSPlayer.h"
#include "tests/app/trainer/engine/FakeTrainer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {
namespace {

using enum AITrainerFrameType;

/// E and Am share a hand shape a string apart; the song strums one pattern and picks another, three times each.
constexpr std::string_view sameShapeScore = "@Tab @M `8`, T 3 2 3 T 3 2 3, E; Am; E;"
                                            "`4 8 8 4 4`, d d u d o, E; `4`, d d d d, Am;"
                                            "`4 8 8 4 4`, d d u d o, E; `4`, d d d d, Am;"
                                            "`4 8 8 4 4`, d d u d o, Am; `4`, d d d d, E;";

// Member order matters: `flows` is built from `engine` and `view` from `log`, so each must be
// declared after what it refers to.
class ChordPracticeTest : public EngineTest {
protected:
    ChordPracticeTest() {
        // What earlier lessons left queued would hold up this one's prompts.
        AITTS::AITTSPlayer::Instance().stopSpeak();
        // The score has to be on disk before `Init` is handed its path; the temporary folder is a
        // member, so it lasts as long as the engine.
        const base::Path path = folder.path() / "lesson.bgt";
        base::writeFile(path, sameShapeScore);
        engine.Init("42", "0", path.string(), 0, 0, false);
        engine.setView(&view);
        engine.setSteps(&flows);
        controller().registerProgressChangedCallback([this](int index, AITrainerFrame) { counter = index; });
    }

    // This body runs before the members are destroyed, so the engine is disposed of while the view
    // and flows it points to still exist.
    ~ChordPracticeTest() override {
        AITTS::AITTSPlayer::Instance().stopSpeak();
        engine.Dispose();
        AITrainerFrameController::Instance().Release();
    }

    AITrainerFrameController& controller() { return *engine.FrameController(); }

    // Gives the first match, or -1 when the lesson has no such frame, which `expectRunning`
    // reports as a failure.
    int indexOf(AITrainerFrameType type, int dataIndex) {
        for (const AITrainerFrame& frame : controller().AiTrainerFrames())
            if (frame.type == type && frame.dataIndex == dataIndex)
                return frame.frameIndex;
        return -1;
    }

    /// The counter, the controller and the step all name the frame of that type for that chord.
    void expectRunning(AITrainerFrameType type, int chord) {
        const int frame = indexOf(type, chord);
        // A fatal assertion in a helper leaves just the helper; the calling test carries on.
        ASSERT_GE(frame, 0);
        EXPECT_EQ(counter, frame) << AITrainerFrameNames::NameOfFrameType(type) << " of chord " << chord;
        EXPECT_EQ(controller().CurrentFrameIndex(), frame);
    }

    void playTheGame() {
        ASSERT_TRUE(view.played);
        // The callback is taken out before it is called, so a game started from inside it can
        // store a new one, and a second call without a new game stops at the assertion above.
        const ChordGameOverEvent played = std::exchange(view.played, {});
        played(nullptr, 0, 10, 10, 0, 0, 0);
    }

    base::TemporaryFolder folder;
    AITrainerEngine engine;
    LessonFlows flows{engine};
    CallLog log;
    FakeView view{log};
    int counter = -1;
};

TEST_F(ChordPracticeTest, EachStepNamesItsOwnFrameFromTheRecognitionToTheNextChordsPractice) {
    ASSERT_EQ(engine.ChordInfoArr().size(), 2);
    ASSERT_FALSE(engine.StrokeTypeIndexList().empty());
    ASSERT_FALSE(engine.ResolveTypeIndexList().empty());
    // The index stands somewhere else: the step puts it right.
    ASSERT_TRUE(controller().enterFrame(LessonEnd, 0));
    log.clear();
    engine._curLearnChordIndex = 0;
    flows.startChordRecognizePractice();
    expectRunning(ChordPlay, 0);
    EXPECT_EQ(view.headTitle, "和弦识别");
    EXPECT_THAT(log.calls, testing::ElementsAre("hiddenChord", "startChordRecognize " + engine.ChordInfoArr()[0].name));

    std::exchange(view.recognized, {})();
    expectRunning(ChordPress, 0);
    log.clear();
    runSeconds(30);
    EXPECT_THAT(log.calls, testing::IsSupersetOf({"fingerLiftUp", "fingerPressDown"}));
    // The log was cleared once the press frame was running, so these three presses all belong to
    // that step.
    EXPECT_EQ(std::ranges::count(log.calls, "fingerPressDown"), 3);
    expectRunning(ChordPractice, 0);
    EXPECT_EQ(view.headTitle, "和弦练习");

    playTheGame();
    runSeconds(15);
    // The first chord has no earlier one to change to: the next chord is explained, and being the same shape moved,
    // goes from its explanation straight to its play game.
    expectRunning(ChordExplain, 1);
    runSeconds(90);
    expectRunning(ChordPractice, 1);
    playTheGame();
    runSeconds(15);
    ASSERT_FALSE(engine.LearnChordChangeArrList().empty());
    expectRunning(ChordChangeExplain, 1);
    EXPECT_EQ(controller().studyLogs().studyedFrames.size(), 2) << "both chords' practices are logged";
}

TEST_F(ChordPracticeTest, APausedLessonHoldsItsWaitsWithTheTimeTheyHadLeft) {
    // The two waits add 1 and 10, so the sum tells which has fired: 10 is the second alone, 11 is
    // both.
    int sounded = 0;
    LessonDelays::after(1, [&] { ++sounded; });
    runSeconds(0.4);
    engine.Pause();
    // A wait added during the pause is held too, with its full 0.2 s. After `Play` it ends first,
    // while the older one, 0.4 s into its 1 s, still needs 0.6 s.
    LessonDelays::after(0.2f, [&] { sounded += 10; });
    runSeconds(5);
    EXPECT_EQ(sounded, 0) << "nothing sounds while the lesson is paused";
    EXPECT_EQ(LessonDelays::pendingCount(), 2);

    engine.Play();
    runSeconds(0.4);
    EXPECT_EQ(sounded, 10);
    runSeconds(0.4);
    EXPECT_EQ(sounded, 11) << "the first wait had 0.6 s left";

    engine.Pause();
    LessonDelays::after(1, [&] { ++sounded; });
    LessonDelays::clear();
    engine.Play();
    runSeconds(2);
    EXPECT_EQ(sounded, 11) << "a dropped wait stays dropped";
}

TEST(LessonFlowsUtilities, ParseChordRecordsAndKeepEachPairOnce) {
    List<int> frets, fingers;
    EXPECT_EQ(LessonFlows::dealChordString(R"({"name":"C","fretArr":[0,1,0,2,3,-1],"fingerArr":[-1,1,-1,2,3,-1]})",
                                           frets, fingers),
              "C");
    EXPECT_EQ(frets, (List<int>{0, 1, 0, 2, 3, -1}));
    EXPECT_EQ(fingers, (List<int>{-1, 1, -1, 2, 3, -1}));
    // The lists still hold C from the call above, so finding them empty shows that failed parsing
    // clears its outputs.
    EXPECT_EQ(LessonFlows::dealChordString("not a chord", frets, fingers), "");
    EXPECT_TRUE(frets.empty());

    AITrainerEngine engine;
    LessonFlows flows(engine);
    // The list is flat, two names to a pair. C to G is the first pair reversed and adds nothing,
    // while G to D is new, so three calls leave four names.
    flows.addMatchChord("G", "C");
    flows.addMatchChord("C", "G");
    flows.addMatchChord("G", "D");
    EXPECT_EQ(engine.chordNameChangeList, (std::vector<std::string>{"G", "C", "G", "D"}));
}

} // namespace
} // namespace app
