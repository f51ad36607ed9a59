/*
 * Splits a wrapped score into lines, each with its measures, micro-beats, page and y, and answers
 * lookups against them. The constructor does the splitting in one pass over the main track, and
 * the lookups then search the stored lines. They need at least one line.
 */
#include "app/score/layout/model/WrappedLines.h"

namespace app::MultiScore {

namespace {

constexpr float laterPageTop = 80, dotsRoom = 40;

/// The x of micro-beats starts again at 0 on every line.
IndexRange microBeatsFrom(int first, const List<float>& offsets) {
    // The first offset is taken untested, as it may be 0 itself. Offsets 0, 10, 20, 0, 12 give 0
    // to 2 from index 0, and 3 to 4 from index 3.
    int last = first;
    while (last + 1 < offsets.size() && offsets[last + 1] > 0)
        ++last;
    return {first, last};
}

} // namespace

IndexRange LineInfor::beatsOf(const TrackRender& track) const {
    const MeasureRender& last = track.measureRenderArr[measures.last];
    return {track.measureRenderArr[measures.first].beatOffsetLength, last.beatOffsetLength + last.length - 1};
}

WrappedLines::WrappedLines(const ScoreLayout& layout) : _layout(layout) {
    const TrackRender& track = layout.mainTrack();
    const List<int>& firstMeasures = track.multipleIndexArr;
    const float height = layout.lineHeight();
    const float pageBottom = layout.viewSize.y - dotsRoom;
    LineInfor line{.linePositionY = layout.topMargin};
    for (; line.index < firstMeasures.size(); ++line.index, line.linePositionY += height) {
        if (layout.showMode == ShowMode::Page && line.index > 0 && line.linePositionY + height >= pageBottom) {
            ++line.page;
            line.linePositionY = laterPageTop;
        }
        const int* nextLineStart = firstMeasures.find(line.index + 1);
        // Line starts 0, 4 and 9 in 12 measures give 0 to 3, 4 to 8 and 9 to 11.
        line.measures = {firstMeasures[line.index], (nextLineStart ? *nextLineStart : track.measureRenderLength) - 1};
        line.microBeats = microBeatsFrom(line.microBeats.last + 1, track.microBeatWidthOffsetArr);
        _lines.push_back(line);
        _tops.push_back(line.linePositionY);
    }
    _totalHeight = line.linePositionY + ScoreLayout::bottomMargin;
}

const LineInfor& WrappedLines::ofMicroBeat(int microBeat) const {
    const auto lastOf = [](const LineInfor& line) { return line.microBeats.last; };
    // The last line is left out of the search, so it is the answer for a micro-beat past the end.
    return *std::ranges::lower_bound(_lines.begin(), _lines.end() - 1, microBeat, {}, lastOf);
}

int WrappedLines::microBeatAt(float x, float y) const {
    const IndexRange onLine = _lines[slotAt(_tops, y)].microBeats;
    const std::span<const float> offsets = _layout.mainTrack().microBeatWidthOffsetArr;
    const float musicX = x - ScoreLayout::leftMargin - _layout.cursorOffset;
    // slotAt counts within the line's own offsets, so the line's first index is added back.
    return onLine.first + slotAt(offsets.subspan(onLine.first, onLine.size()), musicX);
}

} // namespace app::MultiScore
