/*
 * Judges shapes by the presses they need, the open and unplayed strings left aside. A shape
 * becomes a hand model of barre, pitfalls, coefficients and pose, from which its difficulty is
 * summed. Two shapes are compared by looking for one shift of strings and frets that carries each
 * press onto the other hand's, and a change costs both difficulties less a relief for likeness and
 * shared fingers. Much here relies on presses running from the lowest string up.
 */
#include "platform/score/chords/Hand.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace platform::score::chords {
namespace {

constexpr int fullBarreLength = 4;
constexpr int stretchSpan = 3;
constexpr int posesPerSpan = 7;
constexpr int firstStretchPose = 31;

// Keeps the order of the strings, so `front` and `back` of the result are the finger's lowest and
// highest string.
std::vector<Press> pressesBy(std::vector<Press> presses, int finger) {
    std::erase_if(presses, [&](const Press& press) { return press.finger != finger; });
    return presses;
}

// Reports the first finger from the index up that holds two strings or more; the thumb is not
// considered.
void findBarre(HandModel& model, const std::vector<Press>& presses) {
    for (int finger = Index; finger <= Little && !model.isBar; ++finger) {
        const std::vector<Press> held = pressesBy(presses, finger);
        if (held.size() < 2)
            continue;
        model.isBar = 1;
        model.barType = finger;
        // Strings between the ends count too: an index on strings 0, 4 and 5 makes a length of 6.
        model.barLength = held.back().string - held.front().string + 1;
        // The soft middle of the finger presses least.
        model.isUnstable = 1;
        // The second of three or more held strings, but the lower of two.
        model.unStableIndex = held[held.size() > 2 ? 1 : 0].string;
    }
}

// Runs after `findBarre`, whose unstable string takes precedence over the little finger's.
void findPitfalls(HandModel& model, const Frets& frets, const std::vector<Press>& presses) {
    int flattestFinger = Thumb;
    for (const Press& press : presses) {
        const int next = press.string + 1;
        // Among several such open strings the one next to the highest finger is kept, and the
        // first of equals. A thumb never counts, since the search starts from it.
        if (next < std::ssize(frets) && frets[next] == 0 && press.finger > flattestFinger) {
            flattestFinger = press.finger;
            model.isJam = 1;
            model.jamIndex = next;
        }
        if (press.finger == Little && !model.isUnstable) {
            model.isUnstable = 1;
            model.unStableIndex = press.string;
        }
    }
    for (int string = 1; string + 1 < std::ssize(frets); ++string) {
        // Both neighbours must be played, so two unplayed strings side by side are not reported.
        // With several such strings the highest is kept.
        if (frets[string] == unplayed && frets[string - 1] != unplayed && frets[string + 1] != unplayed) {
            model.isEarse = 1;
            model.earseIndex = string;
        }
    }
}

/// Whether `a`, moved by the given strings and frets, presses where `b` does.
bool lands(const Press& a, const Press& b, int strings, int frets) {
    return a.string + strings == b.string && a.fret + frets == b.fret;
}

/// How many of `part` are found in `whole` after a move by the given strings and frets.
int overlap(const std::vector<Press>& part, const std::vector<Press>& whole, int strings, int frets) {
    return std::ranges::count_if(part, [&](const Press& a) {
        return std::ranges::any_of(whole, [&](const Press& b) { return lands(a, b, strings, frets); });
    });
}

/// The same hand moved: every press lands on one of the other shape's under the same finger. Two shapes whose presses
/// only lie alike, fretted by other fingers, are held by another hand.
bool isMovedCopy(const std::vector<Press>& a, const std::vector<Press>& b, int strings, int frets) {
    // Equal sizes and one direction suffice: the presses of `a` are on different strings, so they
    // land on different presses of `b`.
    return a.size() == b.size() && std::ranges::all_of(a, [&](const Press& press) {
               return std::ranges::any_of(b, [&](const Press& other) {
                   return lands(press, other, strings, frets) && press.finger == other.finger;
               });
           });
}

// Both shapes must have a press by the index. The barres give the shift in frets and the remaining
// fingers the shift in strings; which strings each barre covers is not compared. Frets 1 3 3 2 1 1
// and 3 5 5 4 3 3, fingered alike, differ by 2 frets and 0 strings, a move along the neck.
HandCompare compareBarres(std::vector<Press> a, std::vector<Press> b) {
    const int frets = pressesBy(b, Index).front().fret - pressesBy(a, Index).front().fret;
    for (std::vector<Press>* presses : {&a, &b})
        std::erase_if(*presses, [](const Press& press) { return press.finger == Index; });
    // Without other fingers on both sides there is no shift to measure. Two bare barres then pass
    // as copies, while a bare one and a fuller one are only similar.
    const int strings = a.empty() || b.empty() ? 0 : b.front().string - a.front().string;
    if (!isMovedCopy(a, b, strings, frets))
        return HandCompare_IndexBarSimilar;
    if (strings == 0)
        return HandCompare_IndexBarUpDown;
    return frets == 0 ? HandCompare_IndexBarLeftRight : HandCompare_IndexBarLeftRightUpDown;
}

} // namespace

// `fingers` must be at least as long as `frets`.
std::vector<Press> pressesOf(const Shape& shape) {
    std::vector<Press> presses;
    for (int string = 0; string < std::ssize(shape.frets); ++string) {
        if (shape.frets[string] > 0)
            presses.push_back({string, shape.frets[string], shape.fingers[string]});
    }
    return presses;
}

// String, fret and finger must all agree; the same note under another finger has to be pressed
// anew.
std::vector<Press> sharedPresses(const Shape& from, const Shape& to) {
    const std::vector<Press> target = pressesOf(to);
    std::vector<Press> shared = pressesOf(from);
    std::erase_if(shared, [&](const Press& press) { return std::ranges::count(target, press) == 0; });
    return shared;
}

HandModel handModelOf(const Shape& shape) {
    // All zero, which is also the answer for a shape with nothing pressed.
    HandModel model{};
    const std::vector<Press> presses = pressesOf(shape);
    if (presses.empty())
        return model;

    findBarre(model, presses);
    findPitfalls(model, shape.frets, presses);
    model.isThumb = !pressesBy(presses, Thumb).empty();

    const auto [nearest, farthest] = std::ranges::minmax(presses, {}, &Press::fret);
    const int span = farthest.fret - nearest.fret;
    const int width = presses.back().string - presses.front().string;
    const int usesLittle = !pressesBy(presses, Little).empty();
    // Each condition adds 1. Frets 1 3 3 2 1 1 with an index barre and the little finger score 4:
    // barre, long barre, little finger, more than two presses. `minCoef` is then 3 * 6 + 2 * 2 + 5
    // = 27.
    model.majCoef = model.isBar + (model.barLength >= fullBarreLength) + usesLittle + (presses.size() > 2) +
                    (span >= stretchSpan) + model.isThumb + model.isEarse;
    model.minCoef = 3 * std::ssize(presses) + 2 * span + width;

    // Reach runs from the lowest pressed string to the top one, capped so that it stays within a
    // row of seven. A span of 2 with a reach of 5 gives 1 + 14 + 5 = 20; a stretch with that reach
    // gives 33.
    const int reach = std::min<int>(std::ssize(shape.frets) - 1 - presses.front().string, posesPerSpan - 1);
    model.handType = span < stretchSpan ? 1 + span * posesPerSpan + reach : firstStretchPose + std::min(reach / 2, 2);
    return model;
}

HandCompare compareHands(const Shape& first, const Shape& second) {
    const std::vector<Press> a = pressesOf(first);
    const std::vector<Press> b = pressesOf(second);
    const int barres = (pressesBy(a, Index).size() > 1) + (pressesBy(b, Index).size() > 1);
    if (barres == 2)
        return compareBarres(a, b);
    // A barre shape and one without are never alike, whatever notes they share.
    if (barres == 1 || a.empty() || b.empty())
        return HandCompare_None;

    const int strings = b.front().string - a.front().string;
    const int frets = b.front().fret - a.front().fret;
    // The second condition keeps an unmoved copy from counting as a move. It goes on to the
    // overlap, which ignores fingers and asks for two common notes.
    if (isMovedCopy(a, b, strings, frets) && sharedPresses(first, second).size() < a.size()) {
        if (strings == 0)
            return HandCompare_UpDown;
        return frets == 0 ? HandCompare_LeftRight : HandCompare_LeftRightUpDwown;
    }
    return overlap(a, b, 0, 0) >= 2 ? HandCompare_Similar : HandCompare_None;
}

int difficultyOf(const Shape& shape) {
    const HandModel model = handModelOf(shape);
    return 20 * model.majCoef + model.minCoef;
}

int difficultyOfChange(const Shape& from, const Shape& to) {
    constexpr int reliefPerAnchor = 12;
    constexpr int reliefForSameShape = 20;
    const HandCompare likeness = compareHands(from, to);
    // Depends on the order of `HandCompare`: the moves come after `IndexBarSimilar`, with
    // `Similar` among them and so excluded by name. Open Am to open E, 33 each with the same hand
    // one string over and no shared press, costs 66 - 20 = 46.
    const bool keepsShape = likeness > HandCompare_IndexBarSimilar && likeness != HandCompare_Similar;
    return difficultyOf(from) + difficultyOf(to) - reliefPerAnchor * std::ssize(sharedPresses(from, to)) -
           reliefForSameShape * keepsShape;
}

} // namespace platform::score::chords
