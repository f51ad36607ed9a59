#include "app/game/GameRecords.h"

#include "base/Log.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace app {

namespace {

struct TuningRule {
    int firstInstrument, lastInstrument;
    int strings; ///< 0 for any count.
    std::vector<uint8_t> pitches;
};

// Tried in order; the first rule that fits wins, so a 25 with six to eight strings is a guitar.
const std::vector<TuningRule> tuningRules = {
    {24, 31, 8, {64, 59, 55, 50, 45, 40, 35, 30}},
    {24, 31, 7, {64, 59, 55, 50, 45, 40, 35}},
    {24, 31, 6, {64, 59, 55, 50, 45, 40}},
    {25, 25, 0, {76, 69, 62, 55}},
    {106, 106, 0, {69, 64, 60, 67}},
    {105, 105, 6, {64, 59, 55, 50, 45, 40}},
    {105, 105, 5, {62, 59, 55, 48, 67}},
    {105, 105, 4, {64, 57, 50, 43}},
    {32, 39, 4, {43, 38, 33, 28}},
    {32, 39, 5, {43, 38, 33, 28, 23}},
    {32, 39, 6, {48, 43, 38, 33, 28, 23}},
    {32, 39, 7, {48, 43, 38, 33, 28, 23, 17}},
    {42, 42, 0, {57, 50, 43, 36}},
    {41, 41, 0, {69, 62, 55, 48}},
    {40, 40, 0, {76, 69, 62, 55}},
    {43, 43, 0, {43, 38, 33, 28}},
};

constexpr std::array<const char*, 12> noteNames = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};

} // namespace

MusicData& MusicData::Instance() {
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
        if (i > 0 && startsTied(beats[i]))
            beats[i - 1].beatWidth += beats[i].beatWidth;
    }
    auto& widths = track.beatWidthArr;
    for (int i = 0; i < widths.size(); ++i) {
        widths[i] /= scale;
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
            scaleTrack(track, scale);
    }
    musicurlArr = std::move(accompaniment);
    intptr = handle;
}

void DataInfo::GetMusic(const MusicScoreRender& render) {
    msRender = render;
}

bool DataInfo::GetRenderInfo(int index) {
    const TrackRender* track = msRender.trackRenderArr.find(index);
    if (!track) {
        base::logError("the render has no track {}", index);
        return false;
    }
    mTrackRender = *track;
    beatRenderArr = track->beatRenderArr;
    measureRenderArr = track->measureRenderArr;
    chordRenderArr = track->chordRenderArr;
    beatWidthOffsetArr = track->beatWidthOffsetArr;
    beatWidthArr = track->beatWidthArr;
    beatTimeOffsetArr = track->beatTimeOffsetArr;
    return true;
}

namespace GameTuning {

List<uint8_t> getStandardTuneArr(int instrument, int stringNum) {
    for (const TuningRule& rule : tuningRules) {
        const bool fits = instrument >= rule.firstInstrument && instrument <= rule.lastInstrument &&
                          (rule.strings == 0 || rule.strings == stringNum);
        if (fits)
            return List<uint8_t>(rule.pitches);
    }
    return {0};
}

std::string calTuneName(int pitch) {
    const int fromC0 = pitch - 24;
    if (fromC0 >= 0) {
        const int octave = fromC0 / 12 + 1;
        std::string name = noteNames[fromC0 % 12];
        return octave <= 9 ? name + std::to_string(octave) : name;
    }
    if (pitch >= 12)
        return std::string(noteNames[pitch - 12]) + "0";
    // Below C0 there is no octave digit to give.
    return noteNames[(pitch % 12 + 12) % 12];
}

bool needShowTuneArr(const List<uint8_t>& tuning, int instrument, int stringNum) {
    if (tuning.empty() || std::ranges::find(tuning, 0) != tuning.end())
        return false;
    const List<uint8_t> standard = getStandardTuneArr(instrument, stringNum);
    if (standard.size() != tuning.size())
        return false;
    return !std::ranges::equal(standard, tuning);
}

std::string tuningLabel(int capo, const List<uint8_t>& tuning, int instrument, int stringNum) {
    static constexpr std::string_view circled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧"};
    std::string label = capo > 0 ? fmt::format("变调夹={}", capo) : "";
    if (!needShowTuneArr(tuning, instrument, stringNum))
        return label;
    const List<uint8_t> standard = getStandardTuneArr(instrument, stringNum);
    for (int i = 0; i < std::min<int>(tuning.size(), std::size(circled)); ++i) {
        if (tuning[i] != standard[i])
            label += fmt::format("{}{}={}", label.empty() ? "" : "  ", circled[i], calTuneName(tuning[i]));
    }
    return label;
}

} // namespace GameTuning

} // namespace app
