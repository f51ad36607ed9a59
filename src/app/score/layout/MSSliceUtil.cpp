/*
 * Cuts a track down to a stretch of measures by copying the records in it, once for each repeat,
 * and moving their indexes and offsets so that the first copy starts at 0. `TrackSlicer` first
 * finds which beats the measures span, and how wide and long these are; each further copy is
 * shifted by that size once more. The flat arrays are then derived from the moved records. The
 * entry point does this for each track that has measures, or gives back the source if the range
 * does not fit.
 */
#include "app/score/layout/MSSliceUtil.h"

#include "app/native/score/BGTParse.h"
#include "app/score/layout/model/IndexRange.h"

namespace app {

using MultiScore::IndexRange;

namespace {

/// A place in a track, or the distance between two.
struct Extent {
    int measures = 0, beats = 0;
    float x = 0, time = 0;
};

// A track holds some fields of its records a second time, as flat arrays. They are read off the
// moved records, so that the two cannot disagree.
template <class Record>
List<float> column(const List<Record>& records, auto member) {
    return records ? List<float>::of(records | std::views::transform(member)) : List<float>();
}

class TrackSlicer {
public:
    TrackSlicer(const TrackRender& track, IndexRange measures, int repeat)
        : _track(track), _measures(measures), _repeat(repeat) {
        const MeasureRender& last = track.measureRenderArr[measures.last];
        // Both ends are inclusive: a last measure that starts at beat 12 and has 4 beats ends at
        // beat 12 + 4 - 1 = 15.
        _beats = {track.measureRenderArr[measures.first].beatOffsetLength, last.beatOffsetLength + last.length - 1};
        const BeatRender& firstBeat = track.beatRenderArr[_beats.first];
        const BeatRender& lastBeat = track.beatRenderArr[_beats.last];
        _start = {measures.first, _beats.first, firstBeat.beatOffsetWidth, firstBeat.beatOffsetTime};
        // From the near edge of the first beat to the far edge of the last, so that the next copy
        // joins on without a gap.
        _size = {measures.size(), _beats.size(), lastBeat.beatOffsetWidth + lastBeat.beatWidth - _start.x,
                 lastBeat.beatOffsetTime + lastBeat.beatTime - _start.time};
    }

    float startTime() const { return _start.time; }
    float totalTime() const { return _size.time * copies(); }

    TrackRender slice() const {
        TrackRender result = _track;
        result.totalWidth = _size.x * copies();
        sliceMeasures(result);
        sliceBeats(result);
        sliceChords(result);
        sliceLyrics(result);
        return result;
    }

private:
    // A repeat of 0 still gives one copy; it differs from 1 in the lyrics alone.
    int copies() const { return std::max(_repeat, 1); }

    /// The records in `range` once for each copy; `move` shifts one by that copy's distance from the source.
    template <class Record>
    std::vector<Record> repeated(const List<Record>& records, IndexRange range, auto move) const {
        std::vector<Record> result;
        for (int copy = 0; copy < copies(); ++copy) {
            // For 4 beats from beat 8 on, the shift is 0 - 8 = -8 in copy 0 and 4 - 8 = -4 in copy
            // 1, so source beat 8 becomes beat 0 and then beat 4.
            const Extent shift{copy * _size.measures - _start.measures, copy * _size.beats - _start.beats,
                               copy * _size.x - _start.x, copy * _size.time - _start.time};
            for (const int index : range.indexes())
                move(result.emplace_back(records[index]), shift);
        }
        return result;
    }

    /// Chords or lyrics. Entry 0 of such a list is the stretch before its first real one.
    template <class Mark>
    List<Mark> sliceMarks(const List<Mark>& marks, int Mark::*index, float Mark::*offset, float Mark::*width) const {
        if (!marks)
            return {};
        IndexRange taken =
            IndexRange::withKeysIn(_beats, marks.size(), [&](int i) { return marks[i].beatRenderIndex; });
        // The source's entry 0 is left out even if its beat falls in the range, since a new one is
        // made below.
        taken.first = std::max(taken.first, 1);
        int count = 0;
        std::vector<Mark> result = repeated(marks, taken, [&](Mark& mark, const Extent& shift) {
            // Counted from 1 and on through all copies, as 0 belongs to the leading stretch: 3
            // chords taken twice get 1 to 6.
            mark.*index = ++count;
            mark.beatRenderIndex += shift.beats;
            mark.*offset += shift.x;
        });
        Mark before;
        // The leading stretch reaches up to the first mark. Without marks in the range it is still
        // there, with a width of 0.
        before.*width = result.empty() ? 0 : result.front().*offset;
        result.insert(result.begin(), before);
        return result;
    }

    void sliceMeasures(TrackRender& result) const {
        result.measureRenderArr = repeated(_track.measureRenderArr, _measures, [](auto& measure, const Extent& shift) {
            measure.measureRenderIndex += shift.measures;
            measure.measureInforIndex = measure.measureRenderIndex;
            measure.beatOffsetLength += shift.beats;
            measure.measureOffsetWidth += shift.x;
        });
        result.measureRenderLength = result.measureRenderArr.size();
        result.measureWidthArr = column(result.measureRenderArr, &MeasureRender::measureWidth);
        result.measureWidthOffsetArr = column(result.measureRenderArr, &MeasureRender::measureOffsetWidth);
    }

    void sliceBeats(TrackRender& result) const {
        result.beatRenderArr = repeated(_track.beatRenderArr, _beats, [](BeatRender& beat, const Extent& shift) {
            beat.measureRenderIndex += shift.measures;
            beat.beatRenderIndex += shift.beats;
            beat.beatOffsetWidth += shift.x;
            beat.beatOffsetTime += shift.time;
        });
        result.beatRenderLength = result.beatRenderArr.size();
        result.beatTimeArr = column(result.beatRenderArr, &BeatRender::beatTime);
        result.beatTimeOffsetArr = column(result.beatRenderArr, &BeatRender::beatOffsetTime);
        result.beatWidthArr = column(result.beatRenderArr, &BeatRender::beatWidth);
        result.beatWidthOffsetArr = column(result.beatRenderArr, &BeatRender::beatOffsetWidth);
    }

    void sliceChords(TrackRender& result) const {
        result.chordRenderArr = sliceMarks(_track.chordRenderArr, &ChordRender::chordRenderIndex,
                                           &ChordRender::chordOffsetWidth, &ChordRender::chordWidth);
        result.chordRenderLength = result.chordRenderArr.size();
        result.chordWidthArr = column(result.chordRenderArr, &ChordRender::chordWidth);
        result.chordWidthOffsetArr = column(result.chordRenderArr, &ChordRender::chordOffsetWidth);
    }

    void sliceLyrics(TrackRender& result) const {
        // From a repeat of 1 on, an empty list goes in, and the length and the flat arrays come
        // out empty with it.
        result.lyricsRenderArr =
            sliceMarks(_repeat < 1 ? _track.lyricsRenderArr : List<LyricsRender>(), &LyricsRender::lyricsRenderIndex,
                       &LyricsRender::lyricsOffsetWidth, &LyricsRender::lyricsWidth);
        result.lyricsRenderLength = result.lyricsRenderArr.size();
        result.lyricsWidthArr = column(result.lyricsRenderArr, &LyricsRender::lyricsWidth);
        result.lyricsWidthOffsetArr = column(result.lyricsRenderArr, &LyricsRender::lyricsOffsetWidth);
    }

    const TrackRender& _track;
    IndexRange _measures, _beats;
    int _repeat;
    Extent _start, _size;
};

} // namespace

MSSliceUtil::Slice MSSliceUtil::sliceMusicScoreRender(const MusicScoreRender& msRender, int start, int end,
                                                      int repeat) {
    Slice slice{msRender};
    // The loop below overwrites tracks in place, so it works on a list of its own and leaves the
    // caller's score as it was.
    slice.render.trackRenderArr = msRender.trackRenderArr.clone();
    for (TrackRender& track : slice.render.trackRenderArr) {
        if (track.measureRenderArr.empty())
            continue;
        // Checked for each track, as they may differ in length. One that is too short discards the
        // tracks already cut and returns the whole source, with an offset of 0.
        if (start < 0 || start > end || end >= track.measureRenderArr.size())
            return {msRender};
        const TrackSlicer slicer(track, {start, end}, repeat);
        // Set anew for each track, so the values of the last one with measures stand.
        slice.slicedOffsetTime = slicer.startTime();
        slice.render.totalTime = slicer.totalTime();
        track = slicer.slice();
    }
    if (repeat >= 1) {
        slice.render.lyricsTrackIndex = -1;
        slice.render.lyrics.clear();
    }
    return slice;
}

float MSSliceUtil::getHeadMeasureTime(const MusicScoreRender& msRender, int headNum) {
    return BGTParse::getHeadMeasureTime(msRender, headNum);
}

} // namespace app
