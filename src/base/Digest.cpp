/*
 * Computes digests and random secrets with OpenSSL and the kernel, and writes bytes as text.
 * Digests and tokens are built as raw bytes first and pass through toHex(), so their text is twice
 * as long: 16 bytes of MD5 give 32 digits. Where the library or the system fails, an exception is
 * thrown, so no half-filled secret is returned.
 */
#include "base/Digest.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/random.h>

#include <stdexcept>

namespace base {
namespace {

unsigned char* writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string digest(std::string_view bytes, const EVP_MD* algorithm) {
    std::string result(EVP_MD_size(algorithm), 0);
    if (!EVP_Digest(bytes.data(), bytes.size(), writable(result), nullptr, algorithm, nullptr))
        throw std::runtime_error("The digest is not available");
    return toHex(result);
}

std::string secureBytes(int count) {
    std::string bytes(count, 0);
    // Fewer bytes than asked for count as a failure too, as the rest would still be zeros.
    if (getrandom(bytes.data(), bytes.size(), 0) != count)
        throw std::runtime_error("The system gives no random bytes");
    return bytes;
}

} // namespace

std::string md5(std::string_view bytes) {
    return digest(bytes, EVP_md5());
}

std::optional<std::string> md5OfFile(const Path& path) {
    const std::optional<std::string> content = readFile(path);
    return content ? std::optional(md5(*content)) : std::nullopt;
}

std::string sha256(std::string_view bytes) {
    return digest(bytes, EVP_sha256());
}

std::string toHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(asBytes(bytes), ""));
}

std::string toBase64(std::string_view bytes) {
    // EVP_EncodeBlock() also writes a closing zero byte, hence the + 1. Four bytes need 6 / 3 * 4
    // + 1 = 9; it returns 8, and the resize drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, 0);
    text.resize(EVP_EncodeBlock(writable(text), asBytes(bytes).data(), bytes.size()));
    return text;
}

std::string secureToken(int byteCount) {
    return toHex(secureBytes(byteCount));
}

std::string secureDigits(int count) {
    // Bytes from 250 up would favour the low digits.
    constexpr unsigned char fairLimit = 250;
    std::string digits;
    // 249 gives the digit 9; 253 is thrown away and another byte drawn.
    while (std::ssize(digits) < count)
        if (const unsigned char byte = secureBytes(1)[0]; byte < fairLimit)
            digits += static_cast<char>('0' + byte % 10);
    return digits;
}

bool secretsEqual(std::string_view a, std::string_view b) {
    // The lengths must match first, as CRYPTO_memcmp() reads `a.size()` bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace base
