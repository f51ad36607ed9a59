// Version 4 request signatures of the common object-store protocol: a canonical form of the request, hashed and
// signed with a key derived from the secret, the day, the region and the service by HMAC-SHA256.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace base::signing {

constexpr std::string_view algorithm = "AWS4-HMAC-SHA256";
constexpr std::string_view unsignedPayload = "UNSIGNED-PAYLOAD";

/// What a signature covers.
struct CanonicalRequest {
    std::string method;
    /// The path as it is sent, percent-escaped.
    std::string path;
    /// Decoded names and values; the signature's own parameter is left out.
    std::vector<std::pair<std::string, std::string>> query;
    /// Lower-case names and their values, of the signed headers only.
    std::vector<std::pair<std::string, std::string>> headers;
    /// The hexadecimal SHA-256 of the body, or `unsignedPayload`.
    std::string payloadHash;
    /// "20240101T120000Z", and the scope "20240101/region/service/aws4_request".
    std::string amzDate;
    std::string scope;
};

std::string hmacSha256(std::string_view key, std::string_view data);
/// "20240101T120000Z".
std::string amzDate(int64_t unixSeconds);
std::optional<int64_t> parseAmzDate(std::string_view text);
std::string scopeOf(std::string_view amzDate, std::string_view region, std::string_view service);
/// "a;b;c" of the request's headers.
std::string signedHeaders(const CanonicalRequest& request);
/// The hexadecimal signature.
std::string signatureOf(const CanonicalRequest& request, std::string_view secret);

} // namespace base::signing
