// The feed of one category: a banner, the sections that the server chooses, and an endless list of scores.
#include "app/catalogue/Banner.h"
#include "app/catalogue/Links.h"
#include "app/catalogue/ScoreRows.h"
#include "app/home/library/CategoryPage.h"
#include "app/home/library/FeedSections.h"
#include "app/home/library/ListHeader.h"
#include "engine/templates/Templates.h"

using namespace engine;

namespace app {

// One reply feeds both halves of the page: callFor picks the rows for the list out of it, and
// initHomeList builds the header from the rest, which the list hands on as extra().
class HomeHorizontalItemPanel : public CategoryPage {
public:
    static void describe(Schema<HomeHorizontalItemPanel> schema) {
        schema.field("header", &HomeHorizontalItemPanel::_header);
    }

private:
    void onCreate() override {
        CategoryPage::onCreate();
        list().bindRow = [](Node& row, int, const Json& score) {
            bindScoreRow(row, score, ScoreRowStyle::feed);
            openOnTap(row, UIName::SingleDetailPanel, {ScoreRecord{score}.id()});
        };
        // A batch that starts at row 0 is a new feed and rebuilds the blocks; a later page, say
        // with firstNew at 20, leaves them as they stand.
        list().onRows = bind([this](int firstNew) {
            if (firstNew == 0)
                _header->rebuild([this](Node& column) { initHomeList(column, list().extra()); });
        });
    }

    PageCall callFor(const PageRequest& request) const override {
        return {.method = Post,
                .path = "kp/home_v4",
                .parameters = parametersOf(request),
                .rowsIn = [](const Json& data) { return data["scores"]["data"]; }};
    }

    void initHomeList(Node& column, const Json& feed) const {
        InitBanner(column, feed["banners"]);
        // The section's number is cast unchecked and follows the order of SectionType, so 1 is a
        // CollectionGrid; addFeedSection skips a number it does not know.
        for (const Json& section : feed["home_data"])
            addFeedSection(column, static_cast<SectionType>(section["type"].asInt()), section, fullListOf(section));

        const Json scores = feed["scores"];
        if (!scores["data"].empty())
            bindSectionTitle(Templates::instantiate("Home/Sections/ListTitle", column), scores, fullListOf(scores));
        // One block is enough to hide the empty state: a feed with a banner but no scores does not
        // count as empty.
        if (column.childCount() > 0)
            list().emptyState->setActive(false);
    }

    static void InitBanner(Node& column, const Json& banners) {
        if (banners.empty())
            return;
        Banner& banner = Templates::instantiate("Home/Sections/Banner", column).at<Banner>("Banner");
        banner.onTap.add(followBanner);
        banner.SetData(banners);
    }

    // Builds the argument that SingleListPanel reads, so these keys must match the ones it asks
    // for. The title comes from "label" and the category from "selected".
    Json fullListOf(const Json& section) const {
        return Json::object({{"type", section["type"]},
                             {"title", section["label"]},
                             {"categoryValue", section["selected"]},
                             {"topCategoryValue", curCategoryValue()}});
    }

    Ref<ListHeader> _header;
};
REGISTER_COMPONENT(HomeHorizontalItemPanel);

} // namespace app
