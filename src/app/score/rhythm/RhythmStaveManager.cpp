/*
 * Rebuilds a node's "contentObj" child as tablature for one track: the strings first, then the
 * beats, the measures and, unless hidden, the chords. The string spacing is worked out from the
 * node's height and written into the render settings, and the same spacing goes into the drawing
 * context of the notes, so that strings and notes line up. Each call throws away what the last one
 * drew.
 */
#include "app/score/rhythm/RhythmStaveManager.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/score/layout/drawing/tab/CCBeatNode.h"
#include "app/score/layout/drawing/tab/CCChordNode.h"
#include "app/score/layout/drawing/tab/CCMeasureNode.h"
#include "app/score/services/RhythmUtil.h"
#include "base/Log.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(RhythmStaveManager);

namespace {

constexpr float stringThickness = 2;

} // namespace

void RhythmStaveManager::ShowRhytmStave(Node& stave, const MusicScoreRender& msRender, int trackIndex, bool hideChord) {
    const Ref<Node> content = expectChild(stave, "contentObj");
    if (!content)
        return;
    const Vec2 size = stave.size();
    const Vec2 pivot = stave.pivot();
    // Moves the origin to the top-left corner whatever the pivot: a 200 by 130 stave with its
    // pivot in the middle gives (-100, 65).
    content->setLocalPosition({-size.x * pivot.x, size.y * (1 - pivot.y), -1});
    removeAllChildren(content);

    const TrackRender* track = msRender.trackRenderArr.find(trackIndex);
    // Fewer than two strings would make the spacing below divide by zero or less. The old drawing
    // is already gone here, so a failed call leaves the stave empty.
    if (!track || track->stringNum < 2)
        return base::logError("RhythmStaveManager: track {} has no stave to draw", trackIndex);
    stringNum = track->stringNum;
    renderInfor = RhythmUtil::Instance().SliceRenderInfor();
    renderInfor.spaceHeight = size.y / (stringNum - 1);
    drawStrings(*content, size.x);

    const DrawContext context{*track, renderInfor.spaceHeight, renderInfor.baseNoteWidth};
    for (const BeatRender& beat : track->beatRenderArr)
        addChild(content, CCBeatNode(context, beat).drawBeatNode());
    for (const MeasureRender& measure : track->measureRenderArr)
        addChild(content, CCMeasureNode(context, measure).drawMeasureNode(true, true));
    if (hideChord)
        return;
    for (const ChordRender& chord : track->chordRenderArr)
        addChild(content, CCChordNode(context, chord).drawChordNode());
}

void RhythmStaveManager::drawStrings(Node& content, float width) {
    stringYArr.clear();
    for (int string = 0; string < stringNum; ++string) {
        // With six strings on a height of 130 the spacing is 26, which gives 0, 26, 52 and so on
        // to 130. The array counts downwards, hence the minus sign when the bar is placed.
        const float y = stringYArr.emplace_back(renderInfor.spaceHeight * string);
        Glyph::bar(content).size(width, stringThickness).color(Glyph::grey).at(width / 2, -y);
    }
}

} // namespace app
