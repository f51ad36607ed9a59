#include "app/serialization/codegen/FieldTexts.h"

#include "app/serialization/core/CInt4.h"

#include "base/Numbers.h"

#include <variant>

namespace app::CoreUtils::WeDataCore {
namespace {

std::string boundText(const FieldBound& bound) {
    return std::visit(
        [](const auto& held) -> std::string {
            using H = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<H, std::string>)
                return held;
            else if constexpr (std::is_same_v<H, float>)
                return base::toText(held);
            else
                return std::to_string(held);
        },
        bound);
}

} // namespace

FieldTexts::FieldTexts(const C_Field& field, const C_Class& type) {
    const CField& descriptor = *field.field;
    const std::string& typeText = field.o_fieldInfo->typeFullName;
    const TypeInfo* element = C_BaseType_Extend::S_GetArraySubType(typeText);
    code = int(field.e_fieldType);
    elementCode = int(CBaseType::S_GetType(element));
    set(V::Name, field.o_fieldInfo->name);
    set(V::TypeText, typeText);
    set(V::TypeTextDotted, base::replaceAll(typeText, "+", "."));
    set(V::TypeTextNoArray, base::replaceAll(typeText, "[]", ""));
    set(V::ElementText, element ? element->fullName : "null");
    set(V::CodeName, memberName(field.e_fieldType));
    set(V::ElementCodeName, memberName(E_BaseType(elementCode)));
    set(V::Index, std::to_string(descriptor.o_index()));
    set(V::Label, descriptor.o_chineseName.empty() ? std::to_string(descriptor.o_index()) : descriptor.o_chineseName);
    set(V::Caption, descriptor.o_chineseName);
    set(V::Explain, descriptor.o_chineseExplain);
    const WeCustomType* custom = CBaseType::S_GetWeCustomType(typeText);
    set(V::DefaultText, custom ? custom->o_defNull() : "");
    set(V::ClassFullName, type.o_type->fullName);
    set(V::ShowType, std::to_string(int(descriptor.o_showType)));
    set(V::ValueMin, boundText(descriptor.o_valueMin));
    set(V::ValueMax, boundText(descriptor.o_valueMax));
    set(V::LinkStruct,
        descriptor.o_rfStruct ? "typeof(" + base::replaceAll(descriptor.o_rfStruct->fullName, "+", ".") + ")" : "null");
    set(V::SortLayer, std::to_string(descriptor.o_sortLayer));
    set(V::DeclaringType, descriptor.o_DeclaringType
                              ? "typeof(" + CBaseType::S_GetFFClassName(descriptor.o_DeclaringType) + ")"
                              : "null");
    set(V::SimpleTypeName, field.o_fieldType ? field.o_fieldType->name : "");
    set(V::Zero, "0");
}

std::string idText(const CInt4* id) {
    return id ? id->ToString(",") : "0,0,0,0";
}

std::string prologue(const std::string& header, std::string_view prefix) {
    return base::replaceAll(base::replaceAll(header, "@", prefix), "?", "\"");
}

std::vector<FieldTexts> textsOf(const C_Class& type) {
    std::vector<FieldTexts> fields;
    for (const C_Field& field : type.o_fields)
        fields.emplace_back(field, type);
    return fields;
}

const Row& rowFor(const Table& table, const FieldTexts& field) {
    for (const Row& row : table)
        if (row.codes.empty() ||
            (row.codes.contains(field.code) && (row.elementCode == 0 || row.elementCode == field.elementCode)))
            return row;
    return table.back();
}

bool putRow(std::string& out, const Row& row, const FieldTexts& field) {
    std::array<std::string_view, 6> args{};
    for (std::size_t i = 0; i < row.values.size() && i < args.size(); ++i)
        args[i] = field[row.values[i]];
    for (std::string_view line : row.lines)
        put(out, line, {args[0], args[1], args[2], args[3], args[4], args[5]});
    return row.message;
}

void emit(const Group& group, const std::vector<FieldTexts>& fields, std::string& ssb,
          std::initializer_list<std::string_view> values) {
    for (std::string_view line : group.open)
        put(ssb, line, values);
    for (const FieldTexts& field : fields) {
        for (std::string_view line : group.before)
            put(ssb, line, {field[V::Index], field[V::Caption], field[V::Explain]});
        if (putRow(ssb, rowFor(group.rows, field), field) && group.message)
            group.message(field);
        for (std::string_view line : group.after)
            put(ssb, line, {field[V::Index], field[V::Caption], field[V::Explain]});
    }
    for (std::string_view line : group.close)
        put(ssb, line, values);
}

std::set<int> codes(int first, int last, std::initializer_list<int> more) {
    std::set<int> all(more);
    for (int code = first; code <= last; ++code)
        all.insert(code);
    return all;
}

} // namespace app::CoreUtils::WeDataCore
