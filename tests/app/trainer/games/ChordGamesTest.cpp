/*
 * Checks the helpers behind the chord games as plain functions, then plays the chord-moving game
 * itself. The helpers turn a change of hand into prompt keys, a chord into the pose left by its
 * held fingers, and a chord into the sound event of one beat. The game is built from markup, fed
 * two chords and a tempo, and driven by elapsed time and hand-given grades until it reports its
 * totals. Chord arrays run from string 1, the thinnest, while the entries of a hand change count
 * from the lowest string, so indices differ between tests.
 */
#include "app/native/audio/AudioProcess.h"
#include "app/trainer/games/AITChordMovePractice.h"
#include "app/trainer/games/ChordBeats.h"
#include "app/trainer/games/ChordPoses.h"
#include "app/trainer/games/SwitchWords.h"
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "tests/support/EngineTest.h"

#include <cmath>

using namespace engine;

namespace app {
namespace {

using com::brisolt::Audio::AudioProcess;
using testing::ElementsAre;
using testing::IsEmpty;
using Config = AITLocalizationConfig;

// Open-string pitches in semitones, string 1 first. The fourth string's 50 plus fret 2 is 52,
// twelve above the sixth string's 40, hence an octave.
const List<uint8_t> guitar{64, 59, 55, 50, 45, 40};
// In `fretArr` 0 is an open string and -1 one that is not played; in `fingerArr` -1 means no
// finger.
const ChordNodeInfor chordC{
    .name = "C", .baseFret = 1, .fretArr = {0, 1, 0, 2, 3, -1}, .fingerArr = {-1, 1, -1, 2, 3, -1}};
const ChordNodeInfor chordG{
    .name = "G", .baseFret = 1, .fretArr = {3, 0, 0, 0, 2, 3}, .fingerArr = {4, -1, -1, -1, 1, 2}};

TEST(SwitchWords, NameTheHeldFingersFromTheLastEntryAndKeepTheFirstDown) {
    AITLocalizationConfig::Init();
    // Entries count from the lowest string: 1 is string 5 (finger 3 on fret 3), 2 string 4 (finger 2 on fret 2).
    for (const bool contained : {true, false}) {
        // `isComm` is set in both passes, so the first also shows that the contained list wins
        // when both flags are on.
        HandChange change{.isContain = contained, .isComm = 1};
        (contained ? change.containIndexArr : change.commIndexArr) = {1, 2, 0, 0, 0, 0};
        (contained ? change.containArrLen : change.commArrLen) = 2;
        const SwitchWords words = SwitchWords::of(change, HandCompare_None, chordC, 6);
        EXPECT_THAT(words.explanation,
                    ElementsAre(contained ? "chord_switch_connection2" : "chord_switch_connection5"));
        // The last entry is spoken first: entry 2 is string 6 - 2 = 4, then entry 1 is string 5.
        EXPECT_THAT(words.fingers,
                    ElementsAre(Config::GetFingerKey(2), "chord_finger_connection0", "chord_switch_connection3",
                                Config::GetStringsKey("4弦"), Config::GetFretsKey("2品上"), Config::GetFingerKey(3),
                                "chord_finger_connection0", "chord_switch_connection3", Config::GetStringsKey("5弦"),
                                Config::GetFretsKey("3品上"), "chord_switch_connection4"));
        // Marks count from 0 at string 1, so strings 4 and 5 become 3 and 4.
        EXPECT_THAT(words.markedStrings, ElementsAre(3, 4));
        // The finger kept comes from the first entry, string 5, which finger 3 holds.
        EXPECT_EQ(words.keptFinger, 3);
    }
}

TEST(SwitchWords, WithoutHeldFingersSpeakOfTheShapes) {
    struct Case {
        HandCompare compare;
        const char* explanation; ///< Null for none.
        const char* fingers;
    };
    // With an empty hand change the comparison alone picks the words. The two index-barre cases
    // share one pair of keys and the two moved shapes another; the remaining two say nothing.
    const Case cases[] = {
        {HandCompare_None, nullptr, nullptr},
        {HandCompare_IndexBarSimilar, "chord_switch_connection6", "chord_switch_connection7"},
        {HandCompare_IndexBarUpDown, "chord_switch_connection6", "chord_switch_connection7"},
        {HandCompare_Similar, nullptr, nullptr},
        {HandCompare_LeftRightUpDwown, "chord_switch_connection8", "chord_switch_connection9"},
        {HandCompare_UpDown, "chord_switch_connection8", "chord_switch_connection9"},
    };
    for (const Case& test : cases) {
        const SwitchWords words = SwitchWords::of({}, test.compare, chordC, 6);
        if (test.explanation) {
            EXPECT_THAT(words.explanation, ElementsAre(test.explanation)) << test.compare;
            EXPECT_THAT(words.fingers, ElementsAre(test.fingers)) << test.compare;
        } else {
            EXPECT_THAT(words.explanation, IsEmpty()) << test.compare;
            EXPECT_THAT(words.fingers, IsEmpty()) << test.compare;
        }
        EXPECT_EQ(words.keptFinger, 0);
    }
}

TEST(ChordPoses, TheHeldFingersStayDownAndTheOthersLeaveTheirStringsOpen) {
    // The held strings are indices from 0, so 3 and 4 are strings 4 and 5. Finger 1 leaves string
    // 2, which becomes open, while string 6 keeps its -1: lifting fingers does not make an
    // unplayed string sound.
    const ChordInfor held = heldFingers(chordC, {3, 4});
    EXPECT_THAT(held.fretArr, ElementsAre(0, 0, 0, 2, 3, -1));
    EXPECT_THAT(held.fingerArr, ElementsAre(-1, -1, -1, 2, 3, -1));
    const ChordInfor lifted = heldFingers(chordG, {});
    EXPECT_THAT(lifted.fretArr, ElementsAre(0, 0, 0, 0, 0, 0));
    EXPECT_THAT(lifted.fingerArr, ElementsAre(-1, -1, -1, -1, -1, -1));
}

TEST(ChordBeats, OpenStringsAreToldFromTheFrettedChordsNotesThatDoNotRingOpen) {
    const ChordNodeInfor open{
        .name = "空弦", .fretArr = List<int>::filled(6, 0), .fingerArr = List<int>::filled(6, -1)};
    // Passed by reference: the first beat reports it in its event and clears it, so the second
    // beat below carries 0.
    bool isFirst = true;
    const auto event = ChordBeats::beatOf(open, guitar, 6, 2, 3, isFirst, &chordC);
    // `soundArr` holds pairs of string number and fret, from string 1 to string 6.
    EXPECT_THAT(event.soundArr, ElementsAre(1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0));
    EXPECT_EQ(event.beatIndex, 3);
    EXPECT_EQ(event.sfft_isFirst, 1);
    EXPECT_FALSE(isFirst);
    // C's E on the fourth string is an octave of the open sixth; its C notes are not.
    ASSERT_EQ(event.sfft_validFreArr.size(), 2);
    // The strings are indices from 0 here: 4 at fret 3 is the C on string 5, and 1 at fret 1 is
    // the C on string 2. The lower note comes first.
    EXPECT_NEAR(event.sfft_validFreArr[0], AudioProcess::convertSoundToFre(guitar, 4, 3, 0), 0.01);
    EXPECT_NEAR(event.sfft_validFreArr[1], AudioProcess::convertSoundToFre(guitar, 1, 1, 0), 0.01);

    // A chord with frets is described by its own notes, even though C is passed along as before.
    const auto pressed = ChordBeats::beatOf(chordG, guitar, 6, 2, 4, isFirst, &chordC);
    EXPECT_EQ(pressed.sfft_isFirst, 0);
    EXPECT_THAT(pressed.soundArr, ElementsAre(1, 3, 2, 0, 3, 0, 4, 0, 5, 2, 6, 3));
    EXPECT_EQ(pressed.sfft_validFreArr, AudioProcess::validFreArr(guitar, pressed.soundArr, 6, 0,
                                                                  pressed.sfft_referFreArr, pressed.sfft_tieFreArr));
}

TEST(AITChordMovePractice, GradesStatusesByTheirTiming) {
    using enum AITChordMovePractice::PlayResult;
    // Statuses outside 0 to 4, tried here with 5 and -1, grade as `Perfect`.
    const std::pair<int, AITChordMovePractice::PlayResult> cases[] = {
        {0, Error}, {1, Early}, {2, Early}, {3, Later}, {4, Later}, {5, Perfect}, {-1, Perfect}};
    for (const auto& [status, result] : cases)
        EXPECT_EQ(AITChordMovePractice::resultOf(status), result) << status;
}

class ChordMoveGameTest : public engine::EngineTest {
protected:
    // The end handler is attached before the game can run, and tempo and chords are set before the
    // reset that readies it for play.
    ChordMoveGameTest()
        : game(build(R"(<include src="Chord/ChordMoveGame" size="1334 430"/>)").require<AITChordMovePractice>()) {
        runFrames();
        game.onChordGameOver = [this](Component*, int tempo, int count, int perfect, int early, int later, int error) {
            over = {tempo, count, perfect, early, later, error};
        };
        game.changeTempo(120);
        game.setData({chordC, chordG}, guitar);
        game.resetGame();
    }

    AITChordMovePractice& game;
    std::vector<int> over;
};

TEST_F(ChordMoveGameTest, ReachesEachCellInTurnAndCountsTheGradesAtTheEnd) {
    ASSERT_EQ(game.chordCount(), 10);
    // Two chords fill the ten cells by turns, C on the even ones and G on the odd.
    for (int cell = 0; cell < game.chordCount(); ++cell)
        EXPECT_EQ(game.gameChords()[cell].name, cell % 2 == 0 ? "C" : "G") << cell;

    game.startGame(-1);
    runSeconds(1);
    EXPECT_GT(game.curChordIndex(), 0);
    game.DoResult(0, AITChordMovePractice::PlayResult::Perfect);
    game.DoResult(1, AITChordMovePractice::PlayResult::Later);
    // A beat that is no cell of this game is left alone.
    game.DoResult(10, AITChordMovePractice::PlayResult::Perfect);
    game.DoResult(-1, AITChordMovePractice::PlayResult::Perfect);

    game.PauseGame();
    // Read after the pause has begun, so that any movement in the next two seconds shows up as a
    // difference.
    const int reached = game.curChordIndex();
    runSeconds(2);
    EXPECT_EQ(game.curChordIndex(), reached);
    game.ResumeGame();
    // Ten cells of two beats at 120 pass in ten seconds.
    runSeconds(12);
    EXPECT_EQ(game.curChordIndex(), 10);
    EXPECT_FALSE(game.isRunning());
    // Tempo, cells, perfect, early, later, error. Two cells were graded by hand, and the eight
    // without a grade count as errors; the two calls with indices outside the game changed
    // nothing.
    EXPECT_THAT(over, ElementsAre(120, 10, 1, 0, 1, 8));
}

} // namespace
} // namespace app
