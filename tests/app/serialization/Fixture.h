// A test module whose one record has a field of every code, and a log sink that keeps what it is given.
#pragma once

#include "app/serialization/records/RecordTable.h"
#include "app/toolkit/log/Log.h"

#include <gmock/gmock.h>

namespace app::CC_Fixture {

enum class EColour : int32_t { Red = 0, Green = 1, Far = 300 };

class EveryCode : public CoreUtils::WeDataCore::TableRecord<EveryCode> {
public:
    static const CoreUtils::WeDataCore::RecordTable& S_Table();

    bool o_bool = false;
    CoreUtils::Value o_sbyte;
    uint8_t o_byte = 0;
    int16_t o_short = 0;
    uint16_t o_ushort = 0;
    int32_t o_int = 0;
    uint32_t o_uint = 0;
    float o_float = 0;
    double o_double = 0;
    int64_t o_long = 0;
    uint64_t o_ulong = 0;
    std::optional<std::string> o_text;
    const CoreUtils::CInt4* o_id = nullptr;
    EColour o_colour = EColour::Red;
    std::optional<std::vector<int32_t>> o_ints;
    std::optional<std::vector<std::optional<std::vector<int32_t>>>> o_intss;
    CoreUtils::Value o_obj;
    EveryCode* o_next = nullptr;
    base::Vec2 o_vec{0};
    std::optional<std::vector<int32_t>> o_list;
    CoreUtils::Value o_dic;
    std::optional<std::vector<EveryCode*>> o_records;
    std::optional<std::vector<std::optional<std::vector<EveryCode*>>>> o_recordss;
};

/// The kinds that every generated language compiles, in a module of their own ("FixtureSupported").
class Supported : public CoreUtils::WeDataCore::TableRecord<Supported> {
public:
    static const CoreUtils::WeDataCore::RecordTable& S_Table();

    bool o_bool = false;
    uint8_t o_byte = 0;
    int16_t o_short = 0;
    int32_t o_int = 0;
    float o_float = 0;
    double o_double = 0;
    int64_t o_long = 0;
    uint64_t o_ulong = 0;
    std::optional<std::string> o_text;
    const CoreUtils::CInt4* o_id = nullptr;
    std::optional<std::vector<int32_t>> o_ints;
    std::optional<std::vector<std::optional<std::vector<int32_t>>>> o_intss;
    Supported* o_next = nullptr;
    std::optional<std::vector<Supported*>> o_records;
    std::optional<std::vector<std::optional<std::vector<Supported*>>>> o_recordss;
};

/// Registers the fixture, the records of the three libraries and the custom types, once.
void registerAll();

/// A record with a value in every field that both forms carry.
void fill(EveryCode& record, int seed);

/// Whether two graphs hold equal values, records matched by position in the graph.
bool sameGraph(const CoreUtils::WeDataCore::WeData* left, const CoreUtils::WeDataCore::WeData* right);

struct LogEntry {
    CoreUtils::LogType type;
    std::string tag;
    std::string message;
};

/// Installed for its lifetime.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    std::vector<LogEntry> entries() const;
    /// The messages at error and exception level.
    std::vector<std::string> errors() const;

private:
    struct Sink;
    std::shared_ptr<Sink> _sink;
    std::shared_ptr<CoreUtils::ILog> _before;
};

} // namespace app::CC_Fixture
