#include "engine/device/Device.h"

#include "base/Digest.h"
#include "base/Paths.h"
#include "base/Text.h"

#include "engine/core/Time.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <atomic>
#include <ctime>
#include <mutex>

namespace engine {

using namespace base;

namespace {

double bootSeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

/// The virtual uptime less the real time of the frames.
std::atomic<double> uptimeShift = bootSeconds();

std::atomic<Platform> reportedPlatform = Platform::Android;

utsname systemNames() {
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

Platform Device::platform() {
    return reportedPlatform;
}

void Device::setPlatform(Platform platform) {
    reportedPlatform = platform;
}

std::string Device::uniqueIdentifier() {
    // Every request asks for it. Read once for the data folder, and made once where it has none: a folder that cannot
    // keep it, full or read-only, then gives the run one identifier and one warning, not a new one and a warning for
    // each request.
    static std::mutex guard;
    static Path known;
    static std::string identifier;
    const Path file = dataFolder() / "device-id";
    const std::scoped_lock lock(guard);
    if (file != known) {
        identifier = trim(readFile(file).value_or(""));
        if (identifier.empty()) {
            identifier = secureToken();
            writeFile(file, identifier);
        }
        known = file;
    }
    return identifier;
}

std::string Device::model() {
    return fmt::format("Desktop {}", systemNames().machine);
}

std::string Device::name() {
    return systemNames().nodename;
}

std::string Device::operatingSystem() {
    const utsname names = systemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string Device::systemLanguage() {
    static constexpr std::pair<std::string_view, const char*> languages[] = {
        {"zh", "Chinese"}, {"en", "English"}, {"ja", "Japanese"}, {"ko", "Korean"},
        {"fr", "French"},  {"de", "German"},  {"es", "Spanish"},  {"ru", "Russian"}};
    const std::string locale = environmentVariable("LC_ALL").value_or(environmentVariable("LANG").value_or(""));
    for (const auto& [code, language] : languages)
        if (locale.starts_with(code))
            return language;
    return "Unknown";
}

int64_t Device::uptimeMilliseconds() {
    const double seconds = Time::isVirtual() ? uptimeShift + Time::now(Clock::Real) : bootSeconds();
    return static_cast<int64_t>(seconds * 1000);
}

void Device::setUptime(double seconds) {
    uptimeShift = seconds - Time::now(Clock::Real);
}

} // namespace engine
