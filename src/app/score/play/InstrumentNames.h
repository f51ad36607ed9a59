// The Chinese names of the General MIDI programs.
#pragma once

#include <string_view>

namespace app {

struct InstrumentNames {
    /// Programs count from 0.
    static std::string_view getName(int index);
};

} // namespace app
