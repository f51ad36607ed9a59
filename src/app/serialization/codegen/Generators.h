// The source generators of the languages that the frame dispatches to, and the idle ones it never calls.
#pragma once

#include "CodeModel.h"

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
