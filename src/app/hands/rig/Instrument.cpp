#include "app/hands/rig/Instrument.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// A steel-string dreadnought and a soprano ukulele, with common gauges.
const InstrumentMetrics guitar{
    GuitaType::Guita, 6,       20,      0.648f,
    0.0355f,          0.0535f, 0.0022f, {0.00030f, 0.00041f, 0.00061f, 0.00081f, 0.00107f, 0.00135f}};
const InstrumentMetrics ukulele{
    GuitaType::Ukulele, 4, 18, 0.346f, 0.0270f, 0.0400f, 0.0025f, {0.00061f, 0.00079f, 0.00091f, 0.00071f, 0, 0}};

// The fingertip sits this share of the fret's width behind its wire: near it, as a player presses, with room for
// three fingers spread in one fret.
constexpr float pressShare = 0.4f;
// The pluck points lie over the sound hole's bridge side, one a little above the string and one past it.
constexpr float pluckShare = 0.8f;

} // namespace

const InstrumentMetrics& instrumentMetrics(GuitaType type) {
    return type == GuitaType::Guita ? guitar : ukulele;
}

float fretDistance(const InstrumentMetrics& metrics, float fret) {
    return metrics.scale * (1 - std::exp2(-fret / 12));
}

float stringOffset(const InstrumentMetrics& metrics, int string, float distance) {
    const float spread = metrics.nutSpread + (metrics.saddleSpread - metrics.nutSpread) * distance / metrics.scale;
    return (static_cast<float>(string) / static_cast<float>(metrics.strings - 1) - 0.5f) * spread;
}

float boardHalfWidth(const InstrumentMetrics& metrics, float distance) {
    const float nut = metrics.type == GuitaType::Guita ? 0.0215f : 0.0175f;
    const float perMetre = metrics.type == GuitaType::Guita ? 0.028f : 0.030f; // the taper, per side
    return nut + distance * perMetre;
}

Vec3 onString(const InstrumentMetrics& metrics, int string, float distance) {
    return {distance, stringOffset(metrics, string, distance), metrics.action};
}

Vec3 fretPoint(const InstrumentMetrics& metrics, int string, int fret) {
    const float wire = fretDistance(metrics, static_cast<float>(fret));
    const float before = fretDistance(metrics, static_cast<float>(fret - 1));
    return onString(metrics, string, wire - (wire - before) * pressShare);
}

std::array<Vec3, 2> stringEnds(const InstrumentMetrics& metrics, int string) {
    return {onString(metrics, string, 0), onString(metrics, string, metrics.scale)};
}

Vec3 pluckPoint(const InstrumentMetrics& metrics, int string, int sub) {
    const Vec3 onLine = onString(metrics, string, metrics.scale * pluckShare);
    // Sub 0 waits above the string on its bass side; sub 1 has passed it towards the treble side, below its top.
    const float across = (metrics.saddleSpread / static_cast<float>(metrics.strings - 1)) * 0.35f;
    return sub == 0 ? onLine + Vec3(0, across, 0.006f) : onLine + Vec3(0, -across, 0.001f);
}

float intoNeck(const InstrumentMetrics& metrics, Vec3 point, float radius) {
    // As deep as the neck is.
    constexpr float neckDepth = 0.027f;
    if (point.x < 0 || point.x > fretDistance(metrics, 14))
        return 0;
    const float inside = std::min({boardHalfWidth(metrics, 0) - std::abs(point.y), -point.z, point.z + neckDepth});
    return std::max(inside + radius, 0.0f);
}

} // namespace app
