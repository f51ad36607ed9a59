// Musical time, counted in ticks so fine that every note value, dot and tuplet is a whole number of them.
#pragma once

#include <bit>
#include <cstdint>
#include <numeric>

namespace platform::score {

using Ticks = int64_t;
inline constexpr Ticks wholeNote = Ticks{1024} * 9 * 5 * 7 * 11 * 13;

/// In lowest terms.
struct Fraction {
    int numerator, denominator;

    static constexpr Fraction of(Ticks part, Ticks whole = wholeNote) {
        const Ticks divisor = std::gcd(part, whole);
        return {static_cast<int>(part / divisor), static_cast<int>(whole / divisor)};
    }
};

struct Duration {
    int value = 4; ///< 1 is a whole note, 2 a half, and so on to 64.
    int dots = 0;
    int tuplet = 0; ///< So many in the time of the usual number; 0 for none.

    /// As it would last outside its tuplet.
    constexpr Ticks plainTicks() const { return 2 * (wholeNote / value) - (wholeNote / value >> dots); }

    constexpr Ticks ticks() const {
        if (tuplet == 0)
            return plainTicks();
        const unsigned count = tuplet;
        return plainTicks() * (std::has_single_bit(count) ? 3 : std::bit_floor(count)) / tuplet;
    }

    bool operator==(const Duration&) const = default;
};

struct TimeSignature {
    int numerator = 4, denominator = 4;

    constexpr Ticks unit() const { return wholeNote / denominator; }
    constexpr Ticks ticks() const { return numerator * unit(); }

    bool operator==(const TimeSignature&) const = default;
};

/// `tempo` counts quarter notes a minute.
constexpr double secondsOf(Ticks ticks, int tempo) {
    return 4 * 60.0 * static_cast<double>(ticks) / wholeNote / tempo;
}

} // namespace platform::score
