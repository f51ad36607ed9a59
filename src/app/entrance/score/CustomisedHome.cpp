/*
 * Loads the user's customised scores of one kind and shows the newest on a card with ways into it.
 * onEnable calls SendRequest, onLoaded keeps the reply in _data, and showNewest fills the card
 * from it; taps on the card read the same _data again through newestScore. _isLoading lets one
 * request run at a time, and the name kept in the settings decides whether the dot shows.
 */
#include "app/entrance/score/CustomisedHome.h"

#include "app/catalogue/Links.h"
#include "app/catalogue/ScoreRecord.h"
#include "app/core/ApplicationData.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/entrance/score/Customised.h"
#include "app/net/ApiManager.h"
#include "app/net/UsageStatistics.h"
#include "app/net/UserHelper.h"
#include "app/widgets/clicks/ClickListener.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace app {
namespace {

/// What differs between the kinds, by the order of `CustomisedKind`.
struct KindTraits {
    const char* listType;
    // SetDotDeactive stores a score's name under this settings key, and showNewest compares the
    // newest name with it.
    const char* dotKey;
    /// For the course search and the list of all of them.
    int mode;
    const char* statisticsSource;
    /// The statistics point of a score with a file that opens in the score screen.
    const char* scoreAction;
};

// Indexed by the enum's value, so a row's place must match CustomisedKind: Courses is 0 and takes
// the first. A new kind needs its row at the same position.
constexpr KindTraits kinds[] = {
    {"1", COURSE_DOT_KEY, coursesMode, "课程页", "进入曲谱"},
    {"2", OPERN_DOT_KEY, arrangementsMode, "定制曲谱页", "进入定制曲谱"},
};

const KindTraits& traitsOf(CustomisedKind kind) {
    return kinds[static_cast<int>(kind)];
}

constexpr const char* loadingText = "正在加载";

} // namespace

REGISTER_COMPONENT(CustomisedHome);

void CustomisedHome::describe(Schema<CustomisedHome> schema) {
    schema
        .choice("kind", &CustomisedHome::_kind,
                {{"courses", CustomisedKind::Courses}, {"arrangements", CustomisedKind::Arrangements}})
        .field("bannerScript", &CustomisedHome::_banner)
        .field("reminders", &CustomisedHome::_reminders)
        .field("newestPanel", &CustomisedHome::_newestPanel)
        .field("nameText", &CustomisedHome::_nameText)
        .field("authorText", &CustomisedHome::_authorText)
        .field("levelText", &CustomisedHome::_levelText)
        .field("dotObj", &CustomisedHome::_dot)
        .field("courseObj", &CustomisedHome::_courseButton)
        .field("scoreObj", &CustomisedHome::_scoreButton)
        .field("searchObj", &CustomisedHome::_searchButton)
        .field("moreBtn", &CustomisedHome::_moreButton);
}

void CustomisedHome::onCreate() {
    const auto onTap = [](const Ref<Node>& control, ClickListener::EventHandler handler) {
        constexpr float interval = 2;
        ClickListener::Get(control, interval).onClick = std::move(handler);
    };
    onTap(_newestPanel, bind(&CustomisedHome::openNewestDetail));
    onTap(_moreButton, bind(&CustomisedHome::openAll));
    onTap(_courseButton, bind([this] { playNewest(true); }));
    onTap(_scoreButton, bind([this] { playNewest(false); }));
    // The mode is read once, here, so _kind has to be set before onCreate runs.
    onTap(_searchButton, [mode = traitsOf(_kind).mode](Node&) { slideIn(UIName::CourseSearchPanel, {mode}); });
}

void CustomisedHome::onStart() {
    const ApplicationData& app = ApplicationData::Instance();
    if (app.has_new_version && app.is_open_update)
        PanelManager::Instance().ShowPanle(UIName::UpdatePanel);
}

void CustomisedHome::SendRequest() {
    // Sets the flag and returns if it was already set, so overlapping calls send one request.
    // onLoaded clears it.
    if (std::exchange(_isLoading, true))
        return;
    _reminders->pause();
    // A reload behind another screen, or one that comes as a screen has something to say (that a course was
    // deleted), must not replace it.
    if (node().activeInHierarchy() && !PanelManager::Instance().findPage(UIName::ToastPanel))
        showSpinner(loadingText, node());
    const StringMap fields = {
        {"page", "0"}, {"size", "20"}, {"uid", UserHelper::Instance().UID()}, {"type", traitsOf(_kind).listType}};
    APIRequest::Create()->Send(Get, "custom_list_new", ApiManager::commonParameters(fields),
                               bind(&CustomisedHome::onLoaded));
}

void CustomisedHome::onLoaded(const APIReply& reply) {
    // Cleared, and the reminders resumed, before the reply is checked, so a failed load neither
    // blocks the next SendRequest nor leaves the reminders paused.
    _isLoading = false;
    _reminders->resume();
    // Hides the toast just when it lies within this page, so a message shown elsewhere stays.
    if (const Ref<Node> toast = PanelManager::Instance().findPage(UIName::ToastPanel); toast && toast->isWithin(node()))
        hideToast();
    // A reply that is not ok leaves _data and the card as they were; isSuccess merely picks the
    // text.
    if (!reply.ok())
        return showToast(reply.isSuccess ? "加载失败" : "网络错误");
    _data = reply.data();
    _banner->SetData(_data["banners"]);
    _reminders->show(_data["reminds"]);
    showNewest();
}

void CustomisedHome::showNewest() {
    // newestScore reads entry 0 of the list, so it may be called here only when the list is not
    // empty.
    const bool hasNewest = !_data["data_list"].empty() && UserHelper::Instance().isLogin();
    _newestPanel->parent()->setActive(hasNewest);
    if (hasNewest) {
        const Json newest = newestScore();
        const ScoreRecord score{newest};
        _nameText->setText(score.name());
        // The author and level texts may be unset, as a page shows what it has; the name text has
        // to be there.
        if (_authorText)
            _authorText->setText(score.author());
        if (_levelText) {
            // Level 0 gets the text for the original chords and 2 gets "进阶版"; a version outside 0
            // to 3 leaves the line empty.
            const int level = newest["score_version"].asInt();
            _levelText->setText(level == 0 ? "原版和弦" : levelNameOf(level));
        }
        // The dot shows until the stored name equals the newest score's, so a newer score with
        // another name brings it back.
        _dot->setActive(settings().getString(traitsOf(_kind).dotKey) != score.name());
    }
    onShown(hasNewest);
}

Json CustomisedHome::newestScore() const {
    return CustomisedEntry::parse(_data["data_list"][0]).scoreIn(_data["data"]);
}

void CustomisedHome::SetDotDeactive(const std::string& name) {
    settings().setString(traitsOf(_kind).dotKey, name);
    _dot->setActive(false);
}

bool CustomisedHome::visitNewest() {
    if (!UserHelper::checkLoginForAction())
        return false;
    // The name is taken from the card, where showNewest put score.name(), so it matches what the
    // dot is compared with.
    SetDotDeactive(_nameText->text());
    return true;
}

void CustomisedHome::openNewestDetail() {
    if (visitNewest())
        slideIn(UIName::SingleDetailPanel, {ScoreRecord{newestScore()}.id()});
}

void CustomisedHome::playNewest(bool isAICourse) {
    if (!visitNewest())
        return;
    EnterCourses(isAICourse, newestScore());
    if (isAICourse)
        UsageStatistics::event("enterAITrainer", "CourseHomePage");
}

// Needs a login as visitNewest does, but leaves the dot as it is.
void CustomisedHome::openAll() {
    if (UserHelper::checkLoginForAction())
        slideIn(UIName::MyCoursesPanel, {_data, traitsOf(_kind).mode});
}

void CustomisedHome::EnterCourses(bool isAICourse, const Json& record) {
    const KindTraits& traits = traitsOf(_kind);
    enterCustomised(node(), isAICourse, record, traits.statisticsSource, traits.scoreAction);
}

} // namespace app
