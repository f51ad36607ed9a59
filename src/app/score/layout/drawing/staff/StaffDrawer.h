// The geometry that the drawers of staff notation share.
#pragma once

#include "app/score/layout/drawing/DrawContext.h"
#include "app/score/layout/drawing/Rhythm.h"
#include "app/score/layout/drawing/staff/MNSpriteSet.h"
#include "app/score/layout/drawing/staff/StaffRoom.h"

namespace app::com::brisolt::MusicalNotation {

/// The origin of every node lies on the staff's bottom line.
class StaffDrawer : public CCNode {
protected:
    static constexpr float stemWidth = 2;
    static constexpr int topLine = 8;

    using CCNode::CCNode;

    /// Lines and spaces count from 0 on the bottom line.
    float yOf(int position) const { return position * spaceHeight / 2; }
    float staffHeight() const { return yOf(topLine); }
    static bool isStemUp(const BeatRender1& beat) { return beat.direction >= 1; }
    float headWidth(const BeatRender1& beat) const { return spriteSet.noteHead(beat.duration).width() * globalScale; }
    /// The middle of the stem, from the beat's x.
    float stemX(const BeatRender1& beat) const {
        return isStemUp(beat) ? headWidth(beat) - stemWidth / 2 : stemWidth / 2;
    }

    /// The heights just clear of the staff and of these beats' heads and stems.
    float above(Beats beats) const { return StaffRoom::ofNotes(beats, spaceHeight).top; }
    float below(Beats beats) const { return StaffRoom::ofNotes(beats, spaceHeight).bottom; }
    /// Where fingers, dynamics and hairpins begin: lower still, and under any slur.
    float belowSlurs(Beats beats) const;
    /// The dynamic of a beat of the track, when it is not the one in force.
    std::optional<int> newDynamic(const BeatRender& beat) const;

    struct Voice {
        const MeasureRender1& record;
        int index;
    };
    /// The extra voices of a measure that are not hidden.
    std::vector<Voice> shownVoices(const MeasureRender& measure) const;

    /// A glyph at the size of the staff, times `scale`.
    Glyph glyph(const engine::Sprite& sprite, float scale = 1) const {
        return Glyph::of(elementNode, sprite).scale(globalScale * scale);
    }

    const MNSpriteSet& spriteSet = MNSpriteSet::Instance();
};

} // namespace app::com::brisolt::MusicalNotation
