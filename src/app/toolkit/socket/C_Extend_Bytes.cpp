#include "app/toolkit/socket/C_Extend_Bytes.h"

#include <fmt/format.h>

#include <bit>
#include <numeric>
#include <ranges>
#include <sstream>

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

base::Bytes C_Extend_Bytes::S_Cut(std::span<const uint8_t> bytes, size_t startIndex, size_t length) {
    if (startIndex > bytes.size() || length > bytes.size() - startIndex)
        throw std::out_of_range(
            fmt::format("{} bytes from {} lie outside the {} bytes", length, startIndex, bytes.size()));
    const std::span<const uint8_t> cut = bytes.subspan(startIndex, length);
    return {cut.begin(), cut.end()};
}

base::Bytes C_Extend_Bytes::S_Add(std::span<const uint8_t> bytes1, std::span<const uint8_t> bytes2) {
    base::Bytes joined(bytes1.begin(), bytes1.end());
    joined.insert(joined.end(), bytes2.begin(), bytes2.end());
    return joined;
}

std::string C_Extend_Bytes::S_ToString(std::span<const uint8_t> bytes, uint8_t Length) {
    std::string text;
    for (size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (i >= Length) {
            text += ",,";
            return text;
        }
        text += fmt::format("{},", bytes[i]);
    }
    if (!bytes.empty())
        text += ",,,";
    return text;
}

base::Bytes C_Extend_Bytes::S_StreamToBytes(std::istream& stream) {
    stream.clear();
    stream.seekg(0, std::ios::end);
    const std::streamoff length = stream.tellg();
    stream.seekg(0);
    base::Bytes bytes(std::max<std::streamoff>(length, 0));
    stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(stream.gcount(), 0)));
    stream.clear();
    stream.seekg(0);
    return bytes;
}

std::unique_ptr<std::iostream> C_Extend_Bytes::BytesToStream(std::span<const uint8_t> bytes) {
    return std::make_unique<std::stringstream>(std::string(base::asChars(bytes)),
                                               std::ios::in | std::ios::out | std::ios::binary);
}

void C_Extend_Bytes::S_StreamToFile(std::istream& stream, const base::Path& fileName) {
    if (!base::writeFile(fileName, S_StreamToBytes(stream)))
        throw std::runtime_error(fmt::format("Cannot write {}", fileName.string()));
}

std::unique_ptr<std::iostream> C_Extend_Bytes::S_FileToStream(const base::Path& fileName) {
    const std::optional<base::Bytes> bytes = base::readBytes(fileName);
    if (!bytes)
        throw std::runtime_error(fmt::format("Cannot read {}", fileName.string()));
    return BytesToStream(*bytes);
}

} // namespace app::CoreUtils
