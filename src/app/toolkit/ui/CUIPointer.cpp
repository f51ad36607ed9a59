#include "app/toolkit/ui/CUIPointer.h"

namespace app::ToolkitUtils {

CUIPointer& CUIPointer::Get(Node& node, int index) {
    CUIPointer& pointer = node.ensureComponent<CUIPointer>();
    pointer.index = index;
    return pointer;
}

} // namespace app::ToolkitUtils
