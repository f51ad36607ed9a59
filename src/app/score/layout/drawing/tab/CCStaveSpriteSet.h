// The glyphs of tablature and numbered notation, which the cursor, the ball and the tuner use too.
#pragma once

#include "app/core/Singleton.h"
#include "app/score/layout/drawing/Glyph.h"

namespace app {

/// Sizes are for strings 30 units apart. Glyphs are white, and take the colour of what shows them; the ball has its
/// own.
class CCStaveSpriteSet : public Singleton<CCStaveSpriteSet> {
public:
    /// Half the width of the disc behind a fret digit: how far right of a beat's x its notes stand.
    static constexpr float radius = 15;

    CCStaveSpriteSet();

    engine::Sprite ball, cursorSprite, noteBackgroundSprite, unitBarSprite, unit44Sprite, transparent;
    engine::Sprite hammerOnOrPullOff1Sprite, hammerOnOrPullOff2Sprite, slideSprite, tileSprite;
    engine::Sprite arpeggioSprite, downarrowSprite, uparrowSprite, pickDown, pickUp;
    engine::Sprite palmMuteSprite, dottedLine, accented, harmonic1Sprite, harmonic2Sprite;
    engine::Sprite dottedSprite, doubleDottedSprite;
    engine::Sprite deadSprite;  ///< A note of the chord in force.
    engine::Sprite dead1Sprite; ///< A dead note.
    engine::Sprite pauseWholeSprite, pauseHalfSprite, pauseQuarterSprite, pauseEighthSprite;
    engine::Sprite pauseSixteenthSprite, pauseThirtySecondSprite, pauseSixtyFourthSprite;

    SpriteMap noteNumSpriteMap, measureNumSpriteMap, tupletNumSpriteMap, tempoNumSpriteMap, jpNumSpriteMap;
    SpriteMap chordLetterSpriteMap, littleLetterSpriteMap, tunerSpriteMap;
    SpriteMap chordTableSpriteMap; ///< By strings and fret lines: "6x4".
    SpriteMap strNumSpriteMap, bendSpriteMap;

    // These four are none for a key that the map lacks.
    engine::Sprite getFretSprite(int num) const { return spriteIn(noteNumSpriteMap, std::to_string(num)); }
    engine::Sprite getChordNameSprite(std::string_view character) const {
        return spriteIn(chordLetterSpriteMap, character);
    }
    engine::Sprite getChordTableSprite(std::string_view key) const { return spriteIn(chordTableSpriteMap, key); }
    engine::Sprite getTunerSprite(std::string_view key) const { return spriteIn(tunerSpriteMap, key); }

    /// Of a chord diagram's grid.
    static constexpr float chordTableWidth = 50;
    /// From the grid's left edge; string 0 is the rightmost.
    static float chordStringX(int string, int stringCount);

private:
    void addMarks();
    void addLetters();
    void addChordTables();
};

} // namespace app
