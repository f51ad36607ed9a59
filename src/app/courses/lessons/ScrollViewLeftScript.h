// The index beside a course's lessons: a numbered tab for each section.
#pragma once

#include "engine/ui/Toggle.h"

namespace app {

class ScrollViewLeftScript : public engine::Component {
public:
    void SetData(int sectionCount);
    /// Follows the list: switches the tab on and scrolls it into view, without `TabClick`.
    void OnSelectIndex(int section);

    engine::Callback<void(int section)> TabClick;

private:
    engine::Node& content() const { return node().at("Viewport/Content"); }

    std::vector<engine::Ref<engine::Toggle>> _tabs;
};

} // namespace app
