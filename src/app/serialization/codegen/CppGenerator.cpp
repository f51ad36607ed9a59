#include "app/serialization/codegen/FieldTexts.h"
#include "app/serialization/codegen/Generators.h"
#include "app/serialization/core/CInt4.h"
#include "app/toolkit/log/Log.h"
#include "app/toolkit/text/CString.h"

namespace app::CoreUtils::WeDataCore {
namespace {

using Cpp = We_GenerateCodeEditor06_cpp;
const std::string cppTag(Cpp::tag);

// Kinds that the C++ class does not hold are declared as comments.
const std::map<int, std::string_view>& cppTypes() {
    static const std::map<int, std::string_view> types{
        {1, "bool"},
        {2, "sbyte"},
        {3, "byte"},
        {4, "short"},
        {5, "ushort"},
        {6, "int"},
        {7, "uint"},
        {8, "float"},
        {9, "double"},
        {10, "long"},
        {11, "ulong"},
        {12, "char*"},
        {14, "cpp_util::C_Int4*"},
        {17, "//int"},
        {18, "//bool"},
        {19, "//bool"},
        {20, "//bool"},
        {21, "//bool"},
        {26, "//bool"},
        {37, "//bool"},
    };
    return types;
}

// The zeroing line of each kind the class holds; other kinds are left as they are.
std::string_view clearLine(E_BaseType code) {
    const int n = int(code);
    if (n == 1)
        return "\t\t{0} = false;\n";
    if (n >= 3 && n <= 11)
        return "\t\t{0} = 0;\n";
    if (n == 12)
        return "\t\t{0} = NULL;// \"\";\n";
    if (n == 14)
        return "\t\t{0} = cpp_util::C_Int4::zero;\n";
    return {};
}

} // namespace

const std::string We_GenerateCodeEditor06_cpp::ss_using0 =
    "\n\n\n\n\n"
    "//------------------------------------------------------------------\n"
    "//-----------当前代码为自动生成.-----请勿修改-----------------------\n"
    "//------------------------------------------------------------------\n"
    "#include <stdio.h>\n#include <iostream>\n\n"
    "#include ?../@WeData.h?\n#include ?../@WeDataTools.h?\n#include ?../../@coo_util/C_Byte4.h?\n"
    "#include ?../../@coo_util/C_Int4.h?\n#include ?../../@coo_util/A_Attribute.h?\n\nusing namespace std;\n";

We_GenerateCodeEditor06_cpp::Cpp_Field::Cpp_Field(const Cpp_Class& parent, const Xml_Field& xml)
    : parent(&parent), xml(xml), o_name(CString::ClearChinese0(xml.o_name)), e_fieldType(xml.e_fieldType) {
    if (const auto found = cppTypes().find(int(e_fieldType)); found != cppTypes().end())
        o_typeName = found->second;
}

We_GenerateCodeEditor06_cpp::Cpp_Class::Cpp_Class(const Cpp_Assembly& parent, const Xml_Class& xml)
    : xml(xml), parent(&parent), Name(CString::ClearChinese0(xml.o_name)), FullName(parent.Namespace + "::" + Name),
      a_title4_linkTypeFullName(base::replaceAll(xml.a_title4_linkTypeFullName, ".", "::")),
      BaseTypeFullName(base::replaceAll(xml.BaseTypeFullName, ".", "::")) {
    for (const Xml_Field& field : xml.o_fields)
        o_fields.emplace_back(*this, field);
}

We_GenerateCodeEditor06_cpp::Cpp_Assembly::Cpp_Assembly(const Xml_Assembly& snapshot)
    : xml(snapshot), o_savePath(snapshot.o_savePath), Namespace(base::replaceAll(snapshot.o_namespace, ".", "::")) {
    for (const Xml_Class& type : xml.o_classList)
        o_classList.push_back(std::make_unique<Cpp_Class>(*this, type));
}

void We_GenerateCodeEditor06_cpp::S_GenerateCode(E_CodeType codeType, const Assemblies& assemblys) {
    const std::filesystem::path root = outputRoot;
    clearOutputRoot(root);
    const auto kept = modelsOf<Cpp_Assembly>(assemblys, cppTag);
    S_GenRegister(kept, root);
    std::string ssb;
    for (const auto& assembly : kept)
        for (const auto& type : assembly->o_classList) {
            const auto base = root / assembly->xml.o_namespace / type->Name;
            ssb.clear();
            S_GenHead(codeType, *type, ssb);
            C_Tools::S_FixDir(base.string() + ".h");
            writeGenerated(base.string() + ".h", std::string(byteOrderMark) + ssb);
            ssb.clear();
            S_GenClass(codeType, *type, ssb);
            writeGenerated(base.string() + ".cpp", std::string(byteOrderMark) + ssb);
        }
}

void We_GenerateCodeEditor06_cpp::S_GenRegister(const std::vector<std::unique_ptr<Cpp_Assembly>>& assemblys,
                                                const std::filesystem::path& root) {
    std::string head(byteOrderMark);
    plain(head, "#pragma once");
    head += prologue(ss_using0, "");
    put(head, "namespace {0} {{\r\n", {"weData"});
    for (std::string_view line :
         {"\tclass WeData_Register {\r\n", "\tpublic:\r\n", "\t\tstatic void S_RegisterWeDataType();\r\n", "\t};\r\n}"})
        plain(head, line);
    writeGenerated(root / "WeData_Register.h", head);

    std::string source(byteOrderMark);
    plain(source, "\r\n\r\n\r\n");
    plain(source, "#include \"WeData_Register.h\"\r\n\r\n");
    for (const auto& assembly : assemblys) {
        plain(source, "\n");
        for (const auto& type : assembly->o_classList)
            put(source, "#include \"{0}/{1}.h\"\r\n", {assembly->xml.o_namespace, type->Name});
    }
    put(source, "namespace {0} {{\r\n", {"weData"});
    plain(source, "\tvoid WeData_Register::S_RegisterWeDataType(){\n\n");
    putRegistrations(source, assemblys, "\t\t",
                     "\t\tweData::WeData::S_RegisterWeDataType({3},new {0}(),\"{1}\",{2});\r\n",
                     [](const auto& type) -> std::string_view { return type.FullName; });
    plain(source, "\r\n\t}\r\n}");
    writeGenerated(root / "WeData_Register.cpp", source);
}

void We_GenerateCodeEditor06_cpp::S_GenHead(E_CodeType, const Cpp_Class& type, std::string& ssb) {
    plain(ssb, "#pragma once");
    ssb += prologue(ss_using0, "../");
    put(ssb, "namespace {0} {{\r\n", {type.parent->Namespace});
    put(ssb, "\tclass {0}:public weData::WeData {{\r\n", {type.Name});
    put(ssb, "\n\tpublic:\r\n");
    put(ssb, "\t\tcpp_util::C_Int4* m_typeId();// {{ get {{ return m_TypeId; }} }}\r\n");
    put(ssb, "\t\tstatic cpp_util::C_Int4* m_TypeId;// = cpp_util::C_Int4::Get({0});\r\n",
        {idText(type.xml.a_title4_onlyId)});
    put(ssb, "\t\tconst char* m_typeTag();// {{ get {{ return m_TypeTag; }} }}\r\n");
    put(ssb, "\t\tstatic const char* m_TypeTag;// = \"{0}\";\r\n", {type.xml.a_title4_tag});
    for (const Cpp_Field& field : type.o_fields)
        put(ssb, "\t\t{0} {1};\r\n", {field.o_typeName, field.o_name});
    put(ssb, "\t\t{0}*S_GetNewObj();\r\n", {e_BataBase});
    put(ssb, "\t\t{0}*S_GetClassObjs(int &len);\r\n", {e_BataBase});
    put(ssb, "\t\tA_Field *S_GetWeFields(int &len);\r\n");
    for (std::string_view line :
         {"\n\tprotected:\r\n", "\t\tvoid ClearData();\r\n", "\t\tvoid ClearData0();\r\n",
          "\t\tvoid S_Serializable();\r\n", "\t\tvoid S_DeSerialization();\r\n", "\n\tprivate:\r\n", "\n\t}};\r\n}}"})
        put(ssb, line);
}

void We_GenerateCodeEditor06_cpp::S_GenClass(E_CodeType, const Cpp_Class& type, std::string& ssb) {
    const std::string& name = type.Name;
    put(ssb, "\n\n#include \"{0}.h\"\r\n\r\n", {name});
    put(ssb, "namespace {0} {{\r\n\r\n", {type.parent->Namespace});
    put(ssb, "\tcpp_util::C_Int4* {0}::m_TypeId = cpp_util::C_Int4::Get({1});\r\n",
        {name, idText(type.xml.a_title4_onlyId)});
    put(ssb, "\tcpp_util::C_Int4* {0}::m_typeId(){{return m_TypeId;  }}\r\n", {name});
    put(ssb, "\tconst char* {0}::m_TypeTag = \"{1}\";\r\n", {name, type.xml.a_title4_tag});
    put(ssb, "\tconst char* {0}::m_typeTag() {{  return m_TypeTag; }}\r\n", {name});
    put(ssb, "\r\n\t{0}* {1}::S_GetNewObj() {{\n\t\treturn new {1}();\n\t}}\r\n", {e_BataBase, name});
    put(ssb, "\r\n\tvoid {0}::ClearData0() {{\r\n", {name});
    for (const Cpp_Field& field : type.o_fields)
        put(ssb, clearLine(field.e_fieldType), {field.o_name});
    put(ssb, "\t}}\r\n");
    for (std::string_view line :
         {"\tvoid {0}::ClearData(){{}}\r\n", "\t{1}* {0}::S_GetClassObjs(int &len){{ return NULL; }}\r\n",
          "\tA_Field * {0}::S_GetWeFields(int &len){{ return NULL; }}\r\n", "\tvoid {0}::S_Serializable(){{}}\r\n",
          "\tvoid {0}::S_DeSerialization(){{}}\r\n"})
        put(ssb, line, {name, e_BataBase});
    plain(ssb, "}");
}

} // namespace app::CoreUtils::WeDataCore
