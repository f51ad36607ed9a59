#include "platform/score/chords/Fingering.h"

#include <algorithm>
#include <span>
#include <tuple>

namespace platform::score::chords {
namespace {

constexpr size_t fingerCount = 4;

/// Shapes that are fingered like the chord they decorate, so that the other fingers stay down.
const Shape habits[] = {
    {{-1, -1, 0, 2, 3, 0}, {-1, -1, -1, 1, 3, -1}}, // Dsus2
    {{-1, -1, 0, 2, 3, 3}, {-1, -1, -1, 1, 3, 4}},  // Dsus4
    {{0, 2, 2, 2, 0, 0}, {-1, 2, 3, 4, -1, -1}},    // Esus4
    {{-1, 3, 3, 0, 1, 0}, {-1, 3, 4, -1, 1, -1}},   // Csus4
    {{-1, 3, 2, 0, 3, 0}, {-1, 2, 1, -1, 3, -1}},   // Cadd9
    {{3, 2, 0, 0, 0, 0}, {2, 1, -1, -1, -1, -1}},   // G6
};

/// What one finger holds down.
struct Grip {
    int fret;
    std::vector<int> strings;
};

/// A grip for each fretted string, nearest the nut first, and within a fret from the bass up.
std::vector<Grip> singleGrips(const Frets& frets) {
    std::vector<Grip> grips;
    for (int string = 0; string < std::ssize(frets); ++string) {
        if (frets[string] > 0)
            grips.push_back({frets[string], {string}});
    }
    std::ranges::stable_sort(grips, {}, &Grip::fret);
    return grips;
}

void merge(std::vector<Grip>& grips, size_t first, size_t count) {
    for (size_t i = first + 1; i < first + count; ++i)
        grips[first].strings.push_back(grips[i].strings.front());
    grips.erase(grips.begin() + first + 1, grips.begin() + first + count);
}

void layIndexBarre(std::vector<Grip>& grips, const Frets& frets) {
    const int fret = grips.front().fret;
    const size_t count = std::ranges::count(grips, fret, &Grip::fret);
    const auto covered = std::span(frets).subspan(grips.front().strings.front());
    if (count < 2 || std::ranges::count(covered, 0) > 0)
        return;

    const bool reachesTop = frets.back() == fret;
    const bool holdsTopPair = reachesTop && frets[frets.size() - 2] == fret;
    const bool fillsHand = grips.size() == fingerCount && (reachesTop || count > 2);
    if (grips.size() > fingerCount || holdsTopPair || fillsHand)
        merge(grips, 0, count);
}

/// Lays one finger across the longest run of neighbouring strings in one fret.
void layPartialBarre(std::vector<Grip>& grips) {
    const auto follows = [&](size_t i) {
        return grips[i].fret == grips[i - 1].fret && grips[i].strings.front() == grips[i - 1].strings.back() + 1;
    };
    size_t bestStart = 0;
    size_t bestLength = 1;
    for (size_t start = 0, i = 1; i < grips.size(); ++i) {
        if (!follows(i))
            start = i;
        else if (i - start + 1 >= bestLength)
            std::tie(bestStart, bestLength) = std::pair(start, i - start + 1);
    }
    merge(grips, bestStart, bestLength);
}

} // namespace

Fingers fingersFor(const Frets& frets) {
    if (const auto habit = std::ranges::find(habits, frets, &Shape::frets); habit != std::end(habits))
        return habit->fingers;

    Fingers fingers(frets.size(), NoFinger);
    std::vector<Grip> grips = singleGrips(frets);
    if (grips.empty())
        return fingers;

    // With a finger or two among open strings, the hand stays in first position: a finger a fret.
    const bool firstPosition = grips.size() <= 2 && grips.back().fret <= 3 && std::ranges::count(frets, 0) > 0;
    const size_t frettedCount = grips.size();
    layIndexBarre(grips, frets);
    if (grips.size() > fingerCount)
        layPartialBarre(grips);
    if (grips.size() > fingerCount && std::erase_if(grips, [](const Grip& g) { return g.strings == std::vector{0}; }))
        fingers.front() = Thumb;
    grips.resize(std::min(grips.size(), fingerCount));

    const int indexFret = firstPosition && grips.size() == frettedCount ? 1 : grips.front().fret;
    int finger = Thumb;
    int waiting = std::ssize(grips);
    for (const Grip& grip : grips) {
        --waiting;
        finger = std::clamp(grip.fret - indexFret + Index, finger + 1, Little - waiting);
        for (const int string : grip.strings)
            fingers[string] = finger;
    }
    return fingers;
}

} // namespace platform::score::chords
