// The source generators of the languages that the frame dispatches to, and the idle ones it never calls.
#pragma once

#include "app/serialization/codegen/CodeModel.h"

namespace app::CoreUtils::WeDataCore {

using Assemblies = std::vector<std::shared_ptr<C_Assembly>>;

/// Partial C# classes that complete the hand-written record classes, and a registrar, per module.
struct We_GenerateCodeEditor12_cs {
    static constexpr std::string_view tag = "We_GenerateCodeEditor12_cs";
    static const std::string ss_using;

    /// A file that cannot be written ends the run with `std::runtime_error`.
    static void S_GenerateCode(E_CodeType codeType, const Assemblies& assemblys);
    static void S_gen_assembly(E_CodeType codeType, const C_Assembly& assembly);
    static void S_GenRegister(const C_Assembly& assembly, std::string& ssb);
    static void S_GenClass(E_CodeType codeType, const C_Class& type, std::string& ssb);
    /// A block of read-only properties for the fields that are not public; the pass does not call it.
    static void S_field(const C_Class& type, std::string& ssb);
};

struct FieldTexts;

/// Member emitters that the C and C++ generator classes offer and their runs do not call: C# text of a record's
/// descriptor table, indexed access, text form, copy and log text, and for the C++ class also its children and byte
/// form. The two classes differ in a few lines and in the tag they log under.
class RecordMemberEmitters {
public:
    RecordMemberEmitters(std::string_view tag, bool isCpp) : _tag(tag), _isCpp(isCpp) {}

    void S_GetWeFields(const C_Class& type, std::string& ssb) const;
    void S_GetWeFieldDic(const C_Class& type, std::string& ssb) const;
    void S_IndexField(const C_Class& type, std::string& ssb) const;
    void S_SerializableString(const C_Class& type, std::string& ssb) const;
    void S_DeSerializationString(const C_Class& type, std::string& ssb) const;
    void S_Copy(const C_Class& type, std::string& ssb) const;
    void ToString(const C_Class& type, std::string& ssb) const;
    /// These three belong to the C++ class only; the C class has C forms of them.
    void S_GetClassObjs(const C_Class& type, std::string& ssb) const;
    void S_SerializableByes(const C_Class& type, std::string& ssb) const;
    void S_DeSerializationByte(const C_Class& type, std::string& ssb) const;

private:
    /// Logs a field that no row of the emitter writes: its class, name and type.
    void unsupported(const FieldTexts& field) const;

    std::string _tag;
    bool _isCpp;
};

/// Refuses an output root that is empty, or a folder that holds files and no "WeData_Register.h" of an earlier run,
/// with `std::invalid_argument`; otherwise empties it for a new run.
void clearOutputRoot(const std::filesystem::path& root);

/// The C naming model: names with dots turned into underscores and "C_" taken out.
struct CC_Assembly;
struct CC_Class;
struct CC_Field {
    const CC_Class* parent;
    Xml_Field xml;
    std::string o_name;
    std::string o_typeName;
    std::string o_原始类型;
    std::string o_arraySubTypeName;
    E_BaseType e_fieldType;
    E_BaseType o_arraySubType;
    CC_Field(const CC_Class& parent, const Xml_Field& xml);
};
struct CC_Class {
    Xml_Class xml;
    const CC_Assembly* parent;
    std::string o_FullName;
    std::string o_namespace;
    std::string a_title4_linkTypeFullName;
    std::string BaseTypeFullName;
    std::vector<CC_Field> o_fields;
    CC_Class(const CC_Assembly& parent, Xml_Class xml);
    /// Every C class built, by C full name; later ones replace earlier ones.
    static std::map<std::string, const CC_Class*>& o_dic();
};
struct CC_Assembly {
    Xml_Assembly xml;
    std::optional<std::string> o_savePath;
    std::string Namespace;
    std::vector<std::unique_ptr<CC_Class>> o_classList;
    explicit CC_Assembly(const Xml_Assembly& xml);
};

/// A header and a source file per record class as C structs with function tables, and a registration unit.
struct We_GenerateCodeEditor05_c {
    static constexpr std::string_view tag = "We_GenerateCodeEditor05_c";
    static const std::string ss_using0;
    static const std::string ss_end;
    /// The output root, emptied at each run; the command line sets it.
    static inline std::filesystem::path outputRoot;

    static void S_GenerateCode(E_CodeType codeType, const Assemblies& assemblys);
    static void S_GenRegister(const std::vector<std::unique_ptr<CC_Assembly>>& assemblys,
                              const std::filesystem::path& root);
    static void S_GenHead(E_CodeType codeType, const CC_Class& type, std::string& ssb);
    static void S_GenClass(E_CodeType codeType, const CC_Class& type, std::string& ssb);
    static const RecordMemberEmitters emitters;
};

/// A header and a source file per record class as C++ classes with a factory and a zeroing function, and a
/// registration class.
struct We_GenerateCodeEditor06_cpp {
    static constexpr std::string_view tag = "We_GenerateCodeEditor06_cpp";
    static constexpr std::string_view e_BataBase = "weData::WeData";
    static const std::string ss_using0;
    /// The output root, emptied at each run; the command line sets it.
    static inline std::filesystem::path outputRoot;

    struct Cpp_Assembly;
    struct Cpp_Class;
    struct Cpp_Field {
        const Cpp_Class* parent;
        Xml_Field xml;
        std::string o_name;
        std::string o_typeName;
        E_BaseType e_fieldType;
        Cpp_Field(const Cpp_Class& parent, const Xml_Field& xml);
    };
    struct Cpp_Class {
        Xml_Class xml;
        const Cpp_Assembly* parent;
        std::string Name;
        std::string FullName;
        std::string a_title4_linkTypeFullName;
        std::string BaseTypeFullName;
        std::vector<Cpp_Field> o_fields;
        Cpp_Class(const Cpp_Assembly& parent, const Xml_Class& xml);
    };
    struct Cpp_Assembly {
        Xml_Assembly xml;
        std::optional<std::string> o_savePath;
        std::string Namespace;
        std::vector<std::unique_ptr<Cpp_Class>> o_classList;
        explicit Cpp_Assembly(const Xml_Assembly& xml);
    };

    static void S_GenerateCode(E_CodeType codeType, const Assemblies& assemblys);
    static void S_GenRegister(const std::vector<std::unique_ptr<Cpp_Assembly>>& assemblys,
                              const std::filesystem::path& root);
    static void S_GenHead(E_CodeType codeType, const Cpp_Class& type, std::string& ssb);
    static void S_GenClass(E_CodeType codeType, const Cpp_Class& type, std::string& ssb);
    static const RecordMemberEmitters emitters;
};

/// Complete Java classes, one file each, and a registrar per module, below one output root.
struct We_GenerateCodeEditor13_java {
    static constexpr std::string_view tag = "BinaryReader";
    static const std::string ss_using;
    /// The output root; the command line sets it.
    static inline std::filesystem::path outputRoot;

    struct Java_Assembly;
    struct Java_Class;
    struct Java_Field {
        const Java_Class* parent;
        Xml_Field xml;
        std::string Name;
        E_BaseType e_fieldType;
        E_BaseType o_arraySubType;
        std::optional<std::string> o_arraySubTypeName;
        std::optional<std::string> o_typeFullName;
        Java_Field(const Java_Class& parent, const Xml_Field& xml);
        static std::optional<std::string> S_getTypeName(E_BaseType code, std::string_view fullName,
                                                        const std::optional<std::string>& elementName);
    };
    struct Java_Class {
        const Java_Assembly* parent;
        Xml_Class xml;
        std::string Name;
        std::string FullName;
        std::string o_namespace;
        std::vector<Java_Field> o_fields;
        Java_Class(const Java_Assembly& parent, const Xml_Class& xml);
    };
    struct Java_Assembly {
        Xml_Assembly xml;
        std::string o_savePath;
        std::string o_namespace;
        std::vector<Java_Class> o_classList;
        explicit Java_Assembly(const Xml_Assembly& xml);
    };

    static void S_GenerateCode(E_CodeType codeType, const Assemblies& assemblys);
    static void S_gen_assembly(E_CodeType codeType, const Java_Assembly& assembly);
    static void S_GenRegister(const Java_Assembly& assembly, std::string& ssb);
    static void S_GenClass(E_CodeType codeType, const Java_Class& type, const std::filesystem::path& root);
};

/// One JavaScript text for all modules of a run, with a query-like text form per record class.
struct We_GenerateCodeEditor43_js {
    static constexpr std::string_view tag = "We_GenerateCodeEditor43_js";
    /// Where the text goes; the command line sets it.
    static inline std::filesystem::path outputFile;

    static void S_GenerateCode(E_CodeType codeType, const Assemblies& assemblys);
    static void S_gen_assembly(const C_Assembly& assembly, std::string& ssb);
    static void S_Gen_class(const C_Class& type, const C_Assembly& assembly, std::string& ssb);
    /// The table of the base-type codes that the generated text refers to; the pass does not call it.
    static void ddddd(std::string& ssb);
    /// The byte writer and reader in their C# form, with the type id written part by part; the pass does not call
    /// them.
    static void S_SerializableByes(const C_Class& type, std::string& ssb);
    static void S_DeSerializationByte(const C_Class& type, std::string& ssb);
};

/// Languages whose generators write nothing.
template <E_CodeType>
struct IdleGenerator {
    static void S_GenerateCode(E_CodeType, const Assemblies&) {}
};
using We_GenerateCodeEditor07_mm = IdleGenerator<E_CodeType::e07_mm>;
using We_GenerateCodeEditor40_python = IdleGenerator<E_CodeType::e40_python>;
using We_GenerateCodeEditor41_php = IdleGenerator<E_CodeType::e41_php>;
using We_GenerateCodeEditor45_lua = IdleGenerator<E_CodeType::e45_lua>;

/// Writes a generated file whole; a failure throws `std::runtime_error`.
void writeGenerated(const std::filesystem::path& path, std::string_view text);

} // namespace app::CoreUtils::WeDataCore
