// The charts: a pager whose pages list the names of each category's most played scores.
#include "app/catalogue/Links.h"
#include "app/catalogue/ScoreRows.h"
#include "app/core/pages/PanelManager.h"
#include "app/home/library/CategoryPager.h"
#include "base/Numbers.h"

using namespace engine;

namespace app {

class RankingListHorizontalItemPanel : public CategoryPage {
    void onCreate() override {
        CategoryPage::onCreate();
        list().bindRow = [](Node& row, int index, const Json& entry) {
            row.at<Text>("Title").setText(entry["name"].asText());
            // The index counts from 0 and the place from 1, so the first row reads 1, while
            // bindMedal takes the index itself.
            row.at<Text>("Num").setText(toText(index + 1));
            bindMedal(row.at("Num/Image"), index);
            openOnTap(row, UIName::SingleDetailPanel, {entry["score_id"].asText()});
        };
    }

    // The rows lie under "name_list" in the reply. The pager below uses the same path, so a change
    // of it has to be made in both places.
    PageCall callFor(const PageRequest& request) const override {
        return {.path = "kp/score_ranking_v2", .parameters = parametersOf(request), .rowsIn = [](const Json& data) {
                    return data["name_list"];
                }};
    }
};
REGISTER_COMPONENT(RankingListHorizontalItemPanel);

class RankingListHorizontalScrollPanel : public CategoryPager {
public:
    static void describe(Schema<RankingListHorizontalScrollPanel> schema) {
        CategoryPager::describe(schema);
        schema.handler("back", &RankingListHorizontalScrollPanel::back);
    }

    RankingListHorizontalScrollPanel()
        : CategoryPager({"kp/score_ranking_v2", "categories", "点击音乐榜分类", "音乐榜"}) {}

private:
    // Polls for the back key, which ends in the same back() as the template's "back" handler.
    void update() override {
        if (takeBackKey(*this))
            back();
    }

    void back() { slideOut(*this); }
};
REGISTER_COMPONENT(RankingListHorizontalScrollPanel);

} // namespace app
