// The three lists of the Mine tab: the user's customised scores, favourites and works.
#pragma once

#include "app/widgets/lists/PagedList.h"

namespace app {

class MineLists : public Component {
public:
    static void describe(Schema<MineLists> schema);

    /// From their first pages; the favourites and works only where the server lets them show.
    void reload();

private:
    void onCreate() override;

    void bindCustomised(Node& cell, int index, const Json& row);
    void EnterCourses(bool isAICourse, Json record);
    void removeCustomisation(const Json& row);
    void askToDelete(const Json& work);

    Ref<PagedList> _customised, _favourites, _works;
};

} // namespace app
