/*
 * Turns single values, arrays and arrays of arrays into the text form of the records and back. On
 * writing, the base type picks how a value is spelt, and the array writers end each element with a
 * separator instead of placing separators between elements. The readers rely on that: they cut at
 * the same separators and drop whatever follows the last one. Records are spelt as their graph
 * number, so numbering must come before writing, and reading needs the dictionary from number to
 * record.
 */
#include "app/serialization/core/WeDataTools.h"

#include "app/serialization/core/CInt4.h"
#include "app/serialization/core/TextCut.h"
#include "app/serialization/core/WeData.h"
#include "app/toolkit/log/Log.h"
#include "base/Numbers.h"

#include <charconv>
#include <stdexcept>

namespace app::CoreUtils::WeDataCore {
namespace {

const std::string toolsTag(WeDataTools::tag);

// Accepts a text only when the whole trimmed piece is one number that fits T: "12x", an empty
// piece, or "300" for a uint8_t throws.
template <class T>
T integer(std::string_view text) {
    const std::string_view trimmedText = trimmed(text);
    T value{};
    const auto [end, error] = std::from_chars(trimmedText.data(), trimmedText.data() + trimmedText.size(), value);
    if (error != std::errc() || end != trimmedText.data() + trimmedText.size() || trimmedText.empty())
        throw std::invalid_argument("WeDataTools: not a number of its type");
    return value;
}

// A missing record is written as nothing, so an empty text reads back as none rather than failing its array.
Value recordById(std::string_view text, const UintObjDic* uintObjDic) {
    if (trimmed(text).empty())
        return {};
    const int32_t id = integer<int32_t>(text);
    if (!uintObjDic)
        return {};
    // An id without an entry gives none instead of throwing. That covers the "0" written for a
    // null record, as graph positions start at 1.
    const auto found = uintObjDic->find(id);
    return found == uintObjDic->end() ? Value() : Value(found->second);
}

// Spells the number by the type the value really holds, not by its declared base type; a held type
// that is not a number adds nothing.
void numberText(std::string& ssb, const Value& obj) {
    std::visit(
        [&](const auto& held) {
            using H = std::decay_t<decltype(held)>;
            // The bool test has to stand before the integral one: bool is integral too, and fmt
            // would spell it "true" or "false", which the reader does not take as "1".
            if constexpr (std::is_same_v<H, float>)
                ssb += floatText(held, 7);
            else if constexpr (std::is_same_v<H, double>)
                ssb += floatText(held, 15);
            else if constexpr (std::is_same_v<H, bool>)
                ssb += held ? "1" : "0";
            else if constexpr (std::is_integral_v<H>)
                ssb += fmt::to_string(held);
        },
        static_cast<const ValueBase&>(obj));
}

} // namespace

// With 7 digits, 123456792 formats as "1.234568e+08" and leaves as "1.234568e08". The plus must go
// because "+" ends an inner array in S_WriteStringObjArrayArray, so one inside a number would
// split that array on reading.
std::string floatText(double value, int digits) {
    std::string text = fmt::format("{:.{}g}", value, digits);
    if (const auto plus = text.find('+'); plus != std::string::npos)
        text.erase(plus, 1);
    return text;
}

// A none value adds no text, but inside an array its separator still follows, so the later
// elements keep their places.
void WeDataTools::S_WriteStringObj(std::string& ssb, const Value& obj, E_BaseType baseType, std::string_view type) {
    if (obj.isNone())
        return;
    switch (baseType) {
    case E_BaseType::e001_bool: {
        const bool* truth = obj.as<bool>();
        ssb += truth && *truth ? "1" : "0";
        break;
    }
    case E_BaseType::e003_byte:
    case E_BaseType::e004_short:
    case E_BaseType::e005_ushort:
    case E_BaseType::e006_int:
    case E_BaseType::e007_uint:
    case E_BaseType::e008_float:
    case E_BaseType::e009_double:
    case E_BaseType::e010_long:
    case E_BaseType::e011_ulong: numberText(ssb, obj); break;
    case E_BaseType::e012_string:
        if (const std::string* text = obj.as<std::string>())
            ssb += *text;
        break;
    case E_BaseType::e014_Int4: {
        const CInt4* const* id = obj.as<const CInt4*>();
        ssb += !id || C_Int4_mm::isNull(*id) ? std::string("0") : (*id)->ToString();
        break;
    }
    // The number is held as 32 bits but narrowed to signed 16 before it is written: 40000 comes
    // out as -25536.
    case E_BaseType::e017_Enum:
        if (const int32_t* number = obj.as<int32_t>())
            ssb += fmt::to_string(int16_t(*number));
        break;
    // Writes the record's number, not its content. A record that has not been numbered still has 0
    // and so reads like a null one.
    case E_BaseType::e021_weData: {
        WeData* const* record = obj.as<WeData*>();
        ssb += record && *record ? fmt::to_string((*record)->m_SerializableId) : std::string("0");
        break;
    }
    case E_BaseType::e022_weCustomType:
        if (const WeCustomType* custom = CBaseType::S_GetWeCustomType(type))
            custom->S_WriteStringObj(ssb, obj);
        break;
    // Containers have no single-value text; they are only logged here and must go through the
    // array writers.
    case E_BaseType::e018_array:
    case E_BaseType::e019_arrayArray:
    case E_BaseType::e020_obj:
    case E_BaseType::e026_list:
    case E_BaseType::e037_dic: Log::Ex(toolsTag, "---数组不能直接调用这个方法10"); break;
    default: break;
    }
}

// The element type subType0 decides the spelling; the base type of the array itself is ignored. An
// empty array writes nothing, just like a missing one.
void WeDataTools::S_WriteStringObjArray(std::string& ssb, const Value& obj, E_BaseType, E_BaseType subType0,
                                        std::string_view type) {
    if (const ValueList* list = obj.as<ValueList>())
        for (const Value& element : *list) {
            S_WriteStringObj(ssb, element, subType0, type);
            ssb += ',';
        }
}

// {{1,2},{3}} becomes "1,2,+3,+". An empty inner array still leaves its "+", so it keeps its
// place.
void WeDataTools::S_WriteStringObjArrayArray(std::string& ssb, const Value& obj, E_BaseType baseType,
                                             E_BaseType subType0, std::string_view type) {
    if (const ValueList* list = obj.as<ValueList>())
        for (const Value& inner : *list) {
            S_WriteStringObjArray(ssb, inner, baseType, subType0, type);
            ssb += '+';
        }
}

Value WeDataTools::S_ReadStringObj(std::string_view ss, E_BaseType baseType, const UintObjDic* uintObjDic,
                                   std::string_view type) {
    switch (baseType) {
    // Never throws: anything but "1", an empty text included, is false.
    case E_BaseType::e001_bool: return trimmed(ss) == "1";
    case E_BaseType::e003_byte: return integer<uint8_t>(ss);
    case E_BaseType::e004_short: return integer<int16_t>(ss);
    case E_BaseType::e005_ushort: return integer<uint16_t>(ss);
    case E_BaseType::e006_int: return integer<int32_t>(ss);
    case E_BaseType::e007_uint: return integer<uint32_t>(ss);
    case E_BaseType::e010_long: return integer<int64_t>(ss);
    case E_BaseType::e011_ulong: return integer<uint64_t>(ss);
    case E_BaseType::e008_float:
        if (const auto value = base::parseFloat(trimmed(ss)))
            return *value;
        throw std::invalid_argument("WeDataTools: not a float");
    case E_BaseType::e009_double:
        if (const auto value = base::parseDouble(trimmed(ss)))
            return *value;
        throw std::invalid_argument("WeDataTools: not a double");
    case E_BaseType::e012_string: return std::string(trimmed(ss));
    case E_BaseType::e014_Int4: return CInt4::Get(trimmed(ss));
    // Written as signed 16-bit, so read back the same way.
    case E_BaseType::e017_Enum: return int32_t(integer<int16_t>(ss));
    // These kinds all read as one record number looked up in the dictionary, so the result points
    // at a record owned elsewhere.
    case E_BaseType::e020_obj:
    case E_BaseType::e021_weData:
    case E_BaseType::e026_list:
    case E_BaseType::e037_dic: return recordById(ss, uintObjDic);
    // The type name selects the registered custom type; an unknown name reads as none, as it
    // writes nothing.
    case E_BaseType::e022_weCustomType: {
        const WeCustomType* custom = CBaseType::S_GetWeCustomType(type);
        return custom ? custom->S_ReadStringObj(ss) : Value();
    }
    default: return {};
    }
}

// "1,2," gives 1 and 2, while "1,2" gives only 1, because the piece after the last separator is
// never read. Comparing i + 1 with the size, rather than i with size - 1, avoids unsigned wrap
// when there are no pieces. The full-width comma is accepted as well as the plain one the writer
// uses.
ValueList WeDataTools::S_ReadStringList(std::string_view ss, E_BaseType subType, const UintObjDic* uintObjDic,
                                        std::string_view type) {
    const auto pieces = cutAt(ss, {",", "，"}, false);
    ValueList list;
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
        list.push_back(S_ReadStringObj(pieces[i], subType, uintObjDic, type));
    return list;
}

// Cuts the outer level first, then hands each piece to the list reader: "1,2,+3,+" splits into
// "1,2," and "3,", giving {1,2} and {3}. "@" is accepted in place of "+".
ValueList WeDataTools::S_ReadStringArrayArray(std::string_view ss, E_BaseType subType, const UintObjDic* uintObjDic,
                                              std::string_view type) {
    const auto pieces = cutAt(ss, {"+", "@"}, false);
    ValueList arrays;
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
        arrays.push_back(S_ReadStringArray(pieces[i], subType, uintObjDic, type));
    return arrays;
}

} // namespace app::CoreUtils::WeDataCore
