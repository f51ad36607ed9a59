/*
 * Works out the x at which bar lines and time signatures stand, from the beat that ends the
 * measure before. The overloads that take a DrawContext condense it to a BarRoom and pass on to
 * those that do the work. calSplitX compares the last beats of the shown voices, while
 * calTimeSignatureX looks at the track's own beat array alone.
 */
#include "app/score/layout/model/StaffGeometry.h"

#include "app/score/layout/drawing/Rhythm.h"
#include "app/score/layout/drawing/staff/MNSpriteSet.h"

namespace app::MultiScore {

using com::brisolt::MusicalNotation::MNSpriteSet;

namespace {

// beatOffsetLength is the index of a measure's first beat, so one less is the last beat of the
// measure before: 12 gives beat 11. Null when the measure or that beat is not found.
const BeatRender* beatBefore(const TrackRender& track, int measure) {
    const MeasureRender* found = track.measureRenderArr.find(measure);
    return found ? track.beatRenderArr.find(found->beatOffsetLength - 1) : nullptr;
}

float xAfter(const BarRoom& room, const BeatRender& beat) {
    return barLineX(beat.beatWidth - room.headWidth, room.baseNoteWidth);
}

} // namespace

BarRoom BarRoom::of(const DrawContext& context) {
    return {.headWidth = MNSpriteSet::Instance().noteHeadWhole.width() * context.globalScale(),
            .baseNoteWidth = context.baseNoteWidth,
            .voiceShowArr = context.voiceShowArr};
}

float calSplitX(const TrackRender& track, int measure, const BarRoom& room) {
    const BeatRender* last = beatBefore(track, measure);
    const MeasureRender* previous = track.measureRenderArr.find(measure - 1);
    if (!last || !previous)
        return 0;
    for (int voice = 0; voice < previous->voiceNum && voice < previous->voiceArr.size(); ++voice) {
        const List<BeatRender>& beats = previous->voiceArr[voice].beatRenderArr;
        // The strict comparison lets a voice win only by ending later: with the main voice's last
        // beat at 120, one at 150 replaces it and one at 120 does not.
        if (previous->voiceIndexArr.hasIndex(voice) && room.showsVoice(previous->voiceIndexArr[voice]) &&
            !beats.empty() && beats.back().beatOffsetMeasureWidth > last->beatOffsetMeasureWidth)
            last = &beats.back();
    }
    return xAfter(room, *last);
}

float calSplitX(const DrawContext& context, int measure) {
    return calSplitX(context.track, measure, BarRoom::of(context));
}

float calTimeSignatureX(const TrackRender& track, int measure, float firstMeasureX, const BarRoom& room) {
    const BeatRender* last = beatBefore(track, measure);
    return last ? xAfter(room, *last) : firstMeasureX;
}

float calTimeSignatureX(const DrawContext& context, int measure, float firstMeasureX) {
    return calTimeSignatureX(context.track, measure, firstMeasureX, BarRoom::of(context));
}

} // namespace app::MultiScore
