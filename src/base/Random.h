// Random choices that can be repeated from a seed. For secrets, see Digest.h.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace base {

/// The same seed gives the same sequence on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    /// The source that the app's UI thread draws from. Tests and `drive` assign it a seeded one.
    static Random& shared();

    /// From `min` up to but not including `max`; `min` when that leaves nothing.
    int range(int min, int max);
    float range(float min, float max);
    /// In [0, 1).
    float value();
    bool chance(float probability) { return value() < probability; }

    /// `items` must not be empty.
    const auto& pick(const auto& items) { return items[range(0, static_cast<int>(std::size(items)))]; }

    void shuffle(auto& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last)
            std::swap(items[last], items[range(0, last + 1)]);
    }

private:
    uint64_t next();

    uint64_t _state;
};

} // namespace base
