// An axis-aligned box in space, by its centre and its size.
#pragma once

#include "base/Math.h"

namespace app::ToolkitUtils {

struct Bounds {
    base::Vec3 center{0};
    base::Vec3 size{0};

    base::Vec3 extents() const { return size / 2.0f; }
    base::Vec3 min() const { return center - extents(); }
    base::Vec3 max() const { return center + extents(); }
    bool operator==(const Bounds&) const = default;
};

} // namespace app::ToolkitUtils
