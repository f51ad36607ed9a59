/*
 * Answers questions about a beat's surroundings for the drawers: how low its marks must start,
 * whether its dynamic is new, and which extra voices to show.
 */
#include "app/score/layout/drawing/staff/StaffDrawer.h"

#include "platform/score/Codes.h"

namespace app::com::brisolt::MusicalNotation {

float StaffDrawer::belowSlurs(Beats beats) const {
    const float slurDepth = std::ranges::any_of(beats, &BeatRender::isTorus) ? 1.5f * spaceHeight : 0;
    return std::min(below(beats), -spaceHeight / 2) - slurDepth;
}

std::optional<int> StaffDrawer::newDynamic(const BeatRender& beat) const {
    const List<BeatRender>& beats = context.track.beatRenderArr;
    const BeatRender* before = beats.find(beat.beatRenderIndex - 1);
    // Rests carry no dynamic, so the search goes back past them, across bar lines too. With no
    // earlier note, mf is in force.
    while (before && before->noteRenderArr.empty())
        before = beats.find(before->beatRenderIndex - 1);
    const int inForce = before ? before->noteRenderArr.front().dynamic : static_cast<int>(platform::score::Dynamic::Mf);
    if (beat.noteRenderArr.empty() || beat.noteRenderArr.front().dynamic == inForce)
        return std::nullopt;
    return beat.noteRenderArr.front().dynamic;
}

std::vector<StaffDrawer::Voice> StaffDrawer::shownVoices(const MeasureRender& measure) const {
    std::vector<Voice> voices;
    // The two lists are read in pairs, and entries beyond the shorter one are ignored. The results
    // refer into the measure, which must outlive them.
    for (int slot = 0; slot < std::min(measure.voiceArr.size(), measure.voiceIndexArr.size()); ++slot) {
        if (context.showsVoice(measure.voiceIndexArr[slot]))
            voices.push_back({measure.voiceArr[slot], measure.voiceIndexArr[slot]});
    }
    return voices;
}

} // namespace app::com::brisolt::MusicalNotation
