// The credential store: secrets by name, in a file of the data folder that only its owner can read.
#pragma once

#include "base/Files.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Every change is written at once; `set` and `remove` tell whether that worked.
class Credentials {
public:
    static std::optional<std::string> get(std::string_view name);
    static base::Saved set(std::string_view name, std::string_view secret);
    static base::Saved remove(std::string_view name);
};

} // namespace engine
