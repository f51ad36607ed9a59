// The base of every serializable record class, with the process-wide type registry, the walk that numbers the records
// of a graph, and the byte and text graph writers and readers.
#pragma once

#include "app/serialization/catalogue/TypeCatalogue.h"
#include "app/serialization/core/BinaryIO.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace app::CoreUtils {
class CField;
class CTitle4;
} // namespace app::CoreUtils

namespace app::CoreUtils::WeDataCore {

class WeData;

/// What a graph reader gives: it owns every record it created, and the result points into them, so that shared
/// records and cycles need no counting.
template <class Result>
struct GraphRead {
    std::vector<std::unique_ptr<WeData>> records;
    Result value{};
    bool isArray = false;
};

class WeData {
public:
    static constexpr std::string_view tag = "WeData";

    WeData() = default;
    WeData(const WeData&) = default;
    WeData& operator=(const WeData&) = default;
    virtual ~WeData() = default;

    /// The position in the last written or read graph, from 1; 0 until then.
    int32_t m_SerializableId = 0;
    uint32_t startPosition = 0;
    uint32_t endPosition = 0;

    /// The base's own pair; each record class declares its own of the same names.
    static const CInt4* m_TypeId();
    static const std::string& m_TypeTag();

    virtual const CInt4* m_typeId() const { return nullptr; }
    virtual std::optional<std::string> m_typeTag() const { return std::nullopt; }
    /// The runtime type of the record class.
    virtual const Catalogue::TypeInfo* S_GetRuntimeType() const;
    virtual std::unique_ptr<WeData> S_GetNewObj() const { return nullptr; }
    virtual void ClearData() {}
    virtual void ClearData0() {}
    virtual void ToString(std::string& ssb) const { (void)ssb; }
    virtual std::optional<std::vector<WeData*>> S_GetClassObjs() const { return std::nullopt; }
    virtual const CTitle4* S_GetTitle4() const { return nullptr; }
    virtual const std::vector<CField*>* S_GetWeFields() const { return nullptr; }
    virtual const std::map<int16_t, CField*>* S_GetWeFieldDic() const { return nullptr; }
    virtual Value S_GetValue(int32_t fieldIndex) const {
        (void)fieldIndex;
        return int32_t(0);
    }
    virtual void S_SetValue(int32_t fieldIndex, const Value& obj) { (void)fieldIndex, (void)obj; }
    virtual void S_Serializable() {}
    virtual void S_SerializableByte(coo_util::BinaryWriter& binaryWriter) const { (void)binaryWriter; }
    virtual void S_DeSerialization() {}
    virtual void S_DeSerializationByte(coo_util::BinaryReader& binaryReader, const UintObjDic* uintObjDic,
                                       int64_t endPosition) {
        (void)binaryReader, (void)uintObjDic, (void)endPosition;
    }
    virtual void S_SerializableString(std::string& ssb, bool isExplain) const { (void)ssb, (void)isExplain; }
    virtual void S_DeSerializationString(std::span<const std::string_view> sss, const UintObjDic* uintObjDic) {
        (void)sss, (void)uintObjDic;
    }
    virtual void S_DeSerializationString(uint8_t index, std::string_view data, const UintObjDic* uintObjDic) {
        (void)index, (void)data, (void)uintObjDic;
    }
    virtual void S_Copy(const WeData* sourceData, bool isCopyNull) { (void)sourceData, (void)isCopyNull; }

    void Clear() {
        ClearData();
        ClearData0();
    }
    std::string ToString() const {
        std::string text;
        ToString(text);
        return text;
    }
    std::unique_ptr<WeData> S_Clone() const;
    /// Absent pieces do nothing.
    void S_LoadTxtData(std::optional<std::span<const std::string_view>> sss);
    /// A body without head; references read as none.
    void S_LoadBytesData(std::span<const uint8_t> bytes);

    /// The class-level operations, kept apart so that the record classes' own operations of the same names do not
    /// hide them.
    struct Graph;
};

struct WeData::Graph {
    using RegisterEvent = std::function<void(WeData* dataObj, const std::string& tag, const std::any& linkObj)>;
    static inline RegisterEvent d_RegisterWeDataEvent;

    /// The four integers are not used: the key is the prototype's own type id. A repeated id replaces the earlier
    /// prototype, which the log reports.
    static void S_RegisterWeDataType(int32_t a, int32_t b, int32_t c, int32_t d, std::unique_ptr<WeData> dataObj,
                                     const std::string& tag, const std::any& linkObj = {});
    static void S_RegisterWeDataTypeClear();
    static std::unique_ptr<WeData> S_GetNewObj(const CInt4* onlyType);
    static std::unique_ptr<WeData> S_GetNewObj(const Catalogue::TypeInfo* type);
    static const CInt4* S_GetDataTypeId(const Catalogue::TypeInfo* type);
    static std::vector<const WeData*> S_FindRegisterTypeB(int32_t bb);

    /// Numbers the records reachable from `data` in pre-order, each once, cycles included.
    static void S_Recursion(WeData* data, std::vector<WeData*>& objList);

    template <class T>
    static std::optional<std::vector<T*>> S_ToArray(const std::optional<std::vector<WeData*>>& obj) {
        if (!obj)
            return std::nullopt;
        std::vector<T*> array(obj->size(), nullptr);
        std::size_t next = 0;
        for (WeData* element : *obj)
            if (element)
                array[next++] = dynamic_cast<T*>(element);
        return array;
    }

    // ---- Bytes

    static std::optional<coo_util::Bytes> S_SerializableByte(WeData* obj);
    static std::optional<coo_util::Bytes> S_SerializableByte(std::span<WeData* const> obj);
    /// Throws `std::out_of_range` for data that ends inside a head or a body.
    static GraphRead<std::variant<WeData*, std::vector<WeData*>>>
    S_DeSerializationByte(std::optional<std::span<const uint8_t>> bytes);
    /// Pass 1 for one record: its head, and the record when its type is registered.
    static std::unique_ptr<WeData> S_ReadObj(coo_util::BinaryReader& reader);

    template <class T>
    static GraphRead<T*> S_DeSerializationByte(std::optional<std::span<const uint8_t>> bytes) {
        return single<T>(S_DeSerializationByte(bytes), true);
    }
    template <class T>
    static GraphRead<std::optional<std::vector<T*>>>
    S_DeSerializationBytes(std::optional<std::span<const uint8_t>> bytes) {
        return many<T>(S_DeSerializationByte(bytes));
    }

    // ---- Text

    static std::optional<std::string> S_SerializableString(WeData* obj, bool isAddExplain);
    static std::optional<std::string> S_SerializableString(std::span<WeData* const> obj, bool isAddExplain);
    /// Throws `std::invalid_argument` for a header that is not a number.
    static GraphRead<std::variant<WeData*, std::vector<WeData*>>>
    S_DeSerializationString(std::optional<std::string_view> content);

    template <class T>
    static GraphRead<T*> S_DeSerializationString(std::optional<std::string_view> content) {
        return single<T>(S_DeSerializationString(content), false);
    }
    template <class T>
    static GraphRead<std::optional<std::vector<T*>>> S_DeSerializationStrings(std::optional<std::string_view> content) {
        return many<T>(S_DeSerializationString(content));
    }

private:
    using AnyRead = GraphRead<std::variant<WeData*, std::vector<WeData*>>>;
    static void notArray(bool isArray);

    template <class T>
    static GraphRead<T*> single(AnyRead read, bool reportArray) {
        GraphRead<T*> typed{std::move(read.records), nullptr, read.isArray};
        if (read.isArray) {
            if (reportArray)
                notArray(true);
        } else if (WeData* const* root = std::get_if<WeData*>(&read.value)) {
            typed.value = dynamic_cast<T*>(*root);
        }
        return typed;
    }
    template <class T>
    static GraphRead<std::optional<std::vector<T*>>> many(AnyRead read) {
        GraphRead<std::optional<std::vector<T*>>> typed{std::move(read.records), std::nullopt, read.isArray};
        if (!read.isArray) {
            if (std::get<WeData*>(read.value))
                notArray(false);
            return typed;
        }
        typed.value = S_ToArray<T>(std::get<std::vector<WeData*>>(read.value));
        return typed;
    }
};

} // namespace app::CoreUtils::WeDataCore
