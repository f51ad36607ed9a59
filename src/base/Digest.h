// Digests, byte encodings and secrets that cannot be guessed.
#pragma once

#include "base/Files.h"

#include <optional>
#include <string>
#include <string_view>

namespace base {

/// As lower-case hexadecimal digits. MD5 names and compares content; it protects nothing.
std::string md5(std::string_view bytes);
std::optional<std::string> md5OfFile(const Path& path);
std::string sha256(std::string_view bytes);

std::string toHex(std::string_view bytes);
std::string toBase64(std::string_view bytes);

/// `byteCount` bytes from the system's secure source, as hexadecimal digits.
std::string secureToken(int byteCount = 16);
/// `count` decimal digits from the same source.
std::string secureDigits(int count);
/// Compares in a time that does not tell where two secrets differ.
bool secretsEqual(std::string_view a, std::string_view b);

} // namespace base
