// The texts of single values, arrays and arrays of arrays in the text form of the records.
#pragma once

#include "app/serialization/core/BinaryIO.h"

namespace app::CoreUtils::WeDataCore {

struct WeDataTools {
    static constexpr std::string_view tag = "WeDataTools";

    static void S_WriteStringObj(std::string& ssb, const Value& obj, E_BaseType baseType, std::string_view type = {});
    /// Each element's text followed by ","; a missing array writes nothing.
    static void S_WriteStringObjArray(std::string& ssb, const Value& obj, E_BaseType baseType, E_BaseType subType0,
                                      std::string_view type = {});
    /// Each inner array's elements followed by ",", then "+".
    static void S_WriteStringObjArrayArray(std::string& ssb, const Value& obj, E_BaseType baseType, E_BaseType subType0,
                                           std::string_view type = {});

    /// Throws `std::invalid_argument` for a number that does not parse or lies outside its type's range.
    static Value S_ReadStringObj(std::string_view ss, E_BaseType baseType, const UintObjDic* uintObjDic,
                                 std::string_view type = {});
    /// Every piece before the last separator.
    static ValueList S_ReadStringList(std::string_view ss, E_BaseType subType, const UintObjDic* uintObjDic,
                                      std::string_view type = {});
    static ValueList S_ReadStringArray(std::string_view ss, E_BaseType subType, const UintObjDic* uintObjDic,
                                       std::string_view type = {}) {
        return S_ReadStringList(ss, subType, uintObjDic, type);
    }
    static ValueList S_ReadStringArrayArray(std::string_view ss, E_BaseType subType, const UintObjDic* uintObjDic,
                                            std::string_view type = {});
};

/// A float in general form with 7 significant digits (15 for doubles), the exponent without "+".
std::string floatText(double value, int digits);

} // namespace app::CoreUtils::WeDataCore
