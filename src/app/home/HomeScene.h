// The scene at the bottom of the stack: its four tabs, and the two switches between the halves of a tab.
#pragma once

#include "app/catalogue/HomeTabs.h"
#include "app/core/Args.h"
#include "app/home/SegmentSwitch.h"
#include "app/home/library/HomeHorizontalScrollPanel.h"

namespace app {

class HomeScene : public engine::Component {
public:
    using PanelIndex = app::PanelIndex;

    static void describe(engine::Schema<HomeScene> schema);

    /// Lands on a tab with all pages closed.
    void GoPanel(PanelIndex panelIndex);
    /// Reloads a tab.
    void SendRequest(PanelIndex panelIndex);
    /// `content` is the "enter_type" of a push.
    void OnReceiveSingleRemoteNotificationHomeSceneCallback(const std::string& content);

private:
    void onCreate() override;
    void onStart() override;

    void OnToggleValueChanged(bool isOn, engine::Node& button);
    void SetSegementWithInstrument();
    void selectTab(PanelIndex tab);
    void onGoPanel(const Args& arguments);
    void onLogin();
    /// When a login has ended, by a logout or because the server no longer knows it.
    void onLoginEnded();

    std::vector<engine::Ref<engine::Toggle>> toggles;
    std::vector<engine::Ref<engine::Node>> contentArr;
    engine::Ref<SegmentSwitch> coursesSegementObj;
    engine::Ref<HomeHorizontalScrollPanel> _library;
    PanelIndex preActivePanelIndex = PanelIndex::CoursePanel;
};

} // namespace app
