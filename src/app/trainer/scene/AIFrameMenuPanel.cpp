/*
 * Drives the sliding menu that lists a lesson's practice frames by module. `initFrames` has to
 * come first: it finds the child nodes, sorts the frames into one list for each module button and
 * shows the first list. From then on a tapped row sends the trainer scene to its frame, and
 * `syncSliderFrame` goes the other way, marking the button and row of a given frame. Both
 * directions share `currentModuleButton` and `currentItemButton`, and the rows on screen belong to
 * the list of the current module button.
 */
#include "app/trainer/scene/AIFrameMenuPanel.h"

#include "app/core/nodes/ColorUtil.h"
#include "app/trainer/engine/AITrainerFrameController.h"
#include "app/trainer/scene/AITrainerScene.h"
#include "app/widgets/clicks/ClickListener.h"
#include "base/Numbers.h"
#include "engine/graphics/Text.h"
#include "engine/tween/Tween.h"

#include <cmath>

using namespace engine;

namespace app {

using enum AITrainerFrameType;

namespace {

// These values index both `_lists` and `moduleButtonList`, so the children of "rightListPanel"
// have to stand in this order.
constexpr int chordButton = 0, changeButton = 1, strokeButton = 2, resolveButton = 3;
constexpr float slideSeconds = 0.5f, scrollSeconds = 0.15f;

bool isRhythmModule(AITrainerFrameModule module) {
    return module == AITrainerFrameModule::StrokeRhythm || module == AITrainerFrameModule::ResolveRhythm;
}

bool isRhythmPractice(AITrainerFrameType type) {
    return type == RhythmChordPractice || type == RhythmChordChangePractice || type == RhythmChangePractice;
}

/// The module button that lists the frame, or none.
std::optional<int> listOfFrame(const AITrainerFrame& frame) {
    // Score sections share a list with the rhythm practices: a `ScoreSplit` frame of the
    // `ResolveRhythm` module goes to list 3, one of `StrokeRhythm` to list 2.
    if (isRhythmModule(frame.module) && (isRhythmPractice(frame.type) || frame.type == ScoreSplit))
        return frame.module == AITrainerFrameModule::ResolveRhythm ? resolveButton : strokeButton;
    if (frame.module == AITrainerFrameModule::Chord && frame.type == ChordChangePractice)
        return changeButton;
    if (frame.module == AITrainerFrameModule::Chord && frame.type == ChordPractice)
        return chordButton;
    return std::nullopt;
}

} // namespace

REGISTER_COMPONENT(AIFrameMenuPanel);

void AIFrameMenuPanel::describe(Schema<AIFrameMenuPanel>) {}

void AIFrameMenuPanel::onCreate() {
    // The children are built after the component; they are found when the scene starts.
    panelWidth = node().size().x;
    // Shifted by its own width, the panel starts closed; `hiddenPanel` slides it back to this same
    // offset.
    node().setAnchoredX(panelWidth);
}

void AIFrameMenuPanel::findParts() {
    // Once the parts are found, later calls stop here; otherwise a second `initFrames` would add
    // every module button to `moduleButtonList` again.
    if (rightListPanel)
        return;
    openButtonObj = node().find("openButton");
    closeButtonObj = node().find("closeButton");
    leftListPanel = node().find("listViewport/leftListPanel");
    rightListPanel = node().find("rightListPanel");
    if (closeButtonObj)
        closeButtonObj->setActive(false);
    if (openButtonObj) {
        openButtonObj->setActive(true);
        ClickListener::Get(openButtonObj).onClickAction = bind(&AIFrameMenuPanel::showPanel);
    }
    if (closeButtonObj)
        ClickListener::Get(closeButtonObj).onClickAction = bind(&AIFrameMenuPanel::hiddenPanel);
    if (rightListPanel)
        for (const Ref<Node>& button : rightListPanel->childList()) {
            moduleButtonList.push_back(button);
            ClickListener::Get(button).onClick = bind(&AIFrameMenuPanel::onModuleButtonClick);
        }
}

void AIFrameMenuPanel::initFrames(AITrainerScene& trainerScene, const AITrainerFrameController& frameController) {
    findParts();
    _aiTrainerScene = trainerScene;
    for (auto& list : _lists)
        list.clear();
    for (const AITrainerFrame& frame : frameController.AiTrainerFrames())
        if (const std::optional<int> list = listOfFrame(frame))
            _lists[*list].push_back(frame);
    // Buttons with an empty list are hidden, except the chord button, which the loop skips because
    // it is the one selected below.
    for (int button = changeButton; button < static_cast<int>(moduleButtonList.size()) && button < 4; ++button)
        moduleButtonList[button]->setActive(!_lists[button].empty());
    // Cleared so that the click below is not ignored as a repeat, which would leave the rows of
    // the earlier frames on show.
    currentModuleButton = {};
    if (!moduleButtonList.empty())
        onModuleButtonClick(*moduleButtonList[chordButton]);
}

int AIFrameMenuPanel::currentModule() const {
    for (int button = 0; button < static_cast<int>(moduleButtonList.size()); ++button)
        if (moduleButtonList[button] == currentModuleButton)
            return button;
    return -1;
}

void AIFrameMenuPanel::onModuleButtonClick(Node& buttonObj) {
    // A repeated choice keeps the rows and their scroll position; `syncSliderFrame` can therefore
    // call this for each frame without rebuilding the list.
    if (currentModuleButton.get() == &buttonObj)
        return;
    if (currentModuleButton)
        _deselectedButton(*currentModuleButton, true);
    currentModuleButton = buttonObj;
    _selectedButton(buttonObj, true);
    const int module = currentModule();
    if (module >= 0 && module < 4)
        _showFrameList(_lists[module]);
}

void AIFrameMenuPanel::_showFrameList(const std::vector<AITrainerFrame>& frameList) {
    if (!leftListPanel || leftListPanel->childCount() == 0)
        return logError("the frame menu has no row template");
    const int n = static_cast<int>(frameList.size());
    const int r = leftListPanel->childCount();
    // Rows are reused. With 5 rows, a list of 3 hides rows 3 and 4, and a list of 7 adds two
    // clones of row 0, which is the template and so must stay in place.
    for (int i = n; i < r; ++i)
        leftListPanel->child(i).setActive(false);
    for (int i = r; i < n; ++i)
        leftListPanel->child(0).clone(leftListPanel);
    for (int i = 0; i < n; ++i) {
        Node& row = leftListPanel->child(i);
        // The name carries the row's index, which `onItemClick` parses back.
        row.setName(std::to_string(i));
        row.setActive(true);
        Text& text = row.at<Text>("Text");
        text.setText(frameList[i].dataName.value_or("") + (frameList[i].type == ChordPractice ? "和弦" : ""));
        // A reused row may still have the selected colour from another list.
        text.setColor(ColorUtil::hexToColor("9F9F9F"));
        ClickListener::Get(row).onClick = bind(&AIFrameMenuPanel::onItemClick);
    }
    leftListPanel->setHeight(n * rowHeight + listPadding);
    tween(*leftListPanel).anchoredY(0, scrollSeconds);
}

void AIFrameMenuPanel::onItemClick(Node& itemObj) {
    if (currentItemButton)
        _deselectedButton(*currentItemButton, false);
    currentItemButton = itemObj;
    _selectedButton(itemObj, false);
    currentItemIndex = base::parseInt(itemObj.name()).value_or(0);
    const int module = currentModule();
    int frameIndex = 0;
    if (module >= 0 && module < 4) {
        const std::vector<AITrainerFrame>& list = _lists[module];
        // The row number is a place in the module's list, not a frame number: row 2 may stand for
        // frame 9, and the scene needs the 9.
        if (currentItemIndex >= 0 && currentItemIndex < static_cast<int>(list.size()))
            frameIndex = list[currentItemIndex].frameIndex;
        else
            logError("frame menu row {} is not in module {}", currentItemIndex, module);
    }
    if (_aiTrainerScene)
        _aiTrainerScene->goToFrame(frameIndex);
    hiddenPanel();
}

void AIFrameMenuPanel::syncSliderFrame(const AITrainerFrame& trainerFrame) {
    int button = -1;
    switch (trainerFrame.module) {
    case AITrainerFrameModule::ResolveRhythm: button = resolveButton; break;
    case AITrainerFrameModule::StrokeRhythm: button = strokeButton; break;
    case AITrainerFrameModule::Chord:
        button = trainerFrame.type == ChordChangeExplain || trainerFrame.type == ChordChangePractice ? changeButton
                                                                                                     : chordButton;
        break;
    default: break;
    }
    // The module comes before the row, because changing it refills the rows that the index below
    // refers to.
    if (button >= 0 && button < static_cast<int>(moduleButtonList.size()))
        onModuleButtonClick(*moduleButtonList[button]);

    // Score sections are listed but, as explanations, not selected here.
    int index = -1;
    const std::optional<int> list = listOfFrame(trainerFrame);
    if (list && trainerFrame.type != ScoreSplit) {
        const std::vector<AITrainerFrame>& frames = _lists[*list];
        // Matched by `frameIndex`, as a frame's place in its list differs from its place in the
        // lesson.
        const auto found = std::ranges::find(frames, trainerFrame.frameIndex, &AITrainerFrame::frameIndex);
        if (found != frames.end())
            index = static_cast<int>(found - frames.begin());
    }
    if (currentItemButton)
        _deselectedButton(*currentItemButton, false);
    // A frame without a row, such as a `ChordChangeExplain`, leaves its module button selected and
    // no row marked.
    currentItemButton = {};
    if (index < 0 || !leftListPanel || index >= leftListPanel->childCount())
        return;
    Node& row = leftListPanel->child(index);
    _selectedButton(row, false);
    currentItemButton = row;
    _checkItemToTop(row);
}

void AIFrameMenuPanel::_checkItemToTop(Node& obj) {
    const float panelHeight = node().size().y;
    const float bottom = std::abs(obj.anchoredPosition().y) + obj.size().y;
    const float y = leftListPanel->anchoredPosition().y;
    // Scrolls just far enough to show the row's lower edge: with a bottom of 900 and a panel
    // height of 700 the list moves to 200, where 900 - 200 no longer exceeds 700.
    if (bottom - y > panelHeight)
        tween(*leftListPanel).anchoredY(bottom - panelHeight, scrollSeconds);
}

void AIFrameMenuPanel::_selectedButton(Node& obj, bool hasImage) {
    paint(obj, hasImage, true);
}

void AIFrameMenuPanel::_deselectedButton(Node& obj, bool hasImage) {
    paint(obj, hasImage, false);
}

// Module buttons pass `hasImage` and also switch their "SelectedImage"; rows change only the text
// colour. A node lacking either part is left as it is.
void AIFrameMenuPanel::paint(Node& obj, bool hasImage, bool selected) {
    if (const Ref<Node> text = obj.find("Text"))
        if (const Ref<Text> label = text->component<Text>())
            label->setColor(ColorUtil::hexToColor(selected ? "FFFFFF" : "9F9F9F"));
    if (hasImage)
        if (const Ref<Node> image = obj.find("SelectedImage"))
            image->setActive(selected);
}

void AIFrameMenuPanel::showPanel() {
    _open = true;
    // Stops a slide still under way, so that opening and closing do not pull the panel in two
    // directions.
    killTweens(node());
    if (closeButtonObj)
        closeButtonObj->setActive(true);
    if (openButtonObj)
        openButtonObj->setActive(false);
    tween(node()).anchoredX(0, slideSeconds);
}

void AIFrameMenuPanel::hiddenPanel() {
    _open = false;
    killTweens(node());
    // The buttons swap back only once the panel is out of view, whereas `showPanel` swaps them as
    // it starts.
    tween(node()).anchoredX(panelWidth, slideSeconds).onComplete(bind([this] {
        if (closeButtonObj)
            closeButtonObj->setActive(false);
        if (openButtonObj)
            openButtonObj->setActive(true);
    }));
}

} // namespace app
