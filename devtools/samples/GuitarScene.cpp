/*
 * Builds one frame of the guitar animation as SVG text, from nothing but the sequence and a time
 * in seconds. The fixed guitar is laid down first, then the strings and then the tune, since later
 * shapes cover earlier ones. No state is kept between calls, so frames can be drawn in any order.
 */
#include "devtools/samples/GuitarScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace samples {
namespace {

using platform::midi::Note;
using platform::midi::Sequence;

/// The lowest first.
constexpr std::array openStrings{40, 45, 50, 55, 59, 64};

constexpr const char* guitar = R"(
<rect width="640" height="480" fill="#2B2540"/>
<path d="M110 200C170 200 185 232 220 232S262 216 300 216C350 216 372 270 372 330S350 444 300 444
         C262 444 255 428 220 428S170 460 110 460C50 460 20 400 20 330S50 200 110 200z"
      fill="#F0B067" stroke="#9C5B23" stroke-width="6"/>
<circle cx="244" cy="330" r="56" fill="#9C5B23"/><circle cx="244" cy="330" r="48" fill="#24160C"/>
<rect x="92" y="280" width="26" height="100" rx="8" fill="#4A2A14"/>
<rect x="286" y="292" width="354" height="76" fill="#4A2A14"/>
<path d="M310 292v76M342 292v76M378 292v76M418 292v76M462 292v76M510 292v76M562 292v76M618 292v76"
      stroke="#B9A48A" stroke-width="3"/>)";

/// Open chords take the highest string that reaches down to the note.
int stringOf(const Note& note) {
    // Pitch 52 gives index 2, the string tuned to 50. A pitch below 40 would give -1, which the
    // clamp turns into the lowest string.
    return std::max<int>(std::ranges::upper_bound(openStrings, note.pitch) - openStrings.begin() - 1, 0);
}

std::string drawStrings(const Sequence& sequence, double time) {
    // A string that no note has struck yet keeps a swing of 0 and is drawn straight.
    std::array<double, openStrings.size()> swings{};
    // A later note in the list overwrites the swing of an earlier one on the same string, so the
    // notes have to be ordered by start.
    for (const Note& note : sequence.notes) {
        if (note.track == 0 && note.start <= time)
            swings[stringOf(note)] = 9 * std::exp(-4 * (time - note.start));
    }
    std::string shapes;
    // Two mirrored curves enclose the blur of a shaking string. A curve reaches half its control
    // offset, so a fresh swing of 9 bulges 4.5 pixels each way, and half a second later about 0.6.
    for (int string = 0; string < std::ssize(swings); ++string) {
        shapes +=
            fmt::format(R"(<path d="M105 {0}q268 {1:.1f} 535 0q-268 {2:.1f} -535 0" fill="#FFE9B8" fill-opacity=".6" )"
                        R"(stroke="#FFF6E0" stroke-width="{3:.1f}"/>)",
                        300 + 12 * string, swings[string], -swings[string], 2.2 - 0.25 * string);
    }
    return shapes;
}

std::string drawTune(const Sequence& sequence, double time) {
    constexpr double pixelsPerSecond = 110;
    constexpr int middlePitch = 69;
    std::string shapes;
    for (const Note& note : sequence.notes) {
        // The present stays a third of the way across, at about 213, and notes drift left towards
        // it: one due in 2 seconds starts near 433.
        const double x = sceneWidth / 3.0 + (note.start - time) * pixelsPerSecond;
        const double width = std::max(note.length * pixelsPerSecond - 6, 16.0);
        if (note.track == 0 || note.track == sequence.clickTrack() || x > sceneWidth || x + width < 0)
            continue;
        // The end is exclusive, so a repeated note doesn't light up together with the one before
        // it.
        const bool isSounding = note.start <= time && time < note.end();
        shapes += fmt::format(R"(<rect x="{:.1f}" y="{}" width="{:.1f}" height="16" rx="8" fill="{}"/>)", x,
                              96 - 8 * (note.pitch - middlePitch), width, isSounding ? "#FF871B" : "#6C6390");
    }
    return shapes;
}

} // namespace

std::string drawGuitarScene(const Sequence& sequence, double time) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}{}{}</svg>)", sceneWidth,
                       sceneHeight, guitar, drawStrings(sequence, time), drawTune(sequence, time));
}

} // namespace samples
