// The toolkit's helpers on bytes.
#pragma once

#include "base/Files.h"

namespace app::CoreUtils {

struct C_Extend_Bytes {
    /// Big-endian, without leading zero bytes: 0 gives none, and a negative number all four.
    static base::Bytes S_10进制到256进制(int32_t number);
    /// Exactly `length` low bytes.
    static base::Bytes S_10进制到256进制(int32_t number, int length);
    /// These read up to four bytes, and throw `std::out_of_range` for a range that is not there.
    static int32_t S_256进制到10进制(std::span<const uint8_t> bytes, size_t startIndex, size_t length);
    static uint32_t S_256进制到10进制(std::span<const uint8_t> bytes);
};

} // namespace app::CoreUtils
