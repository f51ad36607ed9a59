// The courses tab: banners, the way to a customised course, the user's newest one, and what others have customised.
#include "app/catalogue/HomeTabs.h"
#include "app/catalogue/Links.h"
#include "app/core/EventManager.h"
#include "app/entrance/score/CustomisedHome.h"

using namespace engine;

namespace app {

/// The customised courses' half of the tab; the base courses are the other.
class CoursesPanel : public Component {
    void onCreate() override {
        EventManager::Instance().Register(HomeEvent::reloadCourses, bind([this] { home().SendRequest(); }));
        home().banner().onTap.add([](const Json& banner) {
            if (bannerTypeOf(banner) == BannerType::BaseCourses)
                EventManager::Instance().Send(HomeEvent::showBaseCourses);
            else
                followBanner(banner);
        });
    }

    CustomisedHome& home() const { return node().require<CustomisedHome>(); }
};
REGISTER_COMPONENT(CoursesPanel);

} // namespace app
