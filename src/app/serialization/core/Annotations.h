// The annotations of record classes and their fields: `CTitle4` on a class, `CField` on every serialized field, which
// doubles as the run-time field descriptor, and the small index and tag annotations of the same family.
#pragma once

#include "app/serialization/core/BaseType.h"

#include <variant>

namespace app::CoreUtils {

class CInt4;

/// How a field is shown in editors and tables.
enum class EFieldType : int32_t { e01_不显示 = 1, e02_不能修改 = 2, e03_可修改 = 3 };

class CAttribute {
public:
    virtual ~CAttribute() = default;
};

class CIndex : public CAttribute {
public:
    explicit CIndex(uint8_t index) : _index(index) {}
    int16_t o_index() const { return _index; }
    void S_SetIndex(int16_t index) { _index = index; }

protected:
    int16_t _index;
};

/// A bound of a field's range: an integer, a float or the text as given.
using FieldBound = std::variant<int32_t, float, std::string>;

class CField : public CIndex {
public:
    /// The full form that generated records use: derives the codes and converts the range texts.
    CField(uint8_t index, TypeDescriptor fieldType, std::string caption, std::string explain, std::string fieldName,
           EFieldType showType, std::string_view valueMin, std::string_view valueMax, TypeDescriptor linkStruct,
           uint8_t sortLayer, TypeDescriptor declaringType);
    /// The annotation form on record fields; line breaks of the explanation become "//".
    explicit CField(uint8_t index, std::string caption = {}, std::string_view explain = {}, int32_t width = 10);
    CField(uint8_t index, EFieldType showType, std::string caption = {});
    CField(uint8_t index, std::string caption, TypeDescriptor rfStruct, std::string_view explain = {},
           int32_t width = 10);

    std::optional<std::string> o_fieldName;
    std::string o_chineseName;
    std::string o_chineseExplain;
    TypeDescriptor o_fieldType = nullptr;
    E_BaseType e_fieldType{};
    E_BaseType e_fieldSubType{};
    bool e_fieldTypeIsSimpleType = false;
    bool e_fieldSubTypeIsSimpleType = false;
    int32_t o_tableColumeMinWidth = 10;
    FieldBound o_valueMin = 0;
    FieldBound o_valueMax = 100;
    EFieldType o_showType = EFieldType::e03_可修改;
    uint8_t o_sortLayer = 0;
    TypeDescriptor o_rfStruct = nullptr;
    TypeDescriptor o_DeclaringType = nullptr;

    /// The text as a decimal float, white space trimmed; `def` for anything that does not parse.
    static float Parse(std::optional<std::string_view> value, float def);
    /// The caption, or the member name when there is none.
    std::string ToString() const;
};

class CIndex2 : public CAttribute {
public:
    CIndex2(uint8_t index, uint8_t index2) : o_index(index), o_index2(index2) {}
    uint8_t o_index;
    uint8_t o_index2;
};

class CIndex3 : public CIndex2 {
public:
    CIndex3(uint8_t index, uint8_t index2, uint8_t index3) : CIndex2(index, index2), o_index3(index3) {}
    uint8_t o_index3;
};

class CData3 : public CIndex3 {
public:
    CData3(uint8_t index, uint8_t index2, uint8_t index3, std::string tag = {}, TypeDescriptor linkType = nullptr)
        : CIndex3(index, index2, index3), o_linkType(linkType), o_tag(std::move(tag)) {}
    uint64_t o_objId = 0;
    TypeDescriptor o_linkType;
    std::string o_tag;
};

class CInit4 : public CAttribute {
public:
    CInit4(int32_t a, int32_t b, int32_t c, int32_t d);
    const CInt4* o_onlyId;
};

class CTitle4 : public CInit4 {
public:
    CTitle4(int32_t a, int32_t b, int32_t c, int32_t d, std::string tag = {}, TypeDescriptor linkType = nullptr,
            int32_t genType = 1)
        : CInit4(a, b, c, d), o_linkType(linkType), o_genType(genType), o_tag(std::move(tag)) {}
    uint64_t o_objId = 0;
    TypeDescriptor o_linkType;
    int32_t o_genType;
    std::string o_tag;
};

class CTag : public CAttribute {
public:
    explicit CTag(std::string tag) : o_tag(std::move(tag)) {}
    std::string o_tag;
};

class CTag2 : public CAttribute {
public:
    CTag2(std::string tag, std::string tag2) : o_tag(std::move(tag)), o_tag2(std::move(tag2)) {}
    std::string o_tag;
    std::string o_tag2;
};

class CIndexTag : public CAttribute {
public:
    CIndexTag(uint8_t index, std::string tag) : o_index(index), o_tag(std::move(tag)) {}
    uint8_t o_index;
    std::string o_tag;
};

class CIndex2Tag : public CAttribute {
public:
    CIndex2Tag(uint8_t index, uint8_t index2, std::string tag)
        : o_index(index), o_index2(index2), o_tag(std::move(tag)) {}
    uint8_t o_index;
    uint8_t o_index2;
    std::string o_tag;
};

class CIndexTag2 : public CAttribute {
public:
    CIndexTag2(uint8_t index, std::string tag, std::string tag2)
        : o_index(index), o_tag(std::move(tag)), o_tag2(std::move(tag2)) {}
    uint8_t o_index;
    uint8_t o_index2 = 0;
    std::string o_tag;
    std::string o_tag2;
};

class CIndex2Tag2 : public CAttribute {
public:
    CIndex2Tag2(uint8_t index, uint8_t index2, std::string tag, std::string tag2)
        : o_index(index), o_index2(index2), o_tag(std::move(tag)), o_tag2(std::move(tag2)) {}
    uint8_t o_index;
    uint8_t o_index2;
    std::string o_tag;
    std::string o_tag2;
};

class CClass {
public:
    explicit CClass(int32_t msgType) : msgType(msgType) {}
    int32_t msgType;
};

/// Resolves type names to descriptors and renders readable names of list and dictionary types.
class C_BaseType_Extend {
public:
    static constexpr std::string_view tag = "C_BaseType_Extend";
    using Modules = std::vector<const Catalogue::TypeModule*>;

    static TypeDescriptor objectType0();
    static TypeDescriptor objectType1();
    static const Modules& assemblys();

    static void S_AddAssembly(const Modules& modules);
    static TypeDescriptor S_GetType(std::string_view fullName, const Modules& modules = {});
    static TypeDescriptor S_GetArraySubType(std::string_view fullName, const Modules& modules = {});
    static TypeDescriptor S_GetArraySubType(TypeDescriptor type);
    static std::string S_GetListSubTypeString(std::string_view fullName);
    static TypeDescriptor S_GetListSubType(TypeDescriptor type);
    static std::array<std::string, 2> S_GetDictionarySubTypeString(std::string_view fullName);
    static std::array<TypeDescriptor, 2> S_GetDictionarySubType(TypeDescriptor type);
    static std::string S_GetTypeString(std::string_view fullName);
};

} // namespace app::CoreUtils
