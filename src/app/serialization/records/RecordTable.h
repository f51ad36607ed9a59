// The one implementation of the record operations: each record class describes its fields in a table, and
// `TableRecord` creates, clears, copies, lists, writes and reads it in both forms from that table.
#pragma once

#include "app/serialization/core/Annotations.h"
#include "app/serialization/records/FieldValue.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace app::CoreUtils::WeDataCore {

/// One serialized field. For arrays `subType` is the element code; otherwise it equals `code`.
struct FieldRow {
    uint8_t index;
    std::string name;
    E_BaseType code;
    E_BaseType subType;
    /// The declared type's full name in the catalogue.
    std::string typeFullName;
    std::string caption;
    std::string explain;
    /// What `ClearData0` sets.
    Value cleared;
    Value (*get)(const WeData&);
    bool (*set)(WeData&, const Value&);
    /// The custom value type's name, for code 22.
    std::string customType;
};

template <auto Member>
struct MemberAccess;

template <class R, class T, T R::*Member>
struct MemberAccess<Member> {
    static Value get(const WeData& record) { return FieldValue<T>::to(static_cast<const R&>(record).*Member); }
    static bool set(WeData& record, const Value& value) {
        return FieldValue<T>::from(value, static_cast<R&>(record).*Member);
    }
};

struct FieldKind {
    E_BaseType code;
    E_BaseType subType;
    std::string typeFullName;
    std::string customType = {};
};

/// A plain kind (codes 1, 3 to 12 and 14), and arrays and arrays of arrays of a kind.
FieldKind plainKind(E_BaseType code);
FieldKind arrayOf(const FieldKind& element);
FieldKind arrayArrayOf(const FieldKind& element);

template <auto Member>
FieldRow field(uint8_t index, std::string name, FieldKind kind, std::string caption, Value cleared,
               std::string explain = {}) {
    return FieldRow{index,
                    std::move(name),
                    kind.code,
                    kind.subType,
                    std::move(kind.typeFullName),
                    std::move(caption),
                    std::move(explain),
                    std::move(cleared),
                    &MemberAccess<Member>::get,
                    &MemberAccess<Member>::set,
                    std::move(kind.customType)};
}

/// A record class's description: its title, names and fields. Made once per class; entering it also enters the
/// class in the type catalogue.
class RecordTable {
public:
    struct Title {
        int32_t a, b, c, d;
        std::string tag;
    };
    struct Names {
        std::string name;
        std::optional<std::string> nameSpace;
        std::string module;
    };

    RecordTable(Title title, Names names, std::vector<FieldRow> fields);

    const Title title;
    const Names names;
    const std::string fullName;
    const std::vector<FieldRow> fields;
    const CInt4* const typeId;
    const Catalogue::TypeInfo* type = nullptr;

    const FieldRow* find(int32_t index) const {
        return index >= 0 && index < 256 && _slots[std::size_t(index)] >= 0
                   ? &fields[std::size_t(_slots[std::size_t(index)])]
                   : nullptr;
    }
    const CTitle4* title4() const;
    const std::map<int16_t, CField*>& fieldDic() const;
    const std::vector<CField*>& fieldArray() const;

    // The operations, over any record of the class.
    void clear(WeData& record) const;
    void text(const WeData& record, std::string& ssb) const;
    std::vector<WeData*> children(const WeData& record) const;
    void writeBytes(const WeData& record, coo_util::BinaryWriter& writer) const;
    void readBytes(WeData& record, coo_util::BinaryReader& reader, const UintObjDic* uintObjDic,
                   int64_t endPosition) const;
    void writeText(const WeData& record, std::string& ssb, bool isExplain) const;
    void readText(WeData& record, std::span<const std::string_view> sss, const UintObjDic* uintObjDic) const;
    void readText(WeData& record, uint8_t index, std::string_view data, const UintObjDic* uintObjDic) const;
    void copy(WeData& record, const WeData& source, bool isCopyNull) const;

private:
    std::array<int16_t, 256> _slots;
    mutable std::unique_ptr<CTitle4> _title4;
    mutable std::map<int16_t, CField*> _fieldDic;
    mutable std::vector<std::unique_ptr<CField>> _fieldsOwned;
    mutable std::vector<CField*> _fieldArray;
};

/// The record operations for `Derived`, which gives its table as `static const RecordTable& S_Table()`.
template <class Derived>
class TableRecord : public WeData {
public:
    static const CInt4* m_TypeId() { return Derived::S_Table().typeId; }
    static const std::string& m_TypeTag() { return Derived::S_Table().title.tag; }

    const CInt4* m_typeId() const override { return m_TypeId(); }
    std::optional<std::string> m_typeTag() const override { return m_TypeTag(); }
    const Catalogue::TypeInfo* S_GetRuntimeType() const override { return Derived::S_Table().type; }
    std::unique_ptr<WeData> S_GetNewObj() const override { return std::make_unique<Derived>(); }
    void ClearData0() override { Derived::S_Table().clear(*this); }
    void ToString(std::string& ssb) const override { Derived::S_Table().text(*this, ssb); }
    using WeData::ToString;
    std::optional<std::vector<WeData*>> S_GetClassObjs() const override { return Derived::S_Table().children(*this); }
    const CTitle4* S_GetTitle4() const override { return Derived::S_Table().title4(); }
    const std::vector<CField*>* S_GetWeFields() const override { return &Derived::S_Table().fieldArray(); }
    const std::map<int16_t, CField*>* S_GetWeFieldDic() const override { return &Derived::S_Table().fieldDic(); }
    Value S_GetValue(int32_t fieldIndex) const override {
        const FieldRow* row = Derived::S_Table().find(fieldIndex);
        return row ? row->get(*this) : Value(int32_t(0));
    }
    void S_SetValue(int32_t fieldIndex, const Value& obj) override {
        if (const FieldRow* row = Derived::S_Table().find(fieldIndex))
            row->set(*this, obj);
    }
    void S_SerializableByte(coo_util::BinaryWriter& binaryWriter) const override {
        Derived::S_Table().writeBytes(*this, binaryWriter);
    }
    void S_DeSerializationByte(coo_util::BinaryReader& binaryReader, const UintObjDic* uintObjDic,
                               int64_t endPosition) override {
        Derived::S_Table().readBytes(*this, binaryReader, uintObjDic, endPosition);
    }
    void S_SerializableString(std::string& ssb, bool isExplain) const override {
        Derived::S_Table().writeText(*this, ssb, isExplain);
    }
    void S_DeSerializationString(std::span<const std::string_view> sss, const UintObjDic* uintObjDic) override {
        Derived::S_Table().readText(*this, sss, uintObjDic);
    }
    void S_DeSerializationString(uint8_t index, std::string_view data, const UintObjDic* uintObjDic) override {
        Derived::S_Table().readText(*this, index, data, uintObjDic);
    }
    void S_Copy(const WeData* sourceData, bool isCopyNull) override {
        if (const auto* source = dynamic_cast<const Derived*>(sourceData))
            Derived::S_Table().copy(*this, *source, isCopyNull);
    }
};

} // namespace app::CoreUtils::WeDataCore
