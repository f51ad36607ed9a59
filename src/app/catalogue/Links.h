// Where a tap on a score, a collection, a banner or a link leads.
#pragma once

#include "app/core/Args.h"
#include "app/core/pages/UIName.h"

namespace app {

/// Slides a page in over another page.
void slideIn(UIName page, const Args& arguments = {});
/// The same from a home tab, which is hidden for as long as the page covers it.
void slideOverHome(UIName page, const Args& arguments = {});
/// Makes the button of a row or card slide a page over the home tab, in place of whatever it did before.
void openOnTap(engine::Node& cell, UIName page, Args arguments);
/// Asks for a login first.
void openUserPage(int uid);
/// Slides out the page whose script that is.
void slideOut(const engine::Component& page);

/// An address from the server, in the browser. Anything but http and https is refused.
void openLink(const std::string& url);

/// The values of a banner record's "banner_type".
enum class BannerType {
    Link = 0,
    ScoreOrCollection = 3,
    BrowserLink = 4,
    Customise = 5,
    BaseCourses = 6,
    CourseSearch = 7,
    ArrangementSearch = 8
};

BannerType bannerTypeOf(const base::Json& banner);
/// What a banner does in the library's feed. Owners for whom a type means something else look at it first.
void followBanner(const base::Json& banner);

} // namespace app
