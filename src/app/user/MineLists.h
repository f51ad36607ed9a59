// The three lists of the Mine tab: the user's customised scores, favourites and works.
#pragma once

#include "app/widgets/lists/PagedList.h"

#include <array>

namespace app {

class MineLists : public engine::Component {
public:
    static void describe(engine::Schema<MineLists> schema);

    /// From their first pages; the favourites and works only where the server lets them show.
    void reload();
    /// Fetches the lists that the server now lets show and that were held back at the last reload, as when the
    /// user's record comes after a new sign-in. A list whose first page failed asks again: the tab is shown anew, and
    /// the network may be back.
    void showAllowed();

private:
    void onCreate() override;

    void bindCustomised(engine::Node& cell, int index, const base::Json& row);
    void EnterCourses(bool isAICourse, base::Json record);
    void removeCustomisation(const base::Json& row);
    void askToDelete(const base::Json& work);

    /// The three lists, and whether the user's record lets each show.
    std::array<std::pair<engine::Ref<PagedList>, bool>, 3> lists() const;

    engine::Ref<PagedList> _customised, _favourites, _works;
    /// Since the last reload, by the order of `lists`.
    std::array<bool, 3> _isShown{};
};

} // namespace app
