// The codes of field and value kinds, and the tables that tie them to type descriptors and to short text type names.
#pragma once

#include "app/serialization/catalogue/TypeCatalogue.h"
#include "app/serialization/core/Value.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace app::CoreUtils {

namespace coo_util {
class BinaryReader;
class BinaryWriter;
} // namespace coo_util

enum class E_BaseType : int32_t {
    e001_bool = 1,
    e002_sbyte = 2,
    e003_byte = 3,
    e004_short = 4,
    e005_ushort = 5,
    e006_int = 6,
    e007_uint = 7,
    e008_float = 8,
    e009_double = 9,
    e010_long = 10,
    e011_ulong = 11,
    e012_string = 12,
    e014_Int4 = 14,
    e017_Enum = 17,
    e018_array = 18,
    e019_arrayArray = 19,
    e020_obj = 20,
    e021_weData = 21,
    e022_weCustomType = 22,
    e026_list = 26,
    e037_dic = 37,
};

/// The member name of a code, or its number when it has none.
std::string memberName(E_BaseType code);

/// Values that the formats write through a registered handler rather than as records.
class WeCustomType {
public:
    virtual ~WeCustomType() = default;
    /// The source expression that generated code uses for an empty value.
    virtual const std::string& o_defNull() const = 0;
    /// The full type name of the values; the key of the custom-type table.
    virtual const std::string& o_typeName() const = 0;
    virtual Value S_ReadByteObj(coo_util::BinaryReader& reader) const = 0;
    virtual void S_WriteByteObj(coo_util::BinaryWriter& writer, const Value& value) const = 0;
    virtual void S_WriteStringObj(std::string& ssb, const Value& value) const = 0;
    /// Throws `std::invalid_argument` for a text it cannot read.
    virtual Value S_ReadStringObj(std::string_view text) const = 0;
};

using TypeDescriptor = const Catalogue::TypeInfo*;

class CBaseType {
public:
    static constexpr std::string_view tag = "C_BaseType";

    static void S_Register(E_BaseType tt, TypeDescriptor type);
    static E_BaseType S_GetType(TypeDescriptor type);
    static E_BaseType S_GetType(std::string_view typeString);
    /// The root object type for a code without a registered type.
    static TypeDescriptor S_GetTypeList(E_BaseType code);
    static void S_RegisterWeCustomType(std::shared_ptr<WeCustomType> nn);
    static const WeCustomType* S_GetWeCustomType(std::string_view typeName);
    static bool S_IsSimpleType(E_BaseType code);
    static std::string S_GetFFClassName(TypeDescriptor type);
    static std::string S_GetFFClassName0(TypeDescriptor type);
    static TypeDescriptor S_GetTxtType(std::string_view stringType);
    static std::optional<std::string> S_GetTxtType(TypeDescriptor type);
    static std::optional<std::string> S_GetTxtType(E_BaseType code);
    static void S_RegisterTxtType(std::string_view stringType, TypeDescriptor type, E_BaseType baseType);
    /// `arrayLength` default elements of the code's type; none for codes without an element type.
    static std::optional<ValueList> S_GetArrayObj(E_BaseType subType, int32_t arrayLength);
    static std::optional<ValueList> S_GetArrayArrayObj(E_BaseType subType, int32_t arrayLength);
    /// The default value of a plain code: zero, false, the empty text or `CInt4.zero`; none for other codes.
    static Value S_DefaultValue(E_BaseType code);
};

} // namespace app::CoreUtils
