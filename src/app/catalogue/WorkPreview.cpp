#include "app/catalogue/WorkPreview.h"

#include "app/core/pages/PanelManager.h"

using namespace engine;

namespace app {

// Under a tab's node, the tab bar would lie over it.
void WorkPreview::open(Node& opener, const PreviewedWork& work) {
    const Ref<Node> page = PanelManager::Instance().ShowPanle(UIName::MediaPreviewPanel);
    if (WorkPreview* preview = page ? page->findComponent<WorkPreview>() : nullptr)
        preview->openOver(opener, work);
}

} // namespace app
