/*
 * Escapes, builds and dissects URLs as plain text, without validating them. The three escaping
 * functions share one byte-wise loop and differ only in the marks they keep. `buildQuery` and
 * `parseQuery` escape and unescape keys and values one by one, so that a "&" or "=" inside a value
 * is not taken for a separator.
 */
#include "base/Url.h"

#include "base/Text.h"

#include <fmt/format.h>

#include <charconv>

namespace base {
namespace {

std::string escapeAllBut(std::string_view text, std::string_view keptMarks) {
    std::string result;
    for (const char c : text) {
        const bool isAlphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // Works on bytes, so a character of several bytes becomes several escapes: "é" gives
        // "%C3%A9".
        if (isAlphanumeric || keptMarks.find(c) != keptMarks.npos)
            result += c;
        else
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

} // namespace

std::string escapeUrlPart(std::string_view text) {
    return escapeAllBut(text, "-._~");
}

std::string escapeUrlPath(std::string_view path) {
    return escapeAllBut(path, "-._~/");
}

std::string escapeIllegalUrlBytes(std::string_view url) {
    // "%" is kept, so that escapes already in the URL are not escaped twice.
    return escapeAllBut(url, "-._~:/?#[]@!$&'()*+,;=%");
}

std::string unescapeUrlPart(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must exist and be read; "%4G" stops after one, so its "%" is copied as it
        // stands.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            result += static_cast<char>(byte);
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string buildQuery(const StringMap& parameters) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : parameters)
        pairs.push_back(escapeUrlPart(key) + "=" + escapeUrlPart(value));
    return join(pairs, "&");
}

StringMap parseQuery(std::string_view query) {
    StringMap parameters;
    // "+" is replaced before unescaping, so that "%2B" still comes back as a plus sign.
    for (const std::string& pair : split(replaceAll(query, "+", " "), '&', EmptyParts::Drop)) {
        const size_t equals = pair.find('=');
        parameters.set(unescapeUrlPart(pair.substr(0, equals)),
                       equals == pair.npos ? "" : unescapeUrlPart(pair.substr(equals + 1)));
    }
    return parameters;
}

std::string withQuery(std::string_view url, const StringMap& parameters) {
    if (parameters.empty())
        return std::string(url);
    return fmt::format("{}{}{}", url, contains(url, "?") ? '&' : '?', buildQuery(parameters));
}

bool isHttpUrl(std::string_view text) {
    return equalsIgnoringCase(text.substr(0, 7), "http://") || equalsIgnoringCase(text.substr(0, 8), "https://");
}

std::string urlHost(std::string_view url) {
    const size_t scheme = url.find("://");
    if (scheme == url.npos)
        return {};
    std::string_view host = url.substr(scheme + 3);
    // The path is cut off before the search for "@", since a path or query may hold one too.
    // Without an "@", `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole host.
    host = host.substr(0, host.find_first_of("/?#"));
    host = host.substr(host.rfind('@') + 1);
    // An IPv6 address holds colons itself, so a bracketed host ends at "]" and not at the first
    // colon.
    return std::string(host.starts_with('[') ? host.substr(1, host.find(']') - 1) : host.substr(0, host.find(':')));
}

std::string lastUrlSegment(std::string_view url) {
    // The query goes first, as it may hold a "/".
    const std::string_view path = url.substr(0, url.find('?'));
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string pathOfFileUrl(std::string_view url) {
    constexpr std::string_view scheme = "file://";
    if (!url.starts_with(scheme))
        return std::string(url);
    url.remove_prefix(scheme.size());
    while (url.starts_with("//"))
        url.remove_prefix(1);
    return std::string(url);
}

} // namespace base
