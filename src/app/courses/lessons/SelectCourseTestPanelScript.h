// Offers the passed pieces of a lesson for after-class practice. Its arguments are the lesson's row and a `PickAction`.
#pragma once

#include "app/core/pages/BasePanel.h"
#include "app/records/LessonRecords.h"
#include "app/widgets/lists/UIWarpContent.h"

namespace app {

class SelectCourseTestPanelScript : public BasePanel {
public:
    /// `position` is that of the piece among the row's nodes.
    using PickAction = engine::Callback<void(const std::shared_ptr<NodeItemInfo>& row, int position)>;

    static void describe(engine::Schema<SelectCourseTestPanelScript> schema);

private:
    void onStart() override;
    void update() override;
    void OnInitializeItem(engine::Node& cell, int entry);
    void OnItemClick(int entry);
    void CloseCurrentPanel();

    engine::Ref<UIWarpContent> uiWarpContent;
    engine::Ref<engine::Node> _emptyState;
    std::shared_ptr<NodeItemInfo> _nodeItemInfo;
    std::vector<int> _passedPositions;
};

} // namespace app
