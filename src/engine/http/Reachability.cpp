/*
 * Decides whether requests have a network to go over. A fixed answer, shared by the whole process,
 * comes before everything else; without one, the configured host is looked at first and the
 * system's interfaces last.
 */
#include "engine/http/Reachability.h"

#include "base/Config.h"
#include "base/Url.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace engine {
namespace {

std::optional<bool> fixedAnswer;

bool hasNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    // When the system will not say, let the request find out.
    if (getifaddrs(&interfaces) != 0)
        return true;
    bool found = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // An interface may have no address at all, hence the null check.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        // Masking both flags and comparing with one asks for an interface that is running and is
        // not the loopback.
        found |= (family == AF_INET || family == AF_INET6) &&
                 (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return found;
}

} // namespace

bool isNetworkReachable() {
    if (fixedAnswer)
        return *fixedAnswer;
    const std::string host = base::config().host("api");
    return host.empty() || isLoopbackUrl(host) || hasNetworkInterface();
}

void overrideReachability(std::optional<bool> isReachable) {
    fixedAnswer = isReachable;
}

bool isNetworkSwitchedOff() {
    // With no fixed answer the comparison is false, so only an answer fixed at false counts.
    return fixedAnswer == false;
}

bool isLoopbackUrl(std::string_view url) {
    const std::string host = base::urlHost(url);
    return host == "127.0.0.1" || host == "localhost" || host == "::1";
}

} // namespace engine
