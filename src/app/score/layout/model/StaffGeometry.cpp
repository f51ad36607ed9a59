#include "app/score/layout/model/StaffGeometry.h"

#include "app/score/layout/drawing/Rhythm.h"
#include "app/score/layout/drawing/staff/MNSpriteSet.h"

namespace app::MultiScore {

using com::brisolt::MusicalNotation::MNSpriteSet;

namespace {

const BeatRender* beatBefore(const TrackRender& track, int measure) {
    const MeasureRender* found = track.measureRenderArr.find(measure);
    return found ? track.beatRenderArr.find(found->beatOffsetLength - 1) : nullptr;
}

float xAfter(const DrawContext& context, const BeatRender& beat) {
    const float head = MNSpriteSet::Instance().noteHeadWhole.width() * context.globalScale();
    return barLineX(beat.beatWidth - head, context.baseNoteWidth);
}

} // namespace

float calSplitX(const DrawContext& context, int measure) {
    const BeatRender* last = beatBefore(context.track, measure);
    if (!last)
        return 0;
    const MeasureRender& previous = context.track.measureRenderArr[measure - 1];
    for (int voice = 0; voice < previous.voiceNum; ++voice) {
        const List<BeatRender>& beats = previous.voiceArr[voice].beatRenderArr;
        if (context.showsVoice(previous.voiceIndexArr[voice]) && !beats.empty() &&
            beats.back().beatOffsetMeasureWidth > last->beatOffsetMeasureWidth)
            last = &beats.back();
    }
    return xAfter(context, *last);
}

float calTimeSignatureX(const DrawContext& context, int measure, float firstMeasureX) {
    const BeatRender* last = beatBefore(context.track, measure);
    return last ? xAfter(context, *last) : firstMeasureX;
}

float calCelfWidth(const DrawContext& context) {
    constexpr float clefWidth = 84, gaps = 40, accidentalOverlap = 0.8f;
    const MNSpriteSet& sprites = MNSpriteSet::Instance();
    const MeasureRender* first = context.track.measureRenderArr.find(0);
    const int key = first ? first->key : 0;
    const float accidental = (key < 0 ? sprites.inflexionDesc : sprites.inflexionAsc).width() * accidentalOverlap;
    return context.globalScale() * (clefWidth + std::abs(key) % 10 * accidental) + gaps;
}

} // namespace app::MultiScore
