// The big-endian byte writer and reader of the record formats, with the typed value, array and block operations that
// record classes use for their fields.
#pragma once

#include "app/serialization/core/BaseType.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace app::CoreUtils {
class CInt4;
namespace WeDataCore {
class WeData;
/// Serial ids to the records of the graph being read. Readers take it by pointer: it may be absent.
using UintObjDic = std::map<int32_t, WeData*>;
} // namespace WeDataCore
} // namespace app::CoreUtils

namespace app::CoreUtils::coo_util {

using Bytes = std::vector<uint8_t>;

class BinaryWriter {
public:
    static constexpr std::string_view tag = "BinaryWriter";

    /// Write position, and the length of what has been written.
    uint32_t offect = 0;
    Bytes buf;

    /// Makes room for `count` more bytes; true when the buffer was replaced.
    bool S_expand(uint32_t count);

    void Write(bool value);
    void Write(uint8_t value);
    void Write(char16_t value);
    void Write(int16_t value);
    void Write(uint16_t value);
    void Write(int32_t value);
    void Write(uint32_t value);
    void Write(float value);
    void Write(int64_t value);
    void Write(uint64_t value);
    void Write(double value);
    /// Cut at 65535 bytes, inside a character if need be; a missing text is written as count 0.
    void Write(const std::optional<std::string_view>& value);
    void Write(const char* value) { Write(std::optional<std::string_view>(value)); }
    void Write(std::span<const uint8_t> block);
    /// The compact form: none and zero as one byte 0.
    void Write(const CInt4* id);

    /// A placeholder for a length; gives its position.
    uint32_t S_WriterByteHead();
    /// Fills the placeholder with the count of bytes written after it.
    void S_WriterByteEnd(uint32_t startPosition);

    void S_WriteByteObj(const Value& obj, E_BaseType baseType, std::string_view type = {});
    void S_WriteByteArray(const Value& array, int32_t arrayLen, E_BaseType subType, std::string_view type = {});
    void S_WriteByteArrayArray(const Value& array, int32_t arrayLen, std::span<const int32_t> arrayLens,
                               E_BaseType subType, std::string_view type = {});

    /// None when the position was set beyond the buffer.
    std::optional<Bytes> S_ToBytes();

private:
    void put(uint64_t bits, int width);
};

/// Reading past the end of the data throws `std::out_of_range`.
class BinaryReader {
public:
    static constexpr std::string_view tag = "BinaryReader";

    explicit BinaryReader(std::span<const uint8_t> buf) : buf(buf) {}

    uint32_t offect = 0;
    std::span<const uint8_t> buf;

    bool ReadBoolean();
    uint8_t ReadByte();
    char16_t ReadChar();
    int16_t ReadInt16();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    float ReadFloat();
    int64_t ReadInt64();
    uint64_t ReadUInt64();
    double ReadDouble();
    std::string ReadString();
    Bytes ReadBytes();
    const CInt4* ReadCInt4();

    static float ReadFloat(int32_t v);
    static double ReadDouble(int64_t v);

    /// Bytes left after the position.
    uint64_t remaining() const { return offect < buf.size() ? buf.size() - offect : 0; }

    /// None for codes that read nothing.
    Value S_ReadByteObj(E_BaseType baseType, const WeDataCore::UintObjDic* uintObjDic, std::string_view type = {});
    /// A count of 0 gives none; one above the body's length in bytes is damage, refused as out of range.
    Value S_ReadByteArray(E_BaseType subType, const WeDataCore::UintObjDic* uintObjDic, std::string_view type = {});
    Value S_ReadByteArrayArray(E_BaseType subType, const WeDataCore::UintObjDic* uintObjDic,
                               std::string_view type = {});

private:
    uint64_t take(int width);
    struct ArrayHead {
        int32_t count;
        uint64_t end;
    };
    ArrayHead readArrayHead(E_BaseType subType);
};

} // namespace app::CoreUtils::coo_util
