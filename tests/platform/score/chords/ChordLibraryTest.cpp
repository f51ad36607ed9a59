/*
 * Checks the chord shapes, fingerings and hand comparisons against diagrams written the way chord
 * books print them. row turns a diagram into numbers in the same string order as the tunings, so
 * that a fret and its open string share an index. The book tests look shapes up by name or ask for
 * easier ones; the hand tests start from bare frets and let fingered assign the fingers.
 */
#include "platform/score/chords/ChordBook.h"
#include "platform/score/chords/Hand.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace platform::score::chords {
namespace {

// In diagram order, from string 6 to string 1. The ukulele's first entry is higher than its
// second, so code must not take the order for rising pitch.
const std::vector guitarTuning{40, 45, 50, 55, 59, 64};
const std::vector ukuleleTuning{67, 60, 64, 69};

std::vector<int> row(std::string_view diagram) {
    std::vector<int> items;
    // Both marks give -1: a string not played in a fret diagram, a string without a finger in a
    // finger diagram. One character is one string, so frets above 9 cannot be written.
    for (const char mark : diagram)
        items.push_back(mark == 'x' || mark == '-' ? -1 : mark - '0');
    return items;
}

ChordBook bookFor(const std::vector<int>& tuning) {
    return {tuning, tuning.size() == 6};
}

TEST(ChordBook, GivesTheShapesAndFingersThatBooksPrint) {
    // Name, frets, fingers. Names such as C and G stand twice, once with six strings and once with
    // the ukulele's four; the length of the diagram chooses the tuning.
    const std::array<std::string_view, 3> cases[] = {
        {"C", "x32010", "-32-1-"},   {"D", "xx0232", "---132"},     {"Dm", "xx0231", "---231"},
        {"E", "022100", "-231--"},   {"Em", "022000", "-23---"},    {"G", "320003", "21---3"},
        {"G7", "320001", "32---1"},  {"A", "x02220", "--123-"},     {"Am", "x02210", "--231-"},
        {"A7", "x02020", "--2-3-"},  {"B7", "x21202", "-213-4"},    {"C7", "x32310", "-3241-"},
        {"Dm7", "xx0211", "---211"}, {"F", "133211", "134211"},     {"F#m", "244222", "134111"},
        {"Bm", "x24432", "-13421"},  {"Bb", "x13331", "-12341"},    {"C#m7", "x46454", "-13121"},
        {"C9", "x32333", "-21333"},  {"Bm7b5", "x2323x", "-1324-"}, {"G5", "355xxx", "134---"},
        {"C", "0003", "---3"},       {"G", "0232", "-132"},         {"F", "2010", "2-1-"},
        {"Am", "2000", "2---"},      {"D", "2220", "123-"},         {"Em", "0432", "-321"},
        {"G7", "0212", "-213"},      {"Bb", "3211", "3211"},        {"Bm", "4222", "3111"},
        {"D7", "2223", "1112"},      {"Dm", "2210", "231-"},
    };
    for (const auto& [name, frets, fingers] : cases) {
        const ChordBook book = bookFor(frets.size() == 6 ? guitarTuning : ukuleleTuning);
        EXPECT_EQ(book.usualShape(*ChordName::parse(name)), row(frets)) << name;
        // Fingers follow from the frets alone, whatever the tuning or the chord's name.
        EXPECT_EQ(fingersFor(row(frets)), row(fingers)) << name << ' ' << frets;
    }
}

TEST(ChordBook, EveryStandardShapeSoundsItsChord) {
    // The third tuning is the guitar's with its lowest string two semitones down, so shapes cannot
    // be fixed diagrams for the usual tuning. With 12 roots and 11 qualities this makes 396
    // shapes.
    for (const auto& tuning : {guitarTuning, ukuleleTuning, std::vector{38, 45, 50, 55, 59, 64}}) {
        for (const std::string root : {"C", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"}) {
            for (const char* quality : {"", "m", "7", "m7", "maj7", "sus2", "sus4", "6", "dim", "m7b5", "add9"}) {
                const ChordName chord = *ChordName::parse(root + quality);
                const std::optional<Frets> frets = bookFor(tuning).usualShape(chord);
                // Stops here when there is no shape, because the loop below reads through the
                // optional.
                ASSERT_TRUE(frets) << chord.text();
                for (size_t i = 0; i < tuning.size(); ++i) {
                    // Pitches are compared by their remainder modulo 12: string 5 at fret 3 is 45
                    // + 3 = 48, remainder 0, which is C. For an unplayed string the sum means
                    // nothing, and the first half of the check below lets it pass.
                    const bool inChord = std::ranges::count(chord.tones(), (tuning[i] + (*frets)[i]) % 12) > 0;
                    EXPECT_TRUE((*frets)[i] == unplayed || inChord) << chord.text();
                }
            }
        }
    }
}

TEST(ChordBook, ArrangesEasierChords) {
    // A chord may come back under a new name, as F does as Fmaj7, or unchanged, as G7 does under
    // Replace. "Hm?" cannot be read as a chord and keeps both its name and its shape.
    const struct {
        const char *name, *frets;
        ChordSet set;
        const char *newName, *newFrets;
    } cases[] = {
        {"F", "133211", ChordSet::Simple, "Fmaj7", "xx3210"}, {"Cadd9", "x32030", ChordSet::Simple, "C", "x32010"},
        {"Bm", "x24432", ChordSet::Replace, "Bm7", "x20202"}, {"G7", "320001", ChordSet::Replace, "G7", "320001"},
        {"Bm7", "x24232", ChordSet::Reduce, "Bm", "x24432"},  {"C(3)", "x35553", ChordSet::Standard, "C", "x32010"},
        {"Hm?", "x24432", ChordSet::Simple, "Hm?", "x24432"},
    };
    for (const auto& c : cases) {
        const NamedShape result = bookFor(guitarTuning).arrange(c.name, row(c.frets), c.set);
        EXPECT_EQ(result.name, c.newName);
        EXPECT_EQ(result.shape.frets, row(c.newFrets)) << c.name;
    }
    // The easier F#m must do without the bar that 244222 needs.
    EXPECT_FALSE(handModelOf(bookFor(guitarTuning).arrange("F#m", row("244222"), ChordSet::Simple).shape).isBar);
}

TEST(ChordBook, AnEasierSeventhChordSoundsNoToneThatTheSongsChordLacks) {
    for (const auto& tuning : {guitarTuning, ukuleleTuning}) {
        const ChordBook book = bookFor(tuning);
        for (const std::string root : {"C", "D", "E", "F", "G", "A", "Bb", "B"}) {
            for (const char* quality : {"7", "maj7", "m7", "6"}) {
                const ChordName chord = *ChordName::parse(root + quality);
                for (const ChordSet set : {ChordSet::Simple, ChordSet::Replace}) {
                    // Reads usualShape without a check; the test of the standard shapes covers
                    // these roots, qualities and tunings.
                    const Frets frets = book.arrange(chord.text(), *book.usualShape(chord), set).shape.frets;
                    for (size_t i = 0; i < tuning.size(); ++i) {
                        // Measured against the tones of the chord asked for, not of the one
                        // returned: a simpler chord may leave tones out but must not bring in new
                        // ones.
                        const bool inChord = std::ranges::count(chord.tones(), (tuning[i] + frets[i]) % 12) > 0;
                        EXPECT_TRUE(frets[i] == unplayed || inChord) << chord.text() << ' ' << static_cast<int>(set);
                    }
                }
            }
        }
    }
}

TEST(Hand, ComparesShapes) {
    // LeftRight is the same grip moved across the strings, as from 022100 to x02210. UpDown is the
    // same grip moved along the neck, as from xx0232 to xx0454, two frets up. The IndexBar values
    // are for pairs in which both shapes are barred.
    const std::tuple<const char*, const char*, HandCompare> cases[] = {
        {"022100", "x02210", HandCompare_LeftRight},
        {"xx0232", "xx0454", HandCompare_UpDown},
        {"133211", "355433", HandCompare_IndexBarUpDown},
        {"133211", "x24432", HandCompare_IndexBarLeftRightUpDown},
        {"133211", "244222", HandCompare_IndexBarSimilar},
        {"x32010", "x02210", HandCompare_Similar},
        {"x32010", "xx0232", HandCompare_None},
        // One press each, but the ukulele's C is fretted by the ring finger and its C7 by the index finger.
        {"0003", "0001", HandCompare_None},
        {"0001", "0003", HandCompare_None},
    };
    for (const auto& [a, b, expected] : cases)
        EXPECT_EQ(compareHands(fingered(row(a)), fingered(row(b))), expected) << a << ' ' << b;
}

TEST(Hand, KnowsWhatIsHardForABeginner) {
    const HandModel c = handModelOf(fingered(row("x32010")));
    EXPECT_LE(c.majCoef, 1);
    // Counted from string 6 as 0, so 3 is the open string tuned to 55.
    EXPECT_EQ(c.jamIndex, 3) << "the middle finger damps the open G string";
    const HandModel f = handModelOf(fingered(row("133211")));
    EXPECT_GT(f.majCoef, 1);
    // The bar spans six strings, although just three of them sound at fret 1.
    EXPECT_EQ(f.barLength, 6);
}

} // namespace
} // namespace platform::score::chords
