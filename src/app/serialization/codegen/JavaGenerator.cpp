#include "app/serialization/codegen/FieldTexts.h"
#include "app/serialization/codegen/Generators.h"
#include "app/serialization/core/CInt4.h"
#include "app/toolkit/log/Log.h"
#include "app/toolkit/text/CString.h"

#include <algorithm>

namespace app::CoreUtils::WeDataCore {
namespace {

using Java = We_GenerateCodeEditor13_java;
const std::string javaTag(Java::tag);

std::string dotted(std::string text, char from, char to) {
    std::ranges::replace(text, from, to);
    return text;
}

// A class without namespace lies in the package itself.
std::string package(const std::optional<std::string>& nameSpace) {
    return nameSpace && !nameSpace->empty() ? "weData.dto." + *nameSpace : "weData.dto";
}

FieldTexts textsOf(const Java::Java_Field& field) {
    FieldTexts texts(int(field.e_fieldType), int(field.o_arraySubType));
    const CField& descriptor = *field.xml.field;
    texts.set(V::Name, field.Name);
    texts.set(V::TypeText, field.o_typeFullName.value_or(""));
    texts.set(V::ElementText, field.o_arraySubTypeName.value_or(""));
    texts.set(V::CodeName, memberName(field.e_fieldType));
    texts.set(V::ElementCodeName, memberName(field.o_arraySubType));
    texts.set(V::Index, std::to_string(descriptor.o_index()));
    texts.set(V::Label,
              descriptor.o_chineseName.empty() ? std::to_string(descriptor.o_index()) : descriptor.o_chineseName);
    texts.set(V::Caption, descriptor.o_chineseName);
    texts.set(V::Explain, descriptor.o_chineseExplain);
    texts.set(V::ClassFullName, field.parent->FullName);
    texts.set(V::SimpleTypeName, field.parent->Name);
    return texts;
}

std::vector<FieldTexts> textsOf(const Java::Java_Class& type) {
    std::vector<FieldTexts> fields;
    for (const auto& field : type.o_fields)
        fields.push_back(textsOf(field));
    return fields;
}

void unsupported(const FieldTexts& field, V className) {
    Log::EF(javaTag, "错误....不支持的类型....{0}....{1}....{2}", field[className], field[V::Name], field[V::TypeText]);
}

const Group clearing{
    {"\t@Override\n\tprotected void ClearData() {{\n"},
    {
        {{1}, {"\t\t{0} = false;\n"}, {V::Name}},
        {codes(3, 6, {17}), {"\t\t{0} = 0;\n"}, {V::Name}},
        {{8}, {"\t\t{0} = 0f;\n"}, {V::Name}},
        {{9}, {"\t\t{0} = (double)0;\n"}, {V::Name}},
        // Unsigned 32-bit values are Java longs, which a plain 0 does not set.
        {{7, 10, 11}, {"\t\t{0} = 0L;\n"}, {V::Name}},
        {{12}, {"\t\t{0} = \"\";\n"}, {V::Name}},
        {{14}, {"\t\t{0} = C_Int4.zero;\n"}, {V::Name}},
        {{18}, {"\t\t{0} = new {1}[0];\n"}, {V::Name, V::ElementText}},
        {{19}, {"\t\t{0} = new ArrayList<{1}[]>();\n"}, {V::Name, V::ElementText}},
        {{20, 21}, {"\t\t{0} = null;\n"}, {V::Name}},
        {{26}, {"\t\t{0}.Clear();\n"}, {V::Name}},
        {{37}, {"\t\t{0}.Clear();\n"}, {V::Name}, true},
        {{}, {"\t\t{0} = null;\n"}, {V::Name}, true},
    },
    {"\t}}\n"},
    [](const FieldTexts& field) { unsupported(field, V::SimpleTypeName); },
};

const Group children{
    {"\tWeData[] _weDataArr;\n", "\t@Override\n\tpublic WeData[] S_GetClassObjs() {{\n",
     "\t\tList<WeData> list = new ArrayList<>();\n"},
    {
        {{21}, {"\t\tif({0}!=null){{list.add({0});}}//WeData对象\n"}, {V::Name}},
        {{18}, {"\t\tif({0}!=null){{list.addAll(C_Linq.arrayClear({0}));}}//数组\n"}, {V::Name}, false, 21},
        // Records held in arrays of arrays are listed too, so that the walk numbers and writes them.
        {{19},
         {"\t\tif({0}!=null){{for({1}[] n0 : {0}){{if(n0!=null){{list.addAll(C_Linq.arrayClear(n0));}}}}}}//数组\n"},
         {V::Name, V::ElementText},
         false,
         21},
        {{}, {}, {}},
    },
    {"\t\t_weDataArr = new WeData[list.size()];\n", "\t\tlist.toArray(_weDataArr);\n", "\t\treturn _weDataArr;\n",
     "\t}}\n"},
};

const Group fieldTable{
    {"\t@Override\n\tpublic A_Field[] S_GetWeFields() {{\n", "\t\tif (_fieldArr != null) {{ return _fieldArr; }}\n",
     "\t\tS_GetWeFieldDic();\n", "\t\treturn _fieldArr;\n", "\t}}\n",
     "\tMap<Byte,A_Field> _fieldDic = new HashMap<>();\n", "\tA_Field[] _fieldArr;\n",
     "\t@Override\n\tpublic Map<Byte,A_Field> S_GetWeFieldDic() {{\n",
     "\t\tif (_fieldDic.size() > 0) {{ return _fieldDic; }}\n"},
    {{{},
      {"\t\t_fieldDic.put((byte){0}, new A_Field((byte){0}, \"{1}\", C_Type.typeof({2}), \"{3}\"));\n"},
      {V::Index, V::Caption, V::Name, V::Explain}}},
    {"\t\t_fieldArr = new A_Field[_fieldDic.size()];\n", "\t\t_fieldDic.values().toArray(_fieldArr);\n",
     "\t\treturn _fieldDic;\n", "\t}}\n"},
};

const Group indexGet{
    {"\t@Override\n\tpublic Object S_IndexField(int fieldIndex, boolean isGet, Object obj) {{\n", "\t\tif (isGet) {{\n",
     "\t\t\tswitch (fieldIndex) {{\n"},
    {{{}, {"\t\t\t\tcase {0}:\n", "\t\t\t\t\treturn {1};\n"}, {V::Index, V::Name}}},
    {"\t\t\t}}\n", "\t\t}}else{{\n", "\t\t\tswitch (fieldIndex) {{\n"},
};

const Group indexSet{
    {},
    {{{},
      {"\t\t\t\tcase {0}:\n", "\t\t\t\t\t{1} = ({2})obj;\n", "\t\t\t\t\tbreak;\n"},
      {V::Index, V::Name, V::TypeText}}},
    {"\t\t\t}}\n", "\t\t}}\n", "\t\treturn 0;\n", "\t}}\n"},
};

#define INDEX_LINE "\t\t\tbinaryWriter.Write((byte){1});//字段索引\n"

const Group byteWriter{
    {"\t@Override\n\tprotected void S_SerializableByte(BinaryWriter binaryWriter) {{\n",
     "\t\tbinaryWriter.Write(m_typeId().o_id());//类型id\n", "\t\tbinaryWriter.Write(m_SerializableId);//实例id\n",
     "\t\tlong startPosition = binaryWriter.S_WriterByteHead();\n\n"},
    {
        {{1}, {"\t\tif ({0}) {{\n", INDEX_LINE, "\t\t\tbinaryWriter.Write({0});//值\n"}, {V::Name, V::Index}},
        {codes(3, 11),
         {"\t\tif ({0} != 0) {{\n", INDEX_LINE, "\t\t\tbinaryWriter.Write({0});//值\n"},
         {V::Name, V::Index}},
        {{12},
         {"\t\tif ({0} != null && !Objects.equals({0}, \"\")) {{\n", INDEX_LINE,
          "\t\t\tbinaryWriter.S_WriteByteObj({0}, E_BaseType.{2});\n"},
         {V::Name, V::Index, V::CodeName}},
        {{14},
         {"\t\tif ({0} != null && {0} != C_Int4.zero) {{\n", INDEX_LINE,
          "\t\t\tbinaryWriter.S_WriteByteObj({0}, E_BaseType.{2});\n"},
         {V::Name, V::Index, V::CodeName}},
        {{17},
         {"\t\tif ({0} != 0) {{\n", INDEX_LINE, "\t\t\tbinaryWriter.Write((short){0});//值\n"},
         {V::Name, V::Index}},
        {{18},
         {"\t\tif ({0} != null && {0}.length>0) {{\n", INDEX_LINE,
          "\t\t\tbinaryWriter.S_WriteByteArray({0}, E_BaseType.{2});//数组\n"},
         {V::Name, V::Index, V::ElementCodeName}},
        {{19},
         {"\t\tif ({0} != null && {0}.size()>0) {{\n", INDEX_LINE,
          "\t\t\tbinaryWriter.S_WriteByteArrayArray(({2}){0}, E_BaseType.{3});//数组\n"},
         {V::Name, V::Index, V::TypeText, V::ElementCodeName}},
        {{20},
         {"\t\tif ({0} != null) {{\n", INDEX_LINE, "\t\t\tbinaryWriter.Write((uint)0);//未知obj..不支持的类型\n"},
         {V::Name, V::Index},
         true},
        {{21},
         {"\t\tif ({0} != null) {{\n", INDEX_LINE,
          "\t\t\tbinaryWriter.S_WriteByteObj({0}, E_BaseType.{2});//WeData对象\n"},
         {V::Name, V::Index, V::CodeName}},
        {{26},
         {"\t\tif ({0} != null && {0}.size()>0) {{\n", INDEX_LINE,
          "\t\t\tbinaryWriter.Write((uint)0);//list..不支持的类型\n"},
         {V::Name, V::Index},
         true},
        {{37},
         {"\t\tif ({0} != null && {0}.size()>0) {{\n", INDEX_LINE,
          "\t\t\tbinaryWriter.Write((uint)0);//dic..不支持的类型\n"},
         {V::Name, V::Index},
         true},
        {{}, {"\t\tif ({0} != null) {{\n", INDEX_LINE}, {V::Name, V::Index}, true},
    },
    {"\t\tbinaryWriter.S_WriterByteEnd(startPosition);\n", "\t}}\n"},
    [](const FieldTexts& field) { unsupported(field, V::ClassFullName); },
    {},
    {"\t\t}}\n"},
};

#undef INDEX_LINE

const Group byteReader{
    {"\t@Override\n\tprotected void S_DeSerializationByte(BinaryReader binaryReader, Map<Integer, WeData> "
     "uintObjDic,long endPosition) {{\n",
     "\t\t//C_Log.LogErrorFormat(\".反序列化...开始.___________________________.{0}.____{{0}}.___.{{1}}\","
     "binaryReader.BaseStream.Position, endPosition);\n",
     "\t\tClearData();\n", "\t\twhile(binaryReader.readerIndex < endPosition) {{\n",
     "\t\t\tbyte index = binaryReader.ReadByte();\n",
     "\t\t\t//C_Log0.LogErrorFormat(\"____.{{0}}.__.{{1}}_\", index, binaryReader.Position );\n",
     "\t\t\tswitch (index) {{\n"},
    {
        {{1}, {"\t\t\t\t\t{0} = binaryReader.ReadBoolean();\n"}, {V::Name}},
        {{3}, {"\t\t\t\t\t{0} = binaryReader.ReadByte();\n"}, {V::Name}},
        {{4, 5}, {"\t\t\t\t\t{0} = binaryReader.ReadInt16();\n"}, {V::Name}},
        {{6, 7}, {"\t\t\t\t\t{0} = binaryReader.ReadInt32();\n"}, {V::Name}},
        {{8}, {"\t\t\t\t\t{0} = binaryReader.ReadFloat();\n"}, {V::Name}},
        {{9}, {"\t\t\t\t\t{0} = binaryReader.ReadDouble();\n"}, {V::Name}},
        {{10, 11}, {"\t\t\t\t\t{0} = binaryReader.ReadInt64();\n"}, {V::Name}},
        {{12, 14},
         {"\t\t\t\t\t{0} = ({1})binaryReader.S_ReadByteObj( E_BaseType.{2} ,uintObjDic);\n"},
         {V::Name, V::TypeText, V::CodeName}},
        {{17}, {"\t\t\t\t\t{0} = ({1}) binaryReader.ReadInt16();\n"}, {V::Name, V::TypeText}},
        {{18},
         {"\t\t\t\t\t{0} = ({1})binaryReader.S_ReadByteArray(E_BaseType.{2},uintObjDic);\n"},
         {V::Name, V::TypeText, V::ElementCodeName}},
        {{19},
         {"\t\t\t\t\t{0} =  binaryReader.S_ReadByteArrayArray(E_BaseType.{2},uintObjDic);\n"},
         {V::Name, V::TypeText, V::ElementCodeName}},
        {{20, 26, 37}, {"\t\t\t\t\t{0} = binaryReader.ReadUInt32();//..不支持的类型\n"}, {V::Name}, true},
        {{21},
         {"\t\t\t\t\t{0} = ({1})binaryReader.S_ReadByteObj(E_BaseType.{2} ,uintObjDic);\n"},
         {V::Name, V::TypeText, V::CodeName}},
        {{}, {}, {}, true},
    },
    {"\t\t\t\tdefault:\n",
     "\t\t\t\t\tC_Log.LogErrorFormat(\"反序列化错误.____.{0}.__.{{0}}.__.{{1}}\", index, binaryReader.readerIndex);\n",
     "\t\t\t\t\tbreak;\n", "\t\t\t}}\n", "\t\t}}\n", "\t}}\n"},
    [](const FieldTexts& field) { unsupported(field, V::ClassFullName); },
    {"\t\t\t\tcase {0}:\n"},
    {"\t\t\t\t\tbreak;\n"},
};

const std::string mark06(CString::e_split06);
const std::string mark08(CString::e_split08);

const Table textWrites{
    {codes(3, 12, {1, 14, 17}), {"\t\tssb.append({0}).append(\"{1}\");\r\n"}, {V::Name, V::Zero}},
    {{18, 26}, {"\t\tWeDataTools.WriteStringObjArray(ssb, {0}, E_BaseType.{1});\r\n"}, {V::Name, V::ElementCodeName}},
    {{19}, {"\t\tWeDataTools.WriteStringObjArrayArray(ssb, {0}, E_BaseType.{1});\r\n"}, {V::Name, V::ElementCodeName}},
    {{20, 21, 37}, {"\t\tWeDataTools.WriteStringObj(ssb, {0}, E_BaseType.{1});\r\n"}, {V::Name, V::CodeName}},
    {{}, {}, {}},
};

const Group textReader{
    {},
    {
        {codes(3, 12, {1, 14, 20, 21, 37}),
         {"\t\t\t\t\t\t{0} = WeDataTools.ReadStringObj({0}, sss0[1], E_BaseType.{2}, uintObjDic);\n"},
         {V::Name, V::TypeText, V::CodeName}},
        {{17},
         {"\t\t\t\t\t\t{0} = ({1}) WeDataTools.ReadStringObj({0}, sss0[1],E_BaseType.{2}, uintObjDic);\n"},
         {V::Name, V::TypeText, V::CodeName}},
        {{18},
         {"\t\t\t\t\t\t{0} = WeDataTools.ReadStringArray({0}, sss0[1], E_BaseType.{1}, uintObjDic);\n"},
         {V::Name, V::ElementCodeName}},
        {{19},
         {"\t\t\t\t\t\t{0} = WeDataTools.ReadStringArrayArray({0}, sss0[1], E_BaseType.{1}, uintObjDic);\n"},
         {V::Name, V::ElementCodeName}},
        {{26},
         {"\t\t\t\t\t\t{0} = WeDataTools.ReadStringList({0}, sss0[1], E_BaseType.{1}, uintObjDic);\n"},
         {V::Name, V::ElementCodeName}},
        {{}, {}, {}, true},
    },
    {},
    [](const FieldTexts& field) {
        Log::EF(javaTag, "错误.....;//未知..不支持的类型....{0}....{1}....{2}", field[V::ClassFullName], field[V::Name],
                field[V::TypeText]);
    },
    {"\t\t\t\t\tcase {0}:\n"},
    {"\t\t\t\t\t\tbreak;\n"},
};

#define ELSE_TAIL "\t\t}} else {{\n", "\t\t\t{0} = null;\n", "\t\t}}\n"

const Group copying{
    {"\t@Override\n\tpublic void S_Copy(WeData obj0) {{\n", "\t\tif (obj0 == null) {{ return; }}\n",
     "\t\t{0} obj = ({0})obj0;\n", "\t\tif (obj == null) {{ return; }}\n"},
    {
        {codes(3, 12, {1, 14, 17}), {"\t\t{0} = obj.{0};\n"}, {V::Name}},
        {{18},
         {"\t\tif(obj.{0} != null){{\n", "\t\t\t{0} = new {1}[obj.{0}.length];\n",
          "\t\t\tfor (int i = 0; i < {0}.length; i++){{\n", "\t\t\t\tif(obj.{0}[i] != null){{\n",
          "\t\t\t\t\t{0}[i] = ({1})obj.{0}[i].S_GetNewObj();\n", "\t\t\t\t\t{0}[i].S_Copy(obj.{0}[i]);\n",
          "\t\t\t\t}} else {{\n", "\t\t\t\t\t{0}[i] = null;\n", "\t\t\t\t}}\n", "\t\t\t}}\n", ELSE_TAIL},
         {V::Name, V::ElementText},
         false,
         21},
        {{18},
         {"\t\tif(obj.{0} != null){{\n", "\t\t\t{0} = new {1}[obj.{0}.length];\n",
          "\t\t\tSystem.arraycopy(obj.{0}, 0, {0}, 0, {0}.length);\n", ELSE_TAIL},
         {V::Name, V::ElementText}},
        // The inner arrays are added to the new list, which has no places to set; a missing one keeps its place.
        {{19},
         {"\t\tif(obj.{0} != null){{\n", "\t\t\t{0} = new ArrayList<>();\n",
          "\t\t\tfor (int a = 0; a < obj.{0}.size(); a++){{\n",
          "\t\t\t\tif(obj.{0}.get(a) == null){{ {0}.add(null); continue; }}\n",
          "\t\t\t\t{0}.add(new {1}[obj.{0}.get(a).length]);\n",
          "\t\t\t\tfor (int b = 0; b < obj.{0}.get(a).length; b++){{\n", "\t\t\t\t\tif(obj.{0}.get(a)[b] != null){{\n",
          "\t\t\t\t\t\t{0}.get(a)[b] = ({1})obj.{0}.get(a)[b].S_GetNewObj();\n",
          "\t\t\t\t\t\t{0}.get(a)[b].S_Copy(obj.{0}.get(a)[b]);\n", "\t\t\t\t\t}} else {{\n",
          "\t\t\t\t\t\t{0}.get(a)[b] = null;\n", "\t\t\t\t\t}}\n", "\t\t\t\t}}\n", "\t\t\t}}\n", ELSE_TAIL},
         {V::Name, V::ElementText},
         false,
         21},
        {{19},
         {"\t\tif(obj.{0} != null){{\n", "\t\t\t{0} = new ArrayList<>();\n",
          "\t\t\tfor (int a = 0; a < obj.{0}.size(); a++){{\n",
          "\t\t\t\tif(obj.{0}.get(a) == null){{ {0}.add(null); continue; }}\n",
          "\t\t\t\t{0}.add(new {1}[obj.{0}.get(a).length]);\n",
          "\t\t\t\tSystem.arraycopy(obj.{0}.get(a), 0, {0}.get(a), 0, obj.{0}.get(a).length);\n", "\t\t\t}}\n",
          ELSE_TAIL},
         {V::Name, V::ElementText}},
        {{21},
         {"\t\tif(obj.{0} != null){{\n", "\t\t\t{0} = ({1})obj.{0}.S_GetNewObj();\n", "\t\t\t{0}.S_Copy(obj.{0});\n",
          ELSE_TAIL},
         {V::Name, V::TypeText}},
        {{}, {}, {}, true},
    },
    {"\t}}\n"},
    [](const FieldTexts& field) { Log::EF(javaTag, "错误....不支持的类型....{0}..", field[V::CodeName]); },
};

#undef ELSE_TAIL

const Group dump{
    {"\t\tssb.append(\"{0}==>{{ \");\n"},
    {
        {codes(3, 11, {1, 17}), {"\t\tssb.append(String.format(\"{0}=%s, \",{1}));\n"}, {V::Label, V::Name}},
        {{12}, {"\t\tssb.append(String.format(\"{0}=%s, \",{1}==null?\"null\":{1}));\n"}, {V::Label, V::Name}},
        {{14, 21},
         {"\t\tssb.append(String.format(\"{0}=%s, \",{1}==null?\"null\":{1}.toString()));\n"},
         {V::Label, V::Name}},
        {{18},
         {"\t\tssb.append(String.format(\"{0}=[%s], \",{1}==null?\"[0]\":{1}.length>4?{1}.length: "
          "C_String.ToStringLog({1})));\n"},
         {V::Label, V::Name}},
        {{19}, {"\t\tssb.append(String.format(\"{0}=[%s], \",{1}==null?0:{1}.size()));\n"}, {V::Label, V::Name}},
        {{26},
         {"\t\tssb.append(String.format(\"{0}=[%s], \",{1}==null?\"[0]\":{1}.size()>4?{1}.size().toString(\"[0]\"): "
          "C_String.ToStringLog({1})));\n"},
         {V::Label, V::Name}},
        {{37}, {"\t\tssb.append(String.format(\"{0}=[%s], \",{1}==null?0:{1}.size()));\n"}, {V::Label, V::Name}, true},
        {{},
         {"\t\tssb.append(String.format(\"{0}=%s, \",{1}==null?\"null\":{1}.toString()));\n"},
         {V::Label, V::Name},
         true},
    },
    {"\t\tssb.append(\"}}\");\n"},
    [](const FieldTexts& field) { unsupported(field, V::ClassFullName); },
};

} // namespace

const std::string We_GenerateCodeEditor13_java::ss_using =
    "\n\n\n//------------------------------------------------------------------\n//-----------当前代码为自动生成.-----"
    "请勿修改-----------------------\n//------------------------------------------------------------------\n\n \n"
    "import java_util.coo_util.*;\nimport java_util.coo_util.A_Attribute.*;\nimport java_util.weData.*;\n\nimport "
    "java.util.*;\n\n";

std::optional<std::string>
We_GenerateCodeEditor13_java::Java_Field::S_getTypeName(E_BaseType code, std::string_view fullName,
                                                        const std::optional<std::string>& elementName) {
    static const std::map<int, std::string_view> plainTypes{
        {1, "Boolean"},  {2, "Byte"},    {3, "Byte"},           {4, "Short"},          {5, "Integer"}, {6, "Integer"},
        {17, "Integer"}, {7, "Long"},    {10, "Long"},          {11, "Long"},          {8, "Float"},   {9, "Double"},
        {12, "String"},  {14, "C_Int4"}, {20, "错误的obj类型"}, {37, "错误的类型Map"},
    };
    if (const auto found = plainTypes.find(int(code)); found != plainTypes.end())
        return std::string(found->second);
    const std::string element = elementName.value_or("null");
    switch (code) {
    case E_BaseType::e018_array: return element + "[]";
    case E_BaseType::e019_arrayArray: return "List<" + element + "[]>";
    case E_BaseType::e021_weData: return "weData.dto." + std::string(fullName);
    case E_BaseType::e026_list: return "List<" + std::string(fullName) + ">";
    default: return std::nullopt;
    }
}

We_GenerateCodeEditor13_java::Java_Field::Java_Field(const Java_Class& parent, const Xml_Field& xml)
    : parent(&parent), xml(xml), Name(CString::ClearChinese0(xml.o_name, 40)), e_fieldType(xml.e_fieldType),
      o_arraySubType(xml.o_arraySubType),
      o_arraySubTypeName(S_getTypeName(xml.o_arraySubType, xml.o_arraySubTypeName, std::nullopt)),
      o_typeFullName(S_getTypeName(xml.e_fieldType, xml.o_typeFullName, o_arraySubTypeName)) {}

We_GenerateCodeEditor13_java::Java_Class::Java_Class(const Java_Assembly& parent, const Xml_Class& xml)
    : parent(&parent), xml(xml), Name(CString::ClearChinese0(xml.o_name, 40)),
      FullName("weData.dto." + CString::ClearChinese0(xml.o_fullName, 60)), o_namespace(package(xml.o_namespace)) {
    // The fields point at their class, and the classes at their module: neither list may move once filled.
    o_fields.reserve(xml.o_fields.size());
    for (const Xml_Field& field : xml.o_fields)
        o_fields.emplace_back(*this, field);
}

We_GenerateCodeEditor13_java::Java_Assembly::Java_Assembly(const Xml_Assembly& xml)
    : xml(xml), o_savePath(xml.o_savePath.value_or("")), o_namespace(package(xml.o_namespace)) {
    o_classList.reserve(xml.o_classList.size());
    for (const Xml_Class& type : xml.o_classList)
        o_classList.emplace_back(*this, type);
}

void We_GenerateCodeEditor13_java::S_GenerateCode(E_CodeType codeType, const Assemblies& assemblys) {
    std::filesystem::create_directories(outputRoot);
    std::vector<std::unique_ptr<Java_Assembly>> kept;
    for (std::size_t i = 0; i < assemblys.size(); ++i) {
        if (!assemblys[i])
            continue;
        Log::iF(javaTag, "程序集__{0}_____{1}__ ", i, assemblys[i]->o_savePath.value_or(""));
        if (assemblys[i]->o_classList.empty())
            continue;
        auto& made = kept.emplace_back(std::make_unique<Java_Assembly>(S_ToXml(*assemblys[i])));
        made->o_savePath = outputRoot.string();
    }
    for (std::size_t j = 0; j < kept.size(); ++j) {
        Log::iF(javaTag, "程序集__{0}_____{1} ", j, kept[j]->xml.o_savePath.value_or(""));
        if (!kept[j]->o_classList.empty())
            S_gen_assembly(codeType, *kept[j]);
    }
}

void We_GenerateCodeEditor13_java::S_gen_assembly(E_CodeType codeType, const Java_Assembly& assembly) {
    const auto root = std::filesystem::absolute(assembly.o_savePath);
    const auto folder = root / dotted(assembly.o_namespace, '.', '/');
    std::string registrar;
    S_GenRegister(assembly, registrar);
    std::filesystem::create_directories(folder);
    Log::i(javaTag, "生成路径....." + folder.string());
    writeGenerated(folder / "weData_RegisterWeData.java", registrar);
    for (const Java_Class& type : assembly.o_classList)
        S_GenClass(codeType, type, root);
}

void We_GenerateCodeEditor13_java::S_GenRegister(const Java_Assembly& assembly, std::string& ssb) {
    put(ssb, "package {0};\n", {assembly.o_namespace});
    ssb += ss_using;
    plain(ssb, "public class weData_RegisterWeData {\n");
    plain(ssb, "\tpublic static void S_RegisterWeDataType() {\n\n\n");
    plain(ssb, "\n\n\t\t//");
    for (const Java_Class& type : assembly.o_classList)
        if (!type.xml.a_title4_tag.empty())
            put(ssb, "{0},", {type.xml.a_title4_tag});
    plain(ssb, "\n\n");
    for (const Java_Class& type : assembly.o_classList)
        put(ssb, "\t\tWeData.S_RegisterWeDataType({2},new {0}(),\"{1}\",null);\n",
            {type.FullName, type.xml.a_title4_tag, type.xml.a_title4_onlyId->ToString(",")});
    plain(ssb, "\n\t}\n}\n\n\n\n\n\n");
}

void We_GenerateCodeEditor13_java::S_GenClass(E_CodeType, const Java_Class& type, const std::filesystem::path& root) {
    std::string ssb;
    put(ssb, "package {0};\n", {type.o_namespace});
    ssb += ss_using;
    put(ssb, "public class {0} extends WeData {{\n", {type.Name});
    for (const Java_Field& field : type.o_fields) {
        const FieldTexts texts = textsOf(field);
        put(ssb, "\t//-{0}----{1}____{2}____{3}\r\n",
            {texts[V::Index], texts[V::Caption], texts[V::CodeName], texts[V::ElementCodeName]});
        put(ssb, "\t{0} {1};//--{2}\r\n", {texts[V::TypeText], texts[V::Name], texts[V::Explain]});
    }
    plain(ssb, "\n\n");
    const std::string id = type.xml.a_title4_onlyId->ToString(",");
    put(ssb, "\t@Override\n\tpublic C_Int4 m_typeId() {{ return m_TypeId; }}\n");
    put(ssb, "\tpublic static C_Int4 m_TypeId = C_Int4.Get({0});\n", {id});
    put(ssb, "\t@Override\n\tpublic String m_typeTag() {{ return m_TypeTag; }}\n");
    put(ssb, "\tpublic static String m_TypeTag = \"{0}\";\n", {type.xml.a_title4_tag});

    put(ssb, "\t@Override\n\tpublic WeData S_GetNewObj() {{\n\t\treturn new {0}();\n\t}}\n", {type.Name});
    emit(clearing, textsOf(type), ssb);
    emit(children, textsOf(type), ssb);
    emit(fieldTable, textsOf(type), ssb);
    emit(indexGet, textsOf(type), ssb);
    emit(indexSet, textsOf(type), ssb);
    emit(byteWriter, textsOf(type), ssb);
    emit(byteReader, textsOf(type), ssb, {type.FullName});

    put(ssb, "\t@Override\n\tprotected void S_SerializableString(StringBuilder ssb, boolean isAddExplain) {{\r\n");
    put(ssb, "\t\tssb.append(String.format(\"%s{0}%d\", m_typeId().toString(), m_SerializableId));\r\n", {mark06});
    put(ssb, "\t\tif (isAddExplain) {{ ssb.append(\" //___.{0}______.{1}\\r\\n \"); }}\r\n",
        {type.xml.a_title4_tag, type.FullName});
    for (FieldTexts texts : textsOf(type)) {
        put(ssb, "\t\tssb.append(\" {0}{1}= \");\r\n", {mark06, texts[V::Index]});
        // Plain values are followed by the group mark, which the row takes in the place of its second value.
        texts.set(V::Zero, mark08);
        putRow(ssb, rowFor(textWrites, texts), texts);
        put(ssb, "\t\tif (isAddExplain) {{ ssb.append(\" //______.{0}______.{1} \\r\\n \"); }}\r\n",
            {texts[V::Caption], texts[V::Explain]});
    }
    put(ssb, "\t}}\n");

    plain(ssb,
          "\t@Override\n\tprotected void S_DeSerializationString(String[] sss, Map<Integer, WeData> uintObjDic) {\n");
    put(ssb, "\t\tClearData();\n");
    for (std::string_view line : {"\t\tfor(int i=0; i< sss.length; i++) {\n",
                                  "\t\t\tString[] sss0 = C_String.string_split( sss[i] ,\"=\", \";\", \"\\t\",\"\\n\", "
                                  "\"\\r\\n\",\"/\",\" \" );\n",
                                  "\t\t\tif (sss0.length < 2) { continue;}\n", "\t\t\ttry {\n",
                                  "\t\t\t\tbyte index = Byte.parseByte(sss0[0]);\n", "\t\t\t\tswitch (index) {\n"})
        plain(ssb, line);
    emit(textReader, textsOf(type), ssb);
    put(ssb, "\t\t\t\t\tdefault:\n");
    put(ssb, "\t\t\t\t\t\t//C_Log.LogErrorFormat(\"反序列化错误.____.{0}.__.{{0}}.__.{{1}}\", index, sss[i]);\n",
        {type.FullName});
    put(ssb, "\t\t\t\t\t\tbreak;\n");
    plain(ssb, "\t\t\t\t}\n");
    plain(ssb, "\t\t\t} catch (Exception ignored){ }\n\t\t}\n");
    plain(ssb, "\t}\n");

    emit(copying, textsOf(type), ssb, {type.Name});
    for (std::string_view line :
         {"\t@Override\n\tpublic String toString() {\n", "\t\tStringBuilder ssb = new StringBuilder();\n",
          "\t\ttoString(ssb);\n", "\t\treturn ssb.toString();\n", "\t}\n",
          "\t@Override\n\tpublic void toString(StringBuilder ssb) {\n"})
        plain(ssb, line);
    emit(dump, textsOf(type), ssb, {type.xml.a_title4_tag});
    plain(ssb, "\t}\n");
    plain(ssb, "\n}\n\n");

    const auto file = root / (dotted(type.FullName, '.', '/') + ".java");
    C_Tools::S_FixDir(file);
    writeGenerated(file, ssb);
}

} // namespace app::CoreUtils::WeDataCore
