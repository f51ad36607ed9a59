// The generators' frame: the entry that reads the record classes of chosen code modules into a language-neutral code
// model, its text snapshot, and the dispatch to the generator of each language.
#pragma once

#include "app/serialization/core/Annotations.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace app::CoreUtils {

enum class E_CodeType : int32_t {
    e05_c = 5,
    e06_cpp = 6,
    e07_mm = 7,
    e12_cs = 12,
    e13_java = 13,
    e40_python = 40,
    e41_php = 41,
    e43_js = 43,
    e45_lua = 45,
};

} // namespace app::CoreUtils

namespace app::CoreUtils::WeDataCore {

using Catalogue::MemberInfo;
using Catalogue::TypeInfo;
using Catalogue::TypeModule;

class C_Assembly;
class C_Class;

/// One described member.
class C_Field {
public:
    const MemberInfo* o_fieldInfo = nullptr;
    const TypeInfo* o_fieldType = nullptr;
    std::shared_ptr<CField> field;
    E_BaseType e_fieldType{};
    bool IsPublic = true;

    C_Field& S_Init(const MemberInfo& member, std::shared_ptr<CField> descriptor);
    std::string ToString() const { return field ? field->o_fieldName.value_or("") : ""; }
    /// The text before the last "."; the name must hold one.
    static std::string S_genNamespace(std::string_view fullName);
};

/// One record class.
class C_Class {
public:
    static constexpr std::string_view tag = "C_Class";

    const C_Assembly* o_assembly = nullptr;
    const TypeInfo* o_type = nullptr;
    std::shared_ptr<CTitle4> title4;
    std::vector<C_Field> o_fields;

    C_Class& S_Init(const TypeInfo& type, std::shared_ptr<CTitle4> title, const C_Assembly& assembly);
    /// Replaces descriptors by those of a live record of the class.
    void S_FixFields(const WeData& sample);
    static C_Class* S_Find(const TypeInfo* type);
    static std::map<const TypeInfo*, std::shared_ptr<C_Class>>& o_registerDic();
};

/// One code module read for a run.
class C_Assembly {
public:
    static constexpr std::string_view tag = "C_Assembly";

    std::string o_name;
    std::string o_namespace;
    std::optional<std::string> o_savePath;
    std::vector<std::shared_ptr<C_Class>> o_classList;
    std::vector<const TypeInfo*> weCustomTypes;
    const TypeModule* module = nullptr;

    static std::map<const CInt4*, const TypeInfo*>& o_byte4_register();
    static std::map<std::string, const TypeInfo*>& o_tag_register();

    /// To be called before a run for every module whose files are to be written.
    static void S_SetAssemblySavaPath(std::string_view name, const std::filesystem::path& path);
    void S_Init(const TypeModule& assembly);
};

struct Xml_Field {
    std::string o_name;
    std::string o_typeFullName;
    std::shared_ptr<CField> field;
    E_BaseType e_fieldType{};
    std::string o_arraySubTypeName;
    E_BaseType o_arraySubType{};
};

struct Xml_Class {
    std::string o_name;
    std::string o_fullName;
    std::optional<std::string> o_namespace;
    uint64_t a_title4_objId = 0;
    std::string a_title4_linkTypeFullName;
    int32_t a_title4_genType = 0;
    std::string a_title4_tag;
    const CInt4* a_title4_onlyId = nullptr;
    std::string BaseTypeName;
    std::string BaseTypeFullName;
    std::vector<Xml_Field> o_fields;
};

struct Xml_Assembly {
    std::optional<std::string> o_savePath;
    std::string o_namespace;
    std::vector<Xml_Class> o_classList;
};

Xml_Field S_ToXml(const C_Field& field);
Xml_Class S_ToXml(const C_Class& type);
Xml_Assembly S_ToXml(const C_Assembly& assembly);

class We_GenerateCode_Editor {
public:
    static constexpr std::string_view tag = "We_GenerateCode_Editor";

    /// Called by the C# generator inside each class body when set.
    static inline std::function<void(E_CodeType, const C_Class&, std::string&)> d_generateCode;

    /// One run: reads the modules and hands them to the generator of the language. Missing modules are dropped.
    static std::vector<std::shared_ptr<C_Assembly>> S_GenerateCode(E_CodeType codeType,
                                                                   const std::vector<const TypeModule*>& assemblys);
};

struct C_Tools {
    /// Creates the folder that is to hold the file.
    static void S_FixDir(const std::filesystem::path& path);
};

} // namespace app::CoreUtils::WeDataCore
