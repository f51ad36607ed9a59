// The commands that look into the older staff view of its developer scene.
#include "app/score/notation/MusicalNotationLayer.h"
#include "devtools/drive/Driver.h"
#include "engine/scene/Scenes.h"

namespace drive {
namespace {

using app::com::brisolt::MusicalNotation::MusicalNotationLayer;

MusicalNotationLayer& layer() {
    for (Node* root : Scenes::active().roots())
        for (const Ref<MusicalNotationLayer>& found : root->componentsInChildren<MusicalNotationLayer>())
            if (found->isActiveAndEnabled())
                return *found;
    fail("no staff view is shown");
}

// staff-windows: each container of the staff view holds just the nodes of its stored windows, and each window is the
// one that the content's position gives.
void staffWindows(Driver& driver, const Step&) {
    driver.frame();
    const std::vector<std::string> faults = layer().checkWindows();
    if (!faults.empty())
        fail("{}", fmt::join(faults, "; "));
}

const Commands commands{{"staff-windows", staffWindows}};

} // namespace
} // namespace drive
