/*
 * Encodes 32-bit numbers in groups of seven bits and decodes them again. The encoder asks for the
 * size first and fills that many bytes; the decoder stops at a zero byte or the buffer's end. The
 * self-test runs size, encoding, cutting and decoding in turn.
 */
#include "app/toolkit/bytes/VarintUtil.h"

#include "app/toolkit/log/Log.h"

#include <algorithm>
#include <array>

namespace app {

using CoreUtils::Log;

int VarintUtil::ComputeRawVarint32Size(int value) {
    const auto bits = static_cast<uint32_t>(value);
    int size = 1;
    // For 128 the first limit, 128, is reached and the next, 16384, is not, giving 2. The check on
    // `size` must stay: after 1 << 28 the next shift leaves `limit` at 0, which any value reaches.
    for (uint32_t limit = 1u << 7; size < 5 && bits >= limit; limit <<= 7)
        ++size;
    return size;
}

std::vector<uint8_t> VarintUtil::WriteRawVarint32(int value, int length) {
    const int needed = ComputeRawVarint32Size(value);
    if (length < needed) {
        Log::EF(tag, "WriteRawVarint32.长度不够____{0}___{1}", length, needed);
        length = needed;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(length), 0);
    auto bits = static_cast<uint32_t>(value);
    // 128 becomes 0x80, 0x01: the low seven bits are zero but carry the continuation bit, then
    // comes the remaining 1.
    for (int index = 0; index < needed; ++index, bits >>= 7)
        bytes[static_cast<size_t>(index)] = static_cast<uint8_t>((bits & 0x7F) | (index + 1 < needed ? 0x80 : 0));
    return bytes;
}

int VarintUtil::GetVarintValue(std::span<const uint8_t> buffer) {
    uint32_t bits = 0;
    for (size_t index = 0; index < buffer.size() && buffer[index] != 0; ++index)
        // A shift of 32 or more is undefined in C++, so the wrap round is spelt out.
        bits |= static_cast<uint32_t>(buffer[index] & 0x7F) << ((7 * index) & 31);
    return static_cast<int>(bits);
}

void Varint_test::VarintTests() {
    for (const int value : values)
        VarintTest(value);
}

int Varint_test::VarintTest(int value) {
    const int size = VarintUtil::ComputeRawVarint32Size(value);
    Log::EF(tag, "value length=={0}......value=={1}", size, value);
    const std::vector<uint8_t> encoded = VarintUtil::WriteRawVarint32(value, size);
    std::array<uint8_t, 5> received{};
    const auto end = std::ranges::find_if(encoded, VarintUtil::IsVarintEnd);
    // `end` points at the last encoded byte, so one more is copied to include it, unless none was
    // found.
    std::copy(encoded.begin(), end == encoded.end() ? end : end + 1, received.begin());
    const int decoded = VarintUtil::GetVarintValue(received);
    Log::EF(tag, "receive length:......{0}", decoded);
    return decoded;
}

} // namespace app
