/*
 * Turns graphs of records into bytes or text and back, and keeps the prototypes that new records
 * are made from. Writing walks from the roots, numbers each record it reaches and writes the
 * records in that order after a header. Reading first creates the records from their heads and
 * maps them by serial id, then reads the bodies with that complete map, and last runs
 * S_DeSerialization on the records. The result owns the records, and its roots are plain pointers
 * to them. A type must be registered before a read, or its records are left out.
 */
#include "app/serialization/core/WeData.h"

#include "app/serialization/core/Annotations.h"
#include "app/serialization/core/CInt4.h"
#include "app/serialization/core/TextCut.h"
#include "app/toolkit/log/Log.h"
#include "app/toolkit/text/CString.h"
#include "base/Numbers.h"

#include <unordered_map>
#include <unordered_set>

namespace app::CoreUtils::WeDataCore {
namespace {

const std::string dataTag(WeData::tag);

// A graph opens with the code of what it holds: one root record, or an array of roots listed by their serial ids.
constexpr auto oneRoot = uint8_t(E_BaseType::e021_weData);
constexpr auto severalRoots = uint8_t(E_BaseType::e018_array);

// The prototypes by type id, in registration order; a repeated id keeps its first place.
struct Registry {
    std::vector<std::pair<const CInt4*, std::unique_ptr<WeData>>> ee_byte4_register;
    // The way back from a runtime type to its id, for creating a record by type.
    std::unordered_map<const Catalogue::TypeInfo*, const CInt4*> ee_type_register;

    // A linear search that compares ids by their parts. The pointer it returns goes stale when a
    // registration grows the vector.
    std::pair<const CInt4*, std::unique_ptr<WeData>>* find(const CInt4* id) {
        for (auto& entry : ee_byte4_register)
            if (sameId(entry.first, id))
                return &entry;
        return nullptr;
    }
};

Registry& registry() {
    static Registry registry;
    return registry;
}

std::string moduleOf(const WeData& data) {
    const Catalogue::TypeInfo* type = data.S_GetRuntimeType();
    return type && type->module ? type->module->fullName : "";
}

std::string fullNameOf(const WeData* data) {
    const Catalogue::TypeInfo* type = data ? data->S_GetRuntimeType() : nullptr;
    return type ? type->fullName : "";
}

// The graph readers' passes 2 and 3 keep going past a record that fails; the message names its place.
void runGuarded(const std::vector<WeData*>& records, const std::function<void(WeData&)>& step) {
    for (std::size_t i = 0; i < records.size(); ++i)
        try {
            step(*records[i]);
        } catch (const std::exception& error) {
            const std::string where = fmt::format("错误.{0}_{1}", i, records.size());
            Log::Ex(where, where, error);
        }
}

// Records of a read graph by serial id, in the order the ids first appeared.
struct ReadRecords {
    std::vector<std::unique_ptr<WeData>> owned;
    UintObjDic map;
    std::vector<int32_t> order;
    WeData* first = nullptr;

    // When a serial id repeats, the later record takes over the map entry but the id keeps its
    // place in the order. Ids 1, 2, 1 give the order 1, 2 with 1 leading to the third record; all
    // three stay owned, so first remains valid.
    void add(std::unique_ptr<WeData> record) {
        WeData* raw = record.get();
        if (!first)
            first = raw;
        const auto [entry, added] = map.try_emplace(raw->m_SerializableId, raw);
        if (added)
            order.push_back(raw->m_SerializableId);
        else
            entry->second = raw;
        owned.push_back(std::move(record));
    }

    std::vector<WeData*> inOrder() const {
        std::vector<WeData*> records;
        for (int32_t id : order)
            records.push_back(map.at(id));
        return records;
    }

    // An id without a record gives a null entry, so that the array keeps the length and order of
    // the written roots.
    std::vector<WeData*> roots(const std::vector<int32_t>& ids) const {
        std::vector<WeData*> array;
        for (int32_t id : ids) {
            const auto found = map.find(id);
            array.push_back(found == map.end() ? nullptr : found->second);
        }
        return array;
    }
};

using AnyRead = GraphRead<std::variant<WeData*, std::vector<WeData*>>>;

/// Ends a read, bytes or text: every record finishes its own reading, then the result takes the roots, or the first
/// record, and owns the records.
AnyRead finishRead(AnyRead result, ReadRecords& records, const std::vector<WeData*>& ordered, bool isArray,
                   const std::vector<int32_t>& rootIds) {
    // Runs only after all bodies were read, so a record can rely on the fields of the others here.
    runGuarded(ordered, [](WeData& record) { record.S_DeSerialization(); });
    if (isArray) {
        result.isArray = true;
        result.value = records.roots(rootIds);
    } else {
        result.value = records.first;
    }
    // Moves the owning pointers but not the records, so the raw pointers in value stay valid for
    // as long as the result lives.
    result.records = std::move(records.owned);
    return result;
}

} // namespace

const CInt4* WeData::m_TypeId() {
    static const CInt4* id = CInt4::Get(0, 0, 0, 1);
    return id;
}

const std::string& WeData::m_TypeTag() {
    static const std::string tag = "行为树";
    return tag;
}

const Catalogue::TypeInfo* WeData::S_GetRuntimeType() const {
    return Catalogue::TypeCatalogue::find(Catalogue::Names::WeData);
}

// Gives null when S_GetNewObj makes no object.
std::unique_ptr<WeData> WeData::S_Clone() const {
    std::unique_ptr<WeData> copy = S_GetNewObj();
    if (copy)
        copy->S_Copy(this, false);
    return copy;
}

// Reads the fields of a single record outside a graph. The map is empty, so no serial id can be
// resolved, and absent pieces leave the record unchanged.
void WeData::S_LoadTxtData(std::optional<std::span<const std::string_view>> sss) {
    if (sss) {
        const UintObjDic empty;
        S_DeSerializationString(*sss, &empty);
    }
}

// Expects a bare body without the head that S_ReadObj takes, so the body ends where the bytes end.
void WeData::S_LoadBytesData(std::span<const uint8_t> bytes) {
    coo_util::BinaryReader reader(bytes);
    S_DeSerializationByte(reader, nullptr, int64_t(bytes.size()));
}

// ---- Registry

void WeData::Graph::S_RegisterWeDataType(int32_t, int32_t, int32_t, int32_t, std::unique_ptr<WeData> dataObj,
                                         const std::string& tag, const std::any& linkObj) {
    // The id comes from the prototype itself; the four numbers of the signature are not used.
    Registry& reg = registry();
    const CInt4* nn = dataObj ? dataObj->m_typeId() : nullptr;
    if (C_Int4_mm::isNull(nn)) {
        const auto* earlier = nn ? reg.find(nn) : nullptr;
        Log::EF(tag, "WeData.注册出错,类型==null___.{0}.___.{1}..........{2}", nn ? nn->ToString() : "null",
                fullNameOf(dataObj.get()), earlier ? fullNameOf(earlier->second.get()) : "");
        return;
    }
    // Taken before the moves below, which leave dataObj empty while the type table and the hook
    // still need the object.
    WeData* raw = dataObj.get();
    // A repeated id is logged and its prototype replaced in place. The log call must come first,
    // since the assignment destroys the earlier prototype it describes.
    if (auto* earlier = reg.find(nn)) {
        Log::EF(tag, "WeData.注册出错,类型重复___.{0}.___.{1}..........{2}", nn->ToString(), fullNameOf(raw),
                moduleOf(*earlier->second));
        earlier->second = std::move(dataObj);
    } else {
        reg.ee_byte4_register.emplace_back(nn, std::move(dataObj));
    }
    reg.ee_type_register[raw->S_GetRuntimeType()] = nn;
    if (const Catalogue::TypeInfo* type = raw->S_GetRuntimeType(); type && type->module)
        C_BaseType_Extend::S_AddAssembly({type->module});
    // The registration is complete by now, so an exception from the hook is only logged and does
    // not undo it.
    if (d_RegisterWeDataEvent)
        try {
            d_RegisterWeDataEvent(raw, tag, linkObj);
        } catch (const std::exception& error) {
            Log::E(tag, "WeData.注册出错,___" + Log::S_GetInfo(error), true);
        }
}

// Destroys the prototypes, so pointers got from S_FindRegisterTypeB must not be used afterwards.
void WeData::Graph::S_RegisterWeDataTypeClear() {
    registry().ee_byte4_register.clear();
    registry().ee_type_register.clear();
}

// Asks the registered prototype for a new object. An id that is null or unknown is logged and
// gives null, which the graph readers take as a record to skip.
std::unique_ptr<WeData> WeData::Graph::S_GetNewObj(const CInt4* onlyType) {
    Registry& reg = registry();
    const CInt4* id = onlyType;
    auto* entry = id ? reg.find(id) : nullptr;
    // The one alias of the registry, tried once.
    if (!entry && sameId(id, CInt4::Get(10, 10, 11, 27))) {
        id = CInt4::Get(10, 10, 12, 27);
        entry = reg.find(id);
    }
    if (!entry) {
        Log::EF(dataTag, "We注册表.不存在dataType......{0}", id ? id->ToString() : "null");
        return nullptr;
    }
    return entry->second->S_GetNewObj();
}

std::unique_ptr<WeData> WeData::Graph::S_GetNewObj(const Catalogue::TypeInfo* type) {
    const CInt4* id = S_GetDataTypeId(type);
    return id ? S_GetNewObj(id) : nullptr;
}

const CInt4* WeData::Graph::S_GetDataTypeId(const Catalogue::TypeInfo* type) {
    const auto& types = registry().ee_type_register;
    const auto found = types.find(type);
    if (found == types.end()) {
        Log::EF(dataTag, "We注册表.不存在dataType......{0}", type ? type->fullName : "null");
        return nullptr;
    }
    return found->second;
}

// Gives the prototypes themselves in registration order, still owned by the registry. The ids need
// no null test, as registration refuses null ids.
std::vector<const WeData*> WeData::Graph::S_FindRegisterTypeB(int32_t bb) {
    std::vector<const WeData*> found;
    for (const auto& [id, prototype] : registry().ee_byte4_register)
        if (id->b() == bb)
            found.push_back(prototype.get());
    return found;
}

namespace {

// The graph walk with an explicit stack in place of recursion, so that long chains of records cannot exhaust the call
// stack. The visited set mirrors the list, and lives as long as the list is shared between roots.
class Walk {
public:
    // Records already in the list count as visited, so a walk that continues a list neither
    // repeats nor renumbers them.
    explicit Walk(std::vector<WeData*>& list) : _list(list), _visited(list.begin(), list.end()) {}

    void run(WeData* data) {
        if (!data) {
            Log::wF(dataTag, "数据对象==null");
            return;
        }
        std::vector<WeData*> stack{data};
        while (!stack.empty()) {
            WeData* next = stack.back();
            stack.pop_back();
            // Tested when taken off the stack, not when put on: a record with several parents may
            // wait there more than once, but only its first turn counts. This also ends cycles.
            if (!next || !_visited.insert(next).second)
                continue;
            // Comes before S_GetClassObjs, so that changes the record makes to itself here are in
            // place when its children are listed.
            next->S_Serializable();
            _list.push_back(next);
            // The position in the list counted from 1, so the walk never gives out 0.
            next->m_SerializableId = int32_t(_list.size());
            // Pushed in reverse so that the first child is taken first. If A holds B and C, and B
            // holds D, the numbers are A 1, B 2, D 3, C 4.
            if (const auto children = next->S_GetClassObjs())
                for (auto child = children->rbegin(); child != children->rend(); ++child)
                    stack.push_back(*child);
        }
    }

private:
    std::vector<WeData*>& _list;
    std::unordered_set<const WeData*> _visited;
};

// Numbers the records of the roots that are records, and gives their serial ids in order.
std::vector<int32_t> walkRoots(std::span<WeData* const> roots, std::vector<WeData*>& list) {
    // One walk for all roots, so a record they share is numbered once. For the roots A, null, B,
    // where B is A's first child, the ids are 1 and 2: the null is dropped and B keeps the number
    // it got under A.
    Walk walk(list);
    std::vector<int32_t> ids;
    for (WeData* element : roots)
        if (element) {
            walk.run(element);
            ids.push_back(element->m_SerializableId);
        }
    return ids;
}

} // namespace

void WeData::Graph::S_Recursion(WeData* data, std::vector<WeData*>& objList) {
    Walk(objList).run(data);
}

void WeData::Graph::notArray(bool isArray) {
    Log::E(dataTag, isArray ? "是数组无法完成反序列化.............." : "不是数组无法完成反序列化..............", true);
}

// ---- Bytes

std::optional<coo_util::Bytes> WeData::Graph::S_SerializableByte(WeData* obj) {
    if (!obj) {
        Log::E(dataTag, "超级出错误.....array==null_____无法序列化");
        return std::nullopt;
    }
    coo_util::BinaryWriter writer;
    writer.Write(oneRoot);
    std::vector<WeData*> list;
    // The walk ends before the first record is written, so that records later in the list have
    // their serial ids too.
    S_Recursion(obj, list);
    for (WeData* record : list)
        record->S_SerializableByte(writer);
    return writer.S_ToBytes();
}

std::optional<coo_util::Bytes> WeData::Graph::S_SerializableByte(std::span<WeData* const> obj) {
    coo_util::BinaryWriter writer;
    writer.Write(severalRoots);
    std::vector<WeData*> list;
    const std::vector<int32_t> ids = walkRoots(obj, list);
    // No root was a record: the kind byte already written is dropped with the writer, and the
    // caller gets none.
    if (ids.empty())
        return std::nullopt;
    writer.Write(uint32_t(ids.size()));
    for (int32_t id : ids)
        writer.Write(id);
    for (WeData* record : list)
        record->S_SerializableByte(writer);
    return writer.S_ToBytes();
}

// Reads one head (type id, serial id, body length) and jumps over the body, noting its bounds in
// the record for the next pass. With the head ending at 20 and a length of 50, the body spans 20
// to 70 and the reader stands at 70.
std::unique_ptr<WeData> WeData::Graph::S_ReadObj(coo_util::BinaryReader& reader) {
    const CInt4* typeId = reader.ReadCInt4();
    const int32_t serialId = reader.ReadInt32();
    const uint32_t length = reader.ReadUInt32();
    // Held in 64 bits so that start + length cannot wrap; the test below then ensures that the sum
    // lies within the data.
    const uint64_t start = reader.offect;
    if (length > reader.remaining())
        throw std::out_of_range("WeData: a record body past the end of the data");
    std::unique_ptr<WeData> record = S_GetNewObj(typeId);
    if (record) {
        record->m_SerializableId = serialId;
        record->startPosition = uint32_t(start);
        record->endPosition = uint32_t(start + length);
    }
    // Moves on even when no record was made, so a body of an unregistered type is passed over and
    // the next head is found.
    reader.offect = uint32_t(start + length);
    return record;
}

WeData::Graph::AnyRead WeData::Graph::S_DeSerializationByte(std::optional<std::span<const uint8_t>> bytes) {
    AnyRead result;
    result.value = static_cast<WeData*>(nullptr);
    // Absent bytes give a null root, while present but empty bytes throw at the first ReadByte.
    if (!bytes)
        return result;
    coo_util::BinaryReader reader(*bytes);
    const uint8_t kind = reader.ReadByte();
    std::vector<int32_t> rootIds;
    if (kind == severalRoots) {
        const uint32_t count = reader.ReadUInt32();
        // Widened before multiplying: a count of 1073741824 times 4 would be 0 in 32 bits and
        // pass. Testing here also keeps a damaged count from growing rootIds.
        if (uint64_t(count) * 4 > reader.remaining())
            throw std::out_of_range("WeData: more roots than the data holds");
        for (uint32_t i = 0; i < count; ++i)
            rootIds.push_back(reader.ReadInt32());
    }
    ReadRecords records;
    // Pass 1 creates the records and fills the map; the bodies stay unread, because they may refer
    // to records that come later.
    while (reader.offect < bytes->size())
        if (std::unique_ptr<WeData> record = S_ReadObj(reader))
            records.add(std::move(record));
    const std::vector<WeData*> ordered = records.inOrder();
    // Pass 2 sets the position for each record anew, so a body that reads less or more than its
    // length does not shift the next one.
    for (WeData* record : ordered) {
        reader.offect = record->startPosition;
        record->S_DeSerializationByte(reader, &records.map, record->endPosition);
    }
    return finishRead(std::move(result), records, ordered, kind == severalRoots, rootIds);
}

// ---- Text

namespace {

/// Ends the header line, then writes each record on a line of its own, each line followed by the record separator.
void writeRecordLines(std::string& text, std::span<WeData* const> records, bool isAddExplain) {
    text += "\r\n";
    text += CString::e_split08;
    for (WeData* record : records) {
        record->S_SerializableString(text, isAddExplain);
        text += "\r\n";
        text += CString::e_split08;
    }
}

} // namespace

std::optional<std::string> WeData::Graph::S_SerializableString(WeData* obj, bool isAddExplain) {
    // The code is promoted to int here, so its decimal digits are written and not a character.
    std::string text = std::to_string(oneRoot);
    std::vector<WeData*> list;
    // A null obj adds no records, so the text is a header alone and reads back as a null root.
    S_Recursion(obj, list);
    writeRecordLines(text, list, isAddExplain);
    return text;
}

std::optional<std::string> WeData::Graph::S_SerializableString(std::span<WeData* const> obj, bool isAddExplain) {
    std::vector<WeData*> list;
    const std::vector<int32_t> ids = walkRoots(obj, list);
    if (ids.empty())
        return std::nullopt;
    std::string text = std::to_string(severalRoots);
    // The separator stands before each number, which keeps the kind as the first piece; the reader
    // trims the blanks.
    const auto piece = [&](auto number) { text += fmt::format(" {0}{1} ", CString::e_split06, number); };
    piece(ids.size());
    for (int32_t id : ids)
        piece(id);
    writeRecordLines(text, list, isAddExplain);
    return text;
}

WeData::Graph::AnyRead WeData::Graph::S_DeSerializationString(std::optional<std::string_view> content) {
    AnyRead result;
    result.value = static_cast<WeData*>(nullptr);
    if (!content || content->empty())
        return result;
    // Dropping empty pieces removes the one after the final separator. The pieces are views into
    // content, used until this method returns.
    const auto groups = cutAt(*content, {CString::e_split08}, true);
    if (groups.empty())
        return result;
    // The line break that ends the header belongs to this group, so it is cut off here as well.
    const auto header = cutAt(groups[0], {CString::e_split06, "\r\n"}, true);
    const auto number = [&](std::size_t i) {
        const auto parsed = i < header.size() ? base::parseInt64(trimmed(header[i])) : std::nullopt;
        if (!parsed)
            throw std::invalid_argument("WeData: the text's header is not a number");
        return *parsed;
    };
    const int64_t kind = number(0);
    std::vector<int32_t> rootIds;
    if (kind == severalRoots) {
        // The count needs no test against the text: number throws at the first missing id, which
        // ends the loop. Two roots with the ids 1 and 5 fill the header pieces 1 to 3 with 2, 1
        // and 5.
        const int64_t count = number(1);
        for (int64_t i = 0; i < count; ++i)
            rootIds.push_back(int32_t(number(std::size_t(2 + i))));
    }

    // Pass 1: heads. Each record keeps its pieces for pass 2.
    ReadRecords records;
    // Keyed by record and not by serial id, so that records with a repeated id do not mix their
    // pieces.
    std::unordered_map<const WeData*, std::vector<std::string_view>> pieces;
    for (std::size_t g = 1; g < groups.size(); ++g) {
        // Empty pieces are kept, since dropping one would move the later fields to wrong
        // positions.
        std::vector<std::string_view> parts = cutAt(groups[g], {CString::e_split06}, false);
        if (parts.size() < 2)
            continue;
        // Only the first item of the second piece counts as the serial id; what follows a
        // separator is ignored, so "7=x" gives 7.
        const auto idParts = cutAt(parts[1], {"=", ";", "\t", "\n", "\r\n", "/", " "}, true);
        const auto serialId = idParts.empty() ? std::nullopt : base::parseInt(idParts[0]);
        if (!serialId)
            continue;
        // A text that is no id gives zero, which registration refuses, so such a line makes no
        // record and is skipped.
        std::unique_ptr<WeData> record = S_GetNewObj(CInt4::Get(trimmed(parts[0])));
        if (!record)
            continue;
        record->m_SerializableId = *serialId;
        // Must come before add, which moves the record away and leaves get() null.
        pieces[record.get()] = std::move(parts);
        records.add(std::move(record));
    }
    const std::vector<WeData*> ordered = records.inOrder();
    // The map is complete now, so a record can find others that stand further down in the text.
    runGuarded(ordered, [&](WeData& record) { record.S_DeSerializationString(pieces[&record], &records.map); });
    return finishRead(std::move(result), records, ordered, kind == severalRoots, rootIds);
}

} // namespace app::CoreUtils::WeDataCore
