/*
 * Lists the passed pieces of one lesson and hands the picked one back to whoever opened the panel.
 * onStart reduces the row to the positions of its passed pieces, and list entries are indexes into
 * those positions. A tap translates the entry back, runs the action from the second argument and
 * closes the panel.
 */
#include "app/courses/lessons/SelectCourseTestPanelScript.h"

#include "app/core/pages/PanelManager.h"
#include "base/Numbers.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(SelectCourseTestPanelScript);

void SelectCourseTestPanelScript::describe(Schema<SelectCourseTestPanelScript> schema) {
    schema.field("uiWarpContent", &SelectCourseTestPanelScript::uiWarpContent)
        .field("emptyState", &SelectCourseTestPanelScript::_emptyState)
        .handler("CloseCurrentPanel", &SelectCourseTestPanelScript::CloseCurrentPanel);
}

void SelectCourseTestPanelScript::onStart() {
    _nodeItemInfo = parameter[0].as<std::shared_ptr<NodeItemInfo>>();
    if (_nodeItemInfo) {
        const auto& pieces = _nodeItemInfo->listNodeInfo;
        // The first piece's pass_count caps the list. With is_passed 1, 0, 1, 1 and a pass_count
        // of 2, the positions are 0 and 2. A row without pieces never reaches front().
        for (int position = 0; position < std::ssize(pieces); ++position)
            if (pieces[position]->is_passed == 1 && std::ssize(_passedPositions) < pieces.front()->pass_count)
                _passedPositions.push_back(position);
    }
    _emptyState->setActive(_passedPositions.empty());
    uiWarpContent->onInitializeItem = bind(&SelectCourseTestPanelScript::OnInitializeItem);
    uiWarpContent->Init(static_cast<int>(_passedPositions.size()));
}

void SelectCourseTestPanelScript::update() {
    if (takeBackKey(*this))
        CloseCurrentPanel();
}

void SelectCourseTestPanelScript::OnInitializeItem(Node& cell, int entry) {
    cell.at<Text>("Order/Text").setText(toText(entry + 1));
    cell.at<Text>("Name").setText(_nodeItemInfo->listNodeInfo[_passedPositions[entry]]->sub_name);
    cell.require<Button>().onClick.set(bind([this, entry] { OnItemClick(entry); }));
}

void SelectCourseTestPanelScript::OnItemClick(int entry) {
    // The action gets the position among all the pieces: with positions 0 and 2, entry 1 passes 2.
    parameter[1].as<PickAction>()(_nodeItemInfo, _passedPositions[entry]);
    CloseCurrentPanel();
}

void SelectCourseTestPanelScript::CloseCurrentPanel() {
    PanelManager::Instance().closePage(node());
}

} // namespace app
