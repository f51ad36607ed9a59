#include "app/game/ChordDiagram.h"

#include <algorithm>

namespace app {

namespace {

int chordStrings(const ChordRender& chord, int stringNum) {
    return std::min({chord.fretArr.size(), stringNum, ChordDiagram::maxStrings});
}

} // namespace

int ChordDiagram::maxFret(const List<int8_t>& frets, int strings) {
    int highest = -128;
    for (int j = 0; j < std::min(strings, frets.size()); ++j)
        highest = std::max<int>(highest, frets[j]);
    return highest;
}

int ChordDiagram::minFret(const List<int8_t>& frets, int strings) {
    int lowest = noFret;
    for (int j = 0; j < std::min(strings, frets.size()); ++j) {
        if (frets[j] > 0)
            lowest = std::min<int>(lowest, frets[j]);
    }
    return lowest;
}

int ChordDiagram::rowsFor(int lowest, int highest) {
    if (lowest == noFret || highest - lowest < 3)
        return 3;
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
    diagram.background = six ? diagram.rows - 3 : diagram.rows;

    for (int j = 0; j < maxStrings; ++j) {
        StringMark& mark = diagram.marks[j];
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
        const int row = diagram.rows < highest ? fret + 1 - lowest : fret;
        // A finger that the circles do not have shows as the circle without a number.
        const int finger = chord.fingerArr.hasIndex(j) ? chord.fingerArr[j] : -1;
        const int lastSprite = std::max(fingerSprites - 1, 0);
        const int sprite = chord.fingerArr && finger >= 0 && finger < fingerSprites ? finger : lastSprite;
        diagram.circles[j] = Circle{{1 + j * step, -1.0f / diagram.rows * 0.5f * (2 * row - 1)}, sprite};
    }
    diagram.name = chord.markName;
    return diagram;
}

std::vector<float> ChordDiagram::beatLines(const MeasureRender& measure, float barScaleX) {
    std::vector<float> lines;
    const int n = measure.numerator;
    if (n <= 1 || barScaleX == 0)
        return lines;
    for (int i = 1; i < n; ++i)
        lines.push_back(measure.measureWidth / n * i / barScaleX);
    return lines;
}

} // namespace app
