// What several user pages share: lists fed by the server, rows of scores and works, badges, and following.
#pragma once

#include "app/net/APIRequest.h"
#include "app/net/UserData.h"
#include "app/widgets/lists/PagedList.h"

namespace app {

struct ListSource {
    std::string path;
    /// Beside "page" and "size".
    std::function<base::StringMap()> parameters = [] { return base::StringMap(); };
    /// Picks the rows from a reply's "data".
    std::function<base::Json(const base::Json& data)> rows = [](const base::Json& data) { return data; };
    /// Every request of the list, a pull and a further page too, shows the loading toast until its reply.
    bool showsSpinner = false;
};

/// The list asks for a login, and shows why when a request fails.
void feed(PagedList& list, ListSource source);

/// A user's favourite scores and recorded works. `page` gets the preview of a work.
void feedFavourites(PagedList& list, std::function<std::string()> uid);
void feedWorks(PagedList& list, engine::Node& page, std::function<std::string()> uid);

/// A level that has no badge leaves the node as it is.
void showLevel(engine::Node& badge, int level);

/// Toggles following on the server; `onChanged` hears the new state.
void toggleFollowing(int uid, engine::Callback<void(bool isFollowing)> onChanged);
void showFollowing(engine::Node& button, bool isFollowing);

/// Tab 0 lists whom the user follows, tab 1 the fans; an empty list is only a toast.
void openRelations(const std::shared_ptr<UserData>& user, int tab, bool overHome);

} // namespace app
