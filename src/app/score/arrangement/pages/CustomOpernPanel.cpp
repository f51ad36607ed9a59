/*
 * Connects the CustomisedHome component on the same node to this screen and moves its reminders to
 * fit what is shown. It runs in two modes, told apart in onStart: opened as a page it shows a bar
 * and answers the back key, while as a segment of another scene it does neither. Reloads come from
 * the "CustomOpernChanged" event and from the loading panel that follows an accepted request.
 */
#include "app/score/arrangement/pages/CustomOpernPanel.h"

#include "app/catalogue/Links.h"
#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/entrance/score/ScoreEntry.h"
#include "app/net/ApiManager.h"

using namespace engine;

namespace app {
namespace {

constexpr const char* statisticsSource = "定制曲谱页";

// The top edges of the two lower panels.
constexpr float myOpernY = -899;
constexpr float customScrollY = -1146;

} // namespace

REGISTER_COMPONENT(CustomOpernPanel);

void CustomOpernPanel::describe(Schema<CustomOpernPanel> schema) {
    schema.field("pageBar", &CustomOpernPanel::_pageBar).handler("close", &CustomOpernPanel::close);
}

void CustomOpernPanel::onCreate() {
    EventManager::Instance().Register("CustomOpernChanged", bind(&CustomOpernPanel::SendRequest));
    home().banner().onTap.add(&followBanner);
    home().onShown = bind(&CustomOpernPanel::placeReminders);
}

void CustomOpernPanel::onStart() {
    _pageBar->setActive(PanelManager::Instance().findPage(UIName::CustomOpernPanel).get() == &node());
}

// The bar is tested first, so a segment never takes the back key from whatever else waits for it.
void CustomOpernPanel::update() {
    if (_pageBar->activeSelf() && takeBackKey(*this))
        close();
}

void CustomOpernPanel::close() {
    slideOut(*this);
}

// Without a newest arrangement, the reminders move up into its place.
void CustomOpernPanel::placeReminders(bool hasNewest) {
    constexpr float headingRoom = 50;
    Node& reminders = home().reminders().node();
    reminders.setAnchoredY(hasNewest ? customScrollY : myOpernY + headingRoom);
    // Positions run downwards as negatives: without a newest arrangement the top is -899 + 50 =
    // -849, so reminders 600 high make the parent 849 + 600 = 1449 high. Hidden reminders add
    // nothing.
    reminders.parent()->setHeight(-reminders.anchoredPosition().y + (reminders.activeSelf() ? reminders.size().y : 0));
}

void CustomOpernPanel::SendCustomRequest(const std::string& score_id, const std::string& name) {
    showSpinner("正在加载", node());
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
