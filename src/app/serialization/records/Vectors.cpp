/*
 * Converts float vectors of two or three components to and from bytes and text, one template
 * serving both sizes. Writers first take the vector out of the generic value, and readers build
 * one and hand it back as such a value. Components go in index order both ways, so each reader
 * matches its writer. The types become available once the registration at the end has run.
 */
#include "app/serialization/records/Vectors.h"

#include "app/serialization/core/BinaryIO.h"
#include "app/serialization/core/TextCut.h"
#include "app/serialization/core/WeDataTools.h"
#include "base/Numbers.h"

#include <stdexcept>

namespace app::CC_M3 {
namespace {

using namespace CoreUtils;
template <int N>
using Vector = std::conditional_t<N == 2, base::Vec2, base::Vec3>;

/// The held vector, or zero for a value of another kind.
template <int N>
Vector<N> vectorIn(const Value& value) {
    const Vector<N>* held = value.as<Vector<N>>();
    return held ? *held : Vector<N>(0);
}

} // namespace

// `_defNull` is built from `_typeName`, so the header must keep `_typeName` declared first:
// members initialise in declaration order.
template <int N>
We_Vector<N>::We_Vector()
    : _typeName(N == 2 ? Catalogue::Names::Vec2 : Catalogue::Names::Vec3), _defNull(_typeName + ".zero") {}

template <int N>
Value We_Vector<N>::S_ReadByteObj(coo_util::BinaryReader& reader) const {
    Vector<N> vector;
    for (int i = 0; i < N; ++i)
        vector[i] = reader.ReadFloat();
    return vector;
}

template <int N>
void We_Vector<N>::S_WriteByteObj(coo_util::BinaryWriter& writer, const Value& value) const {
    const Vector<N> vector = vectorIn<N>(value);
    for (int i = 0; i < N; ++i)
        writer.Write(vector[i]);
}

template <int N>
void We_Vector<N>::S_WriteStringObj(std::string& ssb, const Value& value) const {
    const Vector<N> vector = vectorIn<N>(value);
    for (int i = 0; i < N; ++i) {
        // The separator precedes each component but the first, so three components get two
        // underscores and none trails.
        if (i)
            ssb += '_';
        ssb += WeDataCore::floatText(vector[i], 7);
    }
}

template <int N>
Value We_Vector<N>::S_ReadStringObj(std::string_view text) const {
    const auto parts = WeDataCore::cutAt(text, {"_"}, false);
    // Too few parts is an error rather than zero filling, while extra parts are ignored: "1_2_3"
    // read with two components gives (1, 2).
    if (parts.size() < std::size_t(N))
        throw std::invalid_argument("We_Vector: too few components");
    Vector<N> vector;
    for (int i = 0; i < N; ++i) {
        const auto component = base::parseFloat(WeDataCore::trimmed(parts[std::size_t(i)]));
        if (!component)
            throw std::invalid_argument("We_Vector: a component is not a number");
        vector[i] = *component;
    }
    return vector;
}

// The member templates are defined in this source file, so a size not instantiated here would fail
// to link elsewhere.
template class We_Vector<2>;
template class We_Vector<3>;

void WeCustomType::S_Register() {
    CBaseType::S_RegisterWeCustomType(std::make_shared<We_Vector2>());
    CBaseType::S_RegisterWeCustomType(std::make_shared<We_Vector3>());
}

} // namespace app::CC_M3
