// The toolkit's helpers on bytes: numbers in base 256, copies and joins, short dumps, and memory streams.
#pragma once

#include "base/Files.h"

#include <iosfwd>
#include <memory>

namespace app::CoreUtils {

struct C_Extend_Bytes {
    /// Big-endian, without leading zero bytes: 0 gives none, and a negative number all four.
    static base::Bytes S_10进制到256进制(int32_t number);
    /// Exactly `length` low bytes.
    static base::Bytes S_10进制到256进制(int32_t number, int length);
    /// These read up to four bytes, and throw `std::out_of_range` for a range that is not there.
    static int32_t S_256进制到10进制(std::span<const uint8_t> bytes, size_t startIndex, size_t length);
    static uint32_t S_256进制到10进制(std::span<const uint8_t> bytes);

    /// Both throw `std::out_of_range` for a range that is not all inside the source.
    static base::Bytes S_Cut(std::span<const uint8_t> bytes, size_t startIndex, size_t length);
    static base::Bytes S_Intercept(std::span<const uint8_t> zData, size_t z开始位置, size_t z截取长度) {
        return S_Cut(zData, z开始位置, z截取长度);
    }
    static base::Bytes S_Add(std::span<const uint8_t> bytes1, std::span<const uint8_t> bytes2);
    /// The first `Length` bytes in decimal, each followed by ",", and ",," once the limit is reached; the last byte is
    /// never shown and stands as ",,,": 1, 2, 3 gives "1,2,,,,".
    static std::string S_ToString(std::span<const uint8_t> bytes, uint8_t Length = 6);

    /// The whole content, from the start wherever the stream stands, which is left at its start.
    static base::Bytes S_StreamToBytes(std::istream& stream);
    static std::unique_ptr<std::iostream> BytesToStream(std::span<const uint8_t> bytes);
    /// Writes the whole content, as `S_StreamToBytes` reads it. Throws `std::runtime_error` when the file cannot be
    /// written.
    static void S_StreamToFile(std::istream& stream, const base::Path& fileName);
    /// Throws `std::runtime_error` when the file cannot be read.
    static std::unique_ptr<std::iostream> S_FileToStream(const base::Path& fileName);
};

} // namespace app::CoreUtils
