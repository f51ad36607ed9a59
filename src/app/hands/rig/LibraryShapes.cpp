#include "app/hands/rig/LibraryShapes.h"

#include "app/hands/LeftHandPose.h"
#include "app/native/score/ChordUtils.h"

#include <string>

namespace app {

platform::score::chords::ChordBook chordBookOf(GuitaType type) {
    const bool guitar = type == GuitaType::Guita;
    return {guitar ? std::vector<int>{40, 45, 50, 55, 59, 64} : std::vector<int>{67, 60, 64, 69}, guitar};
}

std::vector<ChordInfor> libraryShapes(GuitaType type) {
    using namespace platform::score::chords;
    const ChordBook book = chordBookOf(type);
    std::vector<ChordInfor> shapes;
    for (const char* root : {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"})
        for (const char* kind : {"", "m", "7", "m7", "maj7", "sus2", "sus4", "dim", "aug", "6", "9", "add9"}) {
            const auto name = ChordName::parse(std::string(root) + kind);
            const auto frets = name ? book.usualShape(*name) : std::nullopt;
            if (!frets)
                continue;
            // The book writes the lowest string first.
            const List<int> stringOneFirst = List<int>::of(std::vector<int>(frets->rbegin(), frets->rend()));
            const List<int> fingers = ChordUtils::fingersOf(stringOneFirst);
            ChordInfor chord;
            chord.fretArr = List<int8_t>::of(stringOneFirst);
            chord.fingerArr = List<int8_t>::of(fingers);
            chord.handType = ChordUtils::calHandModel(stringOneFirst, fingers).handType;
            if (LeftHandPose::wristOf(chord))
                shapes.push_back(chord);
        }
    return shapes;
}

} // namespace app
