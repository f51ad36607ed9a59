// Big-endian reading and writing of numbers in a byte buffer at a cursor, for our byte formats.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace base {

/// Writes `value` at `position` and moves the cursor past it. The buffer must have room.
template <class T>
requires std::is_arithmetic_v<T>
void writeBigEndian(std::span<uint8_t> buffer, uint32_t& position, T value) {
    using Bits = std::conditional_t<
        sizeof(T) == 1, uint8_t,
        std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
    const Bits bits = std::bit_cast<Bits>(value);
    for (size_t i = 0; i < sizeof(T); ++i)
        buffer[position + i] = static_cast<uint8_t>(bits >> (8 * (sizeof(T) - 1 - i)));
    position += sizeof(T);
}

template <class T>
requires std::is_arithmetic_v<T> T readBigEndian(std::span<const uint8_t> buffer, uint32_t& position) {
    using Bits = std::conditional_t<
        sizeof(T) == 1, uint8_t,
        std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
    Bits bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        bits = static_cast<Bits>((static_cast<uint64_t>(bits) << 8) | buffer[position + i]);
    position += sizeof(T);
    return std::bit_cast<T>(bits);
}

} // namespace base
