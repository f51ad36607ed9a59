/*
 * Turns a request into one fixed text, hashes it, and signs the hash together with the time and
 * scope. `signatureOf` drives this, and derives its key from the secret and the scope's parts.
 * Headers and query are sorted as copies, so the order in which a caller lists them does not
 * change the signature. The remaining functions write and read the date and scope strings that a
 * request carries.
 */
#include "base/RequestSigning.h"

#include "base/Digest.h"
#include "base/Text.h"
#include "base/Url.h"

#include <algorithm>
#include <ctime>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace base::signing {

namespace {

std::string canonicalQuery(std::vector<std::pair<std::string, std::string>> query) {
    std::ranges::sort(query);
    std::string text;
    for (const auto& [name, value] : query) {
        if (!text.empty())
            text += '&';
        text += escapeUrlPart(name) + "=" + escapeUrlPart(value);
    }
    return text;
}

std::string canonicalText(const CanonicalRequest& request) {
    auto headers = request.headers;
    std::ranges::sort(headers);
    std::string headerText;
    for (const auto& [name, value] : headers)
        headerText += name + ":" + trim(value) + "\n";
    // Each header line ends in a line break, so the one added here leaves an empty line before the
    // signed names.
    return request.method + "\n" + request.path + "\n" + canonicalQuery(request.query) + "\n" + headerText + "\n" +
           signedHeaders(request) + "\n" + request.payloadHash;
}

} // namespace

std::string hmacSha256(std::string_view key, std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
         data.size(), digest, &length);
    // The digest is raw bytes and may hold zeros, so the string is built with its length, 32 for
    // SHA-256.
    return {reinterpret_cast<const char*>(digest), length};
}

std::string amzDate(int64_t unixSeconds) {
    const std::time_t time = unixSeconds;
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[20];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::optional<int64_t> parseAmzDate(std::string_view text) {
    std::tm utc{};
    const std::string copy(text);
    const char* end = strptime(copy.c_str(), "%Y%m%dT%H%M%SZ", &utc);
    if (!end || *end != '\0')
        return std::nullopt;
    // `timegm` reads the fields as UTC, as `amzDate` wrote them; `mktime` would shift them by the
    // local zone.
    return static_cast<int64_t>(timegm(&utc));
}

std::string scopeOf(std::string_view amzDate, std::string_view region, std::string_view service) {
    return fmt::format("{}/{}/{}/aws4_request", amzDate.substr(0, 8), region, service);
}

std::string signedHeaders(const CanonicalRequest& request) {
    std::vector<std::string> names;
    for (const auto& [name, value] : request.headers)
        names.push_back(name);
    std::ranges::sort(names);
    return join(names, ";");
}

std::string signatureOf(const CanonicalRequest& request, std::string_view secret) {
    const std::vector<std::string> scope = split(request.scope, '/');
    if (scope.size() != 4)
        return {};
    std::string key = "AWS4" + std::string(secret);
    // Each raw digest is the key of the next round: day, region, service, then "aws4_request".
    for (const std::string& part : scope)
        key = hmacSha256(key, part);
    const std::string toSign =
        fmt::format("{}\n{}\n{}\n{}", algorithm, request.amzDate, request.scope, sha256(canonicalText(request)));
    return toHex(hmacSha256(key, toSign));
}

} // namespace base::signing
