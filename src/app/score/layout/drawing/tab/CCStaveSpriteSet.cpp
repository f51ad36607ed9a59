/*
 * Builds once, in the constructor, the sprites that tablature drawers later look up by field or by
 * string key. Marks come from drawings, music glyphs or text, letters and digits go into maps
 * keyed by character, and chord grids are composed as SVG. The keys are a contract with the
 * drawers: renaming one here breaks its lookup elsewhere. chordStringX serves both the grids and
 * whatever is placed on them, which keeps the two aligned.
 */
#include "app/score/layout/drawing/tab/CCStaveSpriteSet.h"

#include "app/score/layout/drawing/ScoreArt.h"
#include "base/Text.h"

using namespace engine;

namespace app {

using namespace scoreArt;

namespace {

constexpr int bendKinds = 5;
// The outer strings' lines are centred this far in; being one unit wide, they cover 1 to 2 and 48
// to 49, and are not cut off by the picture's edge.
constexpr float gridMargin = 1.5f;

Sprite chordTable(int strings, int fretLines, float nutHeight) {
    constexpr float side = CCStaveSpriteSet::chordTableWidth;
    std::string svg = fmt::format(R"(<svg viewBox="0 0 {0} {0}"><g fill="#fff">)", side);
    const auto addRect = [&](float x, float y, float width, float height) {
        svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}"/>)", x, y, width, height);
    };
    for (int string = 0; string < strings; ++string)
        addRect(CCStaveSpriteSet::chordStringX(string, strings) - 0.5f, 0, 1, side);
    for (int line = 0; line < fretLines; ++line)
        addRect(gridMargin, (side - 1) * line / (fretLines - 1), side - 2 * gridMargin, line == 0 ? nutHeight : 1);
    return Sprite::fromSvg(svg + "</g></svg>");
}

} // namespace

CCStaveSpriteSet::CCStaveSpriteSet() {
    addMarks();
    addLetters();
    addChordTables();
    logInfo("CCStaveSpriteSet init!!!");
}

// unit44Sprite has to be set before the whole and half rests, which are resized copies of it.
void CCStaveSpriteSet::addMarks() {
    ball = drawn("ball");
    cursorSprite = drawn("cursor");
    noteBackgroundSprite = drawn("disc");
    unitBarSprite = drawn("square").withSize({1, 1});
    unit44Sprite = drawn("square");
    transparent = Sprite::fromSvg(R"(<svg viewBox="0 0 4 4"/>)");

    constexpr float letterSize = 26;
    hammerOnOrPullOff1Sprite = Sprite::fromText(Font::bold(), "P", letterSize);
    hammerOnOrPullOff2Sprite = Sprite::fromText(Font::bold(), "H", letterSize);
    slideSprite = Sprite::fromText(Font::bold(), "S", letterSize);
    palmMuteSprite = Sprite::fromText(Font::bold(), "P.M.", letterSize);
    tileSprite = drawn("tie");
    arpeggioSprite = drawn("wave-upright");
    downarrowSprite = drawn("arrow-down");
    uparrowSprite = drawn("arrow-up");
    pickDown = music("scripts.downbow", 54);
    pickUp = music("scripts.upbow", 46);
    dottedLine = drawn("dash");
    accented = music("scripts.sforzato", 76);
    harmonic1Sprite = drawn("diamond");
    harmonic2Sprite = drawn("diamond-filled");
    dottedSprite = drawn("disc").withSize({9, 9});
    doubleDottedSprite = drawn("two-dots");
    deadSprite = drawn("cross");
    dead1Sprite = drawn("cross-ringed");
    // Keys run from "1" to "5"; there is no "0".
    for (int kind = 1; kind <= bendKinds; ++kind)
        bendSpriteMap[std::to_string(kind)] = drawn(fmt::format("bend-{}", kind));

    constexpr float restSize = 72;
    // Both rests are the same block; TabDrawer::restBottom tells them apart by where it puts them.
    pauseWholeSprite = pauseHalfSprite = unit44Sprite.withSize({26, 12});
    // The glyph's number is the power of two of the duration: 2 for a quarter, 3 for an eighth, up
    // to 6 for a sixty-fourth.
    pauseQuarterSprite = music("rests.2", restSize);
    pauseEighthSprite = music("rests.3", restSize);
    pauseSixteenthSprite = music("rests.4", restSize);
    pauseThirtySecondSprite = music("rests.5", restSize);
    pauseSixtyFourthSprite = music("rests.6", restSize);
}

void CCStaveSpriteSet::addLetters() {
    noteNumSpriteMap = digits(Font::bold(), 23);
    measureNumSpriteMap = digits(Font::regular(), 30);
    tupletNumSpriteMap = digits(Font::bold(), 16);
    // Time signatures use these digits too: TabDrawer::metreRow scales them by the height of "0",
    // so a new size here leaves the metre's height unchanged.
    tempoNumSpriteMap = digits(Font::bold(), 60);
    jpNumSpriteMap = digits(Font::bold(), 26);

    constexpr float chordSize = 30, littleSize = 18, tunerSize = 96;
    for (const std::string& character : characters("0123456789ABCDEFGabcdefgijMmnsu#()+-/"))
        chordLetterSpriteMap[character] = letter(Font::regular(), character, chordSize);
    // These two keys show drawn marks instead of the font's letters, and so are left out of the
    // list above.
    chordLetterSpriteMap["o"] = drawn("ring");
    chordLetterSpriteMap["x"] = drawn("cross-small");

    // The "=" is needed by the tempo, capo and tuning texts. A small "b" is absent because that
    // key holds the flat sign.
    for (const std::string& character : characters("0123456789ABCDEFGm="))
        littleLetterSpriteMap[character] = letter(Font::regular(), character, littleSize);
    littleLetterSpriteMap["#"] = music("accidentals.sharp.figbass", 26);
    littleLetterSpriteMap["b"] = music("accidentals.flat", 26);
    // Whole words as keys, which drawCapo and drawTempo fetch directly.
    littleLetterSpriteMap["capo"] = Sprite::fromText(Font::regular(), "Capo", littleSize);
    littleLetterSpriteMap["music"] = drawn("quarter-note").withSize({7, 15});

    int string = 0;
    // The increment comes first, so ① gets "1" and ⑧ gets "8"; drawTuning accordingly asks for its
    // zero-based string plus one.
    for (const std::string& circled : characters("①②③④⑤⑥⑦⑧"))
        strNumSpriteMap[std::to_string(++string)] = Sprite::fromGlyph(Font::regular(), circled, Vec2(littleSize));
    // Keys stay lower case although the sprites show capitals.
    for (const std::string& note : characters("abcdefg"))
        tunerSpriteMap[note] = Sprite::fromText(Font::bold(), toUpper(note), tunerSize);
}

// Each grid exists twice, with a thin top line as "6x4" and with a thick one as "new_6_4". Lines
// number one more than the frets between them, so 4 lines hold 3 frets.
void CCStaveSpriteSet::addChordTables() {
    for (const int strings : {4, 6}) {
        for (const int lines : {4, 5, 6}) {
            chordTableSpriteMap[fmt::format("{}x{}", strings, lines)] = chordTable(strings, lines, 1);
            chordTableSpriteMap[fmt::format("new_{}_{}", strings, lines)] = chordTable(strings, lines, 3);
        }
    }
}

// Runs from right to left: with six strings, string 0 is at 48.5, string 1 at 39.1 and string 5 at
// 1.5. stringCount must be at least 2, or the division is by zero.
float CCStaveSpriteSet::chordStringX(int string, int stringCount) {
    return std::lerp(chordTableWidth - gridMargin, gridMargin, static_cast<float>(string) / (stringCount - 1));
}

} // namespace app
