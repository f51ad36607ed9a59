// What the app may know about the machine that it runs on.
#pragma once

#include <string>

namespace engine {

enum class Platform { Android, IOS, WindowsEditor, MacEditor, Other };

class Device {
public:
    /// Android, for which our host stands in.
    static Platform platform();

    /// Made up at first use and kept in the data folder, so it tells nothing about the machine.
    static std::string uniqueIdentifier();
    static std::string model();
    static std::string name();
    static std::string operatingSystem();
    /// The English name of the user's language, such as "Chinese".
    static std::string systemLanguage();
};

} // namespace engine
