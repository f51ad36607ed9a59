// Where the cells of a recycling list lie. A line is a row of a vertical list, or a column of a horizontal one.
#pragma once

#include "base/Math.h"

#include <map>
#include <memory>
#include <vector>

namespace app {

struct ItemInfo {
    int Width = 0;
    int Height = 0;
};

struct CellGrid {
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    int maxPerLine = 1;
    float cellWidth = 200;
    float cellHeight = 200;
    float cellWidthSpace = 0;
    float cellHeightSpace = 0;
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    /// Whether each item takes its length from `InfoList`, which the screen shares with the list.
    bool differItem = false;
    std::shared_ptr<std::vector<ItemInfo>> InfoList;
    /// In a vertical list, the height that is left free above the item of each key.
    std::map<int, int> insetHeightDic;

    bool isVertical() const { return arrangement == Arrangement::Vertical; }
    int perLine() const { return std::max(maxPerLine, 1); }

    /// Of the cell's top-left corner, from that of the content.
    base::Vec2 positionOf(int index) const;
    /// The height of a vertical list's content, or the width of a horizontal one's.
    float contentLength(int count) const;
    /// The first line in view when the list is scrolled that far.
    int lineAt(float scrolled) const;

private:
    float cellLength() const { return isVertical() ? cellHeight : cellWidth; }
    float lineGap() const { return isVertical() ? cellHeightSpace : cellWidthSpace; }
    float leadingPadding() const { return isVertical() ? paddingTop : paddingLeft; }
    int infoCount() const { return InfoList ? std::ssize(*InfoList) : 0; }
    float itemLength(int index) const;
    float insetsUpTo(int index) const;
};

} // namespace app
