#include "app/serialization/codegen/FieldTexts.h"
#include "app/serialization/codegen/Generators.h"
#include "app/serialization/core/CInt4.h"
#include "app/serialization/core/TextCut.h"
#include "app/toolkit/log/Log.h"

namespace app::CoreUtils::WeDataCore {
namespace {

using Js = We_GenerateCodeEditor43_js;

const Table fieldLines{
    {{1}, {"\t{0}: false,\n"}, {V::Name}},
    {codes(2, 11), {"\t{0}: {1},//{2}----{3}----{4}\n"}, {V::Name, V::Zero, V::SimpleTypeName, V::Caption, V::Explain}},
    {{12}, {"\t{0}: \"\",//{2}----{3}----{4}\n"}, {V::Name, V::Zero, V::SimpleTypeName, V::Caption, V::Explain}},
    {{14},
     {"\t{0}: {{a:0,b:0,c:0,d:0}},//{2}----{3}----{4}\n"},
     {V::Name, V::Zero, V::SimpleTypeName, V::Caption, V::Explain}},
    {{17}, {"\t{0}: 0,//{2}----{3}----{4}\n"}, {V::Name, V::Zero, V::SimpleTypeName, V::Caption, V::Explain}},
    {{18, 19, 26, 37},
     {"\t{0}: {{}},//{2}----{3}----{4}\n"},
     {V::Name, V::Zero, V::SimpleTypeName, V::Caption, V::Explain}},
    {{20, 21}, {"\t{0}: null,//{2}----{3}----{4}\n"}, {V::Name, V::Zero, V::SimpleTypeName, V::Caption, V::Explain}},
    {{}, {}, {}},
};

const Table writeLines{
    {codes(3, 12, {1, 14, 17, 20, 21, 37}),
     {"\t\tssb = ssb + \"  &{0}=\" + this.{1};//--{2}\n"},
     {V::Index, V::Name, V::Caption}},
    {{18, 26},
     {"\t\tssb = ssb + \"  &{0}=\" + CoreUtils.WeDataCore.WeDataTools.S_WriteStringObjArray(this.{1}, E_BaseType.{2}, "
      "E_BaseType.{3});\n"},
     {V::Index, V::Name, V::CodeName, V::ElementCodeName}},
    {{19},
     {"\t\tssb = ssb + \"  &{0}=\" + CoreUtils.WeDataCore.WeDataTools.S_WriteStringObjArrayArray(this.{1}, "
      "E_BaseType.{2}, E_BaseType.{3});\n"},
     {V::Index, V::Name, V::CodeName, V::ElementCodeName}},
    {{}, {}, {}},
};

// The enumeration reads like the other plain values: a cast there would not be JavaScript.
const Table readLines{
    {codes(3, 12, {1, 14, 17, 20, 21, 37}),
     {"\t\t\t\t\t\tthis.{0} = CoreUtils.WeDataCore.WeDataTools.S_ReadStringObj(sss0[1], E_BaseType.{2}, "
      "uintObjDic);\n"},
     {V::Name, V::TypeText, V::CodeName}},
    {{18},
     {"\t\t\t\t\t\tthis.{0} = CoreUtils.WeDataCore.WeDataTools.S_ReadStringArray(sss0[1], E_BaseType.{2}, "
      "uintObjDic);\n"},
     {V::Name, V::ElementText, V::ElementCodeName}},
    {{19},
     {"\t\t\t\t\t\tthis.{0} = CoreUtils.WeDataCore.WeDataTools.S_ReadStringArrayArray(sss0[1], E_BaseType.{2}, "
      "uintObjDic);\n"},
     {V::Name, V::ElementText, V::ElementCodeName}},
    {{26},
     {"\t\t\t\t\t\tthis.{0} = CoreUtils.WeDataCore.WeDataTools.S_ReadStringList(sss0[1], E_BaseType.{2}, "
      "uintObjDic);\n"},
     {V::Name, V::ElementText, V::ElementCodeName}},
    {{}, {}, {}, true},
};

} // namespace

void We_GenerateCodeEditor43_js::S_GenerateCode(E_CodeType, const Assemblies& assemblys) {
    std::string ssb;
    for (const auto& assembly : assemblys) {
        if (!assembly)
            continue;
        put(ssb, "//程序集------------------{0}---------\n\n\n\n", {assembly->o_namespace});
        S_gen_assembly(*assembly, ssb);
        for (const auto& type : assembly->o_classList)
            S_Gen_class(*type, *assembly, ssb);
    }
    writeGenerated(outputFile, ssb);
}

void We_GenerateCodeEditor43_js::S_gen_assembly(const C_Assembly& assembly, std::string& ssb) {
    const auto parts = cutAt(assembly.o_namespace, {"."}, false);
    std::string prefix(parts.empty() ? std::string_view() : parts[0]);
    put(ssb, "var {0} = {{}}\n", {prefix});
    for (std::size_t k = 1; k < parts.size(); ++k) {
        prefix += ".";
        prefix += parts[k];
        put(ssb, "{0} = function(){{}}\n", {prefix});
        put(ssb, "{0}.prototype = {{}}\n", {prefix});
    }
}

void We_GenerateCodeEditor43_js::S_Gen_class(const C_Class& type, const C_Assembly& assembly, std::string& ssb) {
    const std::string id = type.title4->o_onlyId->ToString();
    put(ssb, "\n//--------{0}----\n//----{1}--\n", {id, type.title4->o_tag});
    put(ssb, "{0}.{1} = function(){{}}\n", {assembly.o_namespace, type.o_type->name});
    put(ssb, "{0}.{1}.prototype = {{\n", {assembly.o_namespace, type.o_type->name});

    const std::vector<FieldTexts> fields = textsOf(type);
    put(ssb, "\tm_className : \"{0}\",\n", {type.o_type->name});
    put(ssb, "\tm_typeId : \"{0}\",\n", {id});
    put(ssb, "\tm_typeTag : \"{0}\",\n", {type.title4->o_tag});
    put(ssb, "\t_instanceId : 0,\n\n");
    for (const FieldTexts& field : fields)
        putRow(ssb, rowFor(fieldLines, field), field);

    put(ssb, "\t//-----序列化---------------------\n");
    put(ssb, "\tS_SerializableString: function (ssb) {{\n");
    for (const FieldTexts& field : fields)
        putRow(ssb, rowFor(writeLines, field), field);
    put(ssb, "\t\tssb = ssb + \"\\r\\n\"\n");
    put(ssb, "\t\treturn ssb;\n");
    put(ssb, "\t}},\n");

    put(ssb, "\t//-----反序列化---------------------\n");
    for (std::string_view line :
         {"\tS_DeSerializationString: function (sss, uintObjDic) {\n", "\t\tfor(let i=0; i< sss.length; i++) {\n",
          "\t\t\tlet sss0 = sss[i].split(/[=;,\t ]/) ;\n", "\t\t\tif (sss0.length < 2) { continue;}\n", "\t\t\ttry {\n",
          "\t\t\t\tlet index = Number(sss0[0]);\n", "\t\t\t\tswitch (index) {\n"})
        plain(ssb, line);
    for (const FieldTexts& field : fields) {
        put(ssb, "\t\t\t\t\tcase {0}:\n", {field[V::Index]});
        if (putRow(ssb, rowFor(readLines, field), field))
            Log::EF(std::string(Js::tag), "错误.....;//未知..不支持的类型....{0}....{1}....{2}",
                    field[V::ClassFullName], field[V::Name], field[V::TypeText]);
        put(ssb, "\t\t\t\t\t\tbreak;\n");
    }
    plain(ssb, "\t\t\t\t}\n");
    plain(ssb, "\t\t\t} catch { }\n\t\t}\n");
    plain(ssb, "\t},\n");
    plain(ssb, "}\n\n");
}

void We_GenerateCodeEditor43_js::ddddd(std::string& ssb) {
    put(ssb, "const E_BaseType = {{\n");
    for (int code : codes(1, 37))
        if (const std::string name = memberName(E_BaseType(code)); name != std::to_string(code))
            put(ssb, "\t{0} : {1},\n", {name, std::to_string(code)});
    put(ssb, "}}\n");
}

} // namespace app::CoreUtils::WeDataCore
