// A score as it is set up in a view: its render, its rows and the sizes of the mode.
#pragma once

#include "app/score/layout/drawing/DrawContext.h"
#include "app/score/layout/model/ScoreSource.h"
#include "app/score/layout/model/TrackChoice.h"

namespace app::MultiScore {

struct LayoutRequest {
    ShowMode showMode = ShowMode::Vertical;
    TrackRequest tracks;
    bool courseMode = false; ///< Larger wrapped lines.
    base::Vec2 viewSize{0};
};

struct ScoreLayout {
    static constexpr float leftMargin = 20, rightMargin = 20, bottomMargin = 200;

    /// Has the source render the chosen tracks. None when that gives nothing to show.
    static std::optional<ScoreLayout> of(ScoreSource& source, const LayoutRequest& request);

    bool wraps() const { return showMode != ShowMode::Horizontal; }
    const TrackInfor& mainRow() const { return rows.front(); }
    const TrackRender& trackOf(const TrackInfor& row) const { return render.trackRenderArr[row.trackIndex]; }
    const TrackRender& mainTrack() const { return trackOf(mainRow()); }
    DrawContext contextOf(const TrackInfor& row) const;

    /// 0 for a row without string or staff lines.
    int stringCount(const TrackInfor& row) const;
    /// From the top of a line down to the row's band.
    float bandTop(const TrackInfor& row) const;
    float lineHeight() const;
    float lineWidth() const { return viewSize.x - leftMargin - rightMargin; }

    ShowMode showMode;
    ScoreType scoreType;
    base::Vec2 viewSize;
    float spaceHeight = 0, baseNoteWidth = 0;
    /// Where x 0 of the music lies: under the cursor, or after the clef of a wrapped staff.
    float cursorOffset = 0;
    /// Above the first wrapped line, and enough for the headings that it draws over itself.
    float topMargin = 300;
    /// How far the headings of the first measure reach above the top of its line.
    float headingRoom = 0;
    int headNum = 0;
    bool isGrandStaff = false;
    std::vector<TrackInfor> rows;
    MusicScoreRender render;
};

} // namespace app::MultiScore
