/*
 * Builds the nodes of score rows: bar lines, beats, chords, effects, lyrics, string lines and the
 * brace. strandsOf describes a row as strands, each with a content name, the offsets of its
 * records, the beat that a record belongs to and a function that draws one. createLineNode makes
 * the node tree of a wrapped line and draws into it the records whose beats fall on that line. The
 * draw functions choose a drawer by the row's track type, and sharedSplitX gives all rows one x
 * for a bar line.
 */
#include "app/score/layout/views/Rows.h"

#include "app/score/layout/drawing/numbered/NSBeatNode.h"
#include "app/score/layout/drawing/numbered/NSChordNode.h"
#include "app/score/layout/drawing/numbered/NSMeasureNode.h"
#include "app/score/layout/drawing/staff/MNBeatNode.h"
#include "app/score/layout/drawing/staff/MNChordNode.h"
#include "app/score/layout/drawing/staff/MNEffectNode.h"
#include "app/score/layout/drawing/staff/MNLyricsNode.h"
#include "app/score/layout/drawing/staff/MNMeasureNode.h"
#include "app/score/layout/drawing/staff/MeasureHead.h"
#include "app/score/layout/drawing/tab/CCBeatNode.h"
#include "app/score/layout/drawing/tab/CCChordNode.h"
#include "app/score/layout/drawing/tab/CCMeasureNode.h"
#include "app/score/layout/model/StaffGeometry.h"
#include "engine/graphics/Graphic.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace app::MultiScore {

using namespace com::brisolt::MusicalNotation;

namespace {

// Strands carry these names to find their content node, so createRowNode must create one under
// every name that strandsOf uses.
constexpr std::string_view measureContentName = "measureContentNode", chordContentName = "chordContentNode";
constexpr std::string_view effectContentName = "effectContentNode", lyricsContentName = "lyricsContentNode";
constexpr float colorFadeSeconds = 0.3f;

Node& createPoint(std::string_view name, const Ref<Node>& parent, Vec2 position = Vec2(0)) {
    Node& node = Node::create(std::string(name), parent, NodeKind::Plain);
    node.setAnchoredPosition(position);
    return node;
}

/// Clear of the last note and the new signs of every row, so that the bar lines of all rows meet.
float sharedSplitX(const ScoreLayout& layout, int measure) {
    // The first pass finds the rightmost split among the rows. The second hands the result from
    // staff to staff, so a staff starts from the x that came out of the ones before it.
    float x = -layout.baseNoteWidth;
    for (const TrackInfor& row : layout.rows)
        x = std::max(x, calSplitX(layout.contextOf(row), measure));
    for (const TrackInfor& row : layout.rows) {
        const MeasureRender* record = layout.trackOf(row).measureRenderArr.find(measure);
        if (record && row.trackType == TrackType::MusicalNotation)
            x = MeasureHead(layout.contextOf(row), *record).barLineX(x);
    }
    return x;
}

/// Numbered notation under a staff draws its bar lines beneath the staff's, and its dashes before them.
bool showsStaff(const ScoreLayout& layout) {
    return std::ranges::any_of(layout.rows,
                               [](const TrackInfor& row) { return row.trackType == TrackType::MusicalNotation; });
}

/// From the start of a measure's last beat to the bar line that a staff draws after it, within the line.
std::optional<float> staffBarLineAfter(const ScoreLayout& layout, const TrackInfor& row, const BeatRender& beat) {
    const TrackRender& track = layout.trackOf(row);
    const BeatRender* next = track.beatRenderArr.find(beat.beatRenderIndex + 1);
    const MeasureRender* measure = track.measureRenderArr.find(beat.measureRenderIndex);
    const MeasureRender* following = track.measureRenderArr.find(beat.measureRenderIndex + 1);
    // There is no value without a staff, for a beat that is not its measure's last, or at the end
    // of a line, where the next measure is missing or its offset starts again at 0.
    if (!showsStaff(layout) || (next && next->measureRenderIndex == beat.measureRenderIndex) || !measure ||
        !following || following->measureOffsetWidth <= 0)
        return std::nullopt;
    // sharedSplitX counts from the start of the following measure. A measure 200 wide with its
    // last beat at 150 and a split at -10 gives 50 - 10, so 40.
    return measure->measureWidth - beat.beatOffsetMeasureWidth + sharedSplitX(layout, following->measureRenderIndex);
}

Node& drawMeasure(const ScoreLayout& layout, const TrackInfor& row, const MeasureRender& measure) {
    const DrawContext context = layout.contextOf(row);
    if (row.trackType == TrackType::MusicalNotation)
        return MNMeasureNode(context, measure).drawMeasureNode(sharedSplitX(layout, measure.measureRenderIndex));
    if (row.trackType == TrackType::GuitarTabs)
        return CCMeasureNode(context, measure).drawMeasureNode();
    // strandsOf makes no measures for rows of chord names or lyrics, so what is left here is
    // numbered notation.
    NSMeasureNode drawer(context, measure);
    // Numbered notation on its own names the key and the tempo, over its row and the cursor.
    if (row.index == layout.rows.front().index && measure.measureRenderIndex == 0)
        drawer.drawHeadings(row.trackContentHeight + row.topContentHeight);
    return drawer.drawMeasureNode(showsStaff(layout) ? sharedSplitX(layout, measure.measureRenderIndex) : 0);
}

Node& drawBeat(const ScoreLayout& layout, const TrackInfor& row, const BeatRender& beat) {
    const DrawContext context = layout.contextOf(row);
    if (row.trackType == TrackType::MusicalNotation)
        return MNBeatNode(context, beat).drawBeatNode();
    if (row.trackType == TrackType::GuitarTabs)
        return CCBeatNode(context, beat).drawBeatNode();
    return NSBeatNode(context, beat).drawBeatNode(staffBarLineAfter(layout, row, beat));
}

Node& drawChord(const ScoreLayout& layout, const TrackInfor& row, const ChordRender& chord) {
    const DrawContext context = layout.contextOf(row);
    if (row.trackType == TrackType::MusicalNotation)
        return MNChordNode(context, chord).drawChordNode();
    if (row.trackType == TrackType::GuitarTabs)
        return CCChordNode(context, chord).drawChordNode();
    // Serves rows of chord names as well as numbered ones.
    return NSChordNode(context, chord, row.trackContentHeight).drawChordNode();
}

Node& drawLyrics(const ScoreLayout& layout, const TrackInfor& row, const LyricsRender& lyrics) {
    return MNLyricsNode(layout.contextOf(row), lyrics).drawLyricsNode();
}

/// Staves and digits are drawn from the foot of their band, strings and lyrics from its top.
float originY(const TrackInfor& row) {
    const bool hangs = row.trackType == TrackType::GuitarTabs || row.trackType == TrackType::Lyrics;
    // y grows upwards and the row's node stands at the top of its band, so minus the height is the
    // foot: a band 60 high gives -60.
    return hangs ? 0 : -row.trackContentHeight;
}

void drawBrace(const ScoreLayout& layout, Node& parent) {
    // Needs two rows, so it is called only for a grand staff. Band tops at 20 and 100 with a
    // second band 40 high give a brace from 20 to 140.
    const float top = layout.bandTop(layout.rows[0]);
    const float bottom = layout.bandTop(layout.rows[1]) + layout.rows[1].trackContentHeight;
    constexpr float width = 14, gap = 2;
    Glyph::of(parent, MNSpriteSet::Instance().staveLeft).size(width, bottom - top).pivot({1, 1}).at(-gap, -top);
    Glyph::bar(parent).size(1, bottom - top).pivot(pivots::top).at(0, -top);
}

} // namespace

// The strands keep references to the layout, the row and the track's arrays, so they must not
// outlive them.
std::vector<Strand> strandsOf(const ScoreLayout& layout, const TrackInfor& row) {
    const TrackRender& track = layout.trackOf(row);
    std::vector<Strand> strands;
    // beat is a pointer to the member that holds a record's beat index. It gives records of
    // different kinds a common key, by which a line can pick its own.
    const auto add = [&](std::string_view name, const auto& records, const List<float>& offsets, auto beat, auto draw) {
        strands.push_back(
            {name, offsets, [&records, beat](int index) { return records[index].*beat; },
             [&layout, &row, &records, draw](int index) -> Node& { return draw(layout, row, records[index]); }});
    };

    if (row.trackType == TrackType::Lyrics) {
        add(lyricsContentName, track.lyricsRenderArr, track.lyricsWidthOffsetArr, &LyricsRender::beatRenderIndex,
            drawLyrics);
        return strands;
    }
    // A row of chord names has no bar lines or beats of its own and goes straight to the chords.
    if (row.trackType != TrackType::ChordName) {
        add(measureContentName, track.measureRenderArr, track.measureWidthOffsetArr, &MeasureRender::beatOffsetLength,
            drawMeasure);
        add(beatContentName, track.beatRenderArr, track.beatWidthOffsetArr, &BeatRender::beatRenderIndex, drawBeat);
    }
    if (track.hasChord && !(row.trackType == TrackType::NumberedNotation && layout.wraps()))
        add(chordContentName, track.chordRenderArr, track.chordWidthOffsetArr, &ChordRender::beatRenderIndex,
            drawChord);

    for (const SpanKindInfo& info : spanKinds) {
        if (row.trackType != TrackType::MusicalNotation || !(track.*info.present))
            continue;
        const auto drawSpan = [kind = info.kind](const ScoreLayout& layout, const TrackInfor& row,
                                                 const SpanRender& span) -> Node& {
            return MNEffectNode(layout.contextOf(row), kind, span, span.index).drawEffectNode();
        };
        // A span is keyed by its start beat, so on wrapped lines it is drawn once, on the line
        // where it begins.
        add(effectContentName, track.*info.spans, track.*info.offsets, &SpanRender::beatRenderStartIndex, drawSpan);
    }
    return strands;
}

Node& createRowNode(const ScoreLayout& layout, const TrackInfor& row, Node& parent) {
    // LinesView looks up trackContentNode-0 by name to colour beats, so a change of this format
    // must be made there too.
    Node& node = createPoint(fmt::format("trackContentNode-{}", row.index), parent, {0, -layout.bandTop(row)});
    // All five content nodes are made even if the row leaves some empty, so a lookup by strand
    // name succeeds.
    for (const std::string_view name :
         {measureContentName, beatContentName, chordContentName, effectContentName, lyricsContentName})
        createPoint(name, node, {0, originY(row)});
    return node;
}

void drawStringLines(const ScoreLayout& layout, float width, Node& parent) {
    for (const TrackInfor& row : layout.rows) {
        const float top = -layout.bandTop(row);
        for (int string = 0; string < layout.stringCount(row); ++string)
            Glyph::bar(parent).size(width, 1).pivot(pivots::left).at(0, top - string * layout.spaceHeight);
    }
}

Node& createLineNode(const ScoreLayout& layout, const LineInfor& line) {
    // Page 2 in a view 800 wide starts at x 1600, while lines that are not split into pages keep
    // page 0 and so just the margin.
    const Vec2 position{line.page * layout.viewSize.x + ScoreLayout::leftMargin, -line.linePositionY};
    Node& node = createPoint(fmt::format("lineNode-{}", line.index), {}, position);
    Node& strings = createPoint("stringNode", node);
    drawStringLines(layout, layout.lineWidth(), strings);
    if (layout.isGrandStaff)
        drawBrace(layout, strings);

    for (const TrackInfor& row : layout.rows) {
        Node& rowNode = createRowNode(layout, row, node);
        // Rows share the line's measures but may have different numbers of beats in them, so each
        // row works out its own range.
        const IndexRange beats = line.beatsOf(layout.trackOf(row));
        for (const Strand& strand : strandsOf(layout, row)) {
            Node& content = rowNode.at(strand.contentName);
            // Drawing in index order matters for the beats, since colorBeat finds a beat by its
            // position among the children.
            for (const int index : IndexRange::withKeysIn(beats, strand.offsets.size(), strand.beatOf).indexes())
                strand.draw(index).setParent(content);
        }
    }
    return node;
}

void colorGlyphs(Node& beat, Color color, bool animate) {
    for (Node* glyph : beat.children()) {
        // Glyphs without the suffix keep their colour, and one that has it must carry a Graphic.
        if (!glyph->name().ends_with(pools::colorableSuffix))
            continue;
        Graphic& graphic = glyph->require<Graphic>();
        // A fade still running would overwrite the new colour, so it ends first.
        killTweens(graphic);
        if (animate && graphic.color() != color)
            tween(graphic).color(color, colorFadeSeconds);
        else
            graphic.setColor(color);
    }
}

} // namespace app::MultiScore
