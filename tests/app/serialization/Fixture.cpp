/*
 * Supplies the serialization tests with records, sample data, a graph comparison and a log
 * capture. Two record classes describe their fields in static tables, and registerAll enters them
 * in the record graph after the records of the three libraries. fill gives a record values that
 * depend on a seed, and sameGraph then tells whether two record graphs, cycles included, agree in
 * every field. CapturedLog replaces the global logger for as long as it lives.
 */
#include "tests/app/serialization/Fixture.h"

#include "app/serialization/records/Registrars.h"

#include <mutex>
#include <set>

namespace app::CC_Fixture {

using namespace CoreUtils;
using namespace CoreUtils::WeDataCore;

// The table is built on the first call and shared from then on. It covers kinds that some
// generators refuse, such as sbyte, object and dictionary, which is why this record sits in a
// module apart from Supported.
const RecordTable& EveryCode::S_Table() {
    using E = EveryCode;
    using B = E_BaseType;
    // The enum is named by the o_colour field but is not a record with a registration, so it is
    // added to the catalogue by hand. The static guard makes that happen once however often the
    // table is asked for.
    static const bool catalogued = [] {
        Catalogue::TypeInfo colour;
        colour.name = "EColour";
        colour.fullName = "CC_Fixture.EColour";
        colour.displayName = colour.fullName;
        colour.nameSpace = "CC_Fixture";
        colour.isEnum = true;
        Catalogue::TypeCatalogue::module("FixtureUtils").add(colour);
        return true;
    }();
    (void)catalogued;
    // The kind names the class itself, so o_next, o_records and o_recordss can link records of
    // this type into chains, trees and cycles.
    const FieldKind self{B::e021_weData, B::e021_weData, "CC_Fixture.EveryCode"};
    const FieldKind ints = plainKind(B::e006_int);
    const auto int32Type = Catalogue::TypeCatalogue::find(Catalogue::Names::Int32);
    // Up to 37 a field's number equals the code of its kind, for example 12 for e012_string; the
    // numbers 50 and 51 belong to the arrays of records. For a list the second code is that of the
    // element, so o_list pairs e026_list with e006_int.
    static const RecordTable table{
        {7, 1, 2, 3, "全码"},
        {"EveryCode", "CC_Fixture", "FixtureUtils"},
        {
            field<&E::o_bool>(1, "o_bool", plainKind(B::e001_bool), "bool", false),
            field<&E::o_sbyte>(2, "o_sbyte", {B::e002_sbyte, B::e002_sbyte, "System.SByte"}, "sbyte", {}),
            field<&E::o_byte>(3, "o_byte", plainKind(B::e003_byte), "byte", uint8_t(0)),
            field<&E::o_short>(4, "o_short", plainKind(B::e004_short), "short", int16_t(0)),
            field<&E::o_ushort>(5, "o_ushort", plainKind(B::e005_ushort), "ushort", uint16_t(0)),
            field<&E::o_int>(6, "o_int", ints, "int", int32_t(0)),
            field<&E::o_uint>(7, "o_uint", plainKind(B::e007_uint), "uint", uint32_t(0)),
            field<&E::o_float>(8, "o_float", plainKind(B::e008_float), "float", 0.0f),
            field<&E::o_double>(9, "o_double", plainKind(B::e009_double), "double", 0.0),
            field<&E::o_long>(10, "o_long", plainKind(B::e010_long), "long", int64_t(0)),
            field<&E::o_ulong>(11, "o_ulong", plainKind(B::e011_ulong), "ulong", uint64_t(0)),
            field<&E::o_text>(12, "o_text", plainKind(B::e012_string), "text", std::string(), "说明"),
            field<&E::o_id>(14, "o_id", plainKind(B::e014_Int4), "id", &CInt4::zero()),
            field<&E::o_colour>(17, "o_colour", {B::e017_Enum, B::e017_Enum, "CC_Fixture.EColour"}, "colour",
                                int32_t(0)),
            field<&E::o_ints>(18, "o_ints", arrayOf(ints), "ints", {}),
            field<&E::o_intss>(19, "o_intss", arrayArrayOf(ints), "intss", {}),
            field<&E::o_obj>(20, "o_obj", {B::e020_obj, B::e020_obj, "System.Object"}, "obj", {}),
            field<&E::o_next>(21, "o_next", self, "next", {}),
            field<&E::o_vec>(22, "o_vec",
                             {B::e022_weCustomType, B::e022_weCustomType, "Strumbook.Vec2", "Strumbook.Vec2"}, "vec",
                             base::Vec2(0)),
            field<&E::o_list>(26, "o_list", {B::e026_list, B::e006_int, Catalogue::listName(*int32Type)}, "list", {}),
            field<&E::o_dic>(37, "o_dic", {B::e037_dic, B::e037_dic, Catalogue::dictionaryName(*int32Type, *int32Type)},
                             "dic", {}),
            field<&E::o_records>(50, "o_records", arrayOf(self), "records", {}),
            field<&E::o_recordss>(51, "o_recordss", arrayArrayOf(self), "recordss", {}),
        },
    };
    return table;
}

// Holds the fields of EveryCode without sbyte, ushort, uint, enum, object, vector, list and
// dictionary. The remaining fields keep their numbers, so number 12 is a string in both records.
const RecordTable& Supported::S_Table() {
    using S = Supported;
    using B = E_BaseType;
    const FieldKind self{B::e021_weData, B::e021_weData, "CC_Fixture.Supported"};
    const FieldKind ints = plainKind(B::e006_int);
    // The first three title numbers match those of EveryCode; only the fourth, 4 instead of 3,
    // tells the two registrations apart.
    static const RecordTable table{
        {7, 1, 2, 4, "可编译"},
        {"Supported", "CC_Fixture", "FixtureSupported"},
        {
            field<&S::o_bool>(1, "o_bool", plainKind(B::e001_bool), "bool", false),
            field<&S::o_byte>(3, "o_byte", plainKind(B::e003_byte), "byte", uint8_t(0)),
            field<&S::o_short>(4, "o_short", plainKind(B::e004_short), "short", int16_t(0)),
            field<&S::o_int>(6, "o_int", ints, "int", int32_t(0)),
            field<&S::o_float>(8, "o_float", plainKind(B::e008_float), "float", 0.0f),
            field<&S::o_double>(9, "o_double", plainKind(B::e009_double), "double", 0.0),
            field<&S::o_long>(10, "o_long", plainKind(B::e010_long), "long", int64_t(0)),
            field<&S::o_ulong>(11, "o_ulong", plainKind(B::e011_ulong), "ulong", uint64_t(0)),
            field<&S::o_text>(12, "o_text", plainKind(B::e012_string), "text", std::string()),
            field<&S::o_id>(14, "o_id", plainKind(B::e014_Int4), "id", &CInt4::zero()),
            field<&S::o_ints>(18, "o_ints", arrayOf(ints), "ints", {}),
            field<&S::o_intss>(19, "o_intss", arrayArrayOf(ints), "intss", {}),
            field<&S::o_next>(21, "o_next", self, "next", {}),
            field<&S::o_records>(50, "o_records", arrayOf(self), "records", {}),
            field<&S::o_recordss>(51, "o_recordss", arrayArrayOf(self), "recordss", {}),
        },
    };
    return table;
}

void registerAll() {
    // Every test may call this from its setup, but the registrations go into global state and must
    // be made once per process.
    static std::once_flag once;
    std::call_once(once, [] {
        CC_AutoCodeWeData::C_Register_ToolkitUtils::S_RegisterWeDataType();
        CC_AutoCodeWeData::C_Register_CoreUtils::S_RegisterWeDataType();
        CC_AutoCodeWeData::C_Register_AppCommon::S_RegisterWeDataType();
        const auto& title = EveryCode::S_Table().title;
        // The graph takes over an instance of the class along with its four title numbers and tag.
        // Reading the title also builds the table, which puts the enum into the catalogue.
        WeData::Graph::S_RegisterWeDataType(title.a, title.b, title.c, title.d, std::make_unique<EveryCode>(),
                                            title.tag);
        const auto& supported = Supported::S_Table().title;
        WeData::Graph::S_RegisterWeDataType(supported.a, supported.b, supported.c, supported.d,
                                            std::make_unique<Supported>(), supported.tag);
    });
}

// Values are picked to expose a wrong width or sign. For seeds from 0 up the byte is 200 to 249,
// above the signed limit of 127, and the ushort is 65000 to 65499, above 32767 and still below
// 65536. The sbyte, object, list, dictionary and record fields are left untouched.
void fill(EveryCode& record, int seed) {
    record.o_bool = true;
    record.o_byte = uint8_t(200 + seed % 50);
    record.o_short = int16_t(-2 - seed);
    record.o_ushort = uint16_t(65000 + seed % 500);
    record.o_int = -100000 - seed;
    record.o_uint = 4000000000u + uint32_t(seed);
    record.o_float = 1.5f + float(seed % 8);
    record.o_double = 0.1 + seed;
    record.o_long = -72623859790382856 + seed;
    // The value exceeds the largest signed 64-bit number, about 9.2e18, so reading it as signed
    // would turn it negative. Small seeds stay below the unsigned limit of about 1.84e19.
    record.o_ulong = 18000000000000000000ull + uint64_t(seed);
    record.o_text = "文本" + std::to_string(seed);
    record.o_id = CInt4::Get(300, 4, 8, seed % 1000);
    record.o_colour = seed % 2 ? EColour::Far : EColour::Green;
    record.o_ints = std::vector<int32_t>{seed, -seed, 7};
    record.o_intss =
        std::vector<std::optional<std::vector<int32_t>>>{std::vector<int32_t>{1, 2}, std::vector<int32_t>{3}};
    record.o_vec = {1.25f, -float(seed)};
}

namespace {

// Compares two values and puts records met for the first time on pending instead of descending
// into them. Cycles therefore end, and a long chain of records does not deepen the call stack.
bool sameValue(const Value& left, const Value& right, std::map<const WeData*, const WeData*>& pairs,
               std::vector<std::pair<const WeData*, const WeData*>>& pending) {
    // Once both sides hold the same alternative, the unchecked accesses to right further down
    // cannot yield null.
    if (left.index() != right.index())
        return false;
    if (const auto* record = left.as<WeData*>()) {
        const WeData* other = *right.as<WeData*>();
        // If either side is null, the two match only when both are.
        if (!*record || !other)
            return *record == other;
        // An existing partner is kept, not replaced. If a left record was paired with B and is
        // later met opposite C, known still says B and the values differ, so a shared record on
        // the left must be shared on the right too.
        const auto [known, added] = pairs.try_emplace(*record, other);
        if (added)
            pending.emplace_back(*record, other);
        return known->second == other;
    }
    // Order and length both count. Arrays of arrays are handled by the recursive call, whose depth
    // follows the nesting of the lists and not the number of records.
    if (const auto* list = left.as<ValueList>()) {
        const ValueList& otherList = *right.as<ValueList>();
        if (list->size() != otherList.size())
            return false;
        for (std::size_t i = 0; i < list->size(); ++i)
            if (!sameValue((*list)[i], otherList[i], pairs, pending))
                return false;
        return true;
    }
    // The cast selects the comparison of the underlying variant. Floating-point values are
    // compared exactly, without tolerance.
    return static_cast<const ValueBase&>(left) == static_cast<const ValueBase&>(right);
}

} // namespace

// Works through pairs of records until none is left, starting from the two roots. A differing
// field is also reported as a test failure, so this cannot serve in a test that expects two graphs
// of the same type to differ.
bool sameGraph(const WeData* left, const WeData* right) {
    std::map<const WeData*, const WeData*> pairs{{left, right}};
    std::vector<std::pair<const WeData*, const WeData*>> pending{{left, right}};
    while (!pending.empty()) {
        const auto [a, b] = pending.back();
        pending.pop_back();
        // Null records are never queued by sameValue, so a null can only come from the roots, and
        // the result is true just when both are null. Two records of different type give false.
        if (!a || !b || a->m_typeId() != b->m_typeId())
            return a == b;
        // Fields are taken from the left record; the type ids were found equal, so the same
        // numbers can be asked of the right one.
        for (const auto& [index, descriptor] : *a->S_GetWeFieldDic()) {
            const Value va = a->S_GetValue(index);
            const Value vb = b->S_GetValue(index);
            if (!sameValue(va, vb, pairs, pending)) {
                ADD_FAILURE() << "field " << index << " differs";
                return false;
            }
        }
    }
    return true;
}

// Stores log calls in order of arrival. The mutex covers writers on other threads as well as the
// readers in CapturedLog, and being mutable it can be locked through a const object.
struct CapturedLog::Sink : ILog {
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
    bool IsFilterLog() const override { return false; }
    // Keeps the type, the tag and the first text and ignores the other two arguments; an absent
    // text is stored as an empty string.
    void S_Log(LogType type, const std::string& tag, const std::string&, const LogText& log, const LogText&) override {
        std::lock_guard lock(mutex);
        entries.push_back({type, tag, log.value_or("")});
    }
};

// The logger in use is remembered before the sink takes its place. Captures may be nested, but
// have to end in reverse order, since each puts back the logger it found.
CapturedLog::CapturedLog() : _sink(std::make_shared<Sink>()), _before(Log::logObj.load()) {
    Log::logObj = _sink;
}

CapturedLog::~CapturedLog() {
    Log::logObj = _before;
}

// Returns a copy made under the lock, so the caller can walk through it while logging goes on.
std::vector<LogEntry> CapturedLog::entries() const {
    std::lock_guard lock(_sink->mutex);
    return _sink->entries;
}

// Exceptions count as errors here. Only the message is returned, without type or tag, which lets a
// test match the whole text.
std::vector<std::string> CapturedLog::errors() const {
    std::vector<std::string> found;
    for (const LogEntry& entry : entries())
        if (entry.type == LogType::Error || entry.type == LogType::Exception)
            found.push_back(entry.message);
    return found;
}

} // namespace app::CC_Fixture
