/*
 * Small helpers for a minimum, random numbers and this machine's address.
 */
#include "app/toolkit/CoreTools.h"

#include "app/toolkit/socket/SocketHandle.h"
#include "base/Random.h"

#include <algorithm>
#include <unistd.h>

#include <climits>

namespace app::CoreUtils {

int CNumber_Extend::S_Min(std::span<const int> iii) {
    // `std::ranges::min` needs a non-empty range, so the empty case is answered first.
    return iii.empty() ? INT_MAX : std::ranges::min(iii);
}

int CoreTools::Random(int ff0, int ff1) {
    return base::Random::shared().range(ff0, ff1);
}

float CoreTools::Random(float ff0, float ff1) {
    return base::Random::shared().range(ff0, ff1);
}

std::string CoreTools::S_获取本机IP() {
    // The extra zeroed byte keeps the name terminated even if it fills the whole length passed.
    char name[HOST_NAME_MAX + 1] = "";
    gethostname(name, HOST_NAME_MAX);
    const auto addresses = Core_Module::Socket::resolve(name, 0);
    return addresses.empty() ? "" : addresses.front().address;
}

} // namespace app::CoreUtils
