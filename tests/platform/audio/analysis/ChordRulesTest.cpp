/*
 * Checks which differences between a played and an expected chord count as wrong. The first test
 * strums chord shapes on modelled guitars and feeds the sound to a ChordChecker; the second skips
 * the sound and gives NoteMatch a strike built by hand, so that a single partial decides the
 * result.
 */
#include "devtools/takes/VariedStrums.h"
#include "platform/audio/analysis/ChordChecker.h"
#include "platform/audio/analysis/NoteMatch.h"

#include <gmock/gmock.h>

namespace platform::audio {
namespace {

using namespace takes;

// Frets from the highest string to the lowest, with -1 for a string left out. This one sounds E4,
// C4, G3, E3 and C3.
constexpr Frets C{0, 1, 0, 2, 3, -1};
constexpr Frets D{2, 3, 2, 0, -1, -1};
constexpr Frets E{0, 0, 1, 2, 2, 0};
constexpr Frets EWithG3{0, 0, 0, 2, 2, 0};
constexpr Frets A{0, 2, 2, 2, 0, -1};
constexpr Frets AWithF4{1, 2, 2, 2, 0, -1};
constexpr Frets CWithF3{0, 1, 0, 3, 3, -1};

// Uses a new checker each time, so nothing carries over between cases. One right reading is
// enough; with no reading at all the result is false.
bool accepted(const Guitar& guitar, const Frets& played, const Frets& expected) {
    ChordChecker checker;
    checker.expect(pitchesOf(expected));
    return std::ranges::any_of(checker.feed(strumOn(guitar, played, 3)), &ChordReading::right);
}

// The strings also differ among themselves, by up to 6 cents, so no single shift brings them all
// in tune.
Guitar tunedFlat() {
    Guitar guitar;
    guitar.offsetCents = -12;
    guitar.stringCents = {3, -2, 1, -3, 2, 0};
    return guitar;
}

Guitar withOpenA() {
    Guitar guitar;
    // Index 4 in the order of Frets, the A string. The D shape leaves it out, and A belongs to
    // that chord.
    guitar.strayString = 4;
    return guitar;
}

Guitar nylon() {
    Guitar guitar;
    guitar.dullness = 2.2f;
    guitar.ringSeconds = 2;
    guitar.dampingFrequency = 250;
    guitar.stiffness = 1e-5f;
    guitar.bodyCutoff = 110;
    guitar.resonances = {{{100, 15, 2}, {210, 40, 2.5f}, {420, 100, 1}}};
    return guitar;
}

// Counts strings from 0 at the highest, as Frets does: 3 is the D string, which plays E3 in C.
Guitar withStringDamped(int string) {
    Guitar guitar;
    guitar.dampedString = string;
    return guitar;
}

TEST(ChordRules, JudgeTonesNotTheGuitarThatPlaysThem) {
    struct Case {
        const char* what;
        Guitar guitar;
        Frets played;
        Frets expected;
        bool right;
    };
    // A tone that is merely missing is forgiven, as when A loses its C sharp 4. A damped E3 where
    // F3 is expected is not: the neighbouring tone counts against the chord even when weak.
    const Case cases[] = {
        {"a chord tuned 12 cents flat", tunedFlat(), C, C, true},
        {"a dull nylon-like chord", nylon(), C, C, true},
        {"a chord with a stray open string of its own", withOpenA(), D, D, true},
        {"a chord with one string damped", withStringDamped(1), A, A, true},
        {"a chord with its bass string damped", withStringDamped(4), C, C, true},
        {"C with its E3 damped, for C with F3 in its place", withStringDamped(3), C, CWithF3, false},
        {"E with its G sharp 3 damped, for E with G3", withStringDamped(2), E, EWithG3, false},
        {"E with G3 in place of G sharp 3", Guitar{}, EWithG3, E, false},
        {"E for E with G3 in place of G sharp 3", Guitar{}, E, EWithG3, false},
        {"A for A with F4 in place of E4", Guitar{}, A, AWithF4, false},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(accepted(one.guitar, one.played, one.expected), one.right) << one.what;
    }
}

TEST(ChordRules, HearNoStringFrettedWrongOctavesBelowATone) {
    // D minor rings with a weak F4. A semitone above F, a partial in F4's own octave is a string sounding in its place,
    // as the F sharp of D major; an octave lower it is another string.
    const auto strikeWith = [](float stranger) {
        Strike strike{.partials = {}, .risenPower = 0, .resolution = 4};
        for (const auto& [frequency, amplitude] :
             {std::pair(146.8f, 1.0f), std::pair(293.7f, 0.8f), std::pair(220.0f, 0.7f), std::pair(349.2f, 0.2f),
              std::pair(stranger, 0.3f)}) {
            // Sets all the strengths of a partial alike and the drift to 0, so the two strikes
            // compared below differ only in the stranger's frequency.
            strike.partials.push_back({.frequency = frequency,
                                       .amplitude = amplitude,
                                       .risen = amplitude,
                                       .struck = amplitude,
                                       .early = amplitude,
                                       .late = amplitude,
                                       .driftCents = 0});
        }
        return strike;
    };
    const std::vector<int> dMinor{65, 62, 57, 50};
    // 370 Hz is F sharp 4, a semitone above the F4 at 349.2 Hz and stronger, 0.3 to 0.2, so it
    // outdoes that tone. 185 Hz is the same note an octave lower, equally strong, and must not.
    // The value 1 divides the two outcomes.
    EXPECT_GT(NoteMatch::of(strikeWith(370.0f), dMinor).mostOutdoneTone, 1);
    EXPECT_LE(NoteMatch::of(strikeWith(185.0f), dMinor).mostOutdoneTone, 1);
}

} // namespace
} // namespace platform::audio
