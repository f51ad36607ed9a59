/*
 * Loads the sprites once, in the constructor, and afterwards only answers lookups. Plain members
 * hold the fixed signs, while maps keyed by duration, level or flag hold those that a value in the
 * score selects. A key without a sprite yields an empty one, which callers such as drawJump test
 * before they draw.
 */
#include "app/score/layout/drawing/staff/MNSpriteSet.h"

#include "app/score/layout/drawing/Rhythm.h"
#include "app/score/layout/drawing/ScoreArt.h"
#include "platform/score/Codes.h"

using namespace engine;

namespace app::com::brisolt::MusicalNotation {

using namespace scoreArt;

namespace {

constexpr int shortestDuration = 128;

Sprite lookUp(const std::map<int, Sprite>& sprites, int key) {
    const auto found = sprites.find(key);
    return found != sprites.end() ? found->second : Sprite();
}

Sprite label(std::string_view text) {
    constexpr float labelSize = 46;
    return Sprite::fromText(Font::bold(), text, labelSize);
}

} // namespace

MNSpriteSet::MNSpriteSet() {
    logInfo("MNSpriteSet init");
    unit44 = drawn("square");
    staveLeft = drawn("brace");
    // Clefs and accidentals go through musicOnLine because MeasureHead places them by the middle
    // of their left edge, which therefore has to fall on the line or space they name.
    highG2 = musicOnLine("clefs.G");
    centerC3 = musicOnLine("clefs.C");
    lowF4 = musicOnLine("clefs.F");

    noteHeadWhole = music("noteheads.s0").withSize({50, 32});
    noteHeadHalf = music("noteheads.s1");
    noteHeadQuarter = music("noteheads.s2");
    // The harmonic heads copy the size of the plain ones, which must be loaded before them.
    // StaffDrawer measures heads and stems by the plain head alone, so another width would part
    // the stem from the head.
    harmonic = music("noteheads.s2harmonic").withSize(noteHeadQuarter.size());
    harmonic1 = music("noteheads.s0harmonic").withSize(noteHeadHalf.size());
    dotted = music("dots.dot");
    doubleDotted = drawn("two-dots").withSize({32, 13});

    constexpr float accidentalSize = 104;
    inflexionAsc = musicOnLine("accidentals.sharp", accidentalSize);
    inflexionDesc = musicOnLine("accidentals.flat", accidentalSize);
    inflexionReset = musicOnLine("accidentals.natural", accidentalSize);
    inflexionHeavyAsc = musicOnLine("accidentals.doublesharp", accidentalSize);
    inflexionHeavyDesc = musicOnLine("accidentals.flatflat", accidentalSize);

    tile = drawn("tie").withSize({100, 20});
    tile50 = drawn("slur-50");
    tile80 = drawn("slur-80");
    tile120 = drawn("slur-120");
    arpeggio = drawn("wave-upright").withSize({17, 30});
    tr = music("scripts.trill", 90);
    tr2 = vibrato1 = drawn("wave");
    vibrato2 = drawn("wave-wide");
    extendLine = drawn("dash");

    octave8va = label("8va");
    octave8vb = label("8vb");
    octave15ma = label("15ma");
    octave15mb = label("15mb");
    letRing = label("let ring");
    rasg = Sprite::fromText(Font::bold(), "rasg.", 60);
    accented = music("scripts.sforzato", 100);
    heavyAccented = music("scripts.umarcato");
    ghostL = music("accidentals.leftparen");
    ghostR = music("accidentals.rightparen");
    plus = music("scripts.stopped");
    breath = music("scripts.rcomma", 160);
    fermata = music("scripts.ufermata");
    pedalStart = music("pedal.Ped", 100);
    pedalStop = music("pedal.*", 100);
    tremolo1 = drawn("tremolo-1");
    tremolo2 = drawn("tremolo-2");
    tremolo3 = drawn("tremolo-3");

    indexSpriteMap = digits(Font::bold(), 30);
    // The keys are single characters, "0" to "9", since MeasureHead looks up a metre digit by
    // digit.
    for (int digit = 0;
         const char* name : {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"})
        tempoSpriteMap[std::to_string(digit++)] = music(name);

    // The font numbers rests and flags by the power of two of their note value.
    for (int power = 0, duration = 1; duration <= shortestDuration; ++power, duration *= 2) {
        // Power and duration advance together: duration 8 is reached at power 3 and takes rests.3,
        // and the last, 128, takes rests.7.
        _pauses[duration] = music(fmt::format("rests.{}", power));
        // Longer values are left out of both tail maps, so noteTail returns an empty sprite for
        // them.
        if (duration >= durations::eighth) {
            _upTails[duration] = music(fmt::format("flags.u{}", power));
            _downTails[duration] = music(fmt::format("flags.d{}", power));
        }
    }
    // Levels count from 1 in the order of this list, which makes mf 5 and fff 8. Moving a name
    // changes what stored levels draw.
    for (int level = 1; const char* name : {"ppp", "pp", "p", "mp", "mf", "f", "ff", "fff"})
        _dynamics[level++] = Sprite::fromText(Font::music(), name, 100);
    // The keys are the flags in jumpStartArr. Fine is the only one set as text.
    _jumps = {{1, label("Fine")},
              {2, music("scripts.segno")},
              {3, music("scripts.varsegno", 50)},
              {4, music("scripts.coda")},
              {5, music("scripts.varcoda")}};
}

// Any value other than a whole or a half, even an unknown one, gets the quarter's head.
const Sprite& MNSpriteSet::noteHead(int duration) const {
    return duration == durations::whole ? noteHeadWhole : duration == durations::half ? noteHeadHalf : noteHeadQuarter;
}

Sprite MNSpriteSet::pause(int duration) const {
    return lookUp(_pauses, duration);
}

Sprite MNSpriteSet::noteTail(int duration, bool stemUp) const {
    return lookUp(stemUp ? _upTails : _downTails, duration);
}

Sprite MNSpriteSet::jumpSprite(int flag) const {
    return lookUp(_jumps, flag);
}

// Unlike the other lookups, this one replaces a missing sprite, so an unknown level still shows a
// sign.
Sprite MNSpriteSet::dynamic(int level) const {
    const Sprite sprite = lookUp(_dynamics, level);
    return sprite ? sprite : lookUp(_dynamics, static_cast<int>(platform::score::Dynamic::Mf));
}

} // namespace app::com::brisolt::MusicalNotation
