// The front page of the score library: the pager of feeds, the ways to search and ask, and the target of pushes.
#pragma once

#include "app/home/library/CategoryPager.h"

namespace app {

class HomeHorizontalScrollPanel : public CategoryPager {
public:
    static void describe(engine::Schema<HomeHorizontalScrollPanel> schema);

    HomeHorizontalScrollPanel() : CategoryPager({"kp/get_all_categories", nullptr, "点击曲谱分类", "曲谱首页"}) {}

    /// For the home scene to call, since a push may come before the library has ever been shown.
    void listenToHost();

private:
    void onCreate() override;

    void openSearch();
    void openRequestWall();
    void onOpenedWithSearch(const std::string& payload);
    void onScorePush(const std::string& payload);
    void onCollectionPush(const std::string& payload);
    void turnTo(const base::Json& push);

    engine::Ref<engine::Node> searchPanel, demandObj;
};

} // namespace app
