// The tagged value that field access and the typed readers and writers hand around.
#pragma once

#include "base/Math.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace app::CoreUtils {
class CInt4;
namespace WeDataCore {
class WeData;
}

struct Value;
/// An array, or an array of arrays when its elements are arrays.
using ValueList = std::vector<Value>;

using ValueBase =
    std::variant<std::monostate, bool, uint8_t, int16_t, uint16_t, int32_t, uint32_t, float, double, int64_t, uint64_t,
                 std::string, const CInt4*, WeDataCore::WeData*, base::Vec2, base::Vec3, ValueList>;

/// The empty state is "none": a missing text or array stays apart from an empty one. Enumeration values are carried
/// as `int32_t`, and custom values as the vectors that the custom types of the system hold.
struct Value : ValueBase {
    using ValueBase::ValueBase;
    Value() = default;

    bool isNone() const { return index() == 0; }
    template <class T>
    const T* as() const {
        return std::get_if<T>(this);
    }
    template <class T>
    T* as() {
        return std::get_if<T>(this);
    }
};

} // namespace app::CoreUtils
