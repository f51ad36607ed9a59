/*
 * Works out display names, voice prompts, barres and hand movements from chord names and from fret
 * and finger lists. getChordFingerText relies on findCrossFinger, so that a barre is announced
 * once as a whole and its finger is then left out of the prompts for single strings. Where a fret
 * list and a finger list are read together, the shorter one sets the limit.
 */
#include "app/records/ChordTools.h"

#include <fmt/format.h>

#include <map>

namespace app {
namespace {

constexpr const char* baseNameArr[] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
constexpr const char* fingerKeys[] = {"fingerThumb", "fingerIndex", "fingerMiddle", "fingerRing", "fingerLittle"};

const char* fingerKey(int finger) {
    // A finger outside 0 to 4, such as -1 or 5, gets the general key instead of reading past the
    // table.
    return finger >= 0 && finger < std::ssize(fingerKeys) ? fingerKeys[finger] : "finger";
}

int lastFrettedString(const List<int>& fretArr, int stringCount) {
    // Runs from the thickest string down, so frets {0, 1, 0, 2, 3, -1} give 4. Index 0 needs no
    // test, being the fallback: a shape fretted only on string 1 and one with no fretted string
    // both give 0.
    for (int i = std::min(stringCount, fretArr.size()) - 1; i > 0; --i) {
        if (fretArr[i] >= 1)
            return i;
    }
    return 0;
}

int highestFret(const List<int>& fretArr) {
    // The maximum of an empty range is undefined, hence the test.
    return fretArr.empty() ? 0 : std::ranges::max(fretArr);
}

} // namespace

std::string ChordTools::getToneName(int pitch) {
    constexpr int octave = std::size(baseNameArr);
    // In C++ the remainder of a negative number is negative, so an octave is added before the
    // second remainder: -1 becomes 11, "B", while 60 gives 0, "C".
    return baseNameArr[(pitch % octave + octave) % octave];
}

bool ChordTools::IsInteger(std::string_view text) {
    return text.find_first_not_of("0123456789") == text.npos;
}

std::string ChordTools::dealChordNameDisplay(std::string_view name) {
    for (size_t open = name.find('('); open != name.npos;) {
        const size_t close = name.find(')', open);
        // Only brackets that end the name can be a position. For "C(3)" open is 1 and close is 3,
        // the last index, and the digits between them cut the name to "C"; "C(add9)" is returned
        // whole.
        if (close == name.size() - 1) {
            const size_t inside = name.find_first_not_of('(', open);
            return std::string(IsInteger(name.substr(inside, close - inside)) ? name.substr(0, open) : name);
        }
        // Goes on to the next bracket. Without a ")" close is npos, the search from there finds
        // nothing, and the loop ends.
        open = name.find('(', close);
    }
    return std::string(name);
}

std::vector<std::string>
ChordTools::getChordFingerText(const List<int>& fretArr, const List<int>& fingerArr,
                               const std::function<std::string(const std::string&)>& keyOfText) {
    const auto stringKey = [&](int index) { return keyOfText(fmt::format("{}弦", index + 1)); };
    const CrossFinger barre = findCrossFinger(fretArr, fingerArr);
    std::vector<std::string> keys;
    if (barre.crossFringer > 0) {
        keys = {fingerKey(barre.crossFringer),
                "chord_finger_connection1",
                stringKey(barre.crossStart),
                "to",
                stringKey(barre.crossEnd),
                "up",
                "empty400"};
    }
    // The outer loop is over fingers, so the prompts run from thumb to little finger, and within a
    // finger from string 1 up.
    for (int finger = 0; finger < std::ssize(fingerKeys); ++finger) {
        for (int i = 0; i < std::min(fretArr.size(), fingerArr.size()); ++i) {
            // Open and unplayed strings are passed over, as is the barre's finger, which was
            // announced above.
            if (fingerArr[i] == finger && fretArr[i] > 0 && finger != barre.crossFringer)
                keys.insert(keys.end(), {fingerKey(finger), "chord_finger_connection0", stringKey(i),
                                         keyOfText(fmt::format("{}品上", fretArr[i])), "empty400"});
        }
    }
    return keys;
}

CrossFinger ChordTools::findCrossFinger(const List<int>& fretArr, const List<int>& fingerArr) {
    CrossFinger widest;
    std::map<int, CrossFinger> byFinger;
    for (int i = 0; i < std::min(fretArr.size(), fingerArr.size()); ++i) {
        // Skips the thumb, 0, and negative values, so neither can form a barre.
        if (fingerArr[i] < 1)
            continue;
        CrossFinger& held = byFinger[fingerArr[i]];
        // The right side still reads the old count and start. In frets {1, 1, 2, 3, 3, 1} with
        // fingers {1, 1, 2, 4, 3, 1}, finger 1 ends with crossNum 3, start 0 and end 5: the span
        // may be wider than the count.
        held = {held.crossNum + 1, fingerArr[i], fretArr[i], held.crossNum == 0 ? i : held.crossStart, i};
        // It takes two strings to make a barre. On equal counts the finger that reaches the count
        // later wins.
        if (held.crossNum >= std::max(2, widest.crossNum))
            widest = held;
    }
    return widest;
}

bool ChordTools::isEqualsChordNodeInfor(const ChordNodeInfor& a, const ChordNodeInfor& b) {
    // Looser than the record's own ==: fingers, tone names, base fret and hand type may differ.
    return isEqualsFret(a.fretArr, b.fretArr) && a.name == b.name;
}

bool ChordTools::isEqualsFret(const List<int>& a, const List<int>& b) {
    return a && a == b;
}

int ChordTools::findFretIndex(std::span<const List<int>> fretArrArr, const List<int>& fretArr) {
    const auto found =
        std::ranges::find_if(fretArrArr, [&](const List<int>& row) { return isEqualsFret(row, fretArr); });
    // The first match counts when a shape is listed twice.
    return found == fretArrArr.end() ? -1 : found - fretArrArr.begin();
}

int ChordTools::calHandMoveString(const List<int>& fretArr1, const List<int>& fretArr2) {
    // Going by string indexes, {0, 1, 0, 2, 3, -1} against {3, 0, 0, 0, 2, 3} gives 4 - 5 = -1.
    return lastFrettedString(fretArr1, fretArr1.size()) - lastFrettedString(fretArr2, fretArr1.size());
}

int ChordTools::calHandMoveFret(const List<int>& fretArr1, const List<int>& fretArr2) {
    return highestFret(fretArr1) - highestFret(fretArr2);
}

} // namespace app
