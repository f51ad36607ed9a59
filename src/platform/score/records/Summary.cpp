/*
 * Fills the inherited record with a score's main figures, its lists having one entry for each
 * track. The timeline serves only to work out lengths, times and the opening bar, and is dropped
 * afterwards, while the lists stay in the summary's own arena.
 */
#include "platform/score/records/Summary.h"

#include "platform/score/model/Timeline.h"

namespace platform::score {

Summary::Summary(const Score& score) : raw::BgtInfor{} {
    const Timeline timeline(score);
    const std::vector<Track>& tracks = score.tracks;
    trackNum = std::ssize(tracks);
    lyricsTrackIndex = score.lyricsTrack();
    measureRenderLength = timeline.size();
    measureInforLength = std::ssize(score.bars);
    // Both fields point to the same list.
    instrumentArr = presetArr = _arena.copy<int32_t>(tracks, &Track::instrument);
    bankArr = _arena.copy<int32_t>(tracks, &Track::bank);
    partArr = _arena.copy<int32_t>(tracks, &Track::part);
    capoArr = _arena.copy<int32_t>(tracks, &Track::capo);
    stringNumArr = _arena.copy<int32_t>(tracks, &Track::stringCount);
    tuneArrArr = _arena.copy<int32_t*>(tracks, [&](const Track& track) { return _arena.copy<int32_t>(track.tuning); });
    totalTime = timeline.totalSeconds();
    tempo = timeline[0].bar->tempo;
    key = timeline[0].bar->key.code();
}

} // namespace platform::score
