/*
 * Packs numbers, flags and length-limited texts into a caller's byte buffer and reads them back,
 * in big-endian order. The caller owns both the buffer and the cursor, and no state is kept
 * between calls, so a record is read correctly only when the reads repeat the order, widths and
 * slot limits of the writes. Texts pass through the byte-slot functions, which put a 16-bit count
 * first and always end at the slot's end, so the fields behind a text keep fixed offsets.
 */
#include "app/assets/update/BytesUtils.h"

#include "base/BigEndian.h"

#include <algorithm>
#include <bit>

namespace app {

using base::readBigEndian;
using base::writeBigEndian;

void BytesUtils::Write(std::span<uint8_t> bytes, uint32_t& position, bool value) {
    writeBigEndian<uint8_t>(bytes, position, value ? 1 : 0);
}
void BytesUtils::Write(std::span<uint8_t> bytes, uint32_t& position, uint8_t value) {
    writeBigEndian(bytes, position, value);
}
// Stores just the low byte, so a character above U+00FF does not survive: U+4E2D is written as
// 0x2D, and ReadChar then returns U+002D. The cursor moves by one byte, not two.
void BytesUtils::Write(std::span<uint8_t> bytes, uint32_t& position, char16_t value) {
    writeBigEndian<uint8_t>(bytes, position, static_cast<uint8_t>(value & 0xFF));
}
void BytesUtils::Write(std::span<uint8_t> bytes, uint32_t& position, int16_t value) {
    writeBigEndian(bytes, position, value);
}
void BytesUtils::Write(std::span<uint8_t> bytes, uint32_t& position, uint16_t value) {
    writeBigEndian(bytes, position, value);
}
void BytesUtils::Write(std::span<uint8_t> bytes, uint32_t& position, int32_t value) {
    writeBigEndian(bytes, position, value);
}
void BytesUtils::Write(std::span<uint8_t> bytes, uint32_t& position, uint32_t value) {
    writeBigEndian(bytes, position, value);
}
void BytesUtils::Write(std::span<uint8_t> bytes, uint32_t& position, float value) {
    writeBigEndian(bytes, position, value);
}
void BytesUtils::Write(std::span<uint8_t> bytes, uint32_t& position, int64_t value) {
    writeBigEndian(bytes, position, value);
}
void BytesUtils::Write(std::span<uint8_t> bytes, uint32_t& position, uint64_t value) {
    writeBigEndian(bytes, position, value);
}
void BytesUtils::Write(std::span<uint8_t> bytes, uint32_t& position, double value) {
    writeBigEndian(bytes, position, value);
}

// `lengthLimit` counts the two bytes of the length too. It must be at least 2, and at most 65537
// so that the count fits 16 bits; the buffer must hold the whole slot. With position 10 and limit
// 8, a 9-byte value is cut to 6: the count takes bytes 10 and 11, the data 12 to 17, and the
// cursor ends at 18.
void BytesUtils::Write(std::span<uint8_t> bytes, uint32_t& position, uint32_t lengthLimit,
                       std::span<const uint8_t> value) {
    const uint32_t start = position;
    const auto count = static_cast<uint16_t>(std::min<size_t>(value.size(), lengthLimit - 2));
    writeBigEndian(bytes, position, count);
    std::copy_n(value.begin(), count, bytes.begin() + position);
    // Jumps to the slot's end however short the value was. The bytes skipped keep what the buffer
    // held before; readers ignore them because they go by the count.
    position = start + lengthLimit;
}

void BytesUtils::Write(std::span<uint8_t> bytes, uint32_t& position, uint32_t lengthLimit,
                       const std::optional<std::string>& value, const std::string&) {
    // The temporary string lives until this call returns, so the view of it stays valid during the
    // copy. A long text is cut by bytes, which can split a multi-byte character.
    Write(bytes, position, lengthLimit, base::asBytes(value.value_or("")));
}

// Only the byte 1 reads as true; 0 and 2 to 255 all give false.
bool BytesUtils::ReadBoolean(std::span<const uint8_t> bytes, uint32_t& position) {
    return readBigEndian<uint8_t>(bytes, position) == 1;
}
uint8_t BytesUtils::ReadByte(std::span<const uint8_t> bytes, uint32_t& position) {
    return readBigEndian<uint8_t>(bytes, position);
}
char16_t BytesUtils::ReadChar(std::span<const uint8_t> bytes, uint32_t& position) {
    return readBigEndian<uint8_t>(bytes, position);
}
int16_t BytesUtils::ReadInt16(std::span<const uint8_t> bytes, uint32_t& position) {
    return readBigEndian<int16_t>(bytes, position);
}
uint16_t BytesUtils::ReadUInt16(std::span<const uint8_t> bytes, uint32_t& position) {
    return readBigEndian<uint16_t>(bytes, position);
}
int32_t BytesUtils::ReadInt32(std::span<const uint8_t> bytes, uint32_t& position) {
    return readBigEndian<int32_t>(bytes, position);
}
uint32_t BytesUtils::ReadUInt32(std::span<const uint8_t> bytes, uint32_t& position) {
    return readBigEndian<uint32_t>(bytes, position);
}
float BytesUtils::ReadFloat(std::span<const uint8_t> bytes, uint32_t& position) {
    return readBigEndian<float>(bytes, position);
}
int64_t BytesUtils::ReadInt64(std::span<const uint8_t> bytes, uint32_t& position) {
    return readBigEndian<int64_t>(bytes, position);
}
uint64_t BytesUtils::ReadUInt64(std::span<const uint8_t> bytes, uint32_t& position) {
    return readBigEndian<uint64_t>(bytes, position);
}
double BytesUtils::ReadDouble(std::span<const uint8_t> bytes, uint32_t& position) {
    return readBigEndian<double>(bytes, position);
}

base::Bytes BytesUtils::ReadBytes(std::span<const uint8_t> bytes, uint32_t& position, uint32_t lengthLimit) {
    const uint32_t start = position;
    // The stored count is capped to the slot, so a damaged one cannot pull in the next field: with
    // limit 34, a count of 500 becomes 32. Reading the count has already moved the cursor to the
    // first data byte.
    const uint16_t count = std::min<uint32_t>(readBigEndian<uint16_t>(bytes, position), lengthLimit - 2);
    base::Bytes value(bytes.begin() + position, bytes.begin() + position + count);
    position = start + lengthLimit;
    return value;
}

std::string BytesUtils::ReadString(std::span<const uint8_t> bytes, uint32_t& position, uint32_t lengthLimit,
                                   const std::string&) {
    const base::Bytes raw = ReadBytes(bytes, position, lengthLimit);
    return std::string(raw.begin(), raw.end());
}

// Reinterprets the bits rather than converting the number: 0x3F800000 gives 1.0f.
float BytesUtils::ReadFloat(int32_t bits) {
    return std::bit_cast<float>(bits);
}
double BytesUtils::ReadDouble(int64_t bits) {
    return std::bit_cast<double>(bits);
}

} // namespace app
