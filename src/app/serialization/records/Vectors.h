// The custom value types of the toolkit library: two- and three-component float vectors.
#pragma once

#include "app/serialization/core/BaseType.h"

namespace app::CC_M3 {

/// A vector written as its components, each through the float operations, and as text joined by "_".
template <int N>
class We_Vector : public CoreUtils::WeCustomType {
public:
    We_Vector();
    const std::string& o_defNull() const override { return _defNull; }
    const std::string& o_typeName() const override { return _typeName; }
    CoreUtils::Value S_ReadByteObj(CoreUtils::coo_util::BinaryReader& reader) const override;
    void S_WriteByteObj(CoreUtils::coo_util::BinaryWriter& writer, const CoreUtils::Value& value) const override;
    void S_WriteStringObj(std::string& ssb, const CoreUtils::Value& value) const override;
    CoreUtils::Value S_ReadStringObj(std::string_view text) const override;

private:
    std::string _typeName;
    std::string _defNull;
};

using We_Vector2 = We_Vector<2>;
using We_Vector3 = We_Vector<3>;

struct WeCustomType {
    /// Registers the two vector types.
    static void S_Register();
};

} // namespace app::CC_M3
