/*
 * Works out where cells lie, how long the content is and which line is in view, from the grid's
 * settings alone. Even cells are computed from a fixed step, and uneven ones by adding up the
 * lengths in the shared list, so the cost then grows with the index.
 */
#include "app/widgets/lists/CellGrid.h"

#include "base/Numbers.h"

using namespace base;

namespace app {

float CellGrid::itemLength(int index) const {
    if (index >= infoCount())
        return cellLength();
    return isVertical() ? (*InfoList)[index].Height : (*InfoList)[index].Width;
}

float CellGrid::insetsUpTo(int index) const {
    float sum = 0;
    for (const auto& [key, height] : insetHeightDic) {
        if (isVertical() && key <= index)
            sum += height;
    }
    return sum;
}

Vec2 CellGrid::positionOf(int index) const {
    float along = leadingPadding() + index / perLine() * (cellLength() + lineGap()) + insetsUpTo(index);
    if (differItem) {
        along = isVertical() ? 0 : paddingLeft;
        for (int before = 0; before < index; ++before)
            along += itemLength(before) + lineGap();
    }
    const int place = index % perLine();
    return isVertical() ? Vec2(paddingLeft + place * (cellWidth + cellWidthSpace), -along)
                        : Vec2(along, -paddingTop - place * (cellHeight + cellHeightSpace));
}

float CellGrid::contentLength(int count) const {
    // Rounds up, so seven cells at three a line take three lines.
    const int lines = (count + perLine() - 1) / perLine();
    float cells = cellLength() * lines + insetsUpTo(std::numeric_limits<int>::max());
    if (differItem) {
        cells = 0;
        for (int index = 0; index < std::max(infoCount(), count); ++index)
            cells += itemLength(index);
    }
    return leadingPadding() + cells + lineGap() * std::max(lines - 1, 0) +
           (isVertical() ? paddingBottom : paddingRight);
}

int CellGrid::lineAt(float scrolled) const {
    if (differItem) {
        float end = isVertical() ? 0 : paddingLeft;
        for (int index = 0; index < infoCount(); ++index) {
            end += itemLength(index) + lineGap();
            if (end >= scrolled)
                return index;
        }
        return std::max(infoCount() - 1, 0);
    }

    const float step = cellLength() + lineGap();
    // A step of zero would divide by zero below.
    if (step <= 0)
        return 0;
    const auto lineOf = [&](float distance) { return std::max(floorToInt((distance - leadingPadding()) / step), 0); };
    return lineOf(scrolled - insetsUpTo(lineOf(scrolled) * perLine()));
}

} // namespace app
