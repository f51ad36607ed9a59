// The glyphs of staff notation.
#pragma once

#include "app/core/Singleton.h"
#include "app/score/layout/drawing/Glyph.h"

namespace app::com::brisolt::MusicalNotation {

/// Sizes are for lines 30 units apart, and glyphs are white. The middle of a clef or an accidental is the line or space
/// that it belongs to.
class MNSpriteSet : public Singleton<MNSpriteSet> {
public:
    MNSpriteSet();

    engine::Sprite unit44, staveLeft;
    engine::Sprite highG2, centerC3, lowF4;
    engine::Sprite noteHeadWhole, noteHeadHalf, noteHeadQuarter, harmonic, harmonic1;
    engine::Sprite dotted, doubleDotted;
    engine::Sprite inflexionAsc, inflexionDesc, inflexionReset, inflexionHeavyAsc, inflexionHeavyDesc;
    engine::Sprite tile, tile50, tile80, tile120;
    engine::Sprite arpeggio, tr, tr2, vibrato1, vibrato2, extendLine;
    engine::Sprite octave8va, octave8vb, octave15ma, octave15mb, letRing, rasg;
    engine::Sprite accented, heavyAccented, ghostL, ghostR, plus, breath, fermata, pedalStart, pedalStop;
    engine::Sprite tremolo1, tremolo2, tremolo3;
    SpriteMap tempoSpriteMap; ///< The digits of time signatures.
    SpriteMap indexSpriteMap; ///< Those of measure numbers, tuplets and fingers.

    const engine::Sprite& noteHead(int duration) const;
    // These three are none for a value that has no such sign.
    engine::Sprite pause(int duration) const;
    engine::Sprite noteTail(int duration, bool stemUp) const;
    engine::Sprite jumpSprite(int flag) const;
    /// 1 is ppp and 8 fff; any other value is mf.
    engine::Sprite dynamic(int level) const;

private:
    std::map<int, engine::Sprite> _pauses, _upTails, _downTails, _jumps, _dynamics;
};

} // namespace app::com::brisolt::MusicalNotation
