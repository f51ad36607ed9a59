// The way out that logging out and cancelling the account share.
#pragma once

namespace app {

/// Ends the login, closes the pages, and shows the sign-in page over the home tab of that name.
void signOutTo(const char* homeTab);

} // namespace app
