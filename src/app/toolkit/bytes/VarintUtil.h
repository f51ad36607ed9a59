// Base-128 variable-length 32-bit numbers: seven value bits a byte, the lowest group first, the top bit set on every
// byte but the last.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace app {

struct VarintUtil {
    static constexpr const char* tag = "VarintUtil";

    /// 1 to 5 bytes; a negative value, taken as unsigned, always takes 5.
    static int ComputeRawVarint32Size(int value);

    /// The encoding of `value` taken as unsigned, padded with zero bytes to `length`. A length below the size needed
    /// is refused: that is logged and the array has the size needed.
    static std::vector<uint8_t> WriteRawVarint32(int value, int length);

    /// True for the last byte of an encoding.
    static bool IsVarintEnd(uint8_t value) { return (value & 0x80) == 0; }

    /// One encoding, perhaps followed by zero bytes: the first zero byte ends the value. Continuation bits are not
    /// looked at, and the shift of a sixth or later byte wraps round modulo 32.
    static int GetVarintValue(std::span<const uint8_t> buffer);
};

/// A self-test that logs each value before it is encoded and after it is decoded.
struct Varint_test {
    static constexpr const char* tag = "Varint_test";
    static constexpr int values[] = {12, 128, 100028, 2361028, 659851028, 1023654528};

    static void VarintTests();
    /// Returns the decoded value.
    static int VarintTest(int value);
};

} // namespace app
