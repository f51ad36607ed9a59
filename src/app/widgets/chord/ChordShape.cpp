/*
 * Works out from the fret and finger numbers of a shape which frets to draw and where a barre
 * lies. Both functions are pure, and treat a fret of zero or less as not pressed.
 */
#include "app/widgets/chord/ChordShape.h"

#include <algorithm>

namespace app {

FretWindow fretWindowOf(std::span<const int> frets, int declaredBaseFret) {
    FretWindow window{.baseFret = std::max(declaredBaseFret, 1)};
    int lowest = 0;
    int highest = 0;
    for (int fret : frets) {
        if (fret > 0 && (lowest == 0 || fret < lowest))
            lowest = fret;
        highest = std::max(highest, fret);
    }
    // Nothing is pressed, so the declared fret stands.
    if (highest == 0)
        return window;

    // Frets 1 to 4 span four spaces, which need five lines.
    if (highest - lowest + 1 >= window.lineCount)
        ++window.lineCount;
    // Frets 5 and 7 with a declared fret of 1 give 7 + 1 - 1 = 7, not below 4 lines, so the window
    // moves to fret 5.
    if (lowest < window.baseFret || highest + 1 - window.baseFret >= window.lineCount)
        window.baseFret = lowest;
    return window;
}

std::optional<Barre> barreOf(std::span<const int> frets, std::span<const int> fingers) {
    // Fingers beyond the last fret entry are dropped, which keeps the index into frets below
    // valid.
    fingers = fingers.first(std::min(fingers.size(), frets.size()));
    const auto stringsHeldBy = [&](int finger) { return finger > 0 ? std::ranges::count(fingers, finger) : 0; };

    // Among fingers that hold equally many strings, the one that was repeated last wins.
    int barreFinger = 0;
    for (auto string = fingers.begin(); string != fingers.end(); ++string) {
        if (*string > 0 && std::find(fingers.begin(), string, *string) != string)
            barreFinger = *string;
    }
    if (barreFinger == 0)
        return std::nullopt;
    for (int finger : fingers) {
        if (stringsHeldBy(finger) > stringsHeldBy(barreFinger))
            barreFinger = finger;
    }

    const int first = std::ranges::find(fingers, barreFinger) - fingers.begin();
    const int last = fingers.rend() - std::find(fingers.rbegin(), fingers.rend(), barreFinger) - 1;
    if (frets[last] <= 0)
        return std::nullopt;
    return Barre{frets[last], first, last};
}

} // namespace app
