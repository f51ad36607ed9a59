/*
 * Lays out scores for the drawing tests, either as a bare track from a line of bars or as a
 * finished picture of a sample. For a picture, the track is rendered with line breaks, Lines
 * creates a node for each line of the sheet, and the function for the notation hangs measures,
 * beats, chords and other parts on the line that they belong to. Parsing comes before rendering,
 * because BGTParse keeps the parsed score between the two calls; the fixture frees it at the end.
 */
#include "tests/app/score/layout/drawing/SheetTest.h"

#include "app/score/layout/drawing/numbered/NSBeatNode.h"
#include "app/score/layout/drawing/numbered/NSMeasureNode.h"
#include "app/score/layout/drawing/staff/MNBeatNode.h"
#include "app/score/layout/drawing/staff/MNChordNode.h"
#include "app/score/layout/drawing/staff/MNEffectNode.h"
#include "app/score/layout/drawing/staff/MNLyricsNode.h"
#include "app/score/layout/drawing/staff/MNMeasureNode.h"
#include "app/score/layout/drawing/tab/CCBeatNode.h"
#include "app/score/layout/drawing/tab/CCChordNode.h"
#include "app/score/layout/drawing/tab/CCMeasureNode.h"
#include "base/Paths.h"
#include "engine/graphics/Renderer.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace app {

using com::brisolt::BGT::BGTParse;
using namespace com::brisolt::MusicalNotation;

namespace {

constexpr float margin = 20, firstLineTop = 110;

/// The lines of a sheet, each a node at the origin that its notation draws from.
class Lines {
public:
    // Goes down the page once and leaves the full height of the sheet behind. With 55 above and
    // below, as in numbered notation, the first origin lies at -165 and the next at -275, and each
    // line adds 110 to the height.
    Lines(Node& page, const DrawContext& context, Notation notation, float width) : _context(context) {
        const float space = context.spaceHeight;
        const int strings = notation == Notation::Tab ? context.track.stringNum : notation == Notation::Staff ? 5 : 0;
        const auto [above, below] = roomAround(notation);
        height = firstLineTop;
        for (const MeasureRender& measure : context.track.measureRenderArr) {
            // An offset above 0 means that the measure continues the current line, so the same
            // node is entered again and the list keeps one entry per measure. Offsets 0, 300, 0
            // give lines A, A, B. The first measure has to start at 0, as there is no earlier line
            // to repeat.
            if (measure.measureOffsetWidth > 0) {
                _ofMeasure.push_back(_ofMeasure.back());
                continue;
            }
            Node& line = *_ofMeasure.emplace_back(&Node::create("line", page, NodeKind::Plain));
            line.setAnchoredPosition({margin, -height - above});
            line.setZ(-1);
            height += above + below;
            Node& rules = Node::create("strings", line, NodeKind::Plain);
            for (int string = 0; string < strings; ++string) {
                // Tablature runs down from the origin and a staff runs up: at a space of 30, the
                // sixth string is at -150 and the fifth staff line at 120. Numbered notation has
                // no lines at all.
                const float y = string * (notation == Notation::Tab ? -space : space);
                Glyph::bar(rules).size(width, 1).pivot(pivots::left).at(0, y);
            }
        }
    }

    void addToMeasure(int measure, Node& element) { element.setParent(_ofMeasure.at(measure)); }
    void add(int beat, Node& element) { addToMeasure(_context.track.beatRenderArr[beat].measureRenderIndex, element); }

    float height;

private:
    /// Above and below a line's origin.
    std::pair<float, float> roomAround(Notation notation) const {
        const float space = _context.spaceHeight;
        if (notation == Notation::Tab)
            return {CCChordNode::getHeight(space) * CCChordNode::scaleIn(_context),
                    (_context.track.stringNum + 2) * space};
        if (notation == Notation::Numbered)
            return {55, 55};
        // The bottom is a height relative to the origin, so subtracting it turns it into a
        // distance: a bottom of -40 at a space of 30 gives 70.
        const StaffRoom room = StaffRoom::ofTrack(_context.track, space);
        return {room.top, space - room.bottom};
    }

    // Kept by reference, so the context must outlive the lines.
    const DrawContext& _context;
    std::vector<Node*> _ofMeasure;
};

void drawTab(const DrawContext& context, Lines& lines) {
    for (const MeasureRender& measure : context.track.measureRenderArr)
        lines.addToMeasure(measure.measureRenderIndex, CCMeasureNode(context, measure).drawMeasureNode());
    for (const BeatRender& beat : context.track.beatRenderArr)
        lines.add(beat.beatRenderIndex, CCBeatNode(context, beat).drawBeatNode());
    for (const ChordRender& chord : context.track.chordRenderArr)
        lines.add(chord.beatRenderIndex, CCChordNode(context, chord).drawChordNode());
}

void drawNumbered(const DrawContext& context, Lines& lines) {
    for (const MeasureRender& measure : context.track.measureRenderArr)
        lines.addToMeasure(measure.measureRenderIndex, NSMeasureNode(context, measure).drawMeasureNode());
    for (const BeatRender& beat : context.track.beatRenderArr)
        lines.add(beat.beatRenderIndex, NSBeatNode(context, beat).drawBeatNode());
    for (const LyricsRender& lyrics : context.track.lyricsRenderArr)
        lines.add(lyrics.beatRenderIndex, MNLyricsNode(context, lyrics).drawLyricsNode({0, -15}));
}

void drawStaff(const DrawContext& context, Lines& lines) {
    for (const MeasureRender& measure : context.track.measureRenderArr) {
        // The last beat of the measure before. The first measure asks for index -1, finds no beat
        // and counts no free room.
        const BeatRender* before = context.track.beatRenderArr.find(measure.beatOffsetLength - 1);
        // What the beat leaves free beside a whole note's head: a beat 60 wide with a head of 20
        // leaves 40. The bar line is then placed by that room.
        const float free =
            before ? before->beatWidth - MNSpriteSet::Instance().noteHeadWhole.width() * context.globalScale() : 0;
        Node& node = MNMeasureNode(context, measure).drawMeasureNode(barLineX(free, context.baseNoteWidth));
        lines.addToMeasure(measure.measureRenderIndex, node);
    }
    for (const BeatRender& beat : context.track.beatRenderArr)
        lines.add(beat.beatRenderIndex, MNBeatNode(context, beat).drawBeatNode());
    for (const ChordRender& chord : context.track.chordRenderArr)
        lines.add(chord.beatRenderIndex, MNChordNode(context, chord).drawChordNode());
    // Each kind names the member of the track that holds its spans, so a kind added to the table
    // is drawn without a change here. A span belongs to the line of its first beat.
    for (const SpanKindInfo& kind : spanKinds) {
        for (const SpanRender& span : context.track.*kind.spans)
            lines.add(span.beatRenderStartIndex, MNEffectNode(context, kind.kind, span, span.index).drawEffectNode());
    }
}

} // namespace

SheetTest::~SheetTest() {
    BGTParse::bgt_free();
}

TrackRender SheetTest::layOut(const std::string& bars) {
    BGTParse::parseStr("@Tab @M " + bars);
    return BGTParse::render({.spaceHeight = 30, .baseNoteWidth = 44, .type = 1}).trackRenderArr[0];
}

Picture SheetTest::pictureOf(const Sheet& sheet) {
    BGTParse::parse(contentFolder() / "scores/samples" / (sheet.sample + ".bgt"));
    const RenderInfor request{.spaceHeight = sheet.spaceHeight, .baseNoteWidth = sheet.spaceHeight * 5 / 3, .type = 1};
    const float width = sheet.width - 2 * margin;
    // This first pass has no line width. It supplies the track that the context needs for
    // measuring the head of a staff line.
    TrackRender track = BGTParse::render(request, {sheet.track}).trackRenderArr[sheet.track];
    DrawContext context{.track = track,
                        .spaceHeight = request.spaceHeight,
                        .baseNoteWidth = request.baseNoteWidth,
                        .headNum = 0,
                        .verticalMode = true,
                        .voiceShowArr = {0, 0, 0},
                        .isNolinear = sheet.isNolinear};
    context.cursorOffsetWidth = sheet.notation == Notation::Staff ? MNMeasureNode::lineHeadWidth(context) : 0;
    // The second pass breaks the lines, in the width that the head leaves over: a sheet 1000 wide
    // has 960 between its margins, and a head of 100 would leave 860. It must come before Lines,
    // which reads the breaks from the measures.
    track =
        BGTParse::render(request, {sheet.track}, {}, width - context.cursorOffsetWidth, 0).trackRenderArr[sheet.track];

    Node& page = Node::create("page", {}, NodeKind::Plain);
    Lines lines(page, context, sheet.notation, width);
    // Indexed by the value of the notation, so the order has to match that of the enumerators.
    constexpr std::array drawers{drawTab, drawStaff, drawNumbered};
    drawers[static_cast<size_t>(sheet.notation)](context, lines);

    // The height is known only once the lines are laid out.
    Screen::setResolution(sheet.width, lines.height);
    // Lines lie at negative heights, so the page moves up by its whole height to bring them on
    // screen: with a height of 500, a line at -165 appears at 335.
    page.setAnchoredY(lines.height);
    Glyph::bar(page, {{0, -lines.height}, {sheet.width, 0}}).color(Color::white());
    const Picture picture = captureScreen();
    // Destroyed only after the capture, so that the next picture starts without it.
    page.destroy();
    return picture;
}

} // namespace app
