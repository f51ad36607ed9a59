#include "app/serialization/codegen/CodeModel.h"

#include "app/serialization/codegen/Generators.h"
#include "app/serialization/core/CInt4.h"
#include "app/serialization/core/WeData.h"
#include "app/toolkit/log/Log.h"
#include "base/Text.h"

#include <algorithm>

namespace app::CoreUtils::WeDataCore {
namespace {

struct SavePaths {
    std::map<std::string, std::filesystem::path> byName;
};

SavePaths& savePaths() {
    static SavePaths paths;
    return paths;
}

} // namespace

C_Field& C_Field::S_Init(const MemberInfo& member, std::shared_ptr<CField> descriptor) {
    o_fieldInfo = &member;
    o_fieldType = member.type();
    IsPublic = member.isProperty || member.isPublic;
    e_fieldType = CBaseType::S_GetType(o_fieldType);
    field = std::move(descriptor);
    field->o_fieldType = o_fieldType;
    field->e_fieldType = e_fieldType;
    field->o_DeclaringType = member.declaringType;
    if (!field->o_fieldName)
        field->o_fieldName = member.name;
    return *this;
}

std::string C_Field::S_genNamespace(std::string_view fullName) {
    return std::string(fullName.substr(0, fullName.rfind('.')));
}

std::map<const TypeInfo*, std::shared_ptr<C_Class>>& C_Class::o_registerDic() {
    static std::map<const TypeInfo*, std::shared_ptr<C_Class>> classes;
    return classes;
}

C_Class& C_Class::S_Init(const TypeInfo& type, std::shared_ptr<CTitle4> title, const C_Assembly& assembly) {
    o_assembly = &assembly;
    o_type = &type;
    title4 = std::move(title);
    // Own members first, then the annotated members of the base classes.
    std::vector<const MemberInfo*> members;
    for (const TypeInfo* level = &type; level; level = level->base())
        for (const MemberInfo& member : level->members)
            members.push_back(&member);
    for (const MemberInfo* member : members)
        if (member->field)
            o_fields.emplace_back().S_Init(*member, member->field);
    std::ranges::stable_sort(o_fields, {}, [](const C_Field& field) { return field.field->o_index(); });
    return *this;
}

void C_Class::S_FixFields(const WeData& sample) {
    const auto* dic = sample.S_GetWeFieldDic();
    if (!dic)
        return;
    for (C_Field& field : o_fields)
        if (const auto found = dic->find(field.field->o_index()); found != dic->end())
            field.field = std::make_shared<CField>(*found->second);
}

C_Class* C_Class::S_Find(const TypeInfo* type) {
    if (type && !o_registerDic().contains(type) && type->module) {
        static std::vector<std::unique_ptr<C_Assembly>> kept;
        kept.push_back(std::make_unique<C_Assembly>());
        kept.back()->S_Init(*type->module);
    }
    const auto found = type ? o_registerDic().find(type) : o_registerDic().end();
    if (found == o_registerDic().end()) {
        Log::EF(std::string(tag), "错误.无法获取注册类型.......{0}.....C_Class...", type ? type->fullName : "null");
        return nullptr;
    }
    return found->second.get();
}

std::map<const CInt4*, const TypeInfo*>& C_Assembly::o_byte4_register() {
    static std::map<const CInt4*, const TypeInfo*> types;
    return types;
}

std::map<std::string, const TypeInfo*>& C_Assembly::o_tag_register() {
    static std::map<std::string, const TypeInfo*> types;
    return types;
}

void C_Assembly::S_SetAssemblySavaPath(std::string_view name, const std::filesystem::path& path) {
    const std::string key = base::toLower(name);
    const std::filesystem::path absolute = std::filesystem::absolute(path);
    Log::iF(std::string(tag), "设置程序集路径......{0}....{1}", key, absolute.string());
    savePaths().byName[key] = absolute;
}

void C_Assembly::S_Init(const TypeModule& assembly) {
    module = &assembly;
    const std::string simpleName = assembly.fullName.substr(0, assembly.fullName.find(','));
    std::string_view file = assembly.fileName;
    if (constexpr std::string_view library = ".dll"; file.ends_with(library))
        file.remove_suffix(library.size());
    o_name = base::toLower(file);
    if (const auto found = savePaths().byName.find(o_name); found != savePaths().byName.end())
        o_savePath = found->second.string();
    else
        Log::EF(std::string(tag), "程序集....{0}....保存路径不存在........", o_name);
    o_namespace = simpleName;
    std::ranges::replace(o_namespace, '-', '_');

    for (const TypeInfo* type : assembly.exportedTypes()) {
        if (type->isWeData) {
            if (!type->title || type->title->o_genType < 0)
                continue;
            const CInt4* id = type->title->o_onlyId;
            if (const auto first = o_byte4_register().find(id); first != o_byte4_register().end()) {
                Log::EF(std::string(tag), "WeData.注册出错,C_Byte4重复___.{0}.___.{1}..........{2}", id->ToString(),
                        type->fullName, first->second->fullName);
                continue;
            }
            if (const auto first = o_tag_register().find(type->title->o_tag); first != o_tag_register().end()) {
                Log::EF(std::string(tag), "WeData.注册出错,tag重复___.{0}.___.{1}........重复程序集=={2}",
                        type->title->o_tag, type->fullName, first->second->module->fullName);
                continue;
            }
            o_byte4_register()[id] = type;
            o_tag_register()[type->title->o_tag] = type;
            auto made = std::make_shared<C_Class>();
            C_Class::o_registerDic()[type] = made;
            made->S_Init(*type, type->title, *this);
            o_classList.push_back(std::move(made));
        } else if (type->isWeCustomType) {
            weCustomTypes.push_back(type);
        }
    }
}

Xml_Field S_ToXml(const C_Field& field) {
    Xml_Field xml;
    xml.e_fieldType = field.e_fieldType;
    xml.field = field.field;
    xml.o_name = field.o_fieldInfo->name;
    xml.o_typeFullName = field.o_fieldInfo->typeFullName;
    const TypeInfo* element = C_BaseType_Extend::S_GetArraySubType(field.o_fieldInfo->typeFullName);
    xml.o_arraySubTypeName = element ? element->fullName : "null";
    xml.o_arraySubType = element ? CBaseType::S_GetType(element) : field.e_fieldType;
    return xml;
}

Xml_Class S_ToXml(const C_Class& type) {
    Xml_Class xml;
    for (const C_Field& field : type.o_fields)
        xml.o_fields.push_back(S_ToXml(field));
    xml.a_title4_objId = type.title4->o_objId;
    xml.a_title4_genType = type.title4->o_genType;
    xml.a_title4_tag = type.title4->o_tag;
    xml.a_title4_onlyId = type.title4->o_onlyId;
    xml.a_title4_linkTypeFullName = type.title4->o_linkType ? type.title4->o_linkType->fullName : "";
    const TypeInfo* base = type.o_type->base();
    xml.BaseTypeName = base ? base->name : "";
    xml.BaseTypeFullName = CBaseType::S_GetFFClassName(base);
    xml.o_name = type.o_type->name;
    xml.o_fullName = type.o_type->fullName;
    xml.o_namespace = type.o_type->nameSpace;
    return xml;
}

Xml_Assembly S_ToXml(const C_Assembly& assembly) {
    Xml_Assembly xml;
    xml.o_savePath = assembly.o_savePath;
    xml.o_namespace = assembly.o_namespace;
    for (const auto& type : assembly.o_classList)
        xml.o_classList.push_back(S_ToXml(*type));
    return xml;
}

std::vector<std::shared_ptr<C_Assembly>>
We_GenerateCode_Editor::S_GenerateCode(E_CodeType codeType, const std::vector<const TypeModule*>& assemblys) {
    C_Assembly::o_byte4_register().clear();
    C_Assembly::o_tag_register().clear();
    std::vector<const TypeModule*> present;
    for (const TypeModule* module : assemblys)
        if (module)
            present.push_back(module);
    std::vector<std::shared_ptr<C_Assembly>> read;
    for (std::size_t i = 0; i < present.size(); ++i) {
        Log::iF(std::string(tag), "解析程序.......{0}.....{1}.", i, present[i]->fullName);
        read.push_back(std::make_shared<C_Assembly>());
        read.back()->S_Init(*present[i]);
        C_BaseType_Extend::S_AddAssembly(present);
    }
    static const std::map<E_CodeType, void (*)(E_CodeType, const std::vector<std::shared_ptr<C_Assembly>>&)> generators{
        {E_CodeType::e05_c, &We_GenerateCodeEditor05_c::S_GenerateCode},
        {E_CodeType::e06_cpp, &We_GenerateCodeEditor06_cpp::S_GenerateCode},
        {E_CodeType::e12_cs, &We_GenerateCodeEditor12_cs::S_GenerateCode},
        {E_CodeType::e13_java, &We_GenerateCodeEditor13_java::S_GenerateCode},
        {E_CodeType::e43_js, &We_GenerateCodeEditor43_js::S_GenerateCode},
    };
    if (const auto generator = generators.find(codeType); generator != generators.end())
        generator->second(codeType, read);
    return read;
}

void C_Tools::S_FixDir(const std::filesystem::path& path) {
    const auto folder = path.parent_path();
    if (!folder.empty() && !std::filesystem::exists(folder))
        std::filesystem::create_directories(folder);
}

} // namespace app::CoreUtils::WeDataCore
