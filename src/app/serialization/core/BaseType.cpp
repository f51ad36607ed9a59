#include "app/serialization/core/BaseType.h"

#include "app/serialization/core/CInt4.h"
#include "app/serialization/core/TextCut.h"
#include "app/toolkit/log/Log.h"
#include "base/Text.h"

#include <algorithm>
#include <unordered_map>

namespace app::CoreUtils {
namespace {

using namespace Catalogue;

struct PlainType {
    E_BaseType code;
    std::string_view fullName;
    std::string_view textName; // empty for the code that has no text name of its own array forms
};

// The thirteen plain types in code order; signed 8-bit is declared but never registered for classification.
constexpr std::array<PlainType, 13> plainTypes{{
    {E_BaseType::e001_bool, Names::Boolean, "bool"},
    {E_BaseType::e002_sbyte, Names::SByte, "sbyte"},
    {E_BaseType::e003_byte, Names::Byte, "byte"},
    {E_BaseType::e004_short, Names::Int16, "short"},
    {E_BaseType::e005_ushort, Names::UInt16, "ushort"},
    {E_BaseType::e006_int, Names::Int32, "int"},
    {E_BaseType::e007_uint, Names::UInt32, "uint"},
    {E_BaseType::e008_float, Names::Single, "float"},
    {E_BaseType::e009_double, Names::Double, "double"},
    {E_BaseType::e010_long, Names::Int64, "long"},
    {E_BaseType::e011_ulong, Names::UInt64, "ulong"},
    {E_BaseType::e012_string, Names::String, "string"},
    {E_BaseType::e014_Int4, Names::CInt4, "c_int4"},
}};

struct Tables {
    std::unordered_map<std::string, E_BaseType> ddd0Dic;
    std::map<std::string, std::shared_ptr<WeCustomType>, std::less<>> weCustomDic;
    std::map<E_BaseType, TypeDescriptor> dddDic;
    std::map<E_BaseType, std::string> o_baseType_txtdic;
    std::map<TypeDescriptor, std::string> o_type_txtdic;
    std::unordered_map<std::string, TypeDescriptor> o_txt_typedic;
    TypeDescriptor objectType0 = nullptr;
};

void registerPlain(Tables& t, E_BaseType tt, TypeDescriptor type) {
    if (!type)
        return;
    t.ddd0Dic[type->fullName] = tt;
    t.dddDic[tt] = type;
}

void registerText(Tables& t, std::string_view stringType, TypeDescriptor type, E_BaseType baseType) {
    t.o_baseType_txtdic[baseType] = std::string(stringType);
    t.o_type_txtdic[type] = std::string(stringType);
    t.o_txt_typedic[std::string(stringType)] = type;
}

Tables& tables() {
    static Tables made = [] {
        Tables t;
        t.objectType0 = TypeCatalogue::find(Names::Object);
        for (const PlainType& plain : plainTypes)
            if (plain.code != E_BaseType::e002_sbyte)
                registerPlain(t, plain.code, TypeCatalogue::find(plain.fullName));
        for (const PlainType& plain : plainTypes)
            registerText(t, plain.textName, TypeCatalogue::find(plain.fullName), plain.code);
        for (const char* suffix : {"[]", "[][]"})
            for (const PlainType& plain : plainTypes)
                if (plain.code != E_BaseType::e002_sbyte)
                    registerText(t, std::string(plain.textName) + suffix,
                                 TypeCatalogue::find(std::string(plain.fullName) + suffix), E_BaseType::e020_obj);
        return t;
    }();
    return made;
}

void unknownText(std::string_view what) {
    Log::EF(std::string(CBaseType::tag), "致命错误._________.未知的文本类型.....-->{0}", what);
}

} // namespace

std::string memberName(E_BaseType code) {
    static const std::map<E_BaseType, std::string_view> names{
        {E_BaseType::e001_bool, "e001_bool"},
        {E_BaseType::e002_sbyte, "e002_sbyte"},
        {E_BaseType::e003_byte, "e003_byte"},
        {E_BaseType::e004_short, "e004_short"},
        {E_BaseType::e005_ushort, "e005_ushort"},
        {E_BaseType::e006_int, "e006_int"},
        {E_BaseType::e007_uint, "e007_uint"},
        {E_BaseType::e008_float, "e008_float"},
        {E_BaseType::e009_double, "e009_double"},
        {E_BaseType::e010_long, "e010_long"},
        {E_BaseType::e011_ulong, "e011_ulong"},
        {E_BaseType::e012_string, "e012_string"},
        {E_BaseType::e014_Int4, "e014_Int4"},
        {E_BaseType::e017_Enum, "e017_Enum"},
        {E_BaseType::e018_array, "e018_array"},
        {E_BaseType::e019_arrayArray, "e019_arrayArray"},
        {E_BaseType::e020_obj, "e020_obj"},
        {E_BaseType::e021_weData, "e021_weData"},
        {E_BaseType::e022_weCustomType, "e022_weCustomType"},
        {E_BaseType::e026_list, "e026_list"},
        {E_BaseType::e037_dic, "e037_dic"},
    };
    const auto found = names.find(code);
    return found == names.end() ? std::to_string(int32_t(code)) : std::string(found->second);
}

void CBaseType::S_Register(E_BaseType tt, TypeDescriptor type) {
    registerPlain(tables(), tt, type);
}

E_BaseType CBaseType::S_GetType(TypeDescriptor type) {
    if (!type)
        return E_BaseType::e020_obj;
    if (type->isWeData)
        return E_BaseType::e021_weData;
    if (type->isEnum)
        return E_BaseType::e017_Enum;
    return S_GetType(type->fullName);
}

E_BaseType CBaseType::S_GetType(std::string_view typeString) {
    Tables& t = tables();
    if (const auto found = t.ddd0Dic.find(std::string(typeString)); found != t.ddd0Dic.end())
        return found->second;
    if (t.weCustomDic.contains(typeString))
        return E_BaseType::e022_weCustomType;
    if (typeString.find("[][]") != std::string_view::npos)
        return E_BaseType::e019_arrayArray;
    const auto pieces = WeDataCore::cutAt(typeString, {"["}, true);
    if (pieces.size() < 2)
        return E_BaseType::e020_obj;
    const std::string_view first = pieces[0];
    if (first.find("List`1") != std::string_view::npos)
        return E_BaseType::e026_list;
    if (first.find("Dictionary`2") != std::string_view::npos)
        return E_BaseType::e037_dic;
    return E_BaseType::e018_array;
}

TypeDescriptor CBaseType::S_GetTypeList(E_BaseType code) {
    Tables& t = tables();
    const auto found = t.dddDic.find(code);
    return found == t.dddDic.end() ? t.objectType0 : found->second;
}

void CBaseType::S_RegisterWeCustomType(std::shared_ptr<WeCustomType> nn) {
    if (nn)
        tables().weCustomDic[nn->o_typeName()] = std::move(nn);
}

const WeCustomType* CBaseType::S_GetWeCustomType(std::string_view typeName) {
    Tables& t = tables();
    const auto found = t.weCustomDic.find(typeName);
    return found == t.weCustomDic.end() ? nullptr : found->second.get();
}

bool CBaseType::S_IsSimpleType(E_BaseType code) {
    const int32_t n = int32_t(code);
    return (n >= 1 && n <= 11) || code == E_BaseType::e017_Enum;
}

namespace {} // namespace

std::string CBaseType::S_GetFFClassName(TypeDescriptor type) {
    if (!type)
        return {};
    std::string name = type->displayName;
    name = base::replaceAll(name, "+", ".");
    for (std::string_view marker : {"`1[", "`2["})
        if (name.find(marker) != std::string::npos) {
            name = base::replaceAll(name, marker, "<");
            name = base::replaceAll(name, "]", ">");
            break;
        }
    return name;
}

std::string CBaseType::S_GetFFClassName0(TypeDescriptor type) {
    if (!type)
        return {};
    const std::string before = type->displayName;
    if (before.find("]]") == std::string::npos)
        return before;
    std::string name = before;
    if (type->module)
        name = base::replaceAll(name, type->module->fullName, "");
    name = base::replaceAll(name, "`1[[", "<");
    name = base::replaceAll(name, ", ]]", ">");
    Log::iF(std::string(tag), "{0}\n{1}\n{2}", type->module ? type->module->fullName : "", before, name);
    return name;
}

TypeDescriptor CBaseType::S_GetTxtType(std::string_view stringType) {
    const std::string lower = base::toLower(stringType);
    Tables& t = tables();
    const auto found = t.o_txt_typedic.find(lower);
    if (found == t.o_txt_typedic.end()) {
        unknownText(lower);
        return nullptr;
    }
    return found->second;
}

std::optional<std::string> CBaseType::S_GetTxtType(TypeDescriptor type) {
    if (type && type->isEnum)
        return "short";
    Tables& t = tables();
    const auto found = t.o_type_txtdic.find(type);
    if (found == t.o_type_txtdic.end()) {
        unknownText(type ? type->fullName : "null");
        return std::nullopt;
    }
    return found->second;
}

std::optional<std::string> CBaseType::S_GetTxtType(E_BaseType code) {
    Tables& t = tables();
    const auto found = t.o_baseType_txtdic.find(code);
    if (found == t.o_baseType_txtdic.end()) {
        unknownText(memberName(code));
        return std::nullopt;
    }
    return found->second;
}

void CBaseType::S_RegisterTxtType(std::string_view stringType, TypeDescriptor type, E_BaseType baseType) {
    registerText(tables(), stringType, type, baseType);
}

Value CBaseType::S_DefaultValue(E_BaseType code) {
    switch (code) {
    case E_BaseType::e001_bool: return false;
    case E_BaseType::e003_byte: return uint8_t(0);
    case E_BaseType::e004_short: return int16_t(0);
    case E_BaseType::e005_ushort: return uint16_t(0);
    case E_BaseType::e006_int: return int32_t(0);
    case E_BaseType::e007_uint: return uint32_t(0);
    case E_BaseType::e008_float: return 0.0f;
    case E_BaseType::e009_double: return 0.0;
    case E_BaseType::e010_long: return int64_t(0);
    case E_BaseType::e011_ulong: return uint64_t(0);
    case E_BaseType::e012_string: return std::string();
    case E_BaseType::e014_Int4: return &CInt4::zero();
    case E_BaseType::e017_Enum: return int32_t(0);
    default: return {};
    }
}

std::optional<ValueList> CBaseType::S_GetArrayObj(E_BaseType subType, int32_t arrayLength) {
    const int32_t n = int32_t(subType);
    const bool plain = (n >= 1 && n <= 12) || subType == E_BaseType::e014_Int4;
    if (!plain && subType != E_BaseType::e017_Enum && subType != E_BaseType::e021_weData)
        return std::nullopt;
    Value element = S_DefaultValue(subType);
    // Arrays of texts and ids hold nones until filled; code 2 holds signed 8-bit zeros, carried as 16-bit.
    if (subType == E_BaseType::e012_string || subType == E_BaseType::e014_Int4 || subType == E_BaseType::e021_weData)
        element = Value();
    if (subType == E_BaseType::e002_sbyte)
        element = int16_t(0);
    return ValueList(std::size_t(std::max(arrayLength, 0)), element);
}

std::optional<ValueList> CBaseType::S_GetArrayArrayObj(E_BaseType subType, int32_t arrayLength) {
    if (!S_GetArrayObj(subType, 0))
        return std::nullopt;
    return ValueList(std::size_t(std::max(arrayLength, 0)), Value());
}

} // namespace app::CoreUtils
