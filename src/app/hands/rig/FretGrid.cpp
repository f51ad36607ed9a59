/*
 * Lays the markers out as bare nodes placed from the metrics, the fret rows first, so that a
 * reader going by order meets row 0 before anything else. The numbered components are added on
 * top, and only where a string exists.
 */
#include "app/hands/rig/FretGrid.h"

#include "app/hands/PointCtr.h"
#include "app/hands/rig/RigNodes.h"

#include <fmt/format.h>

namespace app {

void buildFretGrid(engine::Node& container, const InstrumentMetrics& metrics) {
    for (int row = 0; row < FretGridLayout::rows; ++row) {
        engine::Node& fret = rigNode(container, fmt::format("fret_{}", row + 1), Vec3(0));
        for (int column = 0; column < FretGridLayout::columns; ++column) {
            const int string = FretGridLayout::stringOfColumn(column);
            // A missing string's cell still lies where that string would, so that the grid's steps hold across it.
            engine::Node& cell = rigNode(fret, fmt::format("s{}", string + 1), fretPoint(metrics, string, row + 1));
            // The row counts from 0 but the string from 1: row 0, column 5 is string index 0 and
            // gets {0, 1}. With four strings, columns 0 and 1 give indices 5 and 4 and stay
            // unnumbered.
            if (string < metrics.strings && row < FretGridLayout::markedRows)
                cell.addComponent<Point>().point = {static_cast<float>(row), static_cast<float>(string + 1)};
        }
    }
    rigNode(container, "_pinNull", Vec3(0, 0, metrics.action));
    for (int string = 0; string < metrics.strings; ++string) {
        const auto ends = stringEnds(metrics, string);
        for (int end = 0; end < 2; ++end)
            rigNode(container, fmt::format("end_{}_{}", string + 1, end), ends[end]).addComponent<Point>().point = {
                static_cast<float>(PointCtr::endPointFret), static_cast<float>(string + 1)};
    }
    // Unlike the points above, these number their strings from 0.
    for (int string = 0; string < metrics.strings; ++string)
        for (int sub = 0; sub < 2; ++sub)
            rigNode(container, fmt::format("pluck_{}_{}", string + 1, sub), pluckPoint(metrics, string, sub))
                .addComponent<PizzicatoPoint>()
                .point = {static_cast<float>(string), static_cast<float>(sub)};
}

} // namespace app
