/*
 * Gathers the ways from a tap to a page or the browser. The small functions wrap `PanelManager`,
 * and `followBanner` chooses among them by the record's type, reading "extra" as an address or as
 * an id for the page.
 */
#include "app/catalogue/Links.h"

#include "app/core/pages/PanelManager.h"
#include "app/net/HostServices.h"
#include "app/net/UserHelper.h"
#include "base/Log.h"
#include "base/Url.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace app {

void slideIn(UIName page, const Args& arguments) {
    PanelManager::Instance().ShowPanleWithAnim(page, {}, arguments);
}

void slideOverHome(UIName page, const Args& arguments) {
    PanelManager::Instance().ShowPanleWithAnimDisableObj(page, {}, {}, arguments);
}

void openOnTap(Node& cell, UIName page, Args arguments) {
    // `set` and not `add`: a cell bound again for another record must not open the earlier page as
    // well.
    cell.require<Button>().onClick.set([page, arguments] { slideOverHome(page, arguments); });
}

void openUserPage(int uid) {
    if (UserHelper::checkLoginForAction())
        slideIn(UIName::UserHomePage, {uid});
}

void slideOut(const Component& page) {
    PanelManager::Instance().closePage(page.node(), true);
}

void openLink(const std::string& url) {
    // An empty address is passed over silently; any other that is not http or https leaves a
    // warning in the log.
    if (isHttpUrl(url))
        hostServices.openUrl(url);
    else if (!url.empty())
        logWarning("Refused to open {}", url);
}

BannerType bannerTypeOf(const Json& banner) {
    // The number is not checked. One without an enumerator matches no case in `followBanner`, so
    // that tap does nothing.
    return static_cast<BannerType>(banner["banner_type"].asInt());
}

void followBanner(const Json& banner) {
    using enum BannerType;
    const std::string target = banner["extra"].asText();
    switch (bannerTypeOf(banner)) {
    case Link:
    case BrowserLink: return openLink(target);
    case ScoreOrCollection:
        return slideOverHome(banner["type"].asInt() != 0 ? UIName::SingleDetailPanel : UIName::CollectionsDetailPanel,
                             {target});
    case Customise:
    case ArrangementSearch: return slideOverHome(UIName::CourseSearchPanel, {1});
    case CourseSearch: return slideOverHome(UIName::CourseSearchPanel, {0});
    case BaseCourses: return logError("跳转基础课程界面");
    }
}

} // namespace app
