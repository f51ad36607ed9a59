#include "app/serialization/records/RecordTable.h"

#include "app/serialization/core/TextCut.h"
#include "app/serialization/core/WeDataTools.h"
#include "app/toolkit/log/Log.h"
#include "app/toolkit/text/CString.h"
#include "app/toolkit/text/CString_Extend.h"
#include "base/Numbers.h"

#include <algorithm>
#include <charconv>

namespace app::CoreUtils::WeDataCore {
namespace {

std::vector<FieldRow> byIndex(std::vector<FieldRow> fields) {
    std::ranges::stable_sort(fields, {}, &FieldRow::index);
    return fields;
}

std::string joinFullName(const RecordTable::Names& names) {
    return names.nameSpace ? *names.nameSpace + "." + names.name : names.name;
}

bool isArrayCode(E_BaseType code) {
    return code == E_BaseType::e018_array || code == E_BaseType::e019_arrayArray;
}

// A field that holds its default is left out of the byte form.
bool isDefault(const Value& value) {
    return std::visit(
        [](const auto& held) {
            using H = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<H, std::monostate>)
                return true;
            else if constexpr (std::is_same_v<H, std::string> || std::is_same_v<H, ValueList>)
                return held.empty();
            else if constexpr (std::is_same_v<H, const CInt4*>)
                return C_Int4_mm::isNull(held);
            else if constexpr (std::is_same_v<H, WeData*>)
                return held == nullptr;
            else if constexpr (std::is_arithmetic_v<H>)
                return held == H(0);
            else
                return false;
        },
        static_cast<const ValueBase&>(value));
}

// The readable text of one value.
std::string shown(const Value& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using H = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<H, std::monostate>)
                return "null";
            else if constexpr (std::is_same_v<H, bool>)
                return held ? "True" : "False";
            else if constexpr (std::is_floating_point_v<H>)
                return base::toText(held);
            else if constexpr (std::is_arithmetic_v<H>)
                return fmt::to_string(held);
            else if constexpr (std::is_same_v<H, std::string>)
                return held;
            else if constexpr (std::is_same_v<H, const CInt4*>)
                return held ? held->ToString() : "null";
            else if constexpr (std::is_same_v<H, WeData*>)
                return held ? held->m_typeTag().value_or("null") : "null";
            else if constexpr (std::is_same_v<H, base::Vec2>)
                return fmt::format("({}, {})", base::toText(held.x), base::toText(held.y));
            else if constexpr (std::is_same_v<H, base::Vec3>)
                return fmt::format("({}, {}, {})", base::toText(held.x), base::toText(held.y), base::toText(held.z));
            else
                return "";
        },
        static_cast<const ValueBase&>(value));
}

// An array shows "[0]" when missing, its count in brackets from five elements up, and its elements otherwise.
std::string shownArray(const Value& value) {
    const ValueList* list = value.as<ValueList>();
    if (!list)
        return "[0]";
    if (list->size() > 4)
        return fmt::format("[{}]", list->size());
    return CString_Extend::ToStringLog(*list, ",_", [](const Value& element) { return shown(element); });
}

void addChild(std::vector<WeData*>& children, const Value& value) {
    if (WeData* const* record = value.as<WeData*>(); record && *record)
        children.push_back(*record);
}

// The " //" comment that explanations add to a piece is not part of its value.
std::string_view withoutComment(std::string_view piece) {
    const auto comment = piece.find(" //");
    return comment == std::string_view::npos ? piece : piece.substr(0, comment);
}

} // namespace

FieldKind plainKind(E_BaseType code) {
    return {code, code, CBaseType::S_GetTypeList(code)->fullName};
}

FieldKind arrayOf(const FieldKind& element) {
    return {E_BaseType::e018_array, element.subType, element.typeFullName + "[]", element.customType};
}

FieldKind arrayArrayOf(const FieldKind& element) {
    return {E_BaseType::e019_arrayArray, element.subType, element.typeFullName + "[][]", element.customType};
}

RecordTable::RecordTable(Title title, Names names, std::vector<FieldRow> fields)
    : title(std::move(title)), names(std::move(names)), fullName(joinFullName(this->names)),
      fields(byIndex(std::move(fields))),
      typeId(CInt4::Get(this->title.a, this->title.b, this->title.c, this->title.d)) {
    _slots.fill(-1);
    for (std::size_t i = 0; i < this->fields.size(); ++i)
        _slots[this->fields[i].index] = int16_t(i);

    Catalogue::TypeInfo info;
    info.name = this->names.name;
    info.fullName = fullName;
    info.displayName = fullName;
    info.nameSpace = this->names.nameSpace;
    info.baseFullName = std::string(Catalogue::Names::WeData);
    info.isWeData = true;
    info.title = std::make_shared<CTitle4>(this->title.a, this->title.b, this->title.c, this->title.d, this->title.tag);
    for (const FieldRow& row : this->fields) {
        Catalogue::MemberInfo member;
        member.name = row.name;
        member.typeFullName = row.typeFullName;
        member.field = std::make_shared<CField>(row.index, row.caption, row.explain, 10);
        info.members.push_back(std::move(member));
    }
    type = &Catalogue::TypeCatalogue::module(this->names.module).add(std::move(info));
}

const CTitle4* RecordTable::title4() const {
    if (!_title4)
        _title4 = std::make_unique<CTitle4>(title.a, title.b, title.c, title.d, title.tag);
    return _title4.get();
}

const std::map<int16_t, CField*>& RecordTable::fieldDic() const {
    if (_fieldDic.empty())
        for (const FieldRow& row : fields) {
            auto& made = _fieldsOwned.emplace_back(
                std::make_unique<CField>(row.index, Catalogue::TypeCatalogue::find(row.typeFullName), row.caption,
                                         row.explain, row.name, EFieldType::e03_可修改, "0", "100", nullptr, 0, type));
            _fieldDic[row.index] = made.get();
        }
    return _fieldDic;
}

const std::vector<CField*>& RecordTable::fieldArray() const {
    if (_fieldArray.empty())
        for (const auto& [index, descriptor] : fieldDic())
            _fieldArray.push_back(descriptor);
    return _fieldArray;
}

void RecordTable::clear(WeData& record) const {
    for (const FieldRow& row : fields)
        row.set(record, row.cleared);
}

void RecordTable::text(const WeData& record, std::string& ssb) const {
    ssb += title.tag;
    ssb += "==>{ ";
    for (const FieldRow& row : fields) {
        const Value value = row.get(record);
        if (isArrayCode(row.code))
            ssb += fmt::format("{}=[{}], ", row.caption, shownArray(value));
        else
            ssb += fmt::format("{}={}, ", row.caption, shown(value));
    }
    ssb += "}";
}

std::vector<WeData*> RecordTable::children(const WeData& record) const {
    std::vector<WeData*> found;
    for (const FieldRow& row : fields) {
        if (row.subType != E_BaseType::e021_weData)
            continue;
        const Value value = row.get(record);
        if (row.code == E_BaseType::e021_weData)
            addChild(found, value);
        else if (const ValueList* list = value.as<ValueList>())
            for (const Value& element : *list) {
                if (row.code == E_BaseType::e018_array)
                    addChild(found, element);
                else if (const ValueList* inner = element.as<ValueList>())
                    for (const Value& record : *inner)
                        addChild(found, record);
            }
    }
    return found;
}

void RecordTable::writeBytes(const WeData& record, coo_util::BinaryWriter& writer) const {
    writer.Write(typeId);
    writer.Write(record.m_SerializableId);
    const uint32_t head = writer.S_WriterByteHead();
    for (const FieldRow& row : fields) {
        const Value value = row.get(record);
        if (isDefault(value))
            continue;
        writer.Write(row.index);
        const ValueList* list = value.as<ValueList>();
        if (row.code == E_BaseType::e018_array) {
            writer.S_WriteByteArray(value, int32_t(list->size()), row.subType, row.customType);
        } else if (row.code == E_BaseType::e019_arrayArray) {
            std::vector<int32_t> lengths;
            for (const Value& inner : *list)
                lengths.push_back(inner.as<ValueList>() ? int32_t(inner.as<ValueList>()->size()) : 0);
            writer.S_WriteByteArrayArray(value, int32_t(list->size()), lengths, row.subType, row.customType);
        } else {
            writer.S_WriteByteObj(value, row.code, row.customType);
        }
    }
    writer.S_WriterByteEnd(head);
}

void RecordTable::readBytes(WeData& record, coo_util::BinaryReader& reader, const UintObjDic* uintObjDic,
                            int64_t endPosition) const {
    record.ClearData0();
    while (int64_t(reader.offect) < endPosition) {
        const uint8_t index = reader.ReadByte();
        const FieldRow* row = find(index);
        if (!row) {
            // Field entries carry no length, so nothing after an unknown index can be trusted.
            Log::EF(names.name, "反序列化错误.____." + fullName + ".__.{0}.__.{1}", index, reader.offect);
            reader.offect = uint32_t(std::max<int64_t>(endPosition, reader.offect));
            return;
        }
        Value value;
        if (row->code == E_BaseType::e018_array)
            value = reader.S_ReadByteArray(row->subType, uintObjDic, row->customType);
        else if (row->code == E_BaseType::e019_arrayArray)
            value = reader.S_ReadByteArrayArray(row->subType, uintObjDic, row->customType);
        else
            value = reader.S_ReadByteObj(row->code, uintObjDic, row->customType);
        row->set(record, value);
    }
}

void RecordTable::writeText(const WeData& record, std::string& ssb, bool isExplain) const {
    ssb += fmt::format("{0}{2}{1}", typeId->ToString(), record.m_SerializableId, CString::e_split06);
    if (isExplain)
        ssb += " //___." + title.tag + "______." + fullName + "\r\n ";
    for (const FieldRow& row : fields) {
        ssb += fmt::format(" {0}{1}= ", CString::e_split06, row.index);
        const Value value = row.get(record);
        if (row.code == E_BaseType::e018_array)
            WeDataTools::S_WriteStringObjArray(ssb, value, row.code, row.subType, row.customType);
        else if (row.code == E_BaseType::e019_arrayArray)
            WeDataTools::S_WriteStringObjArrayArray(ssb, value, row.code, row.subType, row.customType);
        else
            WeDataTools::S_WriteStringObj(ssb, value, row.code, row.customType);
        if (isExplain)
            ssb += " //______." + row.caption + "______." + row.explain + " \r\n ";
    }
}

void RecordTable::readText(WeData& record, std::span<const std::string_view> sss, const UintObjDic* uintObjDic) const {
    record.ClearData0();
    for (std::string_view piece : sss) {
        const auto parts = cutAt(withoutComment(piece), {"=", ";", "\t", "\n", "\r\n", "/", " "}, true);
        if (parts.size() < 2)
            continue;
        uint8_t index = 0;
        const auto [end, error] = std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), index);
        if (error != std::errc() || end != parts[0].data() + parts[0].size())
            continue;
        try {
            record.S_DeSerializationString(index, parts[1], uintObjDic);
        } catch (const std::invalid_argument&) {
            // A value that does not read leaves the field at its default.
        }
    }
}

void RecordTable::readText(WeData& record, uint8_t index, std::string_view data, const UintObjDic* uintObjDic) const {
    const FieldRow* row = find(index);
    if (!row)
        return;
    if (row->code == E_BaseType::e018_array)
        row->set(record, WeDataTools::S_ReadStringArray(data, row->subType, uintObjDic, row->customType));
    else if (row->code == E_BaseType::e019_arrayArray)
        row->set(record, WeDataTools::S_ReadStringArrayArray(data, row->subType, uintObjDic, row->customType));
    else
        row->set(record, WeDataTools::S_ReadStringObj(data, row->code, uintObjDic, row->customType));
}

void RecordTable::copy(WeData& record, const WeData& source, bool isCopyNull) const {
    for (const FieldRow& row : fields) {
        const Value value = row.get(source);
        // A missing array or record leaves the field as it is unless nones are copied too.
        const bool keepsOwn = isArrayCode(row.code) || row.code == E_BaseType::e021_weData;
        if (value.isNone() && keepsOwn && !isCopyNull)
            continue;
        row.set(record, value);
    }
    record.S_DeSerialization();
}

} // namespace app::CoreUtils::WeDataCore
