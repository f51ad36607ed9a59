/*
 * Opens the pages that lie over the score library: search and the request wall from the page
 * itself, and score or collection details from messages of the native host. onCreate prepares the
 * two click targets, while listenToHost hooks up the host and is called from outside. Score and
 * collection pushes first go through turnTo, which brings the pager to their category or
 * instrument, and then the detail page slides over the home page.
 */
#include "app/home/library/HomeHorizontalScrollPanel.h"

#include "app/catalogue/HomeTabs.h"
#include "app/catalogue/Links.h"
#include "app/core/ApplicationData.h"
#include "app/core/EventManager.h"
#include "app/core/pages/PanelManager.h"
#include "app/native/host/NativeBridgeHelper.h"
#include "app/net/ApiManager.h"
#include "app/net/UserHelper.h"
#include "app/widgets/clicks/ClickListener.h"

using namespace engine;

namespace app {

void HomeHorizontalScrollPanel::describe(Schema<HomeHorizontalScrollPanel> schema) {
    CategoryPager::describe(schema);
    schema.field("searchPanel", &HomeHorizontalScrollPanel::searchPanel)
        .field("demandObj", &HomeHorizontalScrollPanel::demandObj);
}
REGISTER_COMPONENT(HomeHorizontalScrollPanel);

void HomeHorizontalScrollPanel::onCreate() {
    CategoryPager::onCreate();
    const ApplicationData& data = ApplicationData::Instance();
    searchPanel->setActive(data.is_show_search);
    // The way to the request wall needs both the switch and a non-empty qiupu_url; without either
    // one it is hidden.
    demandObj->setActive(data.is_ask_score && !data.qiupu_url.empty());
    ClickListener::Get(searchPanel, 2).onClick = bind(&HomeHorizontalScrollPanel::openSearch);
    ClickListener::Get(demandObj, 2).onClick = bind(&HomeHorizontalScrollPanel::openRequestWall);
}

void HomeHorizontalScrollPanel::listenToHost() {
    NativeBridgeHelper& host = NativeBridgeHelper::Instance();
    host.onOpenAppRecivedSearchCallback = bind(&HomeHorizontalScrollPanel::onOpenedWithSearch);
    host.onReceiveSingleRemoteNotificationCallback = bind(&HomeHorizontalScrollPanel::onScorePush);
    host.onReceiveCollectionRemoteNotificationCallback = bind(&HomeHorizontalScrollPanel::onCollectionPush);
    // Opens the score without turnTo, so the pager keeps its category and instrument.
    host.onReceiveQiuPuRemoteNotificationCallback = [](const std::string& payload) {
        slideOverHome(UIName::SingleDetailPanel, {Json::parse(payload)["score_id"].asText()});
    };
}

void HomeHorizontalScrollPanel::openSearch() {
    slideOverHome(UIName::HomeSearchPanel);
}

void HomeHorizontalScrollPanel::openRequestWall() {
    // If the login check fails, neither the page opens nor the statistic is sent.
    if (!UserHelper::checkLoginForAction())
        return;
    slideOverHome(UIName::SeekMusicPanel);
    ApiManager::StatisticsData("进入求谱", "曲谱首页");
}

void HomeHorizontalScrollPanel::onOpenedWithSearch(const std::string& payload) {
    if (payload.empty())
        return;
    // The sign-in page is closed first, so that it does not stay open along with the search.
    PanelManager::Instance().ClosePanel(UIName::SigninPanel);
    slideOverHome(UIName::HomeSearchPanel, {payload});
}

void HomeHorizontalScrollPanel::onScorePush(const std::string& payload) {
    constexpr int ignoredKind = 7;
    const Json push = Json::parse(payload);
    // A push of this kind is dropped whole: the pager does not move and no page opens.
    if (push["enter_type"].asInt() == ignoredKind)
        return;
    turnTo(push);
    slideOverHome(UIName::SingleDetailPanel, {push["score_id"].asText()});
}

void HomeHorizontalScrollPanel::onCollectionPush(const std::string& payload) {
    const Json push = Json::parse(payload);
    turnTo(push);
    slideOverHome(UIName::CollectionsDetailPanel, {push["collection_id"].asText()});
}

// After a change of instrument the pager starts over when the pushed page uncovers it.
void HomeHorizontalScrollPanel::turnTo(const Json& push) {
    ApplicationData& data = ApplicationData::Instance();
    if (push["instrument"].asInt() == data.instrumentTypeInt())
        return moveToItem(GetCategoryIndexFromCategoryValue(push["category"].asText()), false);
    // The new instrument is stored before the event goes out, so a listener that reads it gets the
    // new one. The pushed category is not used on this path.
    data.setInstrumentTypeInt(push["instrument"].asInt());
    EventManager::Instance().Send(HomeEvent::instrumentChanged);
}

} // namespace app
