// The score that the benchmarks load and play.
#pragma once

#include <fmt/format.h>

#include <string>

/// Bars of eight eighth notes, two of them chords.
inline std::string scoreText(int bars) {
    std::string text = "@Tab @M\n";
    for (int bar = 0; bar < bars; ++bar) {
        text += fmt::format("`8`, 1:{0}+2:{1}+3:{0} 3:{0} 2:{1} 1:{0} 2:{1}+3:{0}+4:{2} 4:{2} 3:{0} 2:{1};\n", bar % 7,
                            bar % 7 + 1, bar % 7 + 2);
    }
    return text;
}
