// What the app may know about the machine that it runs on.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class Platform { Android, IOS, WindowsEditor, MacEditor, Other };

class Device {
public:
    /// Android, for which our host stands in.
    static Platform platform();
    /// For a test of the branches that other platforms take.
    static void setPlatform(Platform platform);

    /// Made up at first use and kept in the data folder, so it tells nothing about the machine. Any thread may ask.
    static std::string uniqueIdentifier();
    static std::string model();
    static std::string name();
    static std::string operatingSystem();
    /// The English name of the user's language, such as "Chinese".
    static std::string systemLanguage();

    /// Milliseconds since the machine started. On the virtual clock it runs with the frames, from the real uptime or
    /// from what `setUptime` gave.
    static int64_t uptimeMilliseconds();
    /// For a driver or a test on the virtual clock: the uptime now, as after a device restart or a time away.
    static void setUptime(double seconds);
};

} // namespace engine
