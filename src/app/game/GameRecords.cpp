/*
 * Turns a laid-out score from layout units into the game's units and hands out one track of it at
 * a time. `SetData` keeps the render for the process and runs `scaleTrack` on the tracks that pass
 * `hasBeats`. `DataInfo` then holds a render of its own: `GetMusic` has to come before
 * `GetRenderInfo`, which looks tracks up in what it stored. The tuning label at the end stands
 * apart and uses none of this state.
 */
#include "app/game/GameRecords.h"

#include "base/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace app {

MusicData& MusicData::Instance() {
    // Allocated on first use and never deleted, so references to it stay valid even while other
    // statics are destroyed at exit.
    static MusicData* instance = new MusicData;
    return *instance;
}

void scaleTrack(TrackRender& track, float scale) {
    if (scale == 0) {
        base::logError("a track cannot be scaled by 0");
        return;
    }
    auto& beats = track.beatRenderArr;
    for (int i = 0; i < beats.size(); ++i) {
        beats[i].beatWidth /= scale;
        beats[i].beatOffsetWidth /= scale;
        // Both widths are already divided here, so the sum is in game units. At scale 78, widths
        // 78 and 156 become 1 and 2, and a tie on the second makes them 3 and 2: the tied beat
        // keeps its own width and offset.
        if (i > 0 && startsTied(beats[i]))
            beats[i - 1].beatWidth += beats[i].beatWidth;
    }
    auto& widths = track.beatWidthArr;
    for (int i = 0; i < widths.size(); ++i) {
        widths[i] /= scale;
        // `widths` may be longer than `beats`, hence the bound before looking for a tie.
        if (i > 0 && i < beats.size() && startsTied(beats[i]))
            widths[i - 1] += widths[i];
    }
    for (float& offset : track.beatWidthOffsetArr)
        offset /= scale;
    for (MeasureRender& measure : track.measureRenderArr) {
        measure.measureWidth /= scale;
        measure.measureOffsetWidth /= scale;
    }
    if (track.chordRenderArr) {
        for (ChordRender& chord : track.chordRenderArr)
            chord.chordWidth /= scale;
        const int offsets = std::min(track.chordWidthOffsetArr.size(), track.chordRenderArr.size());
        for (int i = 0; i < offsets; ++i)
            track.chordRenderArr[i].chordOffsetWidth /= scale;
    }
}

// The parallel arrays may be longer than the beats but not shorter, so a beat's index is valid in
// each of them.
bool hasBeats(const TrackRender& track) {
    return !track.beatRenderArr.empty() && track.beatWidthArr.size() >= track.beatRenderArr.size() &&
           track.beatWidthOffsetArr.size() >= track.beatRenderArr.size() &&
           track.beatTimeArr.size() >= track.beatRenderArr.size() &&
           track.beatTimeOffsetArr.size() >= track.beatRenderArr.size();
}

void MusicData::SetData(const MusicScoreRender& render, std::vector<std::string> accompaniment, int64_t handle) {
    msRender = render;
    // Every track that the game may switch to is scaled, not only the first: a track left in layout units would be
    // 78 times too wide.
    for (TrackRender& track : msRender.trackRenderArr) {
        if (hasBeats(track))
            scaleTrack(track, static_cast<float>(scale));
    }
    musicurlArr = std::move(accompaniment);
    intptr = handle;
}

void DataInfo::GetMusic(const MusicScoreRender& render, float screenHeight) {
    unitToPix = screenHeight / 20;
    // A height of 0 leaves the request as it was instead of dividing by zero; a height of 1080
    // gives 54 pixels to a unit.
    if (unitToPix > 0) {
        renderInfo.baseNoteWidth = 60 / unitToPix;
        renderInfo.spaceHeight = 32 / unitToPix;
    }
    msRender = render;
    GetTrackNameInfo();
}

bool DataInfo::GetRenderInfo(int index) {
    const TrackRender* track = msRender.trackRenderArr.find(index);
    // Returning before the first assignment keeps the previous track current and whole.
    if (!track) {
        base::logError("the render has no track {}", index);
        return false;
    }
    mTrackRender = *track;
    beatRenderArr = track->beatRenderArr;
    measureRenderArr = track->measureRenderArr;
    lyricsRenderArr = track->lyricsRenderArr;
    chordRenderArr = track->chordRenderArr;
    beatWidthOffsetArr = track->beatWidthOffsetArr;
    beatWidthArr = track->beatWidthArr;
    beatTimeArr = track->beatTimeArr;
    beatTimeOffsetArr = track->beatTimeOffsetArr;
    stringNum = track->stringNum;
    return true;
}

void DataInfo::GetTrackNameInfo() {
    trackList.clear();
    // The stated track count may exceed the tracks present, so the smaller number bounds the loop.
    const int count = std::min(msRender.trackNum, msRender.trackRenderArr.size());
    for (int i = 0; i < count; ++i)
        trackList.push_back(msRender.trackRenderArr[i].name);
}

namespace GameTuning {

std::string tuningLabel(int capo, const List<uint8_t>& tuning, int instrument, int stringNum) {
    static constexpr std::string_view circled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧"};
    std::string label = capo > 0 ? fmt::format("变调夹={}", capo) : "";
    if (!needShowTuneArr(tuning, instrument, stringNum))
        return label;
    const std::vector<uint8_t> standard = getStandardTuneArr(instrument, stringNum);
    // Strings past the eighth have no circled number and are left out.
    for (int i = 0; i < std::min<int>(tuning.size(), std::size(circled)); ++i) {
        if (tuning[i] != standard[i])
            label += fmt::format("{}{}={}", label.empty() ? "" : "  ", circled[i], calTuneName(tuning[i]));
    }
    return label;
}

} // namespace GameTuning

} // namespace app
