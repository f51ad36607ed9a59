#include "app/serialization/codegen/FieldTexts.h"
#include "app/serialization/codegen/Generators.h"
#include "app/toolkit/log/Log.h"

namespace app::CoreUtils::WeDataCore {
namespace {

// The lines of one field by code, then the message the row asks for under the emitter's tag.
void perField(const C_Class& type, std::string& ssb, const Table& rows, std::initializer_list<std::string_view> before,
              std::initializer_list<std::string_view> after, const std::function<void(const FieldTexts&)>& message) {
    for (const FieldTexts& field : textsOf(type)) {
        for (std::string_view line : before)
            put(ssb, line, {field[V::Index]});
        if (putRow(ssb, rowFor(rows, field), field) && message)
            message(field);
        for (std::string_view line : after)
            put(ssb, line, {field[V::Name]});
    }
}

void lines(std::string& ssb, std::initializer_list<std::string_view> templates, std::string_view value = {}) {
    for (std::string_view line : templates)
        put(ssb, line, {value});
}

const Table textWrites{
    {codes(3, 12, {1, 14, 17, 20, 21, 37}),
     {"\t\t\tssb.S_WriteStringObj({0}, E_BaseType.{1});\r\n"},
     {V::Name, V::CodeName}},
    {{18, 26},
     {"\t\t\tssb.S_WriteStringObjArray({0}, E_BaseType.{1}, E_BaseType.{2});\r\n"},
     {V::Name, V::CodeName, V::ElementCodeName}},
    {{19},
     {"\t\t\tssb.S_WriteStringObjArrayArray({0}, E_BaseType.{1}, E_BaseType.{2});\r\n"},
     {V::Name, V::CodeName, V::ElementCodeName}},
    {{}, {}, {}},
};

const Table textReads{
    {codes(3, 12, {1, 14, 20, 21, 37}),
     {"\t\t\t\t\t\t\t{0} = WeDataTools.S_ReadStringObj<{1}>(sss0[1],E_BaseType.{2}, uintObjDic);\n"},
     {V::Name, V::TypeText, V::CodeName}},
    {{17},
     {"\t\t\t\t\t\t\t{0} = ({1}) WeDataTools.S_ReadStringObj<{1}>(sss0[1],E_BaseType.{2}, uintObjDic);\n"},
     {V::Name, V::TypeText, V::CodeName}},
    {{18},
     {"\t\t\t\t\t\t\t{0} = WeDataTools.S_ReadStringArray<{1}>(sss0[1],E_BaseType.{2}, uintObjDic);\n"},
     {V::Name, V::ElementText, V::ElementCodeName}},
    {{19},
     {"\t\t\t\t\t\t\t{0} = WeDataTools.S_ReadStringArrayArray<{1}>(sss0[1],E_BaseType.{2}, uintObjDic);\n"},
     {V::Name, V::ElementText, V::ElementCodeName}},
    {{26},
     {"\t\t\t\t\t\t\t{0} = WeDataTools.S_ReadStringList<{1}>(sss0[1],E_BaseType.{2}, uintObjDic);\n"},
     {V::Name, V::ElementText, V::ElementCodeName}},
    {{}, {}, {}, true},
};

#define ELSE_NULL "\t\t\t}} else {{\n", "\t\t\t\t{0} = null;\n", "\t\t\t}}\n"

const Table copies{
    {codes(3, 12, {1, 14, 17}), {"\t\t\t{0} = obj.{0};\n"}, {V::Name}},
    {{18},
     {"\t\t\tif(obj.{0} != null){{\n", "\t\t\t\t{0} = new {1}[obj.{0}.Length];\n",
      "\t\t\t\tfor (int i = 0; i < {0}.Length; i++){{\n", "\t\t\t\t\tif(obj.{0}[i] != null){{\n",
      "\t\t\t\t\t\t{0}[i] = ({1})obj.{0}[i].S_GetNewObj();\n", "\t\t\t\t\t\t{0}[i].S_Copy(obj.{0}[i]);\n",
      "\t\t\t\t\t}} else {{\n", "\t\t\t\t\t\t{0}[i] = null;\n", "\t\t\t\t\t}}\n", "\t\t\t\t}}\n", ELSE_NULL},
     {V::Name, V::ElementText},
     false,
     21},
    {{18},
     {"\t\t\tif(obj.{0} != null){{\n", "\t\t\t\t{0} = new {1}[obj.{0}.Length];\n",
      "\t\t\t\tfor (int i = 0; i < {0}.Length; i++){{\n", "\t\t\t\t\t{0}[i] = obj.{0}[i];\n", "\t\t\t\t}}\n",
      ELSE_NULL},
     {V::Name, V::ElementText}},
    {{19},
     {"\t\t\tif(obj.{0} != null){{\n", "\t\t\t\t{0} = new {1}[obj.{0}.Length][];\n",
      "\t\t\t\tfor (int a = 0; a < {0}.Length; a++){{\n", "\t\t\t\t\tif(obj.{0}[a] == null){{ continue; }}\n",
      "\t\t\t\t\t{0}[a] = new {1}[obj.{0}[a].Length];\n", "\t\t\t\t\tfor (int b = 0; b < {0}[a].Length; b++){{\n",
      "\t\t\t\t\t\tif(obj.{0}[a][b] != null){{\n", "\t\t\t\t\t\t\t{0}[a][b] = ({1})obj.{0}[a][b].S_GetNewObj();\n",
      "\t\t\t\t\t\t\t{0}[a][b].S_Copy(obj.{0}[a][b]);\n", "\t\t\t\t\t\t}} else {{\n",
      "\t\t\t\t\t\t\t{0}[a][b] = null;\n", "\t\t\t\t\t\t}}\n", "\t\t\t\t\t}}\n", "\t\t\t\t}}\n", ELSE_NULL},
     {V::Name, V::ElementText},
     false,
     21},
    {{19},
     {"\t\t\tif(obj.{0} != null){{\n", "\t\t\t\t{0} = new {1}[obj.{0}.Length][];\n",
      "\t\t\t\tfor (int a = 0; a < {0}.Length; a++){{\n", "\t\t\t\t\tif(obj.{0}[a] == null){{ continue; }}\n",
      "\t\t\t\t\t{0}[a] = new {1}[obj.{0}[a].Length];\n", "\t\t\t\t\tfor (int b = 0; b < {0}[a].Length; b++){{\n",
      "\t\t\t\t\t\t{0}[a][b] = obj.{0}[a][b];\n", "\t\t\t\t\t}}\n", "\t\t\t\t}}\n", ELSE_NULL},
     {V::Name, V::ElementText}},
    {{21},
     {"\t\t\tif(obj.{0} != null){{\n", "\t\t\t\t{0} = ({1})obj.{0}.S_GetNewObj();\n", "\t\t\t\t{0}.S_Copy(obj.{0});\n",
      ELSE_NULL},
     {V::Name, V::TypeText}},
    {{}, {}, {}, true},
};

#undef ELSE_NULL

const Table dumps{
    {codes(3, 11, {1, 17}), {"\t\t\tssb.AppendFormat(\"{0}={{0}}, \",{1});\n"}, {V::Label, V::Name}},
    {{12}, {"\t\t\tssb.AppendFormat(\"{0}={{0}}, \",{1}==null?\"null\":{1});\n"}, {V::Label, V::Name}},
    {{14, 21}, {"\t\t\tssb.AppendFormat(\"{0}={{0}}, \",{1}==null?\"null\":{1}.ToString());\n"}, {V::Label, V::Name}},
    {{18},
     {"\t\t\tssb.AppendFormat(\"{0}=[{{0}}], \",{1}==null?\"[0]\":{1}.Length>4?{1}.Length.ToString(\"[0]\"): "
      "{1}.ToStringLog());\n"},
     {V::Label, V::Name}},
    {{19}, {"\t\t\tssb.AppendFormat(\"{0}=[{{0}}], \",{1}==null?0:{1}.Length);\n"}, {V::Label, V::Name}},
    {{26},
     {"\t\t\tssb.AppendFormat(\"{0}=[{{0}}], \",{1}==null?\"[0]\":{1}.Count>4?{1}.Count.ToString(\"[0]\"): "
      "{1}.ToStringLog());\n"},
     {V::Label, V::Name}},
    {{37}, {"\t\t\tssb.AppendFormat(\"{0}=[{{0}}], \",{1}==null?0:{1}.Count);\n"}, {V::Label, V::Name}, true},
    {{}, {"\t\t\tssb.AppendFormat(\"{0}={{0}}, \",{1}==null?\"null\":{1}.ToString());\n"}, {V::Label, V::Name}, true},
};

const Table children{
    {{21}, {"\t\tif({0}!=null){{list.Add({0});}}//WeData对象\n"}, {V::Name}},
    {{18}, {"\t\tif({0}!=null){{list.AddRange({0}.Where(n=>n!=null).ToArray());}}//数组\n"}, {V::Name}, false, 21},
    {{}, {}, {}},
};

#define INDEX_LINE "\t\t\t\tbinaryWriter.Write((byte){1});//字段索引\n"

const Table byteWrites{
    {{1}, {"\t\t\tif ({0} != false) {{\n", INDEX_LINE, "\t\t\t\tbinaryWriter.Write({0});//值\n"}, {V::Name, V::Index}},
    {codes(3, 11),
     {"\t\t\tif ({0} != 0) {{\n", INDEX_LINE, "\t\t\t\tbinaryWriter.Write({0});//值\n"},
     {V::Name, V::Index}},
    {{12},
     {"\t\t\tif (string.IsNullOrEmpty({0})==false) {{\n", INDEX_LINE,
      "\t\t\t\tbinaryWriter.S_WriteByteObj({0}, E_BaseType.{2});\n"},
     {V::Name, V::Index, V::CodeName}},
    {{14},
     {"\t\t\tif ({0} != null && {0}!=C_Int4.zero) {{\n", INDEX_LINE,
      "\t\t\t\tbinaryWriter.S_WriteByteObj({0}, E_BaseType.{2});\n"},
     {V::Name, V::Index, V::CodeName}},
    {{17},
     {"\t\t\tif ({0} != 0) {{\n", INDEX_LINE, "\t\t\t\tbinaryWriter.Write((short){0});//值\n"},
     {V::Name, V::Index}},
    {{18},
     {"\t\t\tif ({0} != null && {0}.Length>0) {{\n", INDEX_LINE,
      "\t\t\t\tbinaryWriter.S_WriteByteArray({0}, E_BaseType.{2});//数组\n"},
     {V::Name, V::Index, V::ElementCodeName}},
    {{19},
     {"\t\t\tif ({0} != null && {0}.Length>0) {{\n", INDEX_LINE,
      "\t\t\t\tbinaryWriter.S_WriteByteArrayArray({0}, E_BaseType.{2});//数组\n"},
     {V::Name, V::Index, V::ElementCodeName}},
    {{20},
     {"\t\t\tif ({0} != null) {{\n", INDEX_LINE, "\t\t\t\tbinaryWriter.Write((uint)0);//未知obj..不支持的类型\n"},
     {V::Name, V::Index},
     true},
    {{21},
     {"\t\t\tif ({0} != null) {{\n", INDEX_LINE,
      "\t\t\t\tbinaryWriter.S_WriteByteObj({0}, E_BaseType.{2});//WeData对象\n"},
     {V::Name, V::Index, V::CodeName}},
    {{26},
     {"\t\t\tif ({0} != null && {0}.Count>0) {{\n", INDEX_LINE,
      "\t\t\t\tbinaryWriter.Write((uint)0);//list..不支持的类型\n"},
     {V::Name, V::Index},
     true},
    {{37},
     {"\t\t\tif ({0} != null && {0}.Count>0) {{\n", INDEX_LINE,
      "\t\t\t\tbinaryWriter.Write((uint)0);//dic..不支持的类型\n"},
     {V::Name, V::Index},
     true},
    {{}, {"\t\t\tif ({0} != null) {{\n", INDEX_LINE}, {V::Name, V::Index}, true},
};

#undef INDEX_LINE
#define READ(code, call)                                                                                               \
    {                                                                                                                  \
        {code}, {"\t\t\t\t\t\t{0} = binaryReader." call "();\n"}, {                                                    \
            V::Name                                                                                                    \
        }                                                                                                              \
    }

const Table byteReads{
    READ(1, "ReadBoolean"),
    READ(3, "ReadByte"),
    READ(4, "ReadInt16"),
    READ(5, "ReadUInt16"),
    READ(6, "ReadInt32"),
    READ(7, "ReadUInt32"),
    READ(8, "ReadSingle"),
    READ(9, "ReadDouble"),
    READ(10, "ReadInt64"),
    READ(11, "ReadUInt64"),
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
    {{}, {}, {}, true},
};

#undef READ

} // namespace

void RecordMemberEmitters::S_GetWeFields(const C_Class&, std::string& ssb) const {
    lines(ssb,
          {"\t\tA_Field[] _fieldArray;\n", "\t\tpublic override A_Field[] S_GetWeFields() {{\n",
           "\t\t\tif (_fieldArray!=null) {{ return _fieldArray; }}\n",
           "\t\t\t_fieldArray = S_GetWeFieldDic().Values.ToArray();\n", "\t\t\treturn _fieldArray;\n", "\t\t}}\n"});
}

void RecordMemberEmitters::S_GetWeFieldDic(const C_Class& type, std::string& ssb) const {
    lines(ssb, {"\t\tDictionary<byte,A_Field> _fieldDic = new Dictionary<byte, A_Field>();\n",
                "\t\tpublic override Dictionary<byte,A_Field> S_GetWeFieldDic() {{\n",
                "\t\t\tif (_fieldDic.Count > 0) {{ return _fieldDic; }}\n"});
    for (const FieldTexts& field : textsOf(type))
        put(ssb, "\t\t\t_fieldDic[{0}] = new A_Field({0}, @\"{1}\", typeof({2}), @\"{3}\");\n",
            {field[V::Index], field[V::Caption], field[V::TypeText], field[V::Explain]});
    lines(ssb, {"\t\t\treturn _fieldDic;\n", "\t\t}}\n"});
}

void RecordMemberEmitters::S_IndexField(const C_Class& type, std::string& ssb) const {
    lines(ssb, {"\t\tpublic override object S_IndexField(int fieldIndex, bool isGet, object obj) {{\n",
                "\t\t\tif (isGet) {{\n", "\t\t\t\tswitch (fieldIndex) {{\n"});
    for (const FieldTexts& field : textsOf(type)) {
        put(ssb, "\t\t\t\t\tcase {0}:\n", {field[V::Index]});
        put(ssb, "\t\t\t\t\t\treturn {0};\n", {field[V::Name]});
    }
    lines(ssb, {"\t\t\t\t}}\n", "\t\t\t}}else{{\n", "\t\t\t\tswitch (fieldIndex) {{\n"});
    for (const FieldTexts& field : textsOf(type)) {
        put(ssb, "\t\t\t\t\tcase {0}:\n", {field[V::Index]});
        put(ssb, "\t\t\t\t\t\t{0} = ({1})obj;\n", {field[V::Name], field[V::TypeText]});
        put(ssb, "\t\t\t\t\t\tbreak;\n");
    }
    lines(ssb, {"\t\t\t\t}}\n", "\t\t\t}}\n", "\t\t\treturn 0;\n", "\t\t}}\n"});
}

void RecordMemberEmitters::S_SerializableString(const C_Class& type, std::string& ssb) const {
    put(ssb,
        _isCpp ? "\t\tprotected override void S_SerializableString(StringBuilder ssb, bool isAddExplain = false) {{\r\n"
               : "\t\tprotected override void S_SerializableString(StringBuilder ssb, bool isAddExplain = cp_false) "
                 "{{\r\n");
    plain(ssb, "\t\t\tssb.AppendFormat(\"{0}{2}{1}\", m_typeId, m_InstanceId, C_String.e_split06);\r\n");
    put(ssb, "\t\t\tif (isAddExplain) {{ ssb.Append(\" //___.{0}______.{1}\\r\\n \"); }}\r\n",
        {type.title4->o_tag, type.o_type->fullName});
    for (const FieldTexts& field : textsOf(type)) {
        put(ssb, "\t\t\tssb.AppendFormat(\" {{0}}{0}= \", C_String.e_split06);\r\n", {field[V::Index]});
        putRow(ssb, rowFor(textWrites, field), field);
        put(ssb, "\t\t\tif (isAddExplain) {{ ssb.Append(\" //______.{0}______.{1} \\r\\n \"); }}\r\n",
            {field[V::Caption], field[V::Explain]});
    }
    put(ssb, "\t\t}}\n");
}

void RecordMemberEmitters::unsupported(const FieldTexts& field) const {
    Log::EF(_tag, "错误....不支持的类型....{0}....{1}....{2}", field[V::ClassFullName], field[V::Name],
            field[V::TypeText]);
}

void RecordMemberEmitters::S_DeSerializationString(const C_Class& type, std::string& ssb) const {
    plain(ssb,
          "\t\tprotected override void S_DeSerializationString(string[] sss, Dictionary<uint, WeData> uintObjDic) {\n");
    put(ssb, "\t\t\tClearData0();\n");
    for (std::string_view line : {"\t\t\tfor(int i=0; i< sss.Length; i++) {\n",
                                  "\t\t\t\tstring[] sss0 = sss[i].Split(new string[] { \"=\", \";\", \"\\t\",\"\\n\", "
                                  "\"\\r\\n\",\"/\",\" \" }, "
                                  "StringSplitOptions.RemoveEmptyEntries);\n",
                                  "\t\t\t\tif (sss0.Length < 2) { continue;}\n", "\t\t\t\ttry {\n",
                                  "\t\t\t\t\tbyte index = byte.Parse(sss0[0]);\n", "\t\t\t\t\tswitch (index) {\n"})
        plain(ssb, line);
    const std::string format = _isCpp ? "错误.....;//未知..不支持的类型....{0}....{1}....{2}"
                                      : "错误.....;//未知..不支持的类型....{0}....{1}....{2}\\n";
    perField(type, ssb, textReads, {"\t\t\t\t\t\tcase {0}:\n"}, {"\t\t\t\t\t\t\tbreak;\n"},
             [&](const FieldTexts& field) {
                 Log::EF(_tag, format, field[V::ClassFullName], field[V::Name], field[V::TypeText]);
             });
    put(ssb, "\t\t\t\t\t\tdefault:\n");
    put(ssb,
        _isCpp ? "\t\t\t\t\t\t\t//C_Log.LogErrorFormat(\"反序列化错误.____.{0}.__.{{0}}.__.{{1}}\", index, sss[i]);\n"
               : "\t\t\t\t\t\t\t//Log.EF(\"反序列化错误.____.{0}.__.{{0}}.__.{{1}}\\n\", index, sss[i]);\n",
        {type.o_type->fullName});
    put(ssb, "\t\t\t\t\t\t\tbreak;\n");
    for (std::string_view line : {"\t\t\t\t\t}\n", "\t\t\t\t} catch { }\n\t\t\t}\n", "\t\t}\n"})
        plain(ssb, line);
}

void RecordMemberEmitters::S_Copy(const C_Class& type, std::string& ssb) const {
    lines(ssb,
          {"\t\tpublic override void S_Copy(WeData obj0) {{\n", "\t\t\tif (obj0 == null) {{ return; }}\n",
           "\t\t\t{0} obj = obj0 as {0};\n", "\t\t\tif (obj == null) {{ return; }}\n"},
          type.o_type->name);
    perField(type, ssb, copies, {}, {},
             [&](const FieldTexts& field) { Log::EF(_tag, "错误....不支持的类型....{0}..", field[V::CodeName]); });
    lines(ssb, {"\t\t\tS_DeSerialization();\n", "\t\t}}\n"});
}

void RecordMemberEmitters::ToString(const C_Class& type, std::string& ssb) const {
    for (std::string_view line :
         {"\t\tpublic override string ToString() {\n", "\t\t\tStringBuilder ssb = new StringBuilder();\n",
          "\t\t\tToString(ssb);\n", "\t\t\treturn ssb.ToString();\n", "\t\t}\n",
          "\t\tpublic override void ToString(StringBuilder ssb) {\n"})
        plain(ssb, line);
    put(ssb, "\t\t\tssb.Append(\"{0}==>{{ \");\n", {type.title4->o_tag});
    perField(type, ssb, dumps, {}, {}, [&](const FieldTexts& field) { unsupported(field); });
    put(ssb, "\t\t\tssb.Append(\"}}\");\n");
    plain(ssb, "\t\t}\n");
}

void RecordMemberEmitters::S_GetClassObjs(const C_Class& type, std::string& ssb) const {
    lines(ssb, {"\r\n\tWeData[] S_GetClassObjs() {{\n", "\t\tList<WeData> list = new List<WeData>();\n"});
    perField(type, ssb, children, {}, {}, nullptr);
    lines(ssb, {"\t\treturn list.ToArray();\n", "\t}}\n"});
}

void RecordMemberEmitters::S_SerializableByes(const C_Class& type, std::string& ssb) const {
    lines(ssb,
          {"\t\tprotected override void S_SerializableByte(BinaryWriter binaryWriter) {{\n",
           "\t\t\tbinaryWriter.Write(m_typeId.o_id);//类型id\n", "\t\t\tbinaryWriter.Write(m_InstanceId);//实例id\n",
           "\t\t\tuint startPosition = binaryWriter.S_WriterByteHead();\n\n"});
    for (const FieldTexts& field : textsOf(type)) {
        if (putRow(ssb, rowFor(byteWrites, field), field))
            unsupported(field);
        put(ssb, "\t\t\t}}\n");
    }
    lines(ssb, {"\t\t\tbinaryWriter.S_WriterByteEnd(startPosition);\n", "\t\t}}\n"});
}

void RecordMemberEmitters::S_DeSerializationByte(const C_Class& type, std::string& ssb) const {
    const std::string& fullName = type.o_type->fullName;
    lines(ssb,
          {"\t\tprotected override void S_DeSerializationByte(BinaryReader binaryReader, Dictionary<uint, WeData> "
           "uintObjDic,long endPosition) {{\n",
           "\t\t\t//C_Log.LogErrorFormat(\".反序列化...开始.___________________________.{0}.____{{0}}.___.{{1}}\","
           "binaryReader.BaseStream.Position, endPosition);\n",
           "\t\t\tClearData0();\n", "\t\t\twhile(binaryReader.BaseStream.Position < endPosition) {{\n",
           "\t\t\t\tbyte index = binaryReader.ReadByte();\n",
           "\t\t\t\t//C_Log0.LogErrorFormat(\"____.{{0}}.__.{{1}}_\", index, binaryReader.BaseStream.Position );\n",
           "\t\t\t\tswitch (index) {{\n"},
          fullName);
    perField(type, ssb, byteReads, {"\t\t\t\t\tcase {0}:\n"}, {"\t\t\t\t\t\tbreak;\n"},
             [&](const FieldTexts& field) { unsupported(field); });
    lines(ssb,
          {"\t\t\t\t\tdefault:\n",
           "\t\t\t\t\t\tC_Log.LogErrorFormat(\"反序列化错误.____.{0}.__.{{0}}.__.{{1}}\", index, "
           "binaryReader.BaseStream.Position);\n",
           "\t\t\t\t\t\tbreak;\n", "\t\t\t\t}}\n", "\t\t\t}}\n", "\t\t}}\n"},
          fullName);
}

const RecordMemberEmitters We_GenerateCodeEditor05_c::emitters{We_GenerateCodeEditor05_c::tag, false};
const RecordMemberEmitters We_GenerateCodeEditor06_cpp::emitters{We_GenerateCodeEditor06_cpp::tag, true};

} // namespace app::CoreUtils::WeDataCore
