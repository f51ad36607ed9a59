/*
 * Builds the complete setup of a score view: rows, sizes, render, row heights and margins.
 * `ScoreLayout::of` works in a strict order, because the space height and cursor offset go into
 * the render, the render decides the row heights, and those decide how far the headings stick out.
 * Afterwards the layout answers questions of position from these stored values.
 */
#include "app/score/layout/model/ScoreLayout.h"

#include "app/score/layout/drawing/numbered/NSBeatNode.h"
#include "app/score/layout/drawing/numbered/NSChordNode.h"
#include "app/score/layout/drawing/numbered/NSMeasureNode.h"
#include "app/score/layout/drawing/staff/MNMeasureNode.h"
#include "app/score/layout/drawing/staff/StaffRoom.h"
#include "app/score/layout/drawing/tab/CCChordNode.h"
#include "app/score/layout/drawing/tab/CCMeasureNode.h"

namespace app::MultiScore {

using namespace com::brisolt::MusicalNotation;

namespace {

struct NoteSizes {
    float baseNoteWidth, spaceHeight;
};
constexpr NoteSizes horizontalSizes{44, 26}, courseSizes{35, 20}, wrappedSizes{25, 15};

constexpr float trainerTopMargin = 30;
constexpr int staffLines = 5;

struct RowHeights {
    float content = 0, top = 0, bottom = 0;
};

// The room is measured upwards from the bottom staff line, so the staff's own height comes off the
// top, and what lies below is negative and changes sign.
RowHeights staffHeights(const TrackRender& track, float space) {
    const float staff = (staffLines - 1) * space;
    const StaffRoom room = StaffRoom::ofTrack(track, space);
    return {staff, room.top - staff, -room.bottom};
}

// Six strings with a space of 15 give a content height of 75, with 30 below, and 15 above if there
// are no chords.
RowHeights tablatureHeights(const TrackRender& track, float space) {
    return {(track.stringNum - 1) * space, track.hasChord ? 0.75f * CCChordNode::getHeight(space) : space, 2 * space};
}

// Chord diagrams decide the room above when there are any, and tuplets count only without them.
// Standing alone, the row gets 30 more content, 20 more above and 10 below.
RowHeights numberedHeights(const TrackRender& track, float space, bool standsAlone) {
    constexpr float digitHeight = 30, tupletHeight = 24;
    // A tuplet's arc would otherwise run into the stems of the row above.
    const bool hasTuplets = std::ranges::any_of(track.beatRenderArr, [](const auto& beat) { return beat.nTuplet > 1; });
    const float top = track.hasChord ? NSChordNode::getHeight(space) : hasTuplets && !standsAlone ? tupletHeight : 0;
    const RowHeights least{NSBeatNode::heightOf(track.beatRenderArr), top};
    return standsAlone ? RowHeights{least.content + digitHeight, least.top + 20, 10} : least;
}

// Needs the layout's render and space height to be set. Chord names and lyrics have a fixed height
// and no room above or below.
RowHeights heightsOf(const ScoreLayout& layout, const TrackInfor& row) {
    const TrackRender& track = layout.trackOf(row);
    switch (row.trackType) {
    case TrackType::MusicalNotation: return staffHeights(track, layout.spaceHeight);
    case TrackType::GuitarTabs: return tablatureHeights(track, layout.spaceHeight);
    case TrackType::NumberedNotation:
        return numberedHeights(track, layout.spaceHeight, layout.scoreType == ScoreType::NumberedNotation);
    case TrackType::ChordName: return {30};
    case TrackType::Lyrics: return {40};
    }
    return {};
}

// The full share of a row in a line, with one space as the gap above it.
float roomOf(const TrackInfor& row, float space) {
    return space + row.topContentHeight + row.trackContentHeight + row.bottomContentHeight;
}

/// Clef, key and metre stand left of the music, so wrapped staves must begin further in.
float lineHeadWidth(const ScoreSource& source, const ScoreLayout& layout) {
    float width = 0;
    for (const TrackInfor& row : layout.rows) {
        if (row.trackType != TrackType::MusicalNotation)
            continue;
        // The layout has no render of its own yet, since that one needs the width worked out here,
        // so the clef, key and metre are read from a separate render.
        const MusicScoreRender endless = source.renderAside(row.trackIndex);
        if (const TrackRender* track = endless.trackRenderArr.find(row.trackIndex)) {
            const DrawContext context{.track = *track,
                                      .spaceHeight = layout.spaceHeight,
                                      .baseNoteWidth = layout.baseNoteWidth,
                                      .verticalMode = true};
            // All rows of a line start at the same x, so the widest head decides.
            width = std::max(width, MNMeasureNode::lineHeadWidth(context));
        }
    }
    return width;
}

/// The key, tempo, capo and tuning over the first measure of tablature, and the key and tempo over numbered notation
/// that leads the line, may stand higher than its line's top.
float headingsReach(const ScoreLayout& layout) {
    constexpr float clearance = 6;
    float room = 0;
    for (const TrackInfor& row : layout.rows) {
        // Only the part above the row's band counts: a heading top of 90 over a band at 70 needs
        // 20, plus 6 of clearance.
        if (row.trackType == TrackType::GuitarTabs)
            room = std::max(room, CCMeasureNode::headingTop(layout.contextOf(row)) - layout.bandTop(row) + clearance);
    }
    const TrackInfor& lead = layout.mainRow();
    if (lead.trackType == TrackType::NumberedNotation) {
        const float top = lead.topContentHeight + NSMeasureNode::headingsHeight;
        room = std::max(room, top - layout.bandTop(lead) + clearance);
    }
    return room;
}

void render(ScoreSource& source, const ScoreLayout& layout, const List<int>& tracks) {
    const bool isPlainTablature = !layout.wraps() && layout.mainRow().trackType == TrackType::GuitarTabs;
    const RenderInfor request{.viewHeight = layout.viewSize.y,
                              .viewWidth = layout.viewSize.x,
                              .spaceHeight = layout.spaceHeight,
                              .baseNoteWidth = layout.baseNoteWidth,
                              .type = isPlainTablature ? 0 : 1};
    // The head of a wrapped line takes its width from the music: a view 1000 wide leaves 960
    // between the margins, and a head of 60 leaves 900. A width of 0 asks for one endless line.
    source.renderBGT(request, tracks, layout.wraps() ? layout.lineWidth() - layout.cursorOffset : 0);
}

} // namespace

// Gives nothing when there is no score or when a chosen track has no micro-beats after rendering,
// so a layout that is returned has music in each chosen track.
std::optional<ScoreLayout> ScoreLayout::of(ScoreSource& source, const LayoutRequest& request) {
    if (!source.hasScore())
        return {};
    const TrackChoice choice = TrackChoice::of(source.summary(), request.tracks);
    ScoreLayout layout{.showMode = request.showMode,
                       .scoreType = request.tracks.scoreType,
                       .viewSize = request.viewSize,
                       .headNum = source.headNum(),
                       .isGrandStaff = choice.isGrandStaff,
                       .rows = choice.rows};
    const NoteSizes sizes = !layout.wraps() ? horizontalSizes : request.courseMode ? courseSizes : wrappedSizes;
    layout.spaceHeight = sizes.spaceHeight;
    layout.baseNoteWidth = sizes.baseNoteWidth;
    // In an endless line the cursor stands at a third of the longer side, so it keeps its place
    // when the view is turned: 1200 by 800 gives 400 either way.
    layout.cursorOffset =
        layout.wraps() ? lineHeadWidth(source, layout) : std::max(layout.viewSize.x, layout.viewSize.y) / 3;
    if (layout.scoreType == ScoreType::AITrainer)
        layout.topMargin = trainerTopMargin;

    // A chord sheet reads no positions, so any render of its tracks serves.
    const List<int> tracks = choice.tracks();
    // The namespace is spelled out because the member `render` would otherwise hide the function.
    if (layout.scoreType != ScoreType::ChordTabs || !source.hasRendered(tracks))
        MultiScore::render(source, layout, tracks);
    if (!source.hasRendered(tracks))
        return {};
    // From here on `trackOf` has tracks to return, which the heights and headings below rely on.
    layout.render = source.render();

    // All heights must be filled in before the headings are measured, because `bandTop` adds up
    // those of the rows above.
    for (TrackInfor& row : layout.rows) {
        const RowHeights heights = heightsOf(layout, row);
        row.trackContentHeight = heights.content;
        row.topContentHeight = heights.top;
        row.bottomContentHeight = heights.bottom;
    }
    // The first line makes room above itself for the headings that it draws.
    layout.headingRoom = std::max(headingsReach(layout), 0.0f);
    // Only wrapped lines raise the margin. An endless line just records the room in `headingRoom`.
    if (layout.wraps())
        layout.topMargin = std::max(layout.topMargin, layout.headingRoom);
    return layout;
}

DrawContext ScoreLayout::contextOf(const TrackInfor& row) const {
    return {.track = trackOf(row),
            .spaceHeight = spaceHeight,
            .baseNoteWidth = baseNoteWidth,
            .cursorOffsetWidth = cursorOffset,
            .headNum = headNum,
            .verticalMode = wraps()};
}

int ScoreLayout::stringCount(const TrackInfor& row) const {
    if (row.trackType == TrackType::GuitarTabs)
        return trackOf(row).stringNum;
    return row.trackType == TrackType::MusicalNotation ? staffLines : 0;
}

// Relies on `row.index` being the row's position in `rows`. With a space of 15, a first row of 15
// above, 75 content and 30 below has its band at 30 and takes 135 in all, so a second row with
// nothing above begins at 150.
float ScoreLayout::bandTop(const TrackInfor& row) const {
    float top = spaceHeight + row.topContentHeight;
    for (const TrackInfor& above : std::span(rows).first(row.index))
        top += roomOf(above, spaceHeight);
    return top;
}

// The last row is the lowest, so its band and what hangs below it end the line. There must be at
// least one row.
float ScoreLayout::lineHeight() const {
    return bandTop(rows.back()) + rows.back().trackContentHeight + rows.back().bottomContentHeight;
}

} // namespace app::MultiScore
