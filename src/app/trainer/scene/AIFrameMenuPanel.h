// The frame menu: slides in from the right and lists the lesson's practices by module, so that the learner can jump
// straight to one.
#pragma once

#include "app/trainer/engine/AITrainerFrame.h"
#include "engine/scene/Component.h"

namespace app {

class AITrainerScene;
class AITrainerFrameController;

class AIFrameMenuPanel : public engine::Component {
public:
    static void describe(engine::Schema<AIFrameMenuPanel> schema);

    static constexpr float rowHeight = 86, listPadding = 55;

    void initFrames(AITrainerScene& trainerScene, const AITrainerFrameController& frameController);
    void onModuleButtonClick(engine::Node& buttonObj);
    /// Selects the module and the row of the frame; a frame that is not listed selects no row.
    void syncSliderFrame(const AITrainerFrame& trainerFrame);
    void onItemClick(engine::Node& itemObj);
    void showPanel();
    void hiddenPanel();
    /// Shown or sliding in: Back closes it before it leaves the trainer.
    bool isOpen() const { return _open; }

    /// By module button: chords, chord changes, strum rhythms, broken-chord rhythms.
    const std::vector<AITrainerFrame>& listOf(int module) const { return _lists.at(module); }
    int currentModule() const;

protected:
    void onCreate() override;

private:
    bool _open = false;

    void findParts();
    void _showFrameList(const std::vector<AITrainerFrame>& frameList);
    static void _selectedButton(engine::Node& obj, bool hasImage);
    static void _deselectedButton(engine::Node& obj, bool hasImage);
    static void paint(engine::Node& obj, bool hasImage, bool selected);
    void _checkItemToTop(engine::Node& obj);

    engine::Ref<AITrainerScene> _aiTrainerScene;
    float panelWidth = 0;
    engine::Ref<engine::Node> openButtonObj, closeButtonObj, leftListPanel, rightListPanel;
    std::vector<engine::Ref<engine::Node>> moduleButtonList;
    std::array<std::vector<AITrainerFrame>, 4> _lists;
    engine::Ref<engine::Node> currentModuleButton, currentItemButton;
    int currentItemIndex = 0;
};

} // namespace app
