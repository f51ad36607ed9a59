#include "app/home/library/ListHeader.h"

#include "engine/ui/Layout.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(ListHeader);

void ListHeader::rebuild(const std::function<void(Node& column)>& fill) {
    UIWarpContent& list = *node().componentInParents<UIWarpContent>();
    list.unDestroyItemArr = {node().name()};
    node().setParent(list.content);

    Node& column = node().at("Blocks");
    column.destroyChildren();
    column.setActive(true);
    fill(column);
    forceRebuildLayout(column);
    list.paddingTop = column.size().y;
}

// Out of sight the blocks cost nothing, and a banner among them rests.
void ListHeader::lateUpdate() {
    Node& column = node().at("Blocks");
    column.setActive(node().parent()->anchoredPosition().y <= column.size().y);
}

} // namespace app
