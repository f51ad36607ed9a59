// The courses tab: banners, the way to a customised course, the user's newest one, and what others have customised.
#include "app/catalogue/Banner.h"
#include "app/catalogue/HomeTabs.h"
#include "app/catalogue/Links.h"
#include "app/catalogue/PageCall.h"
#include "app/catalogue/ScoreRecord.h"
#include "app/catalogue/reminders/ReminderTicker.h"
#include "app/core/ApplicationData.h"
#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/entrance/score/Customised.h"
#include "app/net/ApiManager.h"
#include "app/net/UsageStatistics.h"
#include "app/net/UserHelper.h"
#include "app/widgets/clicks/ClickListener.h"
#include "engine/graphics/Text.h"
#include "engine/storage/Settings.h"

namespace app {

class CoursesPanel : public Component {
public:
    static void describe(Schema<CoursesPanel> schema) {
        schema.field("bannerScript", &CoursesPanel::_banner)
            .field("reminders", &CoursesPanel::_reminders)
            .field("myCoursePanel", &CoursesPanel::_card)
            .field("nameText", &CoursesPanel::_nameText)
            .field("authorText", &CoursesPanel::_authorText)
            .field("dotObj", &CoursesPanel::_dot)
            .field("musicScoreObj", &CoursesPanel::_scoreButton)
            .field("courseObj", &CoursesPanel::_courseButton)
            .field("moreBtn", &CoursesPanel::_moreButton)
            .field("searchObj", &CoursesPanel::_searchButton);
    }

private:
    void onCreate() override {
        EventManager::Instance().Register(HomeEvent::reloadCourses, bind(&CoursesPanel::SendRequest));
        _banner->onTap.add([](const Json& banner) {
            if (bannerTypeOf(banner) == BannerType::BaseCourses)
                EventManager::Instance().Send(HomeEvent::showBaseCourses);
            else
                followBanner(banner);
        });

        constexpr float interval = 2;
        ClickListener::Get(_card, interval).onClick = bind(&CoursesPanel::openNewestDetail);
        ClickListener::Get(_moreButton, interval).onClick = bind(&CoursesPanel::openAll);
        ClickListener::Get(_courseButton, interval).onClick = bind([this] { playNewest(true); });
        ClickListener::Get(_scoreButton, interval).onClick = bind([this] { playNewest(false); });
        ClickListener::Get(_searchButton, interval).onClick = [](Node&) {
            slideIn(UIName::CourseSearchPanel, {coursesMode});
        };
    }

    void onEnable() override { SendRequest(); }

    void onStart() override {
        const ApplicationData& app = ApplicationData::Instance();
        if (app.has_new_version && app.is_open_update)
            PanelManager::Instance().ShowPanle(UIName::UpdatePanel);
    }

    void SendRequest() {
        if (std::exchange(isLoading, true))
            return;
        _reminders->pause();
        APIResponseCallback onReply = bind(&CoursesPanel::onLoaded);
        // A reload must not replace what another screen has to say, such as that a course was deleted.
        if (node().activeInHierarchy() && !PanelManager::Instance().findPage(UIName::ToastPanel))
            onReply = behindSpinner("正在加载", onReply);
        const StringMap fields = {{"page", "0"}, {"size", "20"}, {"uid", UserHelper::Instance().UID()}, {"type", "1"}};
        APIRequest::Create()->Send(Get, "custom_list_new", ApiManager::commonParameters(fields), onReply);
    }

    void onLoaded(const APIReply& reply) {
        isLoading = false;
        _reminders->resume();
        if (!reply.ok())
            return showToast(reply.isSuccess ? "加载失败" : "网络错误");
        _data = reply.data();
        _banner->SetData(_data["banners"]);
        _reminders->show(_data["reminds"]);
        showNewest();
    }

    void showNewest() {
        const bool hasNewest = !_data["data_list"].empty() && UserHelper::Instance().isLogin();
        _card->parent()->setActive(hasNewest);
        if (!hasNewest)
            return;
        const ScoreRecord score = newest();
        _nameText->setText(score.name());
        _authorText->setText(score.author());
        _dot->setActive(settings().getString(COURSE_DOT_KEY) != score.name());
    }

    ScoreRecord newest() const { return {CustomisedEntry::parse(_data["data_list"][0]).scoreIn(_data["data"])}; }

    /// Marks the newest course as seen. False when the user has to log in first.
    bool visitNewest() {
        if (!UserHelper::checkLoginForAction())
            return false;
        settings().setString(COURSE_DOT_KEY, newest().name());
        _dot->setActive(false);
        return true;
    }

    void openNewestDetail() {
        if (visitNewest())
            slideIn(UIName::SingleDetailPanel, {newest().id()});
    }

    void playNewest(bool isAICourse) {
        if (!visitNewest())
            return;
        enterCustomised(node(), isAICourse, newest().json);
        if (isAICourse)
            UsageStatistics::event("enterAITrainer", "CourseHomePage");
    }

    void openAll() {
        if (UserHelper::checkLoginForAction())
            slideIn(UIName::MyCoursesPanel, {_data, coursesMode});
    }

    Ref<Banner> _banner;
    Ref<ReminderTicker> _reminders;
    Ref<Node> _card, _dot, _scoreButton, _courseButton, _moreButton, _searchButton;
    Ref<Text> _nameText, _authorText;

    Json _data;
    bool isLoading = false;
};
REGISTER_COMPONENT(CoursesPanel);

} // namespace app
