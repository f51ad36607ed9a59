/*
 * Advances a 64-bit state by a fixed step and scrambles it for each draw, from which the ranges
 * and fractions derive.
 */
#include "base/Random.h"

#include <random>

namespace base {

Random& Random::shared() {
    static Random instance(std::random_device{}());
    return instance;
}

// SplitMix64.
uint64_t Random::next() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::range(int min, int max) {
    // 64-bit arithmetic, as `max - min` may overflow an int.
    return max <= min ? min : static_cast<int>(min + static_cast<int64_t>(next() % (int64_t{max} - min)));
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

float Random::value() {
    // A float holds 24 bits exactly, so the largest result stays below 1.
    constexpr int floatBits = 24;
    return static_cast<float>(next() >> (64 - floatBits)) / (1 << floatBits);
}

} // namespace base
