#include "app/serialization/codegen/FieldTexts.h"
#include "app/serialization/codegen/Generators.h"
#include "app/serialization/core/CInt4.h"
#include "app/toolkit/log/Log.h"

#include <algorithm>

namespace app::CoreUtils::WeDataCore {
namespace {

using Cs = We_GenerateCodeEditor12_cs;
const std::string csTag(Cs::tag);

// The three messages of an unsupported field.
void unsupported(const FieldTexts& field, const std::string& tag = csTag) {
    Log::EF(tag, "错误....不支持的类型....{0}....{1}....{2}", field[V::ClassFullName], field[V::Name],
            field[V::TypeText]);
}
void unreadable(const FieldTexts& field) {
    Log::EF(csTag, "错误.....;//未知..不支持的类型....{0}....{1}....{2}", field[V::ClassFullName], field[V::Name],
            field[V::TypeText]);
}
void uncopied(const FieldTexts& field) {
    Log::EF(csTag, "错误....不支持的类型....{0}..", field[V::CodeName]);
}

const std::set<int> plainNumbers = codes(3, 11);

const Group clearing{
    {"\t\tprotected override void ClearData0() {{\n"},
    {
        {{1}, {"\t\t\t{0} = false;\n"}, {V::Name}},
        {codes(3, 11, {17}), {"\t\t\t{0} = 0;\n"}, {V::Name}},
        {{12}, {"\t\t\t{0} = \"\";\n"}, {V::Name}},
        {{14}, {"\t\t\t{0} = C_Int4.zero;\n"}, {V::Name}},
        {{18}, {"\t\t\t{0} = new {1}[0];\n"}, {V::Name, V::ElementText}},
        {{19}, {"\t\t\t{0} = new {1}[0][];\n"}, {V::Name, V::ElementText}},
        {{20, 21}, {"\t\t\t{0} = null;\n"}, {V::Name}},
        {{22}, {"\t\t\t{0} = {1};\n"}, {V::Name, V::DefaultText}},
        {{26}, {"\t\t\t{0}.Clear();\n"}, {V::Name}},
        {{37}, {"\t\t\t{0}.Clear();\n"}, {V::Name}, true},
        {{}, {"\t\t\t{0} = null;\n"}, {V::Name}, true},
    },
    {"\t\t}}\n"},
    [](const FieldTexts& field) { unsupported(field); },
};

const Group children{
    {"\t\tpublic override WeData[] S_GetClassObjs() {{\n", "\t\t\tList<WeData> list = new List<WeData>();\n"},
    {
        {{22}, {"\t\t\t//S_GetWeCustomType---\n"}, {}},
        {{21}, {"\t\t\tif({0}!=null){{list.Add({0});}}//WeData对象\n"}, {V::Name}},
        {{18},
         {"\t\t\tif({0}!=null){{list.AddRange({0}.Where(n=>n!=null).ToArray());}}//数组\n"},
         {V::Name},
         false,
         21},
        // Records held in arrays of arrays are listed too, so that the walk numbers and writes them.
        {{19},
         {"\t\t\tif({0}!=null){{foreach(var n0 in "
          "{0}){{if(n0!=null){{list.AddRange(n0.Where(n=>n!=null).ToArray());}}}}}}//数组\n"},
         {V::Name},
         false,
         21},
        {{}, {}, {}},
    },
    {"\t\t\treturn list.ToArray();\n", "\t\t}}\n"},
};

const Group indexedGet{
    {"\t\tpublic override object S_GetValue(int fieldIndex) {{\n", "\t\t\tswitch (fieldIndex) {{\n"},
    {{{}, {"\t\t\t\tcase {0}:\n", "\t\t\t\t\treturn {1};\n"}, {V::Index, V::Name}}},
    {"\t\t\t}}\n", "\t\t\treturn 0;\n", "\t\t}}\n"},
};

const Group indexedSet{
    {"\t\tpublic override void S_SetValue(int fieldIndex, object obj) {{\n", "\t\t\tswitch (fieldIndex) {{\n"},
    {
        {{18},
         {"\t\t\t\t\tArray {0}_array = (Array)obj;\n", "\t\t\t\t\t{0} = new {1}[{0}_array.Length];\n",
          "\t\t\t\t\t{0}_array.CopyTo({0}, 0);\n"},
         {V::Name, V::TypeTextNoArray}},
        {{19},
         {"\t\t\t\t\tArray {0}_array = (Array)obj;\n", "\t\t\t\t\t{0} = new {1}[{0}_array.Length][];\n",
          "\t\t\t\t\t{0}_array.CopyTo({0}, 0);\n"},
         {V::Name, V::TypeTextNoArray}},
        {{}, {"\t\t\t\t\t{0} = ({1})obj;\n"}, {V::Name, V::TypeText}},
    },
    {"\t\t\t}}\n", "\t\t}}\n"},
    nullptr,
    {"\t\t\t\tcase {0}:\n"},
    {"\t\t\t\t\tbreak;\n"},
};

// The guard, the index line and the value lines of one field, closed by "}".
const Group byteWriter{
    {"\t\tprotected override void S_SerializableByte(BinaryWriter binaryWriter) {{\n",
     "\t\t\tbinaryWriter.Write(m_typeId);//类型C_Int4\n", "\t\t\tbinaryWriter.Write(m_SerializableId);//序列化id\n",
     "\t\t\tuint startPosition = binaryWriter.S_WriterByteHead();\n\n"},
    {
        {{1},
         {"\t\t\tif ({0} != false) {{\n", "\t\t\t\tbinaryWriter.Write((byte){1});//字段索引\n",
          "\t\t\t\tbinaryWriter.Write({0});//值\n"},
         {V::Name, V::Index}},
        {plainNumbers,
         {"\t\t\tif ({0} != 0) {{\n", "\t\t\t\tbinaryWriter.Write((byte){1});//字段索引\n",
          "\t\t\t\tbinaryWriter.Write({0});//值\n"},
         {V::Name, V::Index}},
        {{12},
         {"\t\t\tif (string.IsNullOrEmpty({0})==false) {{\n", "\t\t\t\tbinaryWriter.Write((byte){1});//字段索引\n",
          "\t\t\t\tbinaryWriter.S_WriteByteObj({0}, E_BaseType.{2});\n"},
         {V::Name, V::Index, V::CodeName}},
        {{14},
         {"\t\t\tif ({0} != null && {0}!=C_Int4.zero) {{\n", "\t\t\t\tbinaryWriter.Write((byte){1});//字段索引\n",
          "\t\t\t\tbinaryWriter.S_WriteByteObj({0}, E_BaseType.{2});\n"},
         {V::Name, V::Index, V::CodeName}},
        {{17},
         {"\t\t\tif ({0} != 0) {{\n", "\t\t\t\tbinaryWriter.Write((byte){1});//字段索引\n",
          "\t\t\t\tbinaryWriter.Write((short){0});//值\n"},
         {V::Name, V::Index}},
        {{18},
         {"\t\t\tif ({0} != null && {0}.Length>0) {{\n", "\t\t\t\tbinaryWriter.Write((byte){1});//字段索引\n",
          "\t\t\t\tbinaryWriter.S_WriteByteArray({0}, {0}.Length, E_BaseType.{2});//数组\n"},
         {V::Name, V::Index, V::ElementCodeName}},
        {{19},
         {"\t\t\tif ({0} != null && {0}.Length>0) {{\n", "\t\t\t\tbinaryWriter.Write((byte){1});//字段索引\n",
          "\t\t\t\tint[] lengths = new int[{0}.Length];\n",
          "\t\t\t\tfor (int i = 0; i < {0}.Length; i++) {{ lengths[i] = {0}[i].Length; }}\n",
          "\t\t\t\tbinaryWriter.S_WriteByteArrayArray({0}, {0}.Length, lengths, E_BaseType.{2});//数组\n"},
         {V::Name, V::Index, V::ElementCodeName}},
        {{20},
         {"\t\t\tif ({0} != null) {{\n", "\t\t\t\tbinaryWriter.Write((byte){1});//字段索引\n",
          "\t\t\t\tbinaryWriter.Write((uint)0);//未知obj..不支持的类型\n"},
         {V::Name, V::Index},
         true},
        {{21},
         {"\t\t\tif ({0} != null) {{\n", "\t\t\t\tbinaryWriter.Write((byte){1});//字段索引\n",
          "\t\t\t\tbinaryWriter.S_WriteByteObj({0}, E_BaseType.{2});//WeData对象\n"},
         {V::Name, V::Index, V::CodeName}},
        {{22},
         {"\t\t\tif ({0} != null) {{\n", "\t\t\t\tbinaryWriter.Write((byte){1});//字段索引\n",
          "\t\t\t\tbinaryWriter.S_WriteByteObj({0}, E_BaseType.{2}, \"{3}\");//WeData对象\n"},
         {V::Name, V::Index, V::CodeName, V::TypeText}},
        {{26},
         {"\t\t\tif ({0} != null && {0}.Count>0) {{\n", "\t\t\t\tbinaryWriter.Write((byte){1});//字段索引\n",
          "\t\t\t\tbinaryWriter.Write((uint)0);//list..不支持的类型\n"},
         {V::Name, V::Index},
         true},
        {{37},
         {"\t\t\tif ({0} != null && {0}.Count>0) {{\n", "\t\t\t\tbinaryWriter.Write((byte){1});//字段索引\n",
          "\t\t\t\tbinaryWriter.Write((uint)0);//dic..不支持的类型\n"},
         {V::Name, V::Index},
         true},
        {{},
         {"\t\t\tif ({0} != null) {{\n", "\t\t\t\tbinaryWriter.Write((byte){1});//字段索引\n"},
         {V::Name, V::Index},
         true},
    },
    {"\t\t\tbinaryWriter.S_WriterByteEnd(startPosition);\n", "\t\t}}\n"},
    [](const FieldTexts& field) { unsupported(field); },
    {},
    {"\t\t\t}}\n"},
};

const Group byteReader{
    {"\t\tprotected override void S_DeSerializationByte(BinaryReader binaryReader, Dictionary<int, WeData> "
     "uintObjDic,long endPosition) {{\n",
     "\t\t\t//Log.EF(_tag,\".反序列化...开始.___________________________.{0}.____{{0}}.___.{{1}}\",binaryReader."
     "BaseStream.Position, endPosition);\n",
     "\t\t\tClearData0();\n", "\t\t\twhile(binaryReader.offect < endPosition) {{\n",
     "\t\t\t\tbyte index = binaryReader.ReadByte();\n",
     "\t\t\t\t//C_Log0.LogErrorFormat(\"____.{{0}}.__.{{1}}_\", index, binaryReader.BaseStream.Position );\n",
     "\t\t\t\tswitch (index) {{\n"},
    {
        {{1}, {"\t\t\t\t\t\t{0} = binaryReader.ReadBoolean();\n"}, {V::Name}},
        {{3}, {"\t\t\t\t\t\t{0} = binaryReader.ReadByte();\n"}, {V::Name}},
        {{4}, {"\t\t\t\t\t\t{0} = binaryReader.ReadInt16();\n"}, {V::Name}},
        {{5}, {"\t\t\t\t\t\t{0} = binaryReader.ReadUInt16();\n"}, {V::Name}},
        {{6}, {"\t\t\t\t\t\t{0} = binaryReader.ReadInt32();\n"}, {V::Name}},
        {{7}, {"\t\t\t\t\t\t{0} = binaryReader.ReadUInt32();\n"}, {V::Name}},
        {{8}, {"\t\t\t\t\t\t{0} = binaryReader.ReadFloat();\n"}, {V::Name}},
        {{9}, {"\t\t\t\t\t\t{0} = binaryReader.ReadDouble();\n"}, {V::Name}},
        {{10}, {"\t\t\t\t\t\t{0} = binaryReader.ReadInt64();\n"}, {V::Name}},
        {{11}, {"\t\t\t\t\t\t{0} = binaryReader.ReadUInt64();\n"}, {V::Name}},
        {{12, 14, 21},
         {"\t\t\t\t\t\t{0} = binaryReader.S_ReadByteObj<{1}>(E_BaseType.{2} ,uintObjDic);\n"},
         {V::Name, V::TypeText, V::CodeName}},
        {{17}, {"\t\t\t\t\t\t{0} = ({1}) binaryReader.ReadInt16();\n"}, {V::Name, V::TypeText}},
        {{18},
         {"\t\t\t\t\t\t{0} = binaryReader.S_ReadByteArray<{1}>(E_BaseType.{2},uintObjDic);\n"},
         {V::Name, V::ElementText, V::ElementCodeName}},
        {{19},
         {"\t\t\t\t\t\t{0} = binaryReader.S_ReadByteArrayArray<{1}>(E_BaseType.{2},uintObjDic);\n"},
         {V::Name, V::ElementText, V::ElementCodeName}},
        {{20, 26, 37}, {"\t\t\t\t\t\t{0} = binaryReader.ReadUInt32();//..不支持的类型\n"}, {V::Name}, true},
        {{22},
         {"\t\t\t\t\t\t{0} = binaryReader.S_ReadByteObj<{1}>(E_BaseType.{2} ,uintObjDic, \"{1}\");\n"},
         {V::Name, V::TypeText, V::CodeName}},
        {{}, {}, {}, true},
    },
    {"\t\t\t\t\tdefault:\n",
     "\t\t\t\t\t\tLog.EF(_tag,\"反序列化错误.____.{0}.__.{{0}}.__.{{1}}\", index, binaryReader.offect);\n",
     "\t\t\t\t\t\tbreak;\n", "\t\t\t\t}}\n", "\t\t\t}}\n", "\t\t}}\n"},
    [](const FieldTexts& field) { unsupported(field); },
    {"\t\t\t\t\tcase {0}:\n"},
    {"\t\t\t\t\t\tbreak;\n"},
};

const Group textWriter{
    {"\t\tprotected override void S_SerializableString(StringBuilder ssb, bool isAddExplain = false) {{\r\n"},
    {
        {codes(3, 12, {1, 14, 17, 20, 21, 37}),
         {"\t\t\tssb.S_WriteStringObj({0}, E_BaseType.{1});\r\n"},
         {V::Name, V::CodeName}},
        {{18, 26},
         {"\t\t\tssb.S_WriteStringObjArray({0}, E_BaseType.{1}, E_BaseType.{2});\r\n"},
         {V::Name, V::CodeName, V::ElementCodeName}},
        {{19},
         {"\t\t\tssb.S_WriteStringObjArrayArray({0}, E_BaseType.{1}, E_BaseType.{2});\r\n"},
         {V::Name, V::CodeName, V::ElementCodeName}},
        {{22}, {"\t\t\tssb.S_WriteStringObj({0}, E_BaseType.{1}, \"{2}\");\r\n"}, {V::Name, V::CodeName, V::TypeText}},
        {{}, {}, {}},
    },
    {"\t\t}}\n"},
    nullptr,
    {"\t\t\tssb.AppendFormat(\" {{0}}{0}= \", C_String.e_split06);\r\n"},
};

const Group textReader{
    {},
    {
        {codes(3, 12, {1, 14, 20, 21, 37}),
         {"\t\t\t\t\t{0} = WeDataTools.S_ReadStringObj<{1}>(data, E_BaseType.{2}, uintObjDic);\n"},
         {V::Name, V::TypeText, V::CodeName}},
        {{17},
         {"\t\t\t\t\t{0} = ({1}) WeDataTools.S_ReadStringObj<{1}>(data, E_BaseType.{2}, uintObjDic);\n"},
         {V::Name, V::TypeText, V::CodeName}},
        {{18},
         {"\t\t\t\t\t{0} = WeDataTools.S_ReadStringArray<{1}>(data, E_BaseType.{2}, uintObjDic);\n"},
         {V::Name, V::ElementText, V::ElementCodeName}},
        {{19},
         {"\t\t\t\t\t{0} = WeDataTools.S_ReadStringArrayArray<{1}>(data, E_BaseType.{2}, uintObjDic);\n"},
         {V::Name, V::ElementText, V::ElementCodeName}},
        {{22},
         {"\t\t\t\t\t{0} = WeDataTools.S_ReadStringObj<{1}>(data, E_BaseType.{2}, uintObjDic, \"{1}\");\n"},
         {V::Name, V::TypeText, V::CodeName}},
        {{26},
         {"\t\t\t\t\t{0} = WeDataTools.S_ReadStringList<{1}>(data, E_BaseType.{2}, uintObjDic);\n"},
         {V::Name, V::ElementText, V::ElementCodeName}},
        {{}, {}, {}, true},
    },
    {},
    &unreadable,
    {"\t\t\t\tcase {0}:\n"},
    {"\t\t\t\t\tbreak;\n"},
};

// The null tail of the copy: a missing array or record stays unless nones are copied.
#define NULL_TAIL "\t\t\t}} else if(isCopyNull){{\n", "\t\t\t\t{0} = null;\n", "\t\t\t}}\n"

const Group copying{
    {"\t\tpublic override void S_Copy(WeData sourceData, bool isCopyNull = false) {{\n",
     "\t\t\tif (sourceData == null) {{ return; }}\n", "\t\t\t{0} obj = sourceData as {0};\n",
     "\t\t\tif (obj == null) {{ return; }}\n"},
    {
        {codes(3, 12, {1, 14, 17}), {"\t\t\t{0} = obj.{0};\n"}, {V::Name}},
        {{18},
         {"\t\t\tif(obj.{0} != null){{\n", "\t\t\t\t{0} = new {1}[obj.{0}.Length];\n",
          "\t\t\t\tfor (int i = 0; i < {0}.Length; i++){{\n", "\t\t\t\t\tif(obj.{0}[i] != null){{\n",
          "\t\t\t\t\t\t{0}[i] = ({1})obj.{0}[i].S_GetNewObj();\n", "\t\t\t\t\t\t{0}[i].S_Copy(obj.{0}[i]);\n",
          "\t\t\t\t\t}} else if(isCopyNull){{\n", "\t\t\t\t\t\t{0}[i] = null;\n", "\t\t\t\t\t}}\n", "\t\t\t\t}}\n",
          NULL_TAIL},
         {V::Name, V::ElementText},
         false,
         21},
        {{18},
         {"\t\t\tif(obj.{0} != null){{\n", "\t\t\t\t{0} = new {1}[obj.{0}.Length];\n",
          "\t\t\t\tfor (int i = 0; i < {0}.Length; i++){{\n", "\t\t\t\t\t{0}[i] = obj.{0}[i];\n", "\t\t\t\t}}\n",
          NULL_TAIL},
         {V::Name, V::ElementText}},
        {{19},
         {"\t\t\tif(obj.{0} != null){{\n", "\t\t\t\t{0} = new {1}[obj.{0}.Length][];\n",
          "\t\t\t\tfor (int a = 0; a < {0}.Length; a++){{\n", "\t\t\t\t\tif(obj.{0}[a] == null){{ continue; }}\n",
          "\t\t\t\t\t{0}[a] = new {1}[obj.{0}[a].Length];\n", "\t\t\t\t\tfor (int b = 0; b < {0}[a].Length; b++){{\n",
          "\t\t\t\t\t\tif(obj.{0}[a][b] != null){{\n", "\t\t\t\t\t\t\t{0}[a][b] = ({1})obj.{0}[a][b].S_GetNewObj();\n",
          "\t\t\t\t\t\t\t{0}[a][b].S_Copy(obj.{0}[a][b]);\n", "\t\t\t\t\t\t}} else if(isCopyNull){{\n",
          "\t\t\t\t\t\t\t{0}[a][b] = null;\n", "\t\t\t\t\t\t}}\n", "\t\t\t\t\t}}\n", "\t\t\t\t}}\n", NULL_TAIL},
         {V::Name, V::ElementText},
         false,
         21},
        {{19},
         {"\t\t\tif(obj.{0} != null){{\n", "\t\t\t\t{0} = new {1}[obj.{0}.Length][];\n",
          "\t\t\t\tfor (int a = 0; a < {0}.Length; a++){{\n", "\t\t\t\t\tif(obj.{0}[a] == null){{ continue; }}\n",
          "\t\t\t\t\t{0}[a] = new {1}[obj.{0}[a].Length];\n", "\t\t\t\t\tfor (int b = 0; b < {0}[a].Length; b++){{\n",
          "\t\t\t\t\t\t{0}[a][b] = obj.{0}[a][b];\n", "\t\t\t\t\t}}\n", "\t\t\t\t}}\n", NULL_TAIL},
         {V::Name, V::ElementText}},
        {{21},
         {"\t\t\tif(obj.{0} != null){{\n", "\t\t\t\t{0} = ({1})obj.{0}.S_GetNewObj();\n",
          "\t\t\t\t{0}.S_Copy(obj.{0});\n", NULL_TAIL},
         {V::Name, V::TypeText}},
        {{22}, {"\t\t\t{0} = obj.{0};//{0}....自定义We类型....;\n"}, {V::Name}},
        {{}, {}, {}, true},
    },
    {"\t\t\tS_DeSerialization();\n", "\t\t}}\n"},
    &uncopied,
};

#undef NULL_TAIL

const Group dump{
    {"\t\t\tssb.Append(\"{0}==>{{ \");\n"},
    {
        {codes(3, 11, {1, 17}), {"\t\t\tssb.AppendFormat(\"{0}={{0}}, \",{1});\n"}, {V::Label, V::Name}},
        {{12}, {"\t\t\tssb.AppendFormat(\"{0}={{0}}, \",{1}==null?\"null\":{1});\n"}, {V::Label, V::Name}},
        {{14, 21},
         {"\t\t\tssb.AppendFormat(\"{0}={{0}}, \",{1}==null?\"null\":{1}.ToString());\n"},
         {V::Label, V::Name}},
        {{18},
         {"\t\t\tssb.AppendFormat(\"{0}=[{{0}}], \",{1}==null?\"[0]\":{1}.Length>4?{1}.Length.ToString(\"[0]\"): "
          "{1}.ToStringLog());\n"},
         {V::Label, V::Name}},
        {{19}, {"\t\t\tssb.AppendFormat(\"{0}=[{{0}}], \",{1}==null?0:{1}.Length);\n"}, {V::Label, V::Name}},
        {{22}, {"\t\t\t//{0} = {1};\n"}, {V::Name, V::DefaultText}},
        {{26},
         {"\t\t\tssb.AppendFormat(\"{0}=[{{0}}], \",{1}==null?\"[0]\":{1}.Count>4?{1}.Count.ToString(\"[0]\"): "
          "{1}.ToStringLog());\n"},
         {V::Label, V::Name}},
        {{37}, {"\t\t\tssb.AppendFormat(\"{0}=[{{0}}], \",{1}==null?0:{1}.Count);\n"}, {V::Label, V::Name}, true},
        {{},
         {"\t\t\tssb.AppendFormat(\"{0}={{0}}, \",{1}==null?\"null\":{1}.ToString());\n"},
         {V::Label, V::Name},
         true},
    },
    {"\t\t\tssb.Append(\"}}\");\n"},
    [](const FieldTexts& field) { unsupported(field, field[V::Label]); },
};

// The C# byte groups as the JavaScript generator class offers them: the type id part by part, arrays without their
// lengths, no custom values, and the reader of the older stream form.
Row& rowWith(Table& rows, int code) {
    return *std::ranges::find_if(rows, [&](const Row& row) { return row.codes.contains(code); });
}

void dropRow(Table& rows, int code) {
    std::erase_if(rows, [&](const Row& row) { return row.codes.contains(code); });
}

void jsUnsupported(const FieldTexts& field) {
    unsupported(field, std::string(We_GenerateCodeEditor43_js::tag));
}

const Group& jsByteWriter() {
    static const Group group = [] {
        Group js = byteWriter;
        js.open = {"\t\tprotected override void S_SerializableByte(BinaryWriter binaryWriter) {{\n",
                   "\t\t\tbinaryWriter.Write(m_typeId.a);//类型id.a\n",
                   "\t\t\tbinaryWriter.Write(m_typeId.b);//类型id.b\n",
                   "\t\t\tbinaryWriter.Write(m_typeId.c);//类型id.c\n",
                   "\t\t\tbinaryWriter.Write(m_typeId.d);//类型id.d\n",
                   "\t\t\tbinaryWriter.Write(m_InstanceId);//实例id\n",
                   "\t\t\tlong startPosition = binaryWriter.S_WriterByteHead();\n\n"};
        rowWith(js.rows, 18).lines[2] = "\t\t\t\tbinaryWriter.S_WriteByteArray({0},E_BaseType.{2});//数组\n";
        Row& nested = rowWith(js.rows, 19);
        nested.lines = {nested.lines[0], nested.lines[1],
                        "\t\t\t\tbinaryWriter.S_WriteByteArrayArray({0},E_BaseType.{2});//数组\n"};
        dropRow(js.rows, 22);
        js.message = &jsUnsupported;
        return js;
    }();
    return group;
}

const Group& jsByteReader() {
    static const Group group = [] {
        Group js = byteReader;
        js.open = {
            "\t\tprotected override void S_DeSerializationByte(BinaryReader binaryReader, Dictionary<uint, WeData> "
            "uintObjDic,long endPosition) {{\n",
            "\t\t\t//C_Log0.LogErrorFormat(\".反序列化...开始.___________________________.{0}.____{{0}}.___.{{1}}\","
            "binaryReader.BaseStream.Position, endPosition);\n",
            "\t\t\twhile(binaryReader.BaseStream.Position < endPosition) {{\n",
            js.open[4],
            js.open[5],
            js.open[6]};
        rowWith(js.rows, 8).lines = {"\t\t\t\t\t\t{0} = binaryReader.ReadSingle();\n"};
        dropRow(js.rows, 22);
        js.close[1] = "\t\t\t\t\t\tC_Log.LogErrorFormat(\"反序列化错误.____.{0}.__.{{0}}.__.{{1}}\", index, "
                      "binaryReader.BaseStream.Position);\n";
        js.message = &jsUnsupported;
        return js;
    }();
    return group;
}

std::string linkTypeName(const CTitle4& title, std::string_view prefix, std::string_view suffix) {
    return title.o_linkType ? std::string(prefix) + title.o_linkType->fullName + std::string(suffix) : "null";
}

void title(const C_Class& type, std::string& ssb) {
    const CTitle4& t = *type.title4;
    const CInt4& id = *t.o_onlyId;
    put(ssb, "\t\tstatic A_Title4 _title4;\n");
    put(ssb, "\t\tpublic override A_Title4 S_GetTitle4() {{\n");
    put(ssb, "\t\t\tif (_title4 != null) {{ return _title4; }}\n");
    put(ssb, "\t\t\t_title4 = new A_Title4({0}, {1}, {2}, {3}, \"{4}\", {5});\n",
        {std::to_string(id.a()), std::to_string(id.b()), std::to_string(id.c()), std::to_string(id.d()), t.o_tag,
         linkTypeName(t, "typeof(", ")")});
    put(ssb, "\t\t\treturn _title4;\n");
    put(ssb, "\t\t}}\n");
}

void fieldTable(const C_Class& type, std::string& ssb) {
    for (std::string_view line :
         {"\t\tstatic A_Field[] _fieldArray;\n", "\t\tpublic override A_Field[] S_GetWeFields() {{\n",
          "\t\t\tif (_fieldArray != null) {{ return _fieldArray; }}\n",
          "\t\t\t_fieldArray = S_GetWeFieldDic().Values.ToArray();\n", "\t\t\treturn _fieldArray;\n", "\t\t}}\n",
          "\t\tstatic Dictionary<short, A_Field> _fieldDic = new Dictionary<short, A_Field>();\n",
          "\t\tpublic override Dictionary<short, A_Field> S_GetWeFieldDic() {{\n",
          "\t\t\tif (_fieldDic.Count > 0) {{ return _fieldDic; }}\n"})
        put(ssb, line);
    std::vector<FieldTexts> fields = textsOf(type);
    std::vector<std::size_t> order(fields.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::ranges::stable_sort(order, {}, [&](std::size_t i) {
        return int(type.o_fields[i].field->o_sortLayer) * 256 + type.o_fields[i].field->o_index();
    });
    for (std::size_t i : order) {
        const FieldTexts& f = fields[i];
        // Eleven values, more than a row carries: the line is put in two steps around its middle.
        std::string line =
            format("\t\t\t_fieldDic[{0}] = new A_Field({0}, typeof({1}), @\"{2}\", @\"{3}\", \"{4}\", "
                   "(E_FieldType){5}, ",
                   {f[V::Index], f[V::TypeTextDotted], f[V::Caption], f[V::Explain], f[V::Name], f[V::ShowType]});
        put(line, "\"{0}\", \"{1}\", {2}, {3}, {4});\n",
            {f[V::ValueMin], f[V::ValueMax], f[V::LinkStruct], f[V::SortLayer], f[V::DeclaringType]});
        ssb += line;
    }
    put(ssb, "\t\t\treturn _fieldDic;\n");
    put(ssb, "\t\t}}\n");
}

void textWriterGroup(const C_Class& type, std::string& ssb) {
    put(ssb, textWriter.open[0]);
    plain(ssb, "\t\t\tssb.AppendFormat(\"{0}{2}{1}\", m_typeId, m_SerializableId, C_String.e_split06);\r\n");
    put(ssb, "\t\t\tif (isAddExplain) {{ ssb.Append(\" //___.{0}______.{1}\\r\\n \"); }}\r\n",
        {type.title4->o_tag, type.o_type->fullName});
    for (const FieldTexts& field : textsOf(type)) {
        put(ssb, textWriter.before[0], {field[V::Index]});
        putRow(ssb, rowFor(textWriter.rows, field), field);
        put(ssb, "\t\t\tif (isAddExplain) {{ ssb.Append(\" //______.{0}______.{1} \\r\\n \"); }}\r\n",
            {field[V::Caption], field[V::Explain]});
    }
    put(ssb, textWriter.close[0]);
}

void textReaderGroup(const C_Class& type, std::string& ssb) {
    plain(ssb,
          "\t\tprotected override void S_DeSerializationString(string[] sss, Dictionary<int, WeData> uintObjDic) {\n");
    put(ssb, "\t\t\tClearData0();\n");
    for (std::string_view line : {"\t\t\tfor(int i=0; i< sss.Length; i++) {\n",
                                  "\t\t\t\tstring[] sss0 = sss[i].Split(new string[] { \"=\", \";\", \"\\t\",\"\\n\", "
                                  "\"\\r\\n\",\"/\",\" \" }, "
                                  "StringSplitOptions.RemoveEmptyEntries);\n",
                                  "\t\t\t\tif (sss0.Length < 2) { continue;}\n", "\t\t\t\ttry {\n",
                                  "\t\t\t\t\tbyte index = byte.Parse(sss0[0]);\n",
                                  "\t\t\t\t\tS_DeSerializationString(index, sss0[1], uintObjDic);\n",
                                  "\t\t\t\t} catch { }\n\t\t\t}\n", "\t\t}\n",
                                  "\t\tpublic override void S_DeSerializationString(byte index, string data, "
                                  "Dictionary<int, WeData> uintObjDic) "
                                  "{\n",
                                  "\t\t\tswitch (index) {\n"})
        plain(ssb, line);
    emit(textReader, textsOf(type), ssb);
    put(ssb, "\t\t\t\tdefault:\n");
    put(ssb, "\t\t\t\t\t//Log.EF(_tag,\"反序列化错误.____.{0}.__.{{0}}.__.{{1}}\", index, sss[i]);\n",
        {type.o_type->fullName});
    put(ssb, "\t\t\t\t\tbreak;\n");
    plain(ssb, "\t\t\t}\n");
    plain(ssb, "\t\t}\n");
}

void dumpGroup(const C_Class& type, std::string& ssb) {
    for (std::string_view line :
         {"\t\tpublic override string ToString() {\n", "\t\t\tStringBuilder ssb = new StringBuilder();\n",
          "\t\t\tToString(ssb);\n", "\t\t\treturn ssb.ToString();\n", "\t\t}\n",
          "\t\tpublic override void ToString(StringBuilder ssb) {\n"})
        plain(ssb, line);
    emit(dump, textsOf(type), ssb, {type.title4->o_tag});
    plain(ssb, "\t\t}\n");
}

} // namespace

const std::string We_GenerateCodeEditor12_cs::ss_using =
    "\n\n\n\n\n//------------------------------------------------------------------\n//-----------当前代码为自动生成.--"
    "---请勿修改-----------------------\n//------------------------------------------------------------------\n\n\n\n"
    "using System;\nusing System.Linq;\nusing System.Collections;\nusing System.Collections.Generic;\n//using "
    "System.IO;\nusing System.Text;\n//using CoreUtils.Kit;\nusing CoreUtils;\nusing CoreUtils.WeDataCore;\nusing "
    "CoreUtils.coo_util;\n\n";

void We_GenerateCodeEditor12_cs::S_GenerateCode(E_CodeType codeType, const Assemblies& assemblys) {
    for (const auto& assembly : assemblys)
        if (assembly && !assembly->o_classList.empty())
            S_gen_assembly(codeType, *assembly);
}

void We_GenerateCodeEditor12_cs::S_gen_assembly(E_CodeType codeType, const C_Assembly& assembly) {
    // Without an output folder there is nowhere to write; the frame has logged it.
    if (!assembly.o_savePath)
        return;
    const auto folder = std::filesystem::absolute(*assembly.o_savePath) / "AutoWeData";
    std::filesystem::create_directories(folder);
    std::string registrar = ss_using;
    S_GenRegister(assembly, registrar);
    writeGenerated(folder / (assembly.o_namespace + ".WeData.Register.cs"), registrar);
    std::string classes = ss_using;
    for (const auto& type : assembly.o_classList)
        S_GenClass(codeType, *type, classes);
    writeGenerated(folder / (assembly.o_namespace + ".WeData.Assistant.cs"), classes);
}

void We_GenerateCodeEditor12_cs::S_GenRegister(const C_Assembly& assembly, std::string& ssb) {
    std::string registrarName = assembly.o_namespace;
    std::ranges::replace(registrarName, '.', '_');
    put(ssb, "namespace CC_AutoCodeWeData {{\n");
    put(ssb, "\tpublic class C_Register_{0} {{\n", {registrarName});
    plain(ssb, "\t\tpublic static void S_RegisterWeDataType() {\n\n\n");
    plain(ssb, "\n\n\t\t\t//");
    for (const auto& type : assembly.o_classList)
        if (!type->title4->o_tag.empty())
            put(ssb, "{0},", {type->title4->o_tag});
    plain(ssb, "\n\n");
    for (const auto& type : assembly.o_classList)
        if (!type->title4->o_tag.empty())
            put(ssb, "\t\t\tWeData.S_RegisterWeDataType({3}, new {0}(), \"{1}\", {2});\n",
                {type->o_type->fullName, type->title4->o_tag, linkTypeName(*type->title4, "new ", "()"),
                 type->title4->o_onlyId->ToString(",")});
    plain(ssb, "\n\n\n");
    for (const TypeInfo* custom : assembly.weCustomTypes)
        put(ssb, "\t\t\tC_BaseType.S_RegisterWeCustomType(new {0}());\n", {custom->fullName});
    plain(ssb, "\n\n\t\t}\n\t}\n}\n\n\n\n\n\n");
}

void We_GenerateCodeEditor12_cs::S_GenClass(E_CodeType codeType, const C_Class& type, std::string& ssb) {
    const TypeInfo& info = *type.o_type;
    if (info.nameSpace)
        put(ssb, "namespace {0} {{\n\t[Serializable]\n", {*info.nameSpace});
    put(ssb, "\tpublic partial class {0} : {1} {{\n", {info.name, CBaseType::S_GetFFClassName(info.base())});
    if (We_GenerateCode_Editor::d_generateCode)
        We_GenerateCode_Editor::d_generateCode(codeType, type, ssb);
    put(ssb, "\t\tconst string _tag = \"{0}\";\n", {info.name});
    put(ssb, "\t\tpublic override C_Int4 m_typeId {{ get {{ return m_TypeId; }} }}\n");
    put(ssb, "\t\tpublic static new readonly C_Int4 m_TypeId = C_Int4.Get({0});\n",
        {type.title4->o_onlyId->ToString(",")});
    put(ssb, "\t\tpublic override string m_typeTag {{ get {{ return m_TypeTag; }} }}\n");
    put(ssb, "\t\tpublic static new readonly string m_TypeTag = \"{0}\";\n", {type.title4->o_tag});

    put(ssb, "\t\tpublic override WeData S_GetNewObj() {{\n\t\t\treturn new {0}();\n\t\t}}\n", {info.name});
    emit(clearing, textsOf(type), ssb);
    emit(children, textsOf(type), ssb);
    title(type, ssb);
    fieldTable(type, ssb);
    emit(indexedGet, textsOf(type), ssb);
    emit(indexedSet, textsOf(type), ssb);
    emit(byteWriter, textsOf(type), ssb);
    emit(byteReader, textsOf(type), ssb, {info.fullName});
    textWriterGroup(type, ssb);
    textReaderGroup(type, ssb);
    emit(copying, textsOf(type), ssb, {info.name});
    dumpGroup(type, ssb);
    plain(ssb, info.nameSpace ? "\t}\n}\n\n" : "\t}\n\n");
}

void We_GenerateCodeEditor43_js::S_SerializableByes(const C_Class& type, std::string& ssb) {
    emit(jsByteWriter(), textsOf(type), ssb);
}

void We_GenerateCodeEditor43_js::S_DeSerializationByte(const C_Class& type, std::string& ssb) {
    emit(jsByteReader(), textsOf(type), ssb, {type.o_type->fullName});
}

void We_GenerateCodeEditor12_cs::S_field(const C_Class& type, std::string& ssb) {
    plain(ssb, "\n\n\t\t#region------属性--------------------------------------------------\n");
    for (const C_Field& field : type.o_fields) {
        if (field.IsPublic)
            continue;
        const FieldTexts texts(field, type);
        for (std::string_view line : {"\t\t/// <summary>\n", "\t\t///{0}== {1} \n"})
            put(ssb, line, {texts[V::Name], texts[V::Caption]});
        put(ssb, "\t\t///<para>{0}</para>\n", {texts[V::Explain]});
        put(ssb, "\t\t/// </summary>\n");
        put(ssb, "\t\tpublic {0} {1}_{{\n", {texts[V::TypeText], texts[V::Name]});
        put(ssb, "\t\t\tget {{\n");
        put(ssb, "\t\t\t\treturn {0};\n", {texts[V::Name]});
        put(ssb, "\t\t\t}}\n");
        put(ssb, "\t\t}}\n");
    }
    plain(ssb, "\n\t\t#endregion----属性--------------------------------------------------\n\n\n");
}

} // namespace app::CoreUtils::WeDataCore
