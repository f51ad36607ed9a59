/*
 * Turns a chord's fret and finger lists into positions in a unit frame, and can write the result
 * as SVG text. The of function takes the lowest and highest fret of the strings in use, lets them
 * decide the row count, and from that places the marks and circles. The svg function reads only
 * those stored values, so it must be given the same string count. In the frame x falls from 1 to
 * about 0 as the string index rises, and y is negative below the top line.
 */
#include "app/game/ChordDiagram.h"

#include <algorithm>
#include <fmt/format.h>

namespace app {

namespace {

int chordStrings(const ChordRender& chord, int stringNum) {
    return std::min({chord.fretArr.size(), stringNum, ChordDiagram::maxStrings});
}

} // namespace

// A muted string counts as -1 and an open one as 0, so the result may be below 1; with no strings
// it stays -128.
int ChordDiagram::maxFret(const List<int8_t>& frets, int strings) {
    int highest = -128;
    for (int j = 0; j < std::min(strings, frets.size()); ++j)
        highest = std::max<int>(highest, frets[j]);
    return highest;
}

int ChordDiagram::minFret(const List<int8_t>& frets, int strings) {
    int lowest = noFret;
    for (int j = 0; j < std::min(strings, frets.size()); ++j) {
        // Open and muted strings take up no row, so they must not pull the lowest fret down.
        if (frets[j] > 0)
            lowest = std::min<int>(lowest, frets[j]);
    }
    return lowest;
}

int ChordDiagram::rowsFor(int lowest, int highest) {
    if (lowest == noFret || highest - lowest < 3)
        return 3;
    // Both end frets need a row: frets 2 to 5 differ by 3 and take 4 rows.
    return highest - lowest == 3 ? 4 : 5;
}

std::optional<ChordDiagram> ChordDiagram::of(const ChordRender& chord, int stringNum, int fingerSprites) {
    if (!chord.fretArr)
        return std::nullopt;
    ChordDiagram diagram;
    const int strings = chordStrings(chord, stringNum);
    const bool six = stringNum == 6;
    const float step = six ? -0.2f : -0.333f;
    const int highest = maxFret(chord.fretArr, strings), lowest = minFret(chord.fretArr, strings);
    diagram.rows = rowsFor(lowest, highest);
    // Backgrounds 0 to 2 serve six strings and 3 to 5 any other count, each in order of 3, 4 and 5
    // rows.
    diagram.background = six ? diagram.rows - 3 : diagram.rows;

    for (int j = 0; j < maxStrings; ++j) {
        StringMark& mark = diagram.marks[j];
        // Visibility follows the track's string count, not the fret list: a string that the list
        // leaves out keeps a blank mark.
        mark.shown = six || j < 4;
        mark.position = {1 + j * step, 0.15f};
        if (j < strings) {
            mark.open = chord.fretArr[j] == 0;
            mark.muted = chord.fretArr[j] == -1;
        }
    }
    // A diagram away from the nut says which fret its first row is.
    if (lowest != noFret && lowest >= 2 && highest >= 4)
        diagram.baseFret = std::to_string(lowest);

    for (int j = 0; j < strings; ++j) {
        const int fret = chord.fretArr[j];
        if (fret <= 0)
            continue;
        // Rows count from the lowest fret only when the highest would not fit counted from the
        // nut. Frets 5 to 7 give 3 rows, and 3 < 7 puts fret 6 on row 2; frets 1 to 3 keep their
        // own numbers. Whenever baseFret is set, this takes the first way, so label and rows
        // agree.
        const int row = diagram.rows < highest ? fret + 1 - lowest : fret;
        // A finger that the circles do not have shows as the circle without a number.
        const int finger = chord.fingerArr.hasIndex(j) ? chord.fingerArr[j] : -1;
        const int lastSprite = std::max(fingerSprites - 1, 0);
        const int sprite = chord.fingerArr && finger >= 0 && finger < fingerSprites ? finger : lastSprite;
        // The circle sits midway down its row: row 2 of 4 gives y = -0.25 * 0.5 * 3 = -0.375.
        diagram.circles[j] = Circle{{1 + j * step, -1.0f / diagram.rows * 0.5f * (2 * row - 1)}, sprite};
    }
    diagram.name = chord.markName;
    return diagram;
}

std::string ChordDiagram::svg(int stringNum) const {
    constexpr std::string_view ink = "#5A3A56";
    // Finger numbers drawn as strokes, in a circle of 100 px centred at (50, 50).
    constexpr std::array<std::string_view, 5> digits = {
        "", "M50 24 L50 76 M39 33 L50 24", "M35 37 Q35 24 50 24 Q65 24 65 37 Q65 48 35 76 L67 76",
        "M35 29 Q50 18 63 29 Q69 42 51 48 Q71 53 65 66 Q51 82 34 70", "M58 77 L58 24 L32 61 L70 61"};
    const int strings = stringNum == 6 ? 6 : 4;
    std::string out =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="148" viewBox="-14 -34 128 148">)"
                    R"(<rect x="-14" y="-20" width="128" height="134" rx="14" fill="#FFFFFF" fill-opacity="0.94"/>)");
    for (int j = 0; j < strings; ++j) {
        const float x = 100.0f * j / (strings - 1);
        out += fmt::format(R"(<line x1="{0}" y1="0" x2="{0}" y2="100" stroke="{1}" stroke-width="2.4"/>)", x, ink);
    }
    for (int r = 0; r <= rows; ++r) {
        const float y = 100.0f * r / rows;
        // The top line is thick, as the nut, only while baseFret is empty.
        out += fmt::format(R"(<line x1="0" y1="{0}" x2="100" y2="{0}" stroke="{1}" stroke-width="{2}"/>)", y, ink,
                           r == 0 && baseFret.empty() ? 5 : 2.4);
    }
    // The frame's y runs up, the picture's down.
    const auto px = [](glm::vec2 at) { return glm::vec2(at.x * 100, -at.y * 100); };
    for (const StringMark& mark : marks) {
        if (!mark.shown || !(mark.open || mark.muted))
            continue;
        const glm::vec2 at = px({mark.position.x, mark.position.y - 0.02f});
        if (mark.open)
            out += fmt::format(R"(<circle cx="{}" cy="{}" r="5.5" fill="none" stroke="{}" stroke-width="2.4"/>)", at.x,
                               at.y, ink);
        else
            out += fmt::format(R"(<path d="M{0} {1} l10 10 M{2} {1} l-10 10" stroke="{3}" stroke-width="2.4" )"
                               R"(stroke-linecap="round"/>)",
                               at.x - 5, at.y - 5, at.x + 5, ink);
    }
    for (const std::optional<Circle>& circle : circles) {
        if (!circle)
            continue;
        const glm::vec2 at = px(circle->position);
        out += fmt::format(R"(<circle cx="{}" cy="{}" r="8.5" fill="{}"/>)", at.x, at.y, ink);
        // Sprite 0 and those past the digits stay plain circles. Scaled by 0.17, a digit's centre
        // at 50 falls on 8.5, the shift taken off here. The raw strings need their own delimiter
        // because the text itself holds a bracket followed by a quote.
        if (circle->sprite >= 1 && circle->sprite < static_cast<int>(digits.size()))
            out += fmt::format(
                R"svg(<path transform="translate({} {}) scale(0.17)" d="{}" fill="none" stroke="#FFFFFF" )svg"
                R"svg(stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>)svg",
                at.x - 8.5, at.y - 8.5, digits[circle->sprite]);
    }
    return out + "</svg>";
}

std::vector<float> ChordDiagram::beatLines(const MeasureRender& measure, float barScaleX) {
    std::vector<float> lines;
    const int n = measure.numerator;
    if (n <= 1 || barScaleX == 0)
        return lines;
    // Dividing by the bar's scale cancels the stretch its children get: width 8, numerator 4 and
    // scale 2 give 1, 2 and 3. The bar's own edges get no line.
    for (int i = 1; i < n; ++i)
        lines.push_back(measure.measureWidth / n * i / barScaleX);
    return lines;
}

} // namespace app
