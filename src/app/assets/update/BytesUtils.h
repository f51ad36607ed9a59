// Fixed slots of big-endian numbers and counted texts in a byte buffer, as the binary hot-update list uses them.
#pragma once

#include "base/Files.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace app {

/// Every operation advances `position` by the width it used. Texts and bytes take a slot of `lengthLimit` bytes: a
/// 16-bit count, then at most `lengthLimit` − 2 bytes; the cursor then moves to the slot's end.
struct BytesUtils {
    static void Write(std::span<uint8_t> bytes, uint32_t& position, bool value);
    static void Write(std::span<uint8_t> bytes, uint32_t& position, uint8_t value);
    static void Write(std::span<uint8_t> bytes, uint32_t& position, char16_t value);
    static void Write(std::span<uint8_t> bytes, uint32_t& position, int16_t value);
    static void Write(std::span<uint8_t> bytes, uint32_t& position, uint16_t value);
    static void Write(std::span<uint8_t> bytes, uint32_t& position, int32_t value);
    static void Write(std::span<uint8_t> bytes, uint32_t& position, uint32_t value);
    static void Write(std::span<uint8_t> bytes, uint32_t& position, float value);
    static void Write(std::span<uint8_t> bytes, uint32_t& position, int64_t value);
    static void Write(std::span<uint8_t> bytes, uint32_t& position, uint64_t value);
    static void Write(std::span<uint8_t> bytes, uint32_t& position, double value);
    /// An absent text writes the count 0. The tag is not used.
    static void Write(std::span<uint8_t> bytes, uint32_t& position, uint32_t lengthLimit,
                      const std::optional<std::string>& value, const std::string& tag);
    static void Write(std::span<uint8_t> bytes, uint32_t& position, uint32_t lengthLimit,
                      std::span<const uint8_t> value);

    static bool ReadBoolean(std::span<const uint8_t> bytes, uint32_t& position);
    static uint8_t ReadByte(std::span<const uint8_t> bytes, uint32_t& position);
    static char16_t ReadChar(std::span<const uint8_t> bytes, uint32_t& position);
    static int16_t ReadInt16(std::span<const uint8_t> bytes, uint32_t& position);
    static uint16_t ReadUInt16(std::span<const uint8_t> bytes, uint32_t& position);
    static int32_t ReadInt32(std::span<const uint8_t> bytes, uint32_t& position);
    static uint32_t ReadUInt32(std::span<const uint8_t> bytes, uint32_t& position);
    static float ReadFloat(std::span<const uint8_t> bytes, uint32_t& position);
    static int64_t ReadInt64(std::span<const uint8_t> bytes, uint32_t& position);
    static uint64_t ReadUInt64(std::span<const uint8_t> bytes, uint32_t& position);
    static double ReadDouble(std::span<const uint8_t> bytes, uint32_t& position);
    static base::Bytes ReadBytes(std::span<const uint8_t> bytes, uint32_t& position, uint32_t lengthLimit);
    static std::string ReadString(std::span<const uint8_t> bytes, uint32_t& position, uint32_t lengthLimit,
                                  const std::string& tag);

    static float ReadFloat(int32_t bits);
    static double ReadDouble(int64_t bits);
};

} // namespace app
