// The lines of a wrapped score: what each holds, and where it stands.
#pragma once

#include "app/score/layout/model/IndexRange.h"
#include "app/score/layout/model/ScoreLayout.h"

namespace app::MultiScore {

struct LineInfor {
    int index = 0;
    int page = 0;
    float linePositionY = 0; ///< From the top of its page down to its own.
    IndexRange measures;
    IndexRange microBeats;

    /// The beats that a shown track has on the line.
    IndexRange beatsOf(const TrackRender& track) const;
};

class WrappedLines {
public:
    explicit WrappedLines(const ScoreLayout& layout);

    const LineInfor& operator[](int index) const { return _lines.at(index); }
    int size() const { return static_cast<int>(_lines.size()); }
    int pageCount() const { return _lines.back().page + 1; }
    const LineInfor& ofMicroBeat(int microBeat) const;

    // These are for lines on one long page.
    std::span<const float> tops() const { return _tops; }
    float totalHeight() const { return _totalHeight; }
    /// The nearest one; `y` counts down from the top of the page.
    int microBeatAt(float x, float y) const;

private:
    const ScoreLayout& _layout;
    std::vector<LineInfor> _lines;
    std::vector<float> _tops;
    float _totalHeight = 0;
};

} // namespace app::MultiScore
