/*
 * Works out from a chord alone what the hand has to do, without touching the scene or keeping
 * state. `wristOf` gives the core fret that `spreadOffsets` needs, so it is called first. Several
 * functions scan from the last string down to string 1, and the first string found for a finger
 * stands for that finger, also when it bars several.
 */
#include "app/hands/LeftHandPose.h"

#include <algorithm>
#include <optional>

namespace app::LeftHandPose {

namespace {

// Frets from 20 up are not spread; their offsets stay 0.
constexpr int spreadFrets = 20;

// The strings from the last down to string 1, the order in which a finger's first string is found.
template <class Visit>
void fromLastString(const ChordInfor& chord, Visit visit) {
    for (int string = chord.stringCount() - 1; string >= 0; --string)
        visit(string);
}

} // namespace

Times animTimes(float requested) {
    const float fingers = std::min(requested < 0.3f ? requested * 2 : requested, 0.5f);
    return {fingers, std::min(fingers, 0.3f)};
}

// `isPressed` must hold only for fingers below `fingerCount`, since the finger is used as an
// index.
std::optional<Wrist> wristOf(const ChordInfor& chord) {
    std::array<int, fingerCount> first{}; // The fret + 1 of each finger's first string; 0 for none.
    int count = 0, sum = 0, multi = 0;
    fromLastString(chord, [&](int string) {
        if (!chord.isPressed(string))
            return;
        const int fret = chord.fretAt(string);
        int& seen = first[chord.fingerAt(string)];
        if (seen) {
            multi = fret;
        } else {
            seen = fret + 1;
            ++count;
            sum += fret;
        }
    });
    if (count == 0)
        return std::nullopt;
    // Dividing by at least 2 puts the core of a lone finger at half its fret: 3 gives 1.5. Fingers
    // at frets 1, 2 and 3 give 2.
    const float coreFret = static_cast<float>(sum) / static_cast<float>(std::max(count, 2));
    int pose = chord.handType;
    // A pressing thumb decides before a barre does. For a barre at fret 1 with another finger at
    // fret 3, the core is 2, and 1 <= 2 picks `barrePoseLow`.
    if (first[0] >= 1)
        pose = coreFret >= static_cast<float>(first[0] - 1) ? thumbPoseHigh : thumbPoseLow;
    else if (multi > 0)
        pose = static_cast<float>(multi) <= coreFret ? barrePoseLow : barrePoseHigh;
    return Wrist{coreFret, pose};
}

std::vector<float> spreadOffsets(const ChordInfor& chord, float coreFret) {
    std::vector<float> offsets(chord.stringCount(), 0.0f);
    std::array<int, spreadFrets> perFret{};
    std::array<bool, fingerCount> seen{};
    int fingers = 0;
    fromLastString(chord, [&](int string) {
        const int fret = chord.fretAt(string), finger = chord.fingerAt(string);
        if (fret >= 1 && fret < spreadFrets && finger >= 0 && finger < fingerCount && !seen[finger]) {
            ++perFret[fret];
            seen[finger] = true;
            ++fingers;
        }
    });
    // A lone finger has nothing to make room for and stays on the fret point.
    if (fingers <= 1)
        return offsets;
    for (int fret = 1; fret < spreadFrets; ++fret) {
        const int c = perFret[fret];
        if (c == 0)
            continue;
        // The fingers in one fret share it, each a slot of its own: a barre's strings keep their finger's slot, or
        // a barre beside another finger would push a tip out of the fret.
        float a = 0.5f;
        std::array<std::optional<float>, fingerCount> slot{};
        for (int string = 0; string < chord.stringCount(); ++string) {
            if (chord.fretAt(string) != fret)
                continue;
            if (c >= 2) {
                const int finger = chord.fingerAt(string);
                if (finger < 0 || finger >= fingerCount)
                    continue;
                if (!slot[finger]) {
                    // Two fingers in a fret get 0.25 and -0.25, three get 0.33, 0 and -0.33. The
                    // finger met first from string 1 lies nearest the body.
                    slot[finger] = 0.5f - a / static_cast<float>(c);
                    a += 1;
                }
                offsets[string] = *slot[finger];
            } else if (static_cast<float>(fret) < coreFret) {
                offsets[string] = 0.2f;
            } else if (static_cast<float>(fret) > coreFret) {
                offsets[string] = -0.2f;
            }
        }
    }
    return offsets;
}

// A barre's tip goes to its last string, and `pressCount` tells how many strings it holds.
std::array<std::optional<Press>, fingerCount> pressesOf(const ChordInfor& chord) {
    std::array<std::optional<Press>, fingerCount> presses;
    fromLastString(chord, [&](int string) {
        if (!chord.isPressed(string))
            return;
        auto& press = presses[chord.fingerAt(string)];
        if (press)
            ++press->pressCount;
        else
            press = Press{chord.fingerAt(string), string, chord.fretAt(string), 1};
    });
    return presses;
}

// A string held by a barre can be listed more than once: a barre over strings 0 to 2 gives 0, 2,
// 1, 1, 2, 2.
std::vector<int> cursorStrings(const ChordInfor& chord) {
    std::vector<int> strings;
    for (int s = 0; s < chord.stringCount(); ++s) {
        if (!chord.isPressed(s))
            continue;
        strings.push_back(s);
        for (int t = chord.stringCount() - 1; t > s; --t)
            if (chord.fingerAt(t) == chord.fingerAt(s) && chord.fretAt(t) > 0)
                strings.push_back(t);
    }
    return strings;
}

// There is one step for each fingered string, lowest finger first. A finger comes down only when
// its last entry leaves `pending`: fingers 1, 1, 2 give a step with none, one with finger 1, and
// one with both. Strings without a finger keep their fret from the first step on.
std::vector<ChordInfor> placementSteps(const ChordInfor& chord) {
    std::vector<int> pending;
    for (int string = 0; string < chord.stringCount(); ++string)
        if (chord.fingerAt(string) >= 0)
            pending.push_back(chord.fingerAt(string));
    std::ranges::sort(pending);
    std::vector<ChordInfor> steps;
    while (!pending.empty()) {
        pending.erase(pending.begin());
        ChordInfor step;
        step.handType = chord.handType;
        step.fretArr = List<int8_t>::ofSize(chord.stringCount());
        step.fingerArr = List<int8_t>::ofSize(chord.stringCount());
        for (int string = 0; string < chord.stringCount(); ++string) {
            const bool toCome = std::ranges::find(pending, chord.fingerAt(string)) != pending.end();
            step.fretArr[string] = toCome ? int8_t(0) : chord.fretArr[string];
            step.fingerArr[string] = toCome ? int8_t(-1) : static_cast<int8_t>(chord.fingerAt(string));
        }
        steps.push_back(step);
    }
    return steps;
}

} // namespace app::LeftHandPose
