// Whether there is a network to send requests over.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// True when the API host is on this machine, or some network interface is up.
bool isNetworkReachable();
/// For tests and tools: fixes the answer, or with none goes back to asking the system. While it is fixed at false,
/// HTTP calls fail too.
void overrideReachability(std::optional<bool> isReachable);
bool isNetworkSwitchedOff();

bool isLoopbackUrl(std::string_view url);

} // namespace engine
