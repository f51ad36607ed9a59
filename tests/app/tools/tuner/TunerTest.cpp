/*
 * Checks the tuner from its plain functions up to a whole scene. The first tests call the reading
 * filter, the string matching, the pitch names and the peg tips directly. The TunerTest cases
 * build the tuner prefab and hand it frequencies through testChange, then run simulated time so
 * that its updates can accept a string, count a success or drive a video lesson. The scene test
 * instead sounds real sine waves and lets a running AudioProcess find the pitches.
 */
#include "app/tools/tuner/TunerLand.h"

#include "app/core/ApplicationData.h"
#include "app/entrance/AIGameEntrance.h"
#include "app/native/audio/AudioProcess.h"
#include "app/tools/tuner/PitchUtil.h"
#include "base/Paths.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundFile.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {
namespace {

using testing::ElementsAre;

// The filter keeps its earlier readings, so each case feeds a fresh one and looks only at the
// answer to the last reading.
TEST(ReadingFilter, PassesOnlyWhatThreeOfFourReadingsAgreeOn) {
    const auto last = [](std::initializer_list<float> readings) {
        ReadingFilter filter;
        std::optional<float> result;
        for (const float reading : readings)
            result = filter.filterToneData(reading);
        return result;
    };
    EXPECT_FALSE(last({110, 110, 110}));
    // Three of the four readings lie within 0.3 of each other, yet nothing comes out while the
    // newest one is the zero.
    EXPECT_FALSE(last({110.2f, 110.4f, 110.5f, 0}));
    // The closest three, 101.5 to 103, are spread over 1.5, which is already too wide to count as
    // agreement.
    EXPECT_FALSE(last({100, 101.5f, 102, 103}));
    // Five readings push out the oldest: 110.4, 110.5 and 110.3 remain beside the zero and average
    // 110.4, whereas including 110.2 would give 110.35.
    EXPECT_NEAR(last({110.2f, 110.4f, 110.5f, 0, 110.3f}).value(), 110.4f, 1e-3);
}

// Strings count from 0 for the highest to 5 for the lowest. The border between two is halfway in
// hertz: with 82.4 and 110 it lies at 96.2, so 96 still belongs to string 5. Past the outer
// strings the nearest one takes the reading, as 500 and 2200 do.
TEST(Tunings, GiveAReadingToTheStringItBelongsTo) {
    const TunerRules downHalfStep = PitchUtil::initSpecialTuner(loadTunings(guitarIndex)[1]);
    const TunerRules standard = PitchUtil::initSpecialTuner(loadTunings(guitarIndex)[0]);
    const struct {
        // A row refers to its rules without copying them, so the two locals above have to outlive
        // the table.
        const TunerRules& rules;
        float frequency;
        // One flag for each string. With only the last two set, 180 goes to string 4, although
        // strings 2 and 3 are nearer; an empty value leaves all strings open.
        PracticeRules practice;
        int string;
    } cases[] = {
        {builtInRules(guitarIndex), 300, {}, 0},
        {builtInRules(guitarIndex), 100, {}, 4},
        {builtInRules(guitarIndex), 500, {}, 0},
        {builtInRules(guitarIndex), 180, {0, 0, 0, 0, 1, 1}, 4},
        {builtInRules(guitarIndex), 2200, {}, 0},
        {builtInRules(ukuleleIndex), 414.5f, {}, 3},
        // Between the bands of two strings: a low string tuned far sharp is still the low string.
        {downHalfStep, 90.8f, {}, 5},
        {downHalfStep, 91.5f, {}, 4},
        {standard, 96, {}, 5},
        {standard, 221, {}, 2},
    };
    for (const auto& [rules, frequency, practice, string] : cases)
        EXPECT_EQ(getMatchPos(rules, frequency, practice), string) << frequency;
}

// The flag tells whether the number is a key number (true) or a frequency (false). A frequency
// below the lowest named pitch gives an empty name.
TEST(PitchUtil, NamesPitches) {
    EXPECT_EQ(PitchUtil::getPitchName(61, true), "Db4");
    EXPECT_EQ(PitchUtil::getPitchName(82.4f, false), "E2");
    EXPECT_EQ(PitchUtil::getPitchName(15.9f, false), "");
    EXPECT_EQ(PitchUtil::getPitch("e♭1"), 63);
    // Equal temperament from A at 440 would give 261.63, which is outside the tolerance, so this
    // pins the function's own value.
    EXPECT_NEAR(PitchUtil::getFre(60), 261.44f, 0.01);
}

// Each tip depends on the offset before it, so the order of the steps matters. From -20 to -10 the
// pitch comes closer and the tip says carry on; -30 moves away and is wrong; 30 has jumped over
// the target. After Correct the next offset starts anew, so 10 is plain Highter.
TEST(TuneTips, FollowTheTurnsOfThePeg) {
    using enum TuneTipsState;
    TuneTips tips;
    const std::pair<float, TuneTipsState> steps[] = {
        {-40, Lower},        {-20, LowerCarryOn},  {-10, LowerCarryOnAudio}, {-30, LowerWrong}, {-35, LowerWrongWrong},
        {30, LowerTooHight}, {20, HighterCarryOn}, {-5, HightTooLow},        {0, Correct},      {10, Highter}};
    for (const auto& [offset, tip] : steps)
        EXPECT_EQ(tips.dispatchTunePath(offset), tip) << offset;
}

class TunerTest : public EngineTest {
protected:
    TunerTest() : tuner(build(R"(<include src="Prefabs/Tuner/TunerH"/>)").require<TunerLand>()) {
        tuner.setInstument(guitarIndex);
        tuner.setSuccessCallback([this] { ++successes; });
        runFrames();
    }

    // Feeds one frequency and runs long enough for the tuner to accept a string that is in tune.
    void play(float frequency, double seconds = 2.2) {
        tuner.testChange(frequency);
        runSeconds(seconds);
    }

    TunerLand& tuner;
    int successes = 0;
};

TEST_F(TunerTest, AnOffsetFarOffTheDialStaysWholeOnTheScreen) {
    const Node& offset = *tuner.node().find("offsetObj");
    // String -1 keeps the automatic mode, where 430 is far above the highest string. Fixing string
    // 0 makes 110 far too low, so both ends of the dial are tried.
    for (const auto& [string, frequency] : {std::pair{-1, 430.0f}, {0, 110.0f}}) {
        if (string >= 0)
            tuner.setAutoMode(false, string);
        tuner.testChange(frequency);
        runFrames();
        const Rect shown = offset.worldRect(), screen = canvas().worldRect();
        EXPECT_GE(shown.min.x, screen.min.x) << frequency;
        EXPECT_LE(shown.max.x, screen.max.x) << frequency;
    }
}

TEST_F(TunerTest, EveryStringOfEveryTuningCanBeTunedAndANewTuningStartsAfresh) {
    for (const int instrument : {guitarIndex, ukuleleIndex}) {
        tuner.setInstument(instrument);
        for (const TunerInfo& tuning : loadTunings(instrument)) {
            tuner.setTunerInfo(tuning);
            for (const int pitch : tuning.values) {
                // Asked before every string, so it also proves that setTunerInfo has cleared the
                // result of the tuning before.
                EXPECT_FALSE(tuner.isAllRight()) << tuning.name;
                play(PitchUtil::getFreNew(pitch));
            }
            EXPECT_TRUE(tuner.isAllRight()) << tuning.name;
        }
    }
    // Successes are counted for whole tunings, not for strings: one six-string tuning would
    // otherwise add six.
    EXPECT_EQ(successes, 33 + 5);
    // Five values match no six-string tuning, so the name is the fallback, which means
    // "non-standard tuning".
    EXPECT_EQ(GetTunerInfo(loadTunings(guitarIndex), {64, 59, 55, 50, 45}).name, "非标准调弦");
}

using TunerSceneTest = EngineTest;

TEST_F(TunerSceneTest, BorrowsAPracticeScreensEngineAndReportsThatAllIsInTune) {
    using com::brisolt::Audio::AudioProcess;
    AISceneManager::Instance().Init();
    AISceneManager::Instance().OpenScene("TunerTestScene", ScreenOrientation::Portrait);
    runFrames(2);
    ApplicationData::Instance().setInstrumentType(InstrumentType::guitar);
    // The test creates and starts the engine as a practice screen would, before the tuner opens.
    AudioProcess::create(32000, AudioProcess::StaveRecognizer, 0);
    AudioProcess::start();

    // The first string is 63, a half step below the usual 64, so the tuner has to follow the
    // pitches it is given.
    const List<uint8_t> pitches{63, 59, 55, 50, 45, 40};
    bool isAllRight = false;
    AIGameEntrance::enterTuner(
        pitches, [&](bool reported) { isAllRight = reported; }, false);
    runSeconds(1);
    for (const int pitch : pitches) {
        // A note sounds for 0.6 seconds; the 2.8 seconds run below leave 2.2 after it, as long as
        // play() allows.
        Sound note{.samples = std::vector<float>(framesIn(0.6))};
        for (size_t frame = 0; frame < note.samples.size(); ++frame)
            note.samples[frame] =
                0.3f * std::sin(glm::two_pi<double>() * PitchUtil::getFreNew(pitch) * secondsOf(frame));
        audioSystem().room().play(note);
        runSeconds(2.8);
    }
    tap(*Scenes::find("TitleBar/BackButton"));
    runSeconds(1);

    EXPECT_TRUE(isAllRight);
    // The tuner only borrowed the engine, so closing it must leave the engine to its owner, here
    // the test, which frees it.
    EXPECT_TRUE(AudioProcess::hasEngine());
    AudioProcess::free();
}

// Notes the second at which each stretch of playing begins.
struct VideoWatcher : Component {
    // Only the change from stopped to playing counts. Adding 0.5 before the cut rounds to the
    // nearest second, so a start noticed at 4016 ms is still noted as 4.
    void update() override {
        const VideoPlayer& video = node().require<VideoPlayer>();
        if (!std::exchange(wasPlaying, video.isPlaying()) && video.isPlaying())
            starts.push_back(static_cast<int>(video.currentMs() / 1000 + 0.5f));
    }

    bool wasPlaying = false;
    std::vector<int> starts;
};

TEST_F(TunerTest, AVideoLessonGoesThroughTheStringsThatItAsksFor) {
    ASSERT_TRUE(writeSound(dataFolder() / "lessons/tune.mp4", {.samples = std::vector<float>(framesIn(8))}));
    Node& screen = Node::create("video");
    tuner.guide().setMediaPlayer(screen.addComponent<VideoPlayer>());
    const VideoWatcher& video = screen.addComponent<VideoWatcher>();
    // The arrays are indexed by string. Strings 0 to 3 need no offsets because the practice rule
    // below leaves them out.
    tuner.guide().tunerData = {.guideType = 1,
                               .videoArr = std::vector<std::string>(6, "http://example.org/../tune"),
                               .offArr = {{}, {}, {}, {}, {1000, 2000, 3000}, {4000, 5000, 6000}},
                               .durArr = std::vector(6, std::vector(3, 500))};
    tuner.setPracticeRuleArr({0, 0, 0, 0, 1, 1});
    tuner.guide().playVideoGuide();
    runSeconds(2);
    play(82.4f);
    play(105);
    // 105 is still flat for the 110 string, so one of the two required strings remains and no
    // success may be reported.
    EXPECT_EQ(successes, 0);
    play(110);

    // 4 and 5 are the first two offsets of string 5, in seconds. For string 4 the flat 105 brings
    // its third offset, 3, and the right 110 its second, 2.
    EXPECT_THAT(video.starts, ElementsAre(4, 5, 3, 2));
    EXPECT_EQ(successes, 1);
}

// No media player is set, so no video can end and hand control back; the tuner has to resume
// listening by itself.
TEST_F(TunerTest, AVideoLessonWithoutAVideoListensAgain) {
    tuner.guide().tunerData.guideType = 1;
    play(82.4f);
    EXPECT_TRUE(tuner.isDoTunering);
}

} // namespace
} // namespace app
