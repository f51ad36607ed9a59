/*
 * Turns the type models of all kept assemblies into C code: a header and a source file for each
 * class, and one pair of register files at the root. All models are built first, which files each
 * class in a shared dictionary; only then can a header find the classes its fields refer to.
 * Clearing, collecting child objects, byte writing and byte reading are tables of C lines chosen
 * by field type code, which S_GenClass runs over the texts of the fields. The writer and reader
 * tables describe one binary format between them, so a change to either needs its counterpart in
 * the other.
 */
#include "app/serialization/codegen/FieldTexts.h"
#include "app/serialization/codegen/Generators.h"
#include "app/serialization/core/CInt4.h"
#include "app/toolkit/log/Log.h"
#include "app/toolkit/text/CString.h"

namespace app::CoreUtils::WeDataCore {
namespace {

using C = We_GenerateCodeEditor05_c;
const std::string cTag(C::tag);

// "C_" taken out, then dots turned into underscores.
std::string cName(const std::string& fullName) {
    // The order matters. With dots replaced first, "MusicC.Song" would become "MusicC_Song" and
    // then lose its "C_", giving "MusicSong" instead of "MusicC_Song".
    return base::replaceAll(base::replaceAll(fullName, "C_", ""), ".", "_");
}

// C type text by field type code. Code 21 is absent because its text needs the class name, so
// CC_Field builds it. The texts for 20 and 37 start with "//", which turns the member's line in
// the struct into a comment.
const std::map<int, std::string_view>& cTypes() {
    static const std::map<int, std::string_view> types{
        {1, "cp_bool"},      {2, "sbyte"},     {3, "byte"},    {4, "short"},    {5, "ushort"},
        {6, "int"},          {17, "int"},      {7, "cp_uint"}, {8, "float"},    {9, "double"},
        {10, "long"},        {11, "cp_ulong"}, {12, "char*"},  {14, "C_Int4*"}, {18, "Array*"},
        {19, "ArrayArray*"}, {20, "//obj"},    {26, "void*"},  {37, "//dic"},
    };
    return types;
}

// Collects the texts that the table rows below can put into their lines. A row lists the ones it
// wants, and its placeholders count along that list: with V::Name, V::Index, {0} is the name and
// {1} the index. The field must have its descriptor, which is dereferenced here.
FieldTexts textsOf(const CC_Field& field) {
    FieldTexts texts(int(field.e_fieldType), int(field.o_arraySubType));
    const CField& descriptor = *field.xml.field;
    texts.set(V::Name, field.o_name);
    texts.set(V::TypeText, field.o_typeName);
    texts.set(V::CodeName, memberName(field.e_fieldType));
    texts.set(V::ElementCodeName, memberName(field.o_arraySubType));
    texts.set(V::Index, std::to_string(descriptor.o_index()));
    texts.set(V::Caption, descriptor.o_chineseName);
    texts.set(V::Explain, descriptor.o_chineseExplain);
    texts.set(V::ClassFullName, field.parent->o_FullName);
    texts.set(V::TypeTextDotted, field.o_原始类型);
    return texts;
}

// Only logs the class, field and type text; it does not stop the run, so the files are still
// written.
void unsupported(const FieldTexts& field, std::string_view format) {
    Log::EF(cTag, format, field[V::ClassFullName], field[V::Name], field[V::TypeText]);
}
constexpr std::string_view unsupportedText = "错误....不支持的类型....{0}....{1}....{2}";

std::vector<FieldTexts> textsOf(const CC_Class& type) {
    std::vector<FieldTexts> fields;
    for (const CC_Field& field : type.o_fields)
        fields.push_back(textsOf(field));
    return fields;
}

// The body of the generated ClearData. The generated constructor calls it on fresh malloc memory,
// so the lines may only overwrite: reading or freeing an old pointer there would touch garbage.
// The generated reader calls it too, before it fills the object. Braces meant for the C code are
// doubled, because single ones mark placeholders.
const Group clearing{
    {"\r\n//清空对象-------------------\r\n", "void {0}_ClearData( {0} *this ) {{\r\n"},
    {
        {{1}, {"\tthis->{0} = cp_false;\r\n"}, {V::Name}},
        {codes(3, 11, {17}), {"\tthis->{0} = 0;\r\n"}, {V::Name}},
        {{12, 18, 19, 21}, {"\tthis->{0} = NULL;// \"\";\r\n"}, {V::Name}},
        {{14}, {"\tthis->{0} = C_Int4_GetInt5(0,0, 0, 0, 0);\r\n"}, {V::Name}},
        {{}, {}, {}},
    },
    {"}}\r\n"},
    nullptr,
    {"\t//-{1}----{2}\r\n"},
};

// The body of the generated GetClassObjs, which adds the object fields to the caller's array. Code
// 21 is the WeData object type, which a field can have itself or as the element type of its array.
const Group children{
    {"\r\n//获取所有WeData对象-------------------\r\n", "void {0}_GetClassObjs( {0} *this, Array* weDataArray) {{\n"},
    {
        {{21}, {"\tArray_add(weDataArray, this->{0});//数组\n"}, {V::Name}},
        {{19}, {"\tArray_addArrayArray(weDataArray, this->{0}, cp_false);//数组\n"}, {V::Name}, false, 21},
        {{18}, {"\tArray_addArray(weDataArray, this->{0}, cp_false);//数组\n"}, {V::Name}, false, 21},
        {{}, {}, {}},
    },
    {"}}\n\n"},
};

// Writes the field's index as one byte in front of its value; the generated reader switches on
// that byte. It uses {1}, so a row with this line must list V::Index second.
#define INDEX_LINE "\t\tBinary_WriteChar(binaryWriter,(byte){1});//字段索引\n"
// A row for a plain number, which is written only when it is not 0. For a field "score" with code
// 6 and index 3, the C code tests this->score != 0, writes (byte)3 and then calls
// Binary_WriteInt32 with this->score. The call must be a string literal, since it is joined to its
// neighbours at compile time.
#define NUMBER(code, call)                                                                                             \
    {                                                                                                                  \
        {code}, {"\tif (this->{0} != 0) {{\n", INDEX_LINE, "\t\t" call "(binaryWriter,this->{0});//值\n"}, {           \
            V::Name, V::Index                                                                                          \
        }                                                                                                              \
    }

// The stream holds the type id, the instance id, what Binary_WriterByteHead puts there, and then
// pairs of index and value. Fields at their default value are left out, which works because the
// reader clears the object first. Each row opens one "if" block and leaves it open; the shared
// closing line at the end of the table closes it, so a new row must open exactly one brace. Code
// 17 is declared as int but takes only 16 bits in the stream.
const Group byteWriter{
    {"\n\n//-------二进制---------序列化-------------------\n",
     "void {0}_SerializableByte({0} *this, BinaryWriter* binaryWriter) {{\n",
     "\tBinary_WriteInt32(binaryWriter,this->m_typeId->o_id);//类型id\n",
     "\tBinary_WriteInt32(binaryWriter,this->m_SerializableId);//实例id\n",
     "\tuint startPosition = Binary_WriterByteHead(binaryWriter);\n\n"},
    {
        {{1},
         {"\tif (this->{0} != cp_false) {{\n", INDEX_LINE, "\t\tBinary_WriteChar(binaryWriter,this->{0});//值\n"},
         {V::Name, V::Index}},
        NUMBER(3, "Binary_WriteByte"),
        NUMBER(4, "Binary_WriteInt16"),
        NUMBER(5, "Binary_WriteUInt16"),
        NUMBER(6, "Binary_WriteInt32"),
        NUMBER(7, "Binary_WriteUInt32"),
        NUMBER(8, "Binary_WriteFloat"),
        NUMBER(9, "Binary_WriteDouble"),
        NUMBER(10, "Binary_WriteInt64"),
        NUMBER(11, "Binary_WriteUInt64"),
        {{12},
         {"\tif (string_IsNullOrEmpty(this->{0})==cp_false) {{\n", INDEX_LINE,
          "\t\tBinary_WriteByteObj(binaryWriter,this->{0}, {2});\n"},
         {V::Name, V::Index, V::CodeName}},
        {{14},
         {"\tif (this->{0} != NULL && this->{0}!=C_Int4_Zero()) {{\n", INDEX_LINE,
          "\t\tBinary_WriteByteObj(binaryWriter,this->{0}, {2});\n"},
         {V::Name, V::Index, V::CodeName}},
        {{17},
         {"\tif (this->{0} != 0) {{\n", INDEX_LINE, "\t\tBinary_WriteInt16(binaryWriter,(short)this->{0});//值\n"},
         {V::Name, V::Index}},
        {{18},
         {"\tif (this->{0} != NULL) {{\n", INDEX_LINE,
          "\t\tBinary_WriteByteArray(binaryWriter,this->{0}, {2});//数组\n"},
         {V::Name, V::Index, V::ElementCodeName}},
        {{19},
         {"\tif (this->{0} != NULL) {{\n", INDEX_LINE,
          "\t\tBinary_WriteByteArrayArray(binaryWriter,this->{0}, {2});//数组\n"},
         {V::Name, V::Index, V::ElementCodeName}},
        {{20},
         {"\tif (this->{0} != NULL) {{\n", INDEX_LINE,
          "\t\tBinary_WriteObj(binaryWriter,(uint)0);//未知obj..不支持的类型\n"},
         {V::Name, V::Index},
         true},
        {{21},
         {"\tif (this->{0} != NULL) {{\n", INDEX_LINE,
          "\t\tBinary_WriteByteObj(binaryWriter, this->{0},{2});//WeData对象\n"},
         {V::Name, V::Index, V::CodeName}},
        {{26},
         {"\tif (this->{0} != NULL && this->{0}.Count>0) {{\n", INDEX_LINE,
          "\t\tBinary_WriteList(binaryWriter,(uint)0);//list..不支持的类型\n"},
         {V::Name, V::Index},
         true},
        {{37},
         {"\tif (this->{0} != NULL && this->{0}.Count>0) {{\n", INDEX_LINE,
          "\t\tBinary_WriteDic(binaryWriter,(uint)0);//dic..不支持的类型\n"},
         {V::Name, V::Index},
         true},
        {{}, {"\tif (this->{0} != null) {{\n", INDEX_LINE}, {V::Name, V::Index}, true},
    },
    {"\tBinary_WriterByteEnd(binaryWriter,startPosition);\n", "}}\n"},
    [](const FieldTexts& field) { unsupported(field, unsupportedText); },
    {},
    {"\t}}\n"},
};

#undef NUMBER
#undef INDEX_LINE
// Takes a code list of one entry only: the preprocessor splits macro arguments at commas even
// inside braces, so rows with several codes are written out in full.
#define READ(codes, call)                                                                                              \
    {                                                                                                                  \
        codes, {"\t\t\t\tthis->{0} = " call "(bytes);\n"}, {                                                           \
            V::Name                                                                                                    \
        }                                                                                                              \
    }

// The generated reader starts at the first index byte, so its caller must already have consumed
// the ids and the head, and must supply the end position. It clears the object, then reads an
// index and its value until that position is reached. No length stands before a value, so each row
// has to consume exactly what the writer's row for the same code produced; otherwise the next
// index byte is taken from the wrong place.
const Group byteReader{
    {"\n\n//-------二进制---------反序列化-------------------\n",
     "void {0}_DeSerializationByte({0} *this, BinaryReader* bytes,ulong endPosition, HashTable* uintObjDic) {{\n",
     "\t//LogErrorFormat(\".反序列化...开始.___________________________.{0}.____{{0}}.___.{{1}}\",binaryReader."
     "BaseStream.Position, endPosition);\n",
     "\t{0}_ClearData(this);\n", "\twhile(bytes->offect < endPosition) {{\n",
     "\t\tbyte index = Binary_ReadByte(bytes);\n",
     "\t\t//LogErrorFormat(\"____.{{0}}.__.{{1}}_\", index, binaryReader.BaseStream.Position );\n",
     "\t\tswitch (index) {{\n"},
    {
        READ({1}, "Binary_ReadBoolean"),
        READ({3}, "Binary_ReadByte"),
        READ({4}, "Binary_ReadInt16"),
        READ({5}, "Binary_ReadUInt16"),
        READ({6}, "Binary_ReadInt32"),
        READ({7}, "Binary_ReadUInt32"),
        READ({8}, "Binary_ReadFloat"),
        READ({9}, "Binary_ReadDouble"),
        READ({10}, "Binary_ReadInt64"),
        READ({11}, "Binary_ReadUInt64"),
        {{12, 14, 21}, {"\t\t\t\tthis->{0} = Binary_ReadByteObj(bytes,{1},uintObjDic);\n"}, {V::Name, V::CodeName}},
        {{17}, {"\t\t\t\tthis->{0} = ({1}) Binary_ReadInt16(bytes);\n"}, {V::Name, V::TypeText}},
        {{18}, {"\t\t\t\tthis->{0} = Binary_ReadByteArray(bytes, {1},uintObjDic);\n"}, {V::Name, V::ElementCodeName}},
        {{19},
         {"\t\t\t\tthis->{0} = Binary_ReadByteArrayArray(bytes,{1}, uintObjDic);\n"},
         {V::Name, V::ElementCodeName}},
        {{20, 26, 37}, {"\t\t\t\tthis->{0} = Binary_ReadUInt32(bytes);//..不支持的类型\n"}, {V::Name}, true},
        {{}, {}, {}, true},
    },
    {"\t\t\tdefault:\n", "\t\t\t\tLogErrorFormat(\"反序列化错误.____.{0}.____.%d__.%zu\\n\", index, bytes->offect);\n",
     "\t\t\t\tbreak;\n", "\t\t}}\n", "\t}}\n", "}}\n"},
    [](const FieldTexts& field) {
        // The choice affects the log text only; codes 20, 26 and 37 share the writer's wording.
        unsupported(field, field.code == 20 || field.code == 26 || field.code == 37
                               ? unsupportedText
                               : "错误....不支持的类型....{0}....{1}....{2}\\n");
    },
    {"\t\t\tcase {0}:\n"},
    {"\t\t\t\tbreak;\n"},
};

#undef READ

} // namespace

// Goes through prologue() before use, unlike ss_end, which is appended as it stands. It opens an
// extern "C" block for C++ callers.
const std::string We_GenerateCodeEditor05_c::ss_using0 =
    "\n\n\n\n\n"
    "//------------------------------------------------------------------\n"
    "//-----------当前代码为自动生成.-----请勿修改-----------------------\n"
    "//------------------------------------------------------------------\n"
    "#include <stdio.h>\n//#include <iostream>\n\n"
    "#include ?../@WeData.h?\n#include ?../@WeDataTools.h?\n//#include ?../../@cLibrary/log/C_Log.h?\n"
    "#include ?../../@cLibrary/C_Int4.h?\n#include ?../../@cLibrary/A_Attribute.h?             \n"
    "#include ?../../@cLibrary/Binary/BinaryWriter.h?\n#include ?../../@cLibrary/Binary/BinaryReader.h?\n"
    "#include ?../../@cLibrary/c_baseType.h?\n#include ?../../@cLibrary/cpPlatform.h?\n"
    "#include ?../../@cLibrary/Array.h?\n#include ?../../@cLibrary/C_Log.h?\n"
    "                                             \n//using namespace std;\n\n"
    "#ifdef __cplusplus\nextern ?C? {\n#endif\n\n";

// Closes the extern "C" block opened by ss_using0, so a header that takes one needs the other.
const std::string We_GenerateCodeEditor05_c::ss_end = "\n\n\n#ifdef __cplusplus\n}\n#endif\n\n\n";

CC_Field::CC_Field(const CC_Class& parent, const Xml_Field& xml)
    : parent(&parent), xml(xml), o_name(CString::ClearChinese0(xml.o_name)), o_原始类型(cName(xml.o_typeFullName)),
      o_arraySubTypeName(cName(xml.o_arraySubTypeName)), e_fieldType(xml.e_fieldType),
      o_arraySubType(xml.o_arraySubType) {
    // The "struct" keyword lets the pointer compile even where the typedef is not yet known, as
    // when two class headers include each other. A code found in neither branch leaves the type
    // text empty.
    if (e_fieldType == E_BaseType::e021_weData)
        o_typeName = "struct " + o_原始类型 + "*";
    else if (const auto found = cTypes().find(int(e_fieldType)); found != cTypes().end())
        o_typeName = found->second;
}

// Classes by their C name, across all assemblies. The pointers do not own anything: the classes
// belong to their assembly, so a lookup is good only while that assembly lives.
std::map<std::string, const CC_Class*>& CC_Class::o_dic() {
    static std::map<std::string, const CC_Class*> classes;
    return classes;
}

// The snapshot is taken by value, so renaming here leaves the caller's data alone. The dictionary
// and the fields keep this object's address, so a class must not be moved or copied once built.
CC_Class::CC_Class(const CC_Assembly& parent, Xml_Class snapshot) : xml(std::move(snapshot)), parent(&parent) {
    xml.o_name = CString::ClearChinese0(base::replaceAll(xml.o_name, "C_", ""));
    // A class without namespace takes its module's, so that it still has a C name.
    o_namespace = xml.o_namespace ? base::replaceAll(*xml.o_namespace, ".", "_") : parent.Namespace;
    // Namespace "App.Score" and class "C_Song" give "App_Score_Song". cName() turns the field type
    // "App.Score.C_Song" into the same text, which is what lets S_GenHead find the class.
    o_FullName = o_namespace + "_" + xml.o_name;
    a_title4_linkTypeFullName = base::replaceAll(xml.a_title4_linkTypeFullName, ".", "_");
    BaseTypeFullName = base::replaceAll(xml.BaseTypeFullName, ".", "_");
    // With equal C names, the class built last takes the entry.
    o_dic()[o_FullName] = this;
    for (const Xml_Field& field : xml.o_fields)
        o_fields.emplace_back(*this, field);
}

// Namespace has to be ready before the loop, because a class without a namespace of its own reads
// it in its constructor. Each class is allocated separately, so its address holds while the list
// grows.
CC_Assembly::CC_Assembly(const Xml_Assembly& snapshot)
    : xml(snapshot), o_savePath(snapshot.o_savePath), Namespace(base::replaceAll(snapshot.o_namespace, ".", "_")) {
    for (const Xml_Class& type : xml.o_classList)
        o_classList.push_back(std::make_unique<CC_Class>(*this, type));
}

void We_GenerateCodeEditor05_c::S_GenerateCode(E_CodeType codeType, const Assemblies& assemblys) {
    const std::filesystem::path root = outputRoot;
    clearOutputRoot(root);
    // Builds the models of all assemblies before any file is written. A header may refer to a
    // class of a later assembly, and its include would be left out if that class were not in the
    // dictionary yet.
    const auto kept = modelsOf<CC_Assembly>(assemblys, cTag);
    S_GenRegister(kept, root);
    std::string ssb;
    for (const auto& assembly : kept)
        for (const auto& type : assembly->o_classList) {
            // One folder for each namespace, such as App_Score/App_Score_Song.h. The includes
            // written by S_GenHead and S_GenRegister spell out this same layout, so they must
            // change together.
            const auto base = root / type->o_namespace / type->o_FullName;
            // The generators append to the buffer, so it is emptied before each file; otherwise
            // the source would begin with the header's text.
            ssb.clear();
            S_GenHead(codeType, *type, ssb);
            C_Tools::S_FixDir(base.string() + ".h");
            writeGenerated(base.string() + ".h", std::string(byteOrderMark) + ssb);
            ssb.clear();
            S_GenClass(codeType, *type, ssb);
            Log::iF(cTag, "保存路径.........{0}....{1}", type->o_namespace, type->o_FullName);
            writeGenerated(base.string() + ".c", std::string(byteOrderMark) + ssb);
        }
}

// Writes the register pair directly into the root: the header declares one function, and the
// source includes every class header and registers each class in that function.
void We_GenerateCodeEditor05_c::S_GenRegister(const std::vector<std::unique_ptr<CC_Assembly>>& assemblys,
                                              const std::filesystem::path& root) {
    std::string head(byteOrderMark);
    plain(head, "#pragma once");
    head += prologue(ss_using0, "");
    plain(head, "void S_RegisterAllWeDataType();\r\n");
    head += ss_end;
    writeGenerated(root / "WeData_Register.h", head);

    std::string source(byteOrderMark);
    plain(source, "\r\n\r\n\r\n");
    plain(source, "#include \"WeData_Register.h\"\r\n\r\n");
    for (const auto& assembly : assemblys) {
        plain(source, "\n");
        for (const auto& type : assembly->o_classList)
            put(source, "#include \"{0}/{1}.h\"\r\n", {type->o_namespace, type->o_FullName});
    }
    // plain() is given lone braces, while the texts for put() double theirs.
    plain(source, "\n\nvoid S_RegisterAllWeDataType(){\n\n");
    // Each generated line creates an object of its class with the class's _new function and hands
    // it over. The lambda names its return type so that the view points into the class's own
    // string; a deduced std::string would be a temporary copy.
    putRegistrations(source, assemblys, "\t", "\tWeData_RegisterWeDataType({3}, {0}_new(), \"{1}\", {2});\r\n",
                     [](const auto& type) -> std::string_view { return type.o_FullName; });
    plain(source, "\r\n}");
    writeGenerated(root / "WeData_Register.c", source);
}

// Writes the includes, the struct and the prototypes. The struct begins with a fixed part of ids,
// size and function pointers, followed by the fields of the class.
void We_GenerateCodeEditor05_c::S_GenHead(E_CodeType, const CC_Class& type, std::string& ssb) {
    const std::string& name = type.o_FullName;
    plain(ssb, "#pragma once\n\n\n");
    for (const CC_Field& field : type.o_fields) {
        // A field needs another header when it is a WeData object itself or an array of them; in
        // the second case the element's name is the key.
        const std::string* key = field.e_fieldType == E_BaseType::e021_weData      ? &field.o_原始类型
                                 : field.o_arraySubType == E_BaseType::e021_weData ? &field.o_arraySubTypeName
                                                                                   : nullptr;
        if (!key)
            continue;
        if (const auto found = CC_Class::o_dic().find(*key); found != CC_Class::o_dic().end())
            put(ssb, "#include \"../{0}/{1}.h\"\n", {found->second->o_namespace, found->second->o_FullName});
    }
    // Class headers lie one folder deeper than WeData_Register.h, which passes an empty prefix
    // here.
    ssb += prologue(ss_using0, "../");
    ssb += "\n\n";
    put(ssb, "#define {0}_TypeTag  \"{0}\";\r\n", {name});
    put(ssb, "\n\n\n//----{0}---\r\n", {type.xml.a_title4_tag});
    put(ssb, "typedef struct {0}{{\r\n", {name});
    put(ssb, "\tint m_SerializableId;//序列化是要使用的实例Id\r\n");
    put(ssb, "\tC_Int4* m_typeId;// {{ get {{ return m_TypeId; }} }}\r\n");
    put(ssb, "\tchar* m_typeTag;// {{ get {{ return m_TypeTag; }} }}\r\n");
    // The size member: one valid name, the same in the declaration and the constructor.
    put(ssb, "\tuint m_MemrySize;\r\n");
    plain(ssb, "\n\n\t//-------对象方法---------------\n");
    // These members need "struct {0}" because the typedef name exists only after the closing brace
    // of the struct.
    for (std::string_view line :
         {"\tstruct {0}*(*S_new)(void);\n", "\tvoid(*S_GetClassObjs)(struct {0}*,Array *);\n",
          "\tA_Field*(*S_GetWeFields)(struct {0}*,int *);\n", "\tvoid(*S_ClearData)(struct {0}*);\n",
          "\tvoid(*S_SerializableByte)(struct {0}*, BinaryWriter *);\n",
          "\tvoid(*S_DeSerializationByte)(struct {0}*, BinaryReader *, ulong, HashTable *);\n"})
        put(ssb, line, {name});
    plain(ssb, "\t//-------对象数据---------------\n\n");
    for (const CC_Field& field : type.o_fields) {
        // Caption and explanation end up in // comments, so a line break in either would spill its
        // second line into the C code.
        put(ssb, "\t//-{0}----{1}----{2}\r\n",
            {field.o_原始类型, std::to_string(field.xml.field->o_index()), field.xml.field->o_chineseName});
        put(ssb, "\t{0} {1};//--{2}\r\n", {field.o_typeName, field.o_name, field.xml.field->o_chineseExplain});
    }
    put(ssb, "\n}} {0};\n\n", {name});
    // The parameter is called this2 because the header can be included from C++, where "this" is a
    // keyword. The source file is plain C, so its function bodies can use "this".
    for (std::string_view line :
         {"{0} *{0}_new();\r\n", "C_Int4 *{0}_TypeId();\r\n", "void {0}_GetClassObjs( {0} *this2, Array *len);\r\n",
          "A_Field *{0}_GetWeFields( {0} *this2, int *len);\r\n", "void {0}_ClearData( {0} *this2 );\r\n",
          "void {0}_SerializableByte( {0} *this2 , BinaryWriter* binaryWriter);\r\n",
          "void {0}_DeSerializationByte( {0} *this2 , BinaryReader* bytes,ulong endPosition, HashTable* "
          "uintObjDic);\r\n"})
        put(ssb, line, {name});
    ssb += ss_end;
}

// Writes the function bodies. The order among them is free, because the source includes its own
// header and so sees all the prototypes first.
void We_GenerateCodeEditor05_c::S_GenClass(E_CodeType, const CC_Class& type, std::string& ssb) {
    const std::string& name = type.o_FullName;
    const std::string& tag = type.xml.a_title4_tag;
    put(ssb, "\n\n#include \"{0}.h\"\r\n\r\n", {name});

    // malloc leaves the memory unset, so every member of the struct must get its value in this
    // constructor: the fixed ones line by line, the fields through ClearData. A member added to
    // the fixed part in S_GenHead needs a line here as well.
    for (std::string_view line :
         {"\r\n//创建对象-------------------\r\n", "{0}* {0}_new() {{\r\n",
          "\t{0}* nn = ({0}*)malloc(sizeof({0}));\r\n", "\tnn->m_SerializableId = -1;\r\n",
          "\tnn->m_typeId = {0}_TypeId();\r\n", "\tnn->m_typeTag = \"{1}\";\r\n",
          "\tnn->m_MemrySize = sizeof({0});\r\n\n", "\t{0}_ClearData(nn);//初始化归零数据---\r\n"})
        put(ssb, line, {name, tag});
    plain(ssb, "\n\n\t//-------对象方法---------------\n");
    // Must match the function pointers declared in S_GenHead; one left out would hold garbage.
    for (std::string_view line : {"\tnn->S_new = {0}_new;\n", "\tnn->S_GetClassObjs = {0}_GetClassObjs;\n",
                                  "\tnn->S_GetWeFields = {0}_GetWeFields;\n", "\tnn->S_ClearData = {0}_ClearData;\n",
                                  "\tnn->S_SerializableByte = {0}_SerializableByte;\n",
                                  "\tnn->S_DeSerializationByte = {0}_DeSerializationByte;\n"})
        put(ssb, line, {name});
    plain(ssb, "\t//-------对象方法---------------\n\n");
    put(ssb, "\treturn nn;\r\n}}\r\n\r\n");

    // The type id is created on the first call and kept in a global of the generated file, so all
    // objects of the class share one C_Int4.
    for (std::string_view line :
         {"\r\nC_Int4* {0}_TypeId_;\r\n", "//对象类型Id-------------------\r\n", "C_Int4* {0}_TypeId() {{ \r\n",
          "\tif ({0}_TypeId_ == NULL) {{  \r\n", "\t\t {0}_TypeId_ = C_Int4_Get({1}); \r\n", "\t}}\r\n",
          "\treturn {0}_TypeId_;\r\n", "}}\r\n\r\n"})
        put(ssb, line, {name, idText(type.xml.a_title4_onlyId)});

    // All four tables run over the same fields in the same order, with the class's C name for the
    // {0} in their opening lines.
    emit(clearing, textsOf(type), ssb, {name});
    emit(children, textsOf(type), ssb, {name});
    put(ssb, "A_Field * {0}_GetWeFields( {0} *this ,int *len){{ return NULL; }}\r\n", {name});
    emit(byteWriter, textsOf(type), ssb, {name});
    emit(byteReader, textsOf(type), ssb, {name});
}

} // namespace app::CoreUtils::WeDataCore
