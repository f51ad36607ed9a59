/*
 * Every way to a tab ends in OnToggleValueChanged, which hides the page of a tab turned off and
 * shows or reloads that of a tab turned on. Taps reach it from the toggles, while events, pushes
 * and other code go through selectTab. The number of a tab is its PanelIndex and its place in
 * toggles and contentArr alike, so these orders must agree. The handlers registered in onCreate
 * also keep the course tab's switch in step with the chosen instrument.
 */
#include "app/home/HomeScene.h"

#include "app/core/ApplicationData.h"
#include "app/core/EventManager.h"
#include "app/core/PlatformUtil.h"
#include "app/core/pages/PanelManager.h"
#include "app/core/resources/CopyFileUtil.h"
#include "app/native/host/NativeBridgeHelper.h"
#include "app/net/ApiManager.h"
#include "app/net/UserHelper.h"
#include "engine/graphics/Text.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace app {

using enum PanelIndex;

void HomeScene::describe(Schema<HomeScene> schema) {
    schema.field("toggles", &HomeScene::toggles)
        .field("contentArr", &HomeScene::contentArr)
        .field("coursesSegementObj", &HomeScene::coursesSegementObj)
        .field("library", &HomeScene::_library)
        .handler("OnToggleValueChanged", &HomeScene::OnToggleValueChanged);
}
REGISTER_COMPONENT(HomeScene);

void HomeScene::onCreate() {
    Screen::setKeepsAwake(true);
    Application::setTargetFrameRate(60);
    if (PlatformUtil::isAndroid())
        Utils::CopyFileUtil::Instance().copyMp3List();
    // What the user chose outlasts what a push switched to.
    if (settings().has("instrumentTypeInt"))
        ApplicationData::Instance().setInstrumentTypeInt(settings().getInt("instrumentTypeInt"));

    EventManager& events = EventManager::Instance();
    events.Register(HomeEvent::instrumentChanged, bind(&HomeScene::SetSegementWithInstrument));
    events.Register(HomeEvent::showBaseCourses, bind([this] { coursesSegementObj->showRight(); }));
    events.Register(HomeEvent::goPanel, bind(&HomeScene::onGoPanel));
    events.Register("Login", bind(&HomeScene::onLogin));
    events.Register("RefreshLoginStatus", bind(&HomeScene::onLoginEnded));
}

void HomeScene::onStart() {
    // Not the silent setter: the change has to run OnToggleValueChanged, which shows the page.
    toggles.at(0)->setIsOn(true);
    SetSegementWithInstrument();
    NativeBridgeHelper::Instance().onReceiveSingleRemoteNotificationHomeSceneCallback =
        bind(&HomeScene::OnReceiveSingleRemoteNotificationHomeSceneCallback);
    _library->listenToHost();
    // InstrumentPanel::confirm writes this key, so the panel comes back at each start until a
    // choice has been confirmed. Opened without arguments, it also asks for consent.
    if (!settings().has("firstLaunch"))
        PanelManager::Instance().ShowPanle(UIName::InstrumentPanel);
}

void HomeScene::OnToggleValueChanged(bool isOn, Node& button) {
    // The toggle's place among its siblings serves both as the enum value and as the index into
    // contentArr, so reordering the tab bar means reordering both.
    const auto tab = static_cast<PanelIndex>(button.siblingIndex());
    Node& content = *contentArr.at(button.siblingIndex());
    if (!isOn) {
        content.setActive(false);
        if (tab == ToolPanel)
            PanelManager::Instance().ClosePanel(UIName::CommunityPanel);
        return;
    }

    ApiManager::StatisticsData("点击底部TabBar", button.at<Text>("Text").text());
    // A guest is turned away before the page is shown, and goes back to the tab shown last, which
    // preActivePanelIndex still holds because it is set only further down. If that was Mine
    // itself, the course tab takes its place, since selecting Mine again would lead straight back
    // here without end.
    if (tab == MinePanel && !content.activeSelf() && !UserHelper::checkLoginForAction())
        return selectTab(preActivePanelIndex == MinePanel ? CoursePanel : preActivePanelIndex);
    // A page that is already active means that its tab was chosen again, which is a reload. This
    // has to be tested before setActive(true) below, or a first showing would count as one too.
    if (content.activeSelf())
        SendRequest(tab);

    preActivePanelIndex = tab;
    content.setActive(true);
    if (tab == ToolPanel)
        EventManager::Instance().Send(HomeEvent::communityShown);
}

// As one tap would: a tab that is not selected is shown, which loads it, and the selected one is reloaded. Turning a
// toggle on reports the change itself, so only the selected tab's handler is called here.
void HomeScene::selectTab(PanelIndex tab) {
    Toggle& toggle = *toggles.at(static_cast<int>(tab));
    if (toggle.isOn())
        OnToggleValueChanged(true, toggle.node());
    else
        toggle.setIsOn(true);
}

void HomeScene::GoPanel(PanelIndex panelIndex) {
    // A guest who is refused keeps both the current tab and the open pages, as ClearPanel is not
    // reached.
    if (panelIndex == MinePanel && !UserHelper::checkLoginForAction())
        return;
    selectTab(panelIndex);
    PanelManager::Instance().ClearPanel();
}

void HomeScene::onGoPanel(const Args& arguments) {
    // The place of the name in panelIndexNames becomes the enum value, so the two must have the
    // same order. An unknown name is logged and changes nothing.
    const auto found = std::ranges::find(panelIndexNames, arguments[0].asText());
    if (found == std::end(panelIndexNames))
        return logError("There is no tab {}", arguments[0].asText());
    GoPanel(static_cast<PanelIndex>(found - std::begin(panelIndexNames)));
}

// The tool tab has no branch, so choosing it again reloads nothing. For Mine the login decides
// between a reload and the sign-in page.
void HomeScene::SendRequest(PanelIndex panelIndex) {
    if (panelIndex == CoursePanel)
        EventManager::Instance().Send(HomeEvent::reloadCourses);
    else if (panelIndex == MusicLibraryPanel && _library->isActiveAndEnabled())
        _library->onTopDoubleClick();
    else if (panelIndex == MinePanel && UserHelper::Instance().isLogin())
        EventManager::Instance().Send(HomeEvent::reloadMine);
    else if (panelIndex == MinePanel)
        PanelManager::Instance().ShowPanleWithAnim(UIName::SigninPanel, {}, {"mine"});
}

// There are no base courses for the ukulele.
void HomeScene::SetSegementWithInstrument() {
    // Each call also returns the switch to its left page, even when the instrument is the same as
    // before.
    coursesSegementObj->reset(ApplicationData::Instance().instrumentType() != InstrumentType::ukulele);
}

void HomeScene::onLogin() {
    selectTab(CoursePanel);
    SetSegementWithInstrument();
}

// The Mine tab would go on showing the former user's profile and counts to a guest, and its entries would lead to pages
// that the server refuses to a guest.
void HomeScene::onLoginEnded() {
    // This also runs SetSegementWithInstrument, which onCreate registered for the event.
    EventManager::Instance().Send(HomeEvent::instrumentChanged);
    if (toggles.at(static_cast<int>(MinePanel))->isOn())
        selectTab(CoursePanel);
}

// Open pages stay open, unlike in GoPanel, and other values are ignored. For a guest, "2" turns
// Mine on, OnToggleValueChanged refuses it, and the tab shown before is selected again.
void HomeScene::OnReceiveSingleRemoteNotificationHomeSceneCallback(const std::string& content) {
    if (content == "0" || content == "1")
        selectTab(MusicLibraryPanel);
    else if (content == "2" || content == "3")
        selectTab(MinePanel);
}

} // namespace app
