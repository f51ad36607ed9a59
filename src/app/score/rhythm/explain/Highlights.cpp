/*
 * Turns a range of beats into red boxes and small tags on one layer over a stave. StaveGeometry
 * derives spacing and margins from the string count, and boxBars and tagPosition both build on it,
 * so boxes and tags share one coordinate system. Highlights then places nodes at the results,
 * under a layer it makes on first use and keeps between calls. Showing adds to what is already
 * there, so a caller that wants a fresh picture clears first. Tags are told from boxes by node
 * name alone.
 */
#include "app/score/rhythm/explain/Highlights.h"

#include "app/score/layout/drawing/ScorePools.h"
#include "base/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"

#include <fmt/format.h>

using namespace engine;

namespace app::explain {

namespace {

constexpr float barThickness = 3, tagHeight = 60, staveHeight = 130;
// Indexed by TagKind, so the order must match that enum; clearTag finds the tags again by these
// names.
constexpr const char* tagNames[] = {"staveUparrow", "staveUpDown", "staveStrings"};
const Color boxColor = Color::rgb(0xFF0000);

} // namespace

// The count is raised to at least 2 so that n - 1 can divide. Six strings give s = 130 / 5 = 26, g
// = 30 and h = 0; four give s = 43.3, g = 50 and h = 10, and that shift keeps the wider box
// centred on the same point.
StaveGeometry StaveGeometry::of(int stringNum) {
    StaveGeometry geometry;
    geometry.n = std::max(stringNum, 2);
    geometry.s = staveHeight / static_cast<float>(geometry.n - 1);
    geometry.g = geometry.n == 4 ? 50 : 30;
    geometry.h = (geometry.g - 30) / 2;
    return geometry;
}

float StaveGeometry::rhythmRowFactor(bool tuplet) const {
    if (n == 4)
        return tuplet ? 2.3f : 1.8f;
    return tuplet ? 2.5f : 2.0f;
}

// Indexes without a beat are skipped, so the range may run past the end of the list.
bool hasTuplet(const List<BeatRender>& beats, int beatIndex, int length) {
    for (int i = beatIndex; i < beatIndex + length; ++i)
        if (const BeatRender* beat = beats.find(i); beat && beat->nTuplet != 0)
            return true;
    return false;
}

// The beat at beatIndex must exist; showBeatHighlight checks this before it calls.
std::array<BoxBar, 4> boxBars(const List<BeatRender>& beats, int beatIndex, int length, int type, int stringNum) {
    const StaveGeometry geo = StaveGeometry::of(stringNum);
    const BeatRender& first = beats[beatIndex];
    // A length below 1 counts as 1 and the end is held inside the list: with 8 beats, index 6 and
    // length 4 give min(10, 8) - 1 = 7.
    const BeatRender& last = beats[std::min(beatIndex + std::max(length, 1), beats.size()) - 1];
    const float xL = first.beatOffsetWidth - geo.h, xR = last.beatOffsetWidth + geo.g - geo.h;
    float yB = 0, yT = 0;
    if (type == RhythmRow) {
        // For six strings without a tuplet yT is 5 - 13 = -8 and yB is -8 - 52 = -60, so the box
        // lies wholly under the last string.
        yT = 5 - geo.s / 2;
        yB = yT - geo.s * geo.rhythmRowFactor(hasTuplet(beats, beatIndex, length));
    } else {
        // These defaults span the whole stave; they also serve a NoteSpan whose first beat is a
        // rest or has no notes.
        float d = static_cast<float>(geo.n), e = 0;
        if (type == NoteSpan && first.isEmpty != 1 && !first.noteRenderArr.empty()) {
            // String index 0 lies highest, so the index is turned round. The first beat alone sets
            // the height, and its notes must run from the lowest index to the highest: indexes 1
            // to 3 of six strings give d = 4 and e = 2, a box from y 37 to 119.
            d = static_cast<float>(geo.n - 1 - first.noteRenderArr[0].index);
            e = static_cast<float>(geo.n - 1 - first.noteRenderArr[first.noteRenderArr.size() - 1].index);
        }
        const bool narrow = type == StrumColumn && geo.n == 4;
        yB = geo.s * e - (narrow ? geo.g / 4 : geo.g / 2);
        yT = geo.s * d + (narrow ? geo.g / 10 : geo.g / 2);
    }
    const float midY = (yB + yT) / 2, midX = (xL + xR) / 2;
    return {{{{xL + barThickness / 2, midY}, {barThickness, yT - yB}},
             {{xR - barThickness / 2, midY}, {barThickness, yT - yB}},
             {{midX, yB - barThickness / 2}, {xR - xL, barThickness}},
             {{midX, yT - barThickness / 2}, {xR - xL, barThickness}}}};
}

std::string tagLabel(const BeatRender& beat) {
    bool tied = false;
    for (const NoteRender& note : beat.noteRenderArr)
        tied |= note.isTied == 1;
    // Strokes are tested before the rest, and a tie replaces the direction sign.
    if (beat.upStroke != 0)
        return tied ? "延" : "下";
    if (beat.downStroke != 0)
        return tied ? "延" : "上";
    if (beat.isEmpty == 1)
        return "";
    if (tied)
        return "延";
    std::string label;
    for (const NoteRender& note : beat.noteRenderArr)
        label += fmt::format("{}", note.index + 1);
    return label;
}

Vec2 tagPosition(const BeatRender& beat, int rhyType, int tabType, int stringNum, bool tuplet) {
    const StaveGeometry geo = StaveGeometry::of(stringNum);
    const bool four = geo.n == 4;
    // The corner lies one tag height under the rhythm box, at -60 - 60 = -120 for six strings
    // without a tuplet.
    const float belowRow = (5 - geo.s / 2) - geo.s * geo.rhythmRowFactor(tuplet) - tagHeight;
    const float aboveStrings = geo.s * static_cast<float>(geo.n) + (four ? geo.g / 10 : geo.g / 2);
    float y = belowRow;
    if (tabType == Arrow) {
        if (rhyType == StrumColumn)
            y = (four ? -geo.g / 4 : -geo.g / 2) - tagHeight;
        else if (rhyType == NoteSpan)
            y = aboveStrings;
    } else if (rhyType != RhythmRow) {
        y = aboveStrings;
    }
    return {beat.beatOffsetWidth - geo.h, y};
}

Node& Highlights::layerOf(Node& stave) {
    // Once the layer exists the stave argument is no longer looked at, so one Highlights object
    // serves one stave.
    if (!hLightNode) {
        hLightNode = Node::create("hLightNode", stave);
        hLightNode->setAnchors({0, 0}, {1, 1});
        hLightNode->setOffsets({0, 0}, {0, 0});
        hLightNode->setZ(-1);
    }
    return *hLightNode;
}

void Highlights::showBeatHighlight(Node& stave, const TrackRender& track, int beatIndex, int Length, int type) {
    Node& layer = layerOf(stave);
    // boxBars indexes the list with beatIndex unchecked, so a missing beat has to stop here.
    if (!track.beatRenderArr.find(beatIndex)) {
        base::logWarning("explanation: no beat {} to box", beatIndex);
        return;
    }
    for (const BoxBar& bar : boxBars(track.beatRenderArr, beatIndex, Length, type, track.stringNum)) {
        Node& node = ScorePools::take(pools::bar);
        node.setParent(layer);
        node.setAnchors({0, 0}, {0, 0});
        node.setPivot({0.5f, 0.5f});
        node.setSizeDelta(bar.size);
        node.setAnchoredPosition(bar.centre);
        if (Image* image = node.findComponent<Image>())
            image->setColor(boxColor);
        node.setActive(true);
    }
}

void Highlights::showTab(Node& stave, const TrackRender& track, const Templates& templates, int beatIndex, int Length,
                         int rhyType, int tabType) {
    Node& layer = layerOf(stave);
    if (Length < 1)
        return;
    // A kind other than the first two falls back to the strings template, and the clamp below
    // keeps the name lookup in range for it.
    const Ref<Node>& source = tabType == Arrow          ? templates.arrow
                              : tabType == DirectionTag ? templates.direction
                                                        : templates.strings;
    if (!source) {
        base::logWarning("explanation: no template for tag kind {}", tabType);
        return;
    }
    const StaveGeometry geo = StaveGeometry::of(track.stringNum);
    // Taken over the whole range, not per beat, so that the tags of one call sit at the same
    // height under the rhythm row.
    const bool tuplet = hasTuplet(track.beatRenderArr, beatIndex, Length);
    for (int i = beatIndex; i < beatIndex + Length; ++i) {
        const BeatRender* beat = track.beatRenderArr.find(i);
        if (!beat)
            break;
        Node& tag = source->clone(layer);
        tag.setName(tagNames[std::clamp(tabType, 0, 2)]);
        tag.setAnchors({0, 0}, {0, 0});
        tag.setPivot({0, 0});
        tag.setLocalScale({1, 1, 1});
        // A direction tag keeps the height of its template, which must be read before setSizeDelta
        // overwrites it.
        const float height = tabType == DirectionTag ? tag.size().y : tagHeight;
        tag.setSizeDelta({geo.g, height});
        if (tabType == Arrow) {
            if (const Ref<Node> image = tag.find("Image"); image && image->findComponent<Image>())
                image->require<Image>().setNativeSize();
        } else if (const Ref<Node> text = tag.find("Text"); text && text->findComponent<Text>()) {
            text->require<Text>().setText(tagLabel(*beat));
        }
        tag.setAnchoredPosition(tagPosition(*beat, rhyType, tabType, track.stringNum, tuplet));
        tag.setActive(true);
    }
}

void Highlights::clearTag(bool onlyArrow) {
    if (!hLightNode)
        return;
    // Gathered first: removing a child changes the list.
    std::vector<Ref<Node>> tags;
    for (Node* child : hLightNode->children()) {
        const std::string& name = child->name();
        if (name == tagNames[Arrow] || (!onlyArrow && (name == tagNames[DirectionTag] || name == tagNames[StringTag])))
            tags.emplace_back(*child);
    }
    for (auto tag = tags.rbegin(); tag != tags.rend(); ++tag)
        if (*tag)
            (*tag)->destroy();
}

void Highlights::clearAllBeatHighlight() {
    // The layer node itself stays, ready for the next box or tag.
    if (hLightNode)
        hLightNode->destroyChildren();
}

} // namespace app::explain
