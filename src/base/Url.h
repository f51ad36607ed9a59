// Taking URLs apart and putting them together.
#pragma once

#include "base/OrderedMap.h"

#include <string>
#include <string_view>

namespace base {

/// Percent-escapes all but letters, digits and "-._~", for one path segment, query key or query value.
std::string escapeUrlPart(std::string_view text);
/// Escapes each "/"-separated segment of a path as `escapeUrlPart` does, keeping the separators.
std::string escapeUrlPath(std::string_view path);
/// Undoes percent-escapes; a malformed one stays as it is.
std::string unescapeUrlPart(std::string_view text);
/// Escapes only the bytes that no URL may hold, such as blanks and Chinese text, so a finished URL keeps its meaning.
std::string escapeIllegalUrlBytes(std::string_view url);

/// "a=1&b=2", escaped, in the map's order.
std::string buildQuery(const StringMap& parameters);
/// Reads a query or a form body; "+" is a blank.
StringMap parseQuery(std::string_view query);
/// `url` with the parameters added to its query.
std::string withQuery(std::string_view url, const StringMap& parameters);

/// Whether it begins with "http://" or "https://", in either case.
bool isHttpUrl(std::string_view text);
/// The host name or address, without user and port; "" when the text has no scheme.
std::string urlHost(std::string_view url);
/// The text after the last "/" before the query. Pass it through `plainFileName` before naming a file with it.
std::string lastUrlSegment(std::string_view url);
/// The path in "file://" + path or "file:///" + absolute path. A bare path comes back as it is.
std::string pathOfFileUrl(std::string_view url);

} // namespace base
