// The pointer's position, touches included, whether it lies over UI elements, and fitting best-fit texts to their
// rectangles.
#pragma once

#include "base/Math.h"

#include <functional>
#include <span>

namespace engine {
class Node;
}

namespace app::ToolkitUtils {

struct CUITools {
    static bool IsEditor() { return false; }
    /// The first touch while one lasts, else the mouse; z is 0.
    static base::Vec3 mousePosition();
    /// Whether a UI element under the mouse lies on one of the layers; none given means the UI layer, 5. At most
    /// 255 layers are looked at.
    static bool IsClickUI(std::span<const uint8_t> maskArr = {});
    /// Whether `callback` holds for a node under the mouse, front-most first; false without a callback.
    static bool IsClickUIObj(const std::function<bool(engine::Node&)>& callback);
};

struct CUITextTools {
    /// Every shown best-fit text whose overflow is free both ways gets the largest font size, up to its best-fit
    /// maximum and down to 1, at which it still fits its width.
    static void BatchRefreshTextSize();
};

} // namespace app::ToolkitUtils
