/*
 * Takes a drawer's node from the pool, names it and places it in its row.
 */
#include "app/score/layout/drawing/DrawContext.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/score/layout/drawing/ScorePools.h"

using namespace engine;

namespace app {

CCNode::CCNode(const DrawContext& context, std::string_view id, Vec2 position)
    : context(context), spaceHeight(context.spaceHeight), globalScale(context.globalScale()),
      elementNode(ScorePools::take(pools::element)) {
    elementNode.setName(fmt::format("{}-{}", pools::element, id));
    // With a cursor offset of 50, an element at x 200 stands at 250.
    setPosition(elementNode, position + Vec2(context.cursorOffsetWidth, 0));
}

} // namespace app
