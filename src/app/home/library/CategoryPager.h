// A tab bar over a strip of categories, each a page wide. Three pages serve them all: category k has page k % 3.
#pragma once

#include "app/core/pages/BasePanel.h"
#include "app/home/library/CategoryPage.h"
#include "app/widgets/TabBar.h"

namespace app {

class CategoryPager : public BasePanel {
public:
    static void describe(engine::Schema<CategoryPager> schema);

    void moveToItem(int index, bool isTabClick);
    /// Shows the current category from its top; without categories, asks for them again.
    void onTopDoubleClick();
    /// -1 when there is no such category.
    int GetCategoryIndexFromCategoryValue(const std::string& value) const;

protected:
    struct Source {
        const char* path;
        /// The member of "data" that holds the categories; null when "data" is them.
        const char* member;
        const char* tabStatistic;
        const char* statisticSource;
    };

    explicit CategoryPager(Source source) : _source(source) {}

    void onCreate() override;
    /// Starts over if the instrument has changed.
    void onEnable() override;

private:
    void SendDataCategoriesRequest();
    void onCategories(const APIReply& reply);
    void showCategories(base::Json categories);
    void UpdateData();
    void onTabTapped(int index);
    void onDragEnded();

    std::string valueAt(int index) const { return _categoriesArray[index]["value"].asText(); }
    CategoryPage& pageOf(int index) const { return *_pages.at(index % _pages.size()); }
    engine::Node& strip() const { return *_scroll->content; }
    float pageWidth() const { return _scroll->node().size().x; }

    const Source _source;
    engine::Ref<CustomScrollRect> _scroll;
    std::vector<engine::Ref<CategoryPage>> _pages;
    engine::Ref<TabBar> tabBar;
    engine::Ref<engine::Node> titleBar, _failedState, _loadingState;

    base::Json _categoriesArray;
    int curHorizontalIndex = 0;
    std::optional<int> curInstrument;
    double startDragTime = 0;
    engine::Tween _slide;
    APIRequest::Pointer _request;
};

} // namespace app
