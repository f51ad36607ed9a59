/*
 * Sums row heights into ascending depths once, then finds rows and sections by binary search in
 * them.
 */
#include "app/courses/model/LessonListLayout.h"

#include <algorithm>

namespace app {

LessonListLayout::LessonListLayout(const std::vector<std::vector<float>>& sections, float viewHeight)
    : _viewHeight(viewHeight) {
    for (const std::vector<float>& heights : sections) {
        if (!heights.empty())
            _sectionStarts.push_back(rowCount());
        // Heights 100 and 50 give the depths 30, 160 and 240; the last is the end of the content.
        for (const float height : heights)
            _depths.push_back(_depths.back() + height + verticalSpace);
    }
    if (_sectionStarts.empty())
        return;
    const float lastSectionTop = depthOf(_sectionStarts.back());
    if (contentHeight() - lastSectionTop < viewHeight)
        _depths.back() = lastSectionTop + viewHeight + 1;
}

LessonListLayout::Window LessonListLayout::windowAt(float offset) const {
    if (rowCount() == 0)
        return {};
    // Adding the gap skips a row of which only the space below it is in view: at offset 130 the
    // first row is 1, not 0.
    return {rowAt(offset + verticalSpace), rowAt(offset + _viewHeight)};
}

int LessonListLayout::rowAt(float depth) const {
    const auto rowsAbove = std::ranges::upper_bound(_depths, depth) - _depths.begin();
    return std::clamp(static_cast<int>(rowsAbove) - 1, 0, rowCount() - 1);
}

int LessonListLayout::sectionOf(int row) const {
    const auto sectionsBegun = std::ranges::upper_bound(_sectionStarts, row) - _sectionStarts.begin();
    return std::max(static_cast<int>(sectionsBegun) - 1, 0);
}

} // namespace app
