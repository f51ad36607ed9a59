/*
 * Reads a chord symbol from left to right, piece by piece, and joins the Chinese words of the
 * pieces into a name that ends in "和弦". calChordSpeakName() runs the loop, and calType() cuts off
 * what readPiece() recognised. readPiece() tries a pitch letter, then a number, then the prefixes
 * in Readers. A reader returns the words and the number of bytes they stand for, and that length
 * alone moves the reading on.
 */
#include "app/voice/prompts/ChordNameUtils.h"

#include "base/Log.h"
#include "base/Text.h"

namespace app::AITTS {
namespace {

using Kind = ChordNameUtils::Kind;
using Piece = ChordNameUtils::Piece;
using Text = std::string_view;

/// The digits at a place in the symbol.
struct Degree {
    // The position may equal the symbol's length, which gives no digits, but must not lie beyond
    // it, because substr() would throw.
    Degree(Text symbol, size_t position)
        : digits(ChordNameUtils::calNumberCount(symbol.substr(position))), end(position + digits),
          spoken(ChordNameUtils::toChinaNumber(symbol.substr(position, digits))) {}

    // Tests just the number of digits. "14" passes with an empty `spoken`, since the numerals end
    // at 13.
    explicit operator bool() const { return digits == 1 || digits == 2; }

    // Must stay declared before the other two: members are initialised in order of declaration,
    // and both are computed from it.
    size_t digits;
    size_t end;
    std::string spoken;
};

struct Accidental {
    char sign;
    Kind kind;
    const char* word;
    const char* doubled;
};
constexpr Accidental Sharp{'#', Kind::Sharp, "升", "重升"};
constexpr Accidental Flat{'b', Kind::Flat, "降", "重降"};

// The symbol begins with the sign itself. "b5" gives "降五音" and takes 2 bytes, "##" gives "重升" and
// takes 2, and a lone "#" gives "升" and takes 1.
Piece readAccidental(Text symbol, const Accidental& accidental) {
    if (const Degree degree{symbol, 1}) {
        return {accidental.kind, accidental.word + degree.spoken + "音", degree.end};
    }
    if (symbol.substr(1).starts_with(accidental.sign)) {
        return {accidental.kind, accidental.doubled, 2};
    }
    return {accidental.kind, accidental.word, 1};
}

/// An accidental that follows a letter belongs to it: the 7 of "F#7" is not sharpened.
Piece takeRootAccidental(Text& rest) {
    const Accidental& accidental = rest.front() == Sharp.sign ? Sharp : Flat;
    // Hands over just the run of signs, two at most, so that no digit is in sight. From "#7" it
    // passes "#" and leaves the 7 for the next piece; from "bb7" it passes "bb", read as "重降".
    const Piece piece =
        readAccidental(rest.substr(0, rest.find_first_not_of(accidental.sign)).substr(0, 2), accidental);
    rest.remove_prefix(piece.length);
    return piece;
}

/// "(#11)", "(b5)" and "(no3)".
Piece readBracketedDegree(Text symbol, size_t opening, Kind kind, const char* word) {
    // `opening` is the index of the first character after the prefix, and one or two characters
    // may stand before the bracket. In "(#11)" the bracket is at 4, so the text from 2 is "11",
    // the words are "升十一音" and the length is 5.
    const size_t close = symbol.find(')');
    if (close == opening + 1 || close == opening + 2) {
        return {kind, word + ChordNameUtils::toChinaNumber(symbol.substr(opening, close - opening)) + "音", close + 1};
    }
    base::logError("ERROR!!! type: {}", static_cast<int>(kind));
    return {kind, "", close == Text::npos ? 0 : close + 1};
}

Piece readRemark(Text symbol) {
    const size_t close = symbol.find(')');
    // A plain number in brackets, such as "(9)", is passed over in silence.
    const bool isNumber = close != Text::npos && ChordNameUtils::isNumber(symbol.substr(1, close - 1));
    return isNumber ? Piece{Kind::Skipped, "", close + 1} : Piece{};
}

Piece readMinor(Text symbol) {
    const Degree degree{symbol, 1};
    if (!degree) {
        return degree.digits == 0 ? Piece{Kind::Minor, "小三", 1} : Piece{};
    }
    // An M after the degree belongs to it unless digits follow: "m7M" is "小大七", but in "m7M9" the
    // M is left to begin the next piece.
    if (symbol.substr(degree.end).starts_with('M') && Degree(symbol, degree.end + 1).digits == 0) {
        return {Kind::Minor, "小大" + degree.spoken, degree.end + 1};
    }
    return {Kind::Minor, "小" + degree.spoken, degree.end};
}

Piece readMajor(Text symbol, size_t mark) {
    const Degree degree{symbol, mark};
    return degree ? Piece{Kind::Major, "大" + degree.spoken, degree.end} : Piece{};
}

Piece readNumbered(Text symbol) {
    // Takes this form when a number fills the rest of the symbol: "7M9" is "大九". A bare "7M" falls
    // through and becomes "大七" below.
    if (symbol.starts_with("7M") && ChordNameUtils::isNumber(symbol.substr(2))) {
        return {Kind::ExtendedMajor, "大" + ChordNameUtils::toChinaNumber(symbol.substr(2)), symbol.size()};
    }
    const Degree degree{symbol, 0};
    if (!degree) {
        return {};
    }
    const Text number = symbol.substr(0, degree.end);
    const Text next = symbol.substr(degree.end, 1);
    if (number == "5") {
        return {Kind::Power, "强力五", 1};
    }
    // A 6 counts as major even without an M, unless a sign follows: "6" is "大六", while "7" goes on
    // to become "属七".
    if (next == "M" || (number == "6" && next != "+" && next != "-")) {
        return {Kind::MajorOrSixth, "大" + degree.spoken, degree.end + (next == "M")};
    }
    if (next == "+" || next == "-") {
        // The sign alters the second degree: "7+5" is "属七升五" and "7-5" is "属七减五". Without a degree
        // after the sign the piece is empty.
        const Degree altered{symbol, degree.end + 1};
        const std::string spoken = "属" + degree.spoken + (next == "+" ? "升" : "减") + altered.spoken;
        return altered ? Piece{Kind::Dominant, spoken, altered.end} : Piece{};
    }
    return {Kind::Dominant, "属" + degree.spoken, degree.end};
}

Piece readAdded(Text symbol) {
    // Cutting the symbol to five characters leaves room for two digits after "add", so a third
    // digit is left for the next piece. A bare "add" still gives "加".
    const Degree degree{symbol.substr(0, 5), 3};
    return {Kind::Added, "加" + degree.spoken, degree.end};
}

Piece readOmitted(Text symbol) {
    const Degree degree{symbol, 2};
    return degree ? Piece{Kind::Omitted, "没有" + degree.spoken + "音", degree.end} : Piece{Kind::Omitted};
}

/// "sus", "dim" and "aug", with a degree or bare.
Piece readQuality(Text symbol, Kind kind, const char* word, const char* bare) {
    const Degree degree{symbol, 3};
    return degree ? Piece{kind, word + degree.spoken, degree.end} : Piece{kind, bare, 3};
}

// `read` gets the symbol with the prefix still on it, so the positions used by the readers count
// from the start of the prefix. In the table a longer prefix must stand before a shorter one that
// begins it: "(#" before "(", and "maj" before "m".
struct Reader {
    Text prefix;
    Piece (*read)(Text);
};

// The first prefix that fits decides.
constexpr Reader Readers[] = {
    {"(#", [](Text symbol) { return readBracketedDegree(symbol, 2, Kind::Sharp, "升"); }},
    {"(b", [](Text symbol) { return readBracketedDegree(symbol, 2, Kind::Flat, "降"); }},
    {"(no", [](Text symbol) { return readBracketedDegree(symbol, 3, Kind::Omitted, "没有"); }},
    {"(", readRemark},
    {"#", [](Text symbol) { return readAccidental(symbol, Sharp); }},
    {"b", [](Text symbol) { return readAccidental(symbol, Flat); }},
    {"maj", [](Text symbol) { return readMajor(symbol, 3); }},
    {"M", [](Text symbol) { return readMajor(symbol, 1); }},
    {"m", readMinor},
    {"add", readAdded},
    {"no", readOmitted},
    {"sus", [](Text symbol) { return readQuality(symbol, Kind::Suspended, "挂", ""); }},
    {"dim", [](Text symbol) { return readQuality(symbol, Kind::Diminished, "减", "减三"); }},
    {"aug", [](Text symbol) { return readQuality(symbol, Kind::Augmented, "增", "增三"); }},
    {"/",
     [](Text) {
         return Piece{Kind::Inversion, "转位到", 1};
     }},
    {"-",
     [](Text) {
         return Piece{Kind::Skipped, "", 1};
     }},
};

Piece readPiece(Text symbol) {
    // Pitch letters are capitals, so a small "b" does not match here and reaches the flat in the
    // table.
    if (ChordNameUtils::isStartsWithPitchName(symbol)) {
        return {Kind::Pitch, std::string(symbol.substr(0, 1)), 1};
    }
    if (ChordNameUtils::isStartWithNumber(symbol)) {
        return readNumbered(symbol);
    }
    for (const Reader& reader : Readers) {
        if (symbol.starts_with(reader.prefix)) {
            return reader.read(symbol);
        }
    }
    Text rest = symbol;
    base::logError("和弦名解析错误! 未匹配到: {}", base::toUtf8(base::takeCharacter(rest)));
    // The length is what takeCharacter() has just removed from `rest`, so the log line above must
    // run first. Reading goes on after that character.
    return {Kind::Unreadable, "", symbol.size() - rest.size()};
}

} // namespace

std::string ChordNameUtils::calChordSpeakName(std::string_view chordName) {
    // A piece that stands for nothing would be read for ever.
    constexpr int MostPieces = 21;
    std::string name;
    std::string_view rest = chordName;
    bool afterLetter = false;
    for (int count = 0; count < MostPieces && !rest.empty(); ++count) {
        // Just the piece directly before matters: in "Fm#5" the sign follows "m", so it is read
        // with its degree.
        const bool isRootAccidental = afterLetter && (rest.front() == Sharp.sign || rest.front() == Flat.sign);
        const Piece piece = isRootAccidental ? takeRootAccidental(rest) : calType(rest);
        afterLetter = isStartsWithPitchName(piece.spoken);
        if (piece.kind != Kind::Pitch) {
            name += piece.spoken;
        } else {
            // The first letter goes to the front, so "#F" is spoken as "F 升和弦". Once the name
            // begins with a letter, a later one is appended, so "C/G" becomes "C 转位到G 和弦".
            name.insert(isStartsWithPitchName(name) ? name.size() : 0, piece.spoken + " ");
        }
    }
    name += "和弦";
    base::logInfo("calChordSpeakName: {}", name);
    return name;
}

Piece ChordNameUtils::calType(std::string_view& rest) {
    const Piece piece = readPiece(rest);
    rest.remove_prefix(piece.length);
    return piece;
}

std::string ChordNameUtils::toChinaNumber(std::string_view number) {
    constexpr std::array Numerals{"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二", "十三"};
    for (size_t i = 0; i < Numerals.size(); ++i) {
        if (number == std::to_string(i + 1)) {
            return Numerals[i];
        }
    }
    return "";
}

size_t ChordNameUtils::calNumberCount(std::string_view text) {
    // When all of the text is digits, the search gives npos and the minimum turns it into the
    // size.
    return std::min(text.find_first_not_of("0123456789"), text.size());
}

bool ChordNameUtils::isNumber(std::string_view text) {
    if (text.starts_with('+') || text.starts_with('-')) {
        text.remove_prefix(1);
    }
    // A decimal point needs digits on both sides: "1.5" is a number, ".5" and "5." are not. One
    // leading sign is allowed.
    if (const size_t whole = calNumberCount(text); whole > 0 && text.substr(whole).starts_with('.')) {
        text.remove_prefix(whole + 1);
    }
    return !text.empty() && calNumberCount(text) == text.size();
}

bool ChordNameUtils::isStartsWithPitchName(std::string_view text) {
    return !text.empty() && text.front() >= 'A' && text.front() <= 'G';
}

bool ChordNameUtils::isStartWithNumber(std::string_view text) {
    return !text.empty() && text.front() >= '1' && text.front() <= '9';
}

} // namespace app::AITTS
