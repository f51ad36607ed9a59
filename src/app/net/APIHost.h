// The servers that the app talks to.
#pragma once

#include <string>
#include <string_view>

namespace app {

enum class APIHost { Default, Catalogue, Log };

/// Start-up, accounts, user data, community, favourites and customisation.
constexpr APIHost kAPIBaseUrl = APIHost::Default;
/// Feeds, search, scores, rankings and lessons.
constexpr APIHost kAPIPianoUrl = APIHost::Catalogue;
/// Error lines, crash logs and statistics points.
constexpr APIHost kAPIQuillithUrl = APIHost::Log;

/// The configured address with the path prefix; ends with a slash.
std::string baseUrlOf(APIHost host);

/// Whether the login token may go to `url`: it lies on a configured API host, over TLS or on this machine.
bool mayCarryToken(std::string_view url);

/// `text` with the values of tokens, login codes and phone numbers starred out, in queries and in JSON.
std::string maskSecrets(std::string_view text);

} // namespace app
