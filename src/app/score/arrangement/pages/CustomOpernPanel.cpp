#include "app/score/arrangement/pages/CustomOpernPanel.h"

#include "app/catalogue/Links.h"
#include "app/catalogue/ScoreRecord.h"
#include "app/core/ApplicationData.h"
#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/entrance/score/Customised.h"
#include "app/entrance/score/ScoreEntry.h"
#include "app/net/ApiManager.h"
#include "app/net/UsageStatistics.h"
#include "app/net/UserHelper.h"
#include "app/widgets/clicks/ClickListener.h"
#include "engine/storage/Settings.h"

namespace app {
namespace {

constexpr const char* statisticsSource = "定制曲谱页";
constexpr const char* loadingText = "正在加载";

// The top edges of the two lower panels.
constexpr float myOpernY = -899;
constexpr float customScrollY = -1146;

std::string levelName(int level) {
    return level == 0 ? "原版和弦" : levelNameOf(level);
}

} // namespace

REGISTER_COMPONENT(CustomOpernPanel);

void CustomOpernPanel::describe(Schema<CustomOpernPanel> schema) {
    schema.field("bannerScript", &CustomOpernPanel::_banner)
        .field("reminders", &CustomOpernPanel::_reminders)
        .field("pageBar", &CustomOpernPanel::_pageBar)
        .field("myOpernPanel", &CustomOpernPanel::_newestPanel)
        .field("nameText", &CustomOpernPanel::_nameText)
        .field("levelText", &CustomOpernPanel::_levelText)
        .field("dotObj", &CustomOpernPanel::_dot)
        .field("courseObj", &CustomOpernPanel::_courseButton)
        .field("opernObj", &CustomOpernPanel::_scoreButton)
        .field("searchObj", &CustomOpernPanel::_searchButton)
        .field("moreBtn", &CustomOpernPanel::_moreButton)
        .handler("close", &CustomOpernPanel::close);
}

void CustomOpernPanel::onCreate() {
    EventManager::Instance().Register("CustomOpernChanged", bind(&CustomOpernPanel::SendRequest));
    _banner->onTap.add(&followBanner);

    const auto onTap = [](const Ref<Node>& control, ClickListener::EventHandler handler) {
        constexpr float interval = 2;
        ClickListener::Get(control, interval).onClick = std::move(handler);
    };
    onTap(_newestPanel, bind(&CustomOpernPanel::openNewestDetail));
    onTap(_moreButton, bind(&CustomOpernPanel::openAll));
    onTap(_courseButton, bind([this] { playNewest(true); }));
    onTap(_scoreButton, bind([this] { playNewest(false); }));
    onTap(_searchButton, [](Node&) { slideIn(UIName::CourseSearchPanel, {arrangementsMode}); });
}

void CustomOpernPanel::onStart() {
    _pageBar->setActive(PanelManager::Instance().findPage(UIName::CustomOpernPanel).get() == &node());
    CheckUpdate();
}

void CustomOpernPanel::update() {
    if (_pageBar->activeSelf() && takeBackKey(*this))
        close();
}

void CustomOpernPanel::close() {
    slideOut(*this);
}

void CustomOpernPanel::CheckUpdate() {
    const ApplicationData& app = ApplicationData::Instance();
    if (app.has_new_version && app.is_open_update)
        PanelManager::Instance().ShowPanle(UIName::UpdatePanel);
}

void CustomOpernPanel::SendRequest() {
    if (std::exchange(_isLoading, true))
        return;
    _reminders->pause();
    // A reload behind another screen must not replace what that screen has to say.
    if (node().activeInHierarchy())
        showSpinner(loadingText, node());
    const StringMap fields = {{"page", "0"}, {"size", "20"}, {"uid", UserHelper::Instance().UID()}, {"type", "2"}};
    APIRequest::Create()->Send(Get, "custom_list_new", ApiManager::commonParameters(fields),
                               bind(&CustomOpernPanel::onLoaded));
}

void CustomOpernPanel::onLoaded(const APIReply& reply) {
    _isLoading = false;
    _reminders->resume();
    if (const Ref<Node> toast = PanelManager::Instance().findPage(UIName::ToastPanel); toast && toast->isWithin(node()))
        hideToast();
    if (!reply.ok())
        return showToast(reply.isSuccess ? "加载失败" : "网络错误");
    _data = reply.data();
    _banner->SetData(_data["banners"]);
    _reminders->show(_data["reminds"]);
    OnCoursesInit();
}

void CustomOpernPanel::OnCoursesInit() {
    constexpr float headingRoom = 50;
    const bool hasNewest = !_data["data_list"].empty() && UserHelper::Instance().isLogin();
    _newestPanel->parent()->setActive(hasNewest);

    Node& reminders = _reminders->node();
    reminders.setAnchoredY(hasNewest ? customScrollY : myOpernY + headingRoom);
    reminders.parent()->setHeight(-reminders.anchoredPosition().y + (reminders.activeSelf() ? reminders.size().y : 0));
    if (!hasNewest)
        return;
    const Json newest = newestScore();
    const std::string name = ScoreRecord{newest}.name();
    _nameText->setText(name);
    _levelText->setText(levelName(newest["score_version"].asInt()));
    _dot->setActive(settings().getString(OPERN_DOT_KEY) != name);
}

Json CustomOpernPanel::newestScore() const {
    return CustomisedEntry::parse(_data["data_list"][0]).scoreIn(_data["data"]);
}

void CustomOpernPanel::SetDotDeactive(const std::string& name) {
    settings().setString(OPERN_DOT_KEY, name);
    _dot->setActive(false);
}

bool CustomOpernPanel::visitNewest() {
    if (!UserHelper::checkLoginForAction())
        return false;
    SetDotDeactive(_nameText->text());
    return true;
}

void CustomOpernPanel::openNewestDetail() {
    if (visitNewest())
        slideIn(UIName::SingleDetailPanel, {ScoreRecord{newestScore()}.id()});
}

void CustomOpernPanel::playNewest(bool isAICourse) {
    if (!visitNewest())
        return;
    EnterCourses(isAICourse, newestScore());
    if (isAICourse)
        UsageStatistics::event("enterAITrainer", "CourseHomePage");
}

void CustomOpernPanel::openAll() {
    if (UserHelper::checkLoginForAction())
        slideIn(UIName::MyCoursesPanel, {_data, arrangementsMode});
}

void CustomOpernPanel::EnterCourses(bool isAICourse, const Json& record) {
    enterCustomised(node(), isAICourse, record, statisticsSource, "进入定制曲谱");
}

void CustomOpernPanel::SendCustomRequest(const std::string& score_id, const std::string& name) {
    showSpinner(loadingText, node());
    ApiManager::CustomOpernRequest(score_id, name, "1", bind([this](const APIReply& reply) {
                                       if (reply.ok())
                                           PanelManager::Instance().ShowPanle(
                                               UIName::CourseCustomLoadingPanel, {},
                                               {Action(bind(&CustomOpernPanel::SendRequest))});
                                   }));
}

void CustomOpernPanel::EnterCustomCourses(const Json& record) {
    CustomCourseEntry entry;
    entry.statisticsSource = statisticsSource;
    entry.successLabel = "CourseHomePage_AdBtn";
    app::EnterCustomCourses(node(), record, entry);
}

} // namespace app
