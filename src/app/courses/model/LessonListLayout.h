// Where the rows of a lesson tree lie in their list, and which of them a scroll offset shows.
#pragma once

#include <vector>

namespace app {

/// Rows are numbered through all sections. Depths count down from the top of the content.
class LessonListLayout {
public:
    static constexpr float topPadding = 30;
    static constexpr float verticalSpace = 30;

    struct Window {
        int first = 0;
        int last = -1;

        bool contains(int row) const { return row >= first && row <= last; }
    };

    /// Takes the heights of each section's rows. A short last section is padded so that it can scroll to the top.
    LessonListLayout(const std::vector<std::vector<float>>& sections, float viewHeight);

    int rowCount() const { return static_cast<int>(_depths.size()) - 1; }
    float depthOf(int row) const { return _depths.at(row); }
    float contentHeight() const { return _depths.back(); }
    /// Never reaches beyond the rows, however far the list is pulled.
    Window windowAt(float offset) const;

    /// Sections without rows are not counted.
    int sectionOf(int row) const;
    float offsetOfSection(int section) const { return depthOf(_sectionStarts.at(section)) - verticalSpace; }

private:
    int rowAt(float depth) const;

    std::vector<float> _depths{topPadding}; ///< The top of each row, and the end of the content.
    std::vector<int> _sectionStarts;
    float _viewHeight;
};

} // namespace app
