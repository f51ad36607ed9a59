#include "app/serialization/core/Annotations.h"

#include "app/serialization/core/CInt4.h"
#include "app/serialization/core/TextCut.h"
#include "app/toolkit/log/Log.h"
#include "app/toolkit/text/CString_Extend.h"
#include "base/Numbers.h"
#include "base/Text.h"

#include <algorithm>
#include <cmath>

namespace app::CoreUtils {
namespace {

std::string joinedLines(std::string_view explain) {
    return base::replaceAll(base::replaceAll(explain, "\r\n", "//"), "\n", "//");
}

bool isIntegerCode(E_BaseType code) {
    switch (code) {
    case E_BaseType::e002_sbyte:
    case E_BaseType::e003_byte:
    case E_BaseType::e004_short:
    case E_BaseType::e005_ushort:
    case E_BaseType::e006_int:
    case E_BaseType::e007_uint:
    case E_BaseType::e010_long:
    case E_BaseType::e011_ulong: return true;
    default: return false;
    }
}

int32_t truncated(float value) {
    if (!std::isfinite(value))
        return 0;
    return int32_t(std::clamp(std::trunc(double(value)), -2147483648.0, 2147483647.0));
}

} // namespace

CField::CField(uint8_t index, TypeDescriptor fieldType, std::string caption, std::string explain, std::string fieldName,
               EFieldType showType, std::string_view valueMin, std::string_view valueMax, TypeDescriptor linkStruct,
               uint8_t sortLayer, TypeDescriptor declaringType)
    : CIndex(index), o_fieldName(std::move(fieldName)), o_chineseName(std::move(caption)),
      o_chineseExplain(std::move(explain)), o_fieldType(fieldType), o_showType(showType), o_sortLayer(sortLayer),
      o_rfStruct(linkStruct), o_DeclaringType(declaringType) {
    if (fieldType) {
        e_fieldType = CBaseType::S_GetType(fieldType);
        e_fieldTypeIsSimpleType = CBaseType::S_IsSimpleType(e_fieldType);
        if (e_fieldType == E_BaseType::e018_array || e_fieldType == E_BaseType::e019_arrayArray) {
            const TypeDescriptor element = C_BaseType_Extend::S_GetArraySubType(fieldType);
            e_fieldSubType = CBaseType::S_GetType(element);
            e_fieldSubTypeIsSimpleType = CBaseType::S_IsSimpleType(e_fieldSubType);
        }
    }
    if (isIntegerCode(e_fieldType)) {
        o_valueMin = truncated(Parse(valueMin, 0));
        o_valueMax = truncated(Parse(valueMax, 105));
    } else if (e_fieldType == E_BaseType::e008_float || e_fieldType == E_BaseType::e009_double) {
        o_valueMin = Parse(valueMin, 0);
        o_valueMax = Parse(valueMax, 102);
    } else {
        o_valueMin = std::string(valueMin);
        o_valueMax = std::string(valueMax);
    }
}

CField::CField(uint8_t index, std::string caption, std::string_view explain, int32_t width)
    : CIndex(index), o_chineseName(std::move(caption)), o_chineseExplain(joinedLines(explain)),
      o_tableColumeMinWidth(width) {}

CField::CField(uint8_t index, EFieldType showType, std::string caption)
    : CIndex(index), o_chineseName(std::move(caption)), o_showType(showType) {}

CField::CField(uint8_t index, std::string caption, TypeDescriptor rfStruct, std::string_view explain, int32_t width)
    : CField(index, std::move(caption), explain, width) {
    o_rfStruct = rfStruct;
}

float CField::Parse(std::optional<std::string_view> value, float def) {
    if (!value)
        return def;
    const auto parsed = base::parseFloat(WeDataCore::trimmed(*value));
    return parsed && std::isfinite(*parsed) ? *parsed : def;
}

std::string CField::ToString() const {
    return o_chineseName.empty() ? o_fieldName.value_or("") : o_chineseName;
}

CInit4::CInit4(int32_t a, int32_t b, int32_t c, int32_t d) : o_onlyId(CInt4::Get(a, b, c, d, false)) {}

// ---- C_BaseType_Extend

namespace {

struct ExtendState {
    C_BaseType_Extend::Modules assemblys;
};

ExtendState& extendState() {
    static ExtendState state;
    return state;
}

const std::string extendTag(C_BaseType_Extend::tag);

std::string cutAtComma(const std::string& text) {
    return text.substr(0, text.find(','));
}

// Names whose brackets do not match give no inside part rather than an error, since none of these lookups throws.
std::array<std::string, 3> splitModule(std::string_view text) {
    try {
        return CString_Extend::S_SplitModule(text, "[", "]");
    } catch (const std::invalid_argument&) {
        return {std::string(text), "", ""};
    }
}

} // namespace

TypeDescriptor C_BaseType_Extend::objectType0() {
    return Catalogue::TypeCatalogue::find(Catalogue::Names::Object);
}

TypeDescriptor C_BaseType_Extend::objectType1() {
    return Catalogue::TypeCatalogue::find(Catalogue::Names::WeData);
}

const C_BaseType_Extend::Modules& C_BaseType_Extend::assemblys() {
    return extendState().assemblys;
}

void C_BaseType_Extend::S_AddAssembly(const Modules& modules) {
    Modules& listed = extendState().assemblys;
    for (const Catalogue::TypeModule* module : modules)
        if (module && std::ranges::find(listed, module) == listed.end())
            listed.push_back(module);
}

TypeDescriptor C_BaseType_Extend::S_GetType(std::string_view fullName, const Modules& modules) {
    const auto search = [&](const Catalogue::TypeModule* module) { return module ? module->find(fullName) : nullptr; };
    for (const Catalogue::TypeModule* module : modules)
        if (TypeDescriptor type = search(module))
            return type;
    for (const Catalogue::TypeModule* module : assemblys())
        if (TypeDescriptor type = search(module))
            return type;
    for (TypeDescriptor root : {objectType1(), objectType0()})
        if (root)
            if (TypeDescriptor type = search(root->module))
                return type;
    Log::EF(extendTag, "致命错误._________type0==null....-->{0}", fullName);
    return nullptr;
}

TypeDescriptor C_BaseType_Extend::S_GetArraySubType(std::string_view fullName, const Modules& modules) {
    std::string name(fullName);
    for (std::size_t at = name.find("[]"); at != std::string::npos; at = name.find("[]"))
        name.erase(at, 2);
    return S_GetType(name, modules);
}

TypeDescriptor C_BaseType_Extend::S_GetArraySubType(TypeDescriptor type) {
    return type ? S_GetArraySubType(type->fullName) : nullptr;
}

std::string C_BaseType_Extend::S_GetListSubTypeString(std::string_view fullName) {
    const auto outer = splitModule(fullName);
    const auto inner = splitModule(outer[1]);
    return cutAtComma(inner[1]);
}

TypeDescriptor C_BaseType_Extend::S_GetListSubType(TypeDescriptor type) {
    const TypeDescriptor library = objectType1();
    const TypeDescriptor element =
        type && library ? library->module->find(S_GetListSubTypeString(type->fullName)) : nullptr;
    if (!element)
        Log::E(extendTag, "致命错误._________type0==null");
    return element;
}

std::array<std::string, 2> C_BaseType_Extend::S_GetDictionarySubTypeString(std::string_view fullName) {
    const auto outer = splitModule(fullName);
    const auto first = splitModule(outer[1]);
    const auto second = splitModule(first[2]);
    std::array<std::string, 2> pair{first[1], second[1]};
    if (pair[0].empty()) {
        Log::E(extendTag, "致命错误._________type1==null");
        return pair;
    }
    if (pair[1].empty()) {
        Log::E(extendTag, "致命错误._________type2==null");
        return pair;
    }
    // A generic key or value keeps its qualifiers, since its own arguments hold commas.
    for (std::string& text : pair)
        if (text.find('[') == std::string::npos)
            text = cutAtComma(text);
    return pair;
}

std::array<TypeDescriptor, 2> C_BaseType_Extend::S_GetDictionarySubType(TypeDescriptor type) {
    if (!type)
        return {};
    const auto names = S_GetDictionarySubTypeString(type->fullName);
    const TypeDescriptor standard = objectType0();
    const TypeDescriptor library = objectType1();
    return {standard ? standard->module->find(names[0]) : nullptr, library ? library->module->find(names[1]) : nullptr};
}

std::string C_BaseType_Extend::S_GetTypeString(std::string_view fullName) {
    const E_BaseType code = CBaseType::S_GetType(fullName);
    const int32_t n = int32_t(code);
    if (code == E_BaseType::e001_bool || (n >= 3 && n <= 12) || code == E_BaseType::e018_array ||
        code == E_BaseType::e020_obj)
        return std::string(fullName);
    if (code == E_BaseType::e026_list)
        return fmt::format("List<{0}>", S_GetTypeString(S_GetListSubTypeString(fullName)));
    if (code == E_BaseType::e037_dic) {
        const auto pair = S_GetDictionarySubTypeString(fullName);
        return fmt::format("Dictionary<{0},{1}>", S_GetTypeString(pair[0]), S_GetTypeString(pair[1]));
    }
    return "null";
}

} // namespace app::CoreUtils
