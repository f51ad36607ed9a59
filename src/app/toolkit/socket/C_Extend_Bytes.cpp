#include "app/toolkit/socket/C_Extend_Bytes.h"

#include <bit>
#include <numeric>
#include <ranges>

namespace app::CoreUtils {

base::Bytes C_Extend_Bytes::S_10进制到256进制(int32_t number) {
    return S_10进制到256进制(number, (std::bit_width(static_cast<uint32_t>(number)) + 7) / 8);
}

base::Bytes C_Extend_Bytes::S_10进制到256进制(int32_t number, int length) {
    base::Bytes bytes(std::max(length, 0));
    for (auto rest = static_cast<uint32_t>(number); uint8_t & byte : bytes | std::views::reverse) {
        byte = static_cast<uint8_t>(rest);
        rest >>= 8;
    }
    return bytes;
}

int32_t C_Extend_Bytes::S_256进制到10进制(std::span<const uint8_t> bytes, size_t startIndex, size_t length) {
    if (startIndex > bytes.size() || length > bytes.size() - startIndex)
        throw std::out_of_range("The number lies outside the bytes");
    return static_cast<int32_t>(S_256进制到10进制(bytes.subspan(startIndex, length)));
}

uint32_t C_Extend_Bytes::S_256进制到10进制(std::span<const uint8_t> bytes) {
    if (bytes.size() > sizeof(uint32_t))
        throw std::out_of_range("A number has at most four bytes");
    return std::accumulate(bytes.begin(), bytes.end(), 0u, [](uint32_t sum, uint8_t byte) { return sum << 8 | byte; });
}

} // namespace app::CoreUtils
