// Turns a chord symbol such as "Am7" into its spoken Chinese name, "A 小七和弦".
#pragma once

#include <string>
#include <string_view>

namespace app::AITTS {

struct ChordNameUtils {
    enum class Kind {
        Unreadable = -1,
        Pitch,
        Sharp,
        Flat,
        Minor,
        MajorOrSixth,
        Dominant,
        Added,
        Omitted,
        Suspended,
        Diminished,
        Augmented,
        Major,
        Power,
        ExtendedMajor,
        Inversion,
        Skipped
    };

    /// One step of the reading. Where nothing is recognised it is an empty piece of kind `Pitch`.
    struct Piece {
        Kind kind = Kind::Pitch;
        std::string spoken;
        size_t length = 0; ///< The bytes of the symbol that it stands for.
    };

    static std::string calChordSpeakName(std::string_view chordName);
    /// Takes one piece off the front of `rest`, which must not be empty.
    static Piece calType(std::string_view& rest);

    /// "1" to "13"; "" for any other text.
    static std::string toChinaNumber(std::string_view number);
    /// The digits at the start.
    static size_t calNumberCount(std::string_view text);
    static bool isNumber(std::string_view text);
    static bool isStartsWithPitchName(std::string_view text);
    static bool isStartWithNumber(std::string_view text);
};

} // namespace app::AITTS
