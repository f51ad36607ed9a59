// The index beside a course's lessons: a numbered tab for each section.
#pragma once

#include "engine/ui/Toggle.h"

namespace app {

using namespace engine;

class ScrollViewLeftScript : public Component {
public:
    void SetData(int sectionCount);
    /// Follows the list: switches the tab on and scrolls it into view, without `TabClick`.
    void OnSelectIndex(int section);

    Callback<void(int section)> TabClick;

private:
    Node& content() const { return node().at("Viewport/Content"); }

    std::vector<Ref<Toggle>> _tabs;
};

} // namespace app
