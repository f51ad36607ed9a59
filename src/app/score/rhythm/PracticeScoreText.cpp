/*
 * Assembles a score as one string: a header, a bar of rests, then the rhythm bars with their chord
 * tokens. Both _generateGrammer overloads send the rhythm through _generateGrammer_filter, which
 * finds the piece with the notes, picks the governing chord for each token and hands the token to
 * strumToken or notesToken. Those two swap string digits in place, so a token keeps its length and
 * its other characters. Nothing is stored between calls; stringNum and capo are only read.
 */
#include "app/score/rhythm/PracticeScoreText.h"

#include "app/score/rhythm/PatternChords.h"
#include "base/Log.h"
#include "base/Text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>

namespace app {

namespace {

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

int toInt(std::string_view text) {
    // from_chars leaves the value untouched when it finds no number or one too large, so bad text
    // gives 0. A leading blank counts as no number too.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Gives a real digit for 0 to 9 only; 10 would become ':'.
char digit(int string) {
    return static_cast<char>('0' + string);
}

bool holds(const std::string& token, int string) {
    return token.find(digit(string)) != std::string::npos;
}

void replaceDigit(std::string& token, int from, int to) {
    std::ranges::replace(token, digit(from), digit(to));
}

bool isMuted(const std::vector<int>& muted, int string) {
    return std::ranges::find(muted, string) != muted.end();
}

std::string listText(const std::vector<int>& values) {
    return fmt::format("[{}]", fmt::join(values, ","));
}

} // namespace

std::string PracticeScoreText::header() const {
    return fmt::format("@Tab {{\\name \"test\" \\string {} \\capo {} }} @M ", stringNum, capo);
}

std::string PracticeScoreText::chordToken(const ChordNodeInfor& chord) {
    // Without a separator, frets 8 and 10 would run together as "810", so a single fret of 10 or
    // more puts dashes between all of them.
    const bool high = std::ranges::any_of(chord.fretArr, [](int fret) { return fret >= 10; });
    std::vector<std::string> frets;
    for (int fret : chord.fretArr)
        frets.push_back(fret == -1 ? "x" : fmt::format("{}", fret));
    return chord.name + ":" + base::join(frets, high ? "-" : "");
}

std::string PracticeScoreText::_generateGrammer(int repeatTimes, const std::string& grammer,
                                                const ChordNodeInfor& chord) const {
    const std::string token = chordToken(chord);
    // Position 0 alone puts the whole bar under this chord. Bars after the first are just the
    // chord token: three repeats end in "C:01023x;C:01023x;C:01023x;". A count below 1 still
    // writes the first bar.
    return header() + _generateGrammer_EmptyBar(grammer) + _generateGrammer_filter(grammer, {chord}, {0}) + "," +
           token + ";" + repeated(token + ";", repeatTimes - 1);
}

std::string PracticeScoreText::_generateGrammer(int repeatTimes, const std::string& grammer_1,
                                                const std::string& grammer_2, const ChordNodeInfor& chord1,
                                                const ChordNodeInfor& chord2, int chordBeatIndex1,
                                                int chordBeatIndex2) const {
    const std::string t1 = chordToken(chord1), t2 = chordToken(chord2);
    const std::string start = header() + _generateGrammer_EmptyBar(grammer_1);
    // On a shared beat each chord gets a bar of its own, filtered with its own muted strings, and
    // one repeat is the pair: repeatTimes 2 writes four bars.
    if (chordBeatIndex1 == chordBeatIndex2) {
        const std::string a = _generateGrammer_filter(grammer_1, {chord1}, {chordBeatIndex1}) + "," + t1 + ";";
        const std::string b = _generateGrammer_filter(grammer_2, {chord2}, {chordBeatIndex1}) + "," + t2 + ";";
        return start + repeated(a + b, repeatTimes);
    }
    // With different beats both chords stand in one bar, each token followed by its beat, as in
    // "C:01023x.0", and the lower beat is written first.
    const std::string p1 = fmt::format("{}.{}", t1, chordBeatIndex1), p2 = fmt::format("{}.{}", t2, chordBeatIndex2);
    const std::string a = _generateGrammer_filter(grammer_1, {chord1, chord2}, {chordBeatIndex1, chordBeatIndex2}) +
                          "," + (chordBeatIndex1 < chordBeatIndex2 ? p1 + " " + p2 : p2 + " " + p1) + ";";
    return start + repeated(a, repeatTimes);
}

std::string PracticeScoreText::_generateGrammer_EmptyBar(const std::string& grammer) {
    const std::vector<std::string> pieces = base::split(grammer, ',');
    if (grammer.empty() || pieces.empty())
        return "";
    const std::string& head = pieces[0];
    int n = 0, d = 0;
    // The text before the numbers takes 7 characters and the closing brace one, so "{\time 4/4}"
    // yields "4/4". The length test also keeps the unsigned subtraction from wrapping on a short
    // head.
    if (head.size() > 8) {
        std::string time = head.substr(7, head.size() - 8);
        std::erase(time, ' ');
        const std::vector<std::string> parts = base::split(time, '/');
        if (parts.size() >= 2) {
            n = toInt(parts[0]);
            d = toInt(parts[1]);
        }
    }
    // Without a usable beat count the bar keeps its head but has no durations and no rests.
    if (n <= 0)
        return head + ",``,;";
    // One duration and one rest per beat: 3/4 gives "`4 4 4 `,o o o ;" after the head.
    return head + ",`" + repeated(fmt::format("{} ", d), n) + "`," + repeated("o ", n) + ";";
}

std::string PracticeScoreText::_generateGrammer_filter(const std::string& grammer,
                                                       const std::vector<ChordNodeInfor>& chordInfors,
                                                       const std::vector<int>& chordPosArr) const {
    std::vector<std::string> pieces = base::split(grammer, ',');
    if (grammer.empty() || pieces.empty())
        return "";
    std::vector<std::vector<int>> muted;
    for (const ChordNodeInfor& chord : chordInfors) {
        muted.push_back(PatternChords::getNonStringNumArr(chord));
        base::logWarning("chordName: {}, NonFret: {}", chord.name, listText(muted.back()));
    }
    base::logWarning("ori grammer: {}", grammer);

    size_t notesPiece = pieces.size();
    // In the plain form of head, durations and notes, the notes are piece 2. Otherwise they are
    // taken to follow the first piece with a backquote; if there is none, the index stays past the
    // end and the rhythm is returned unchanged.
    if (pieces.size() == 3) {
        notesPiece = 2;
    } else {
        const auto durations =
            std::ranges::find_if(pieces, [](const std::string& p) { return p.find('`') != std::string::npos; });
        if (durations != pieces.end())
            notesPiece = durations - pieces.begin() + 1;
    }
    if (notesPiece >= pieces.size()) {
        base::logWarning("filt grammer: no notes to filter in {}", grammer);
        return grammer;
    }

    std::vector<std::string> tokens = base::split(pieces[notesPiece], ' ');
    std::string notes;
    // The token's place among the blanks is its beat number. An empty token is written back as a
    // blank and still advances that number.
    for (size_t b = 0; b < tokens.size(); ++b) {
        std::string& token = tokens[b];
        if (!token.empty()) {
            const int chord = PatternChords::getChordIndex(static_cast<int>(b), chordPosArr);
            if (chord >= 0 && chord < static_cast<int>(muted.size()))
                token = PatternChords::GetIsStroke(token) ? strumToken(token, muted[chord])
                                                          : notesToken(token, muted[chord]);
        }
        notes += token + " ";
    }
    pieces[notesPiece] = notes;
    const std::string filtered = base::join(pieces, ",");
    base::logWarning("filt grammer: {}", filtered);
    return filtered;
}

std::string PracticeScoreText::strumToken(std::string token, const std::vector<int>& muted) const {
    const auto isDigit = [](char c) { return c >= '1' && c <= '9'; };
    // One pass can land an end on another muted string, so there are as many passes as muted
    // strings. With 5 and 6 muted, a range 1 to 6 becomes 1 to 5 in the first pass and 1 to 4 in
    // the second.
    for (size_t repeat = 0; repeat < muted.size(); ++repeat) {
        // A bare strum has no range to move.
        if (token.size() < 2 || !isDigit(token[token.size() - 1]) || !isDigit(token[token.size() - 2]))
            return token;
        const int a = token[token.size() - 2] - '0', b = token[token.size() - 1] - '0';
        const int lo = std::min(a, b), hi = std::max(a, b);
        for (int s : muted) {
            if (s == lo) {
                // The lower end looks upward for the nearest string not already in the token; if
                // none is in reach, it stays.
                for (int n = s + 1; n <= s + 5 && n <= stringNum; ++n) {
                    if (holds(token, n))
                        continue;
                    if (n > hi) {
                        // The new string lies beyond the other end, so both digits shift and keep
                        // their order: with 4 muted, "45" becomes "56". The higher digit must go
                        // first; replacing 4 by 5 first would make both digits equal and the next
                        // replacement would move them together.
                        replaceDigit(token, hi, n);
                        replaceDigit(token, lo, hi);
                    } else {
                        replaceDigit(token, s, n);
                    }
                    break;
                }
            }
            if (s == hi) {
                // The mirror case: the higher end looks downward, and on passing the lower end
                // both shift, so "56" with 6 muted becomes "45".
                for (int n = s - 1; n >= s - 5 && n >= 1; --n) {
                    if (holds(token, n))
                        continue;
                    if (n < lo) {
                        replaceDigit(token, lo, n);
                        replaceDigit(token, hi, lo);
                    } else {
                        replaceDigit(token, s, n);
                    }
                    break;
                }
            }
        }
    }
    return token;
}

std::string PracticeScoreText::notesToken(std::string token, const std::vector<int>& muted) const {
    // A target must exist on the instrument and not be muted, so a note once moved is not picked
    // up again by a later muted string.
    const auto sounds = [&](int string) { return string >= 1 && string <= stringNum && !isMuted(muted, string); };
    for (int s : muted) {
        // Tokens name a string by one digit, so strings above 9 cannot be looked up.
        if (s > 9 || !holds(token, s))
            continue;
        // Below the last string a note moves up by one, or by two if that neighbour is silent:
        // with 1 and 2 muted, "1" becomes "3". If neither sounds, the digit is left.
        if (s < stringNum) {
            if (sounds(s + 1))
                replaceDigit(token, s, s + 1);
            else if (sounds(s + 2))
                replaceDigit(token, s, s + 2);
            continue;
        }
        // The last string has nothing above it, so the search runs down at most five strings: with
        // 5 and 6 of six muted, "6" becomes "4".
        for (int n = s - 1; n >= s - 5; --n) {
            if (sounds(n)) {
                replaceDigit(token, s, n);
                break;
            }
        }
    }
    return token;
}

} // namespace app
