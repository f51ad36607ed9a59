// All of the user's customised courses, or arrangements. Its second argument is the mode.
#include "app/catalogue/HomeTabs.h"
#include "app/catalogue/Links.h"
#include "app/catalogue/PageCall.h"
#include "app/catalogue/ScoreRecord.h"
#include "app/core/ApplicationData.h"
#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/entrance/score/Customised.h"
#include "app/entrance/score/ScoreEntry.h"
#include "app/net/ApiManager.h"
#include "app/net/ImageLoader.h"
#include "app/net/UsageStatistics.h"
#include "app/net/UserHelper.h"
#include "base/Numbers.h"
#include "engine/graphics/Text.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace app {
namespace {

/// A row keeps its entry together with the records of the page that it came on.
Json rowsOfPage(const Json& data) {
    // A page of 20 entries gives 20 rows that all carry the same records, so a row can be resolved
    // later without knowing which page brought it.
    Json rows = Json::array();
    for (const Json& entry : data["data_list"])
        rows.add(Json::object({{"entry", entry}, {"records", data["data"]}}));
    return rows;
}

// Parsed anew at each use, so the row's Json is all that the tap handlers have to hold.
CustomisedEntry entryOf(const Json& row) {
    return CustomisedEntry::parse(row["entry"]);
}

// Looks the entry up in the records of its own page, then marks the result with its kind: "0" for
// an arrangement, "1" for a course.
Json scoreOf(const Json& row) {
    const CustomisedEntry entry = entryOf(row);
    return entry.scoreIn(row["records"]).set("user_is_custom", entry.isArrangement() ? "0" : "1");
}

} // namespace

// One panel serves both kinds of list: the mode decides the title, the type requested, the removal
// call, the key of the seen mark and the event sent on leaving. The list asks fetch for a page,
// rowsOfPage turns the answer into rows, and bindRow fills a cell whose buttons each keep their
// row.
class MyCoursesPanel : public BasePanel {
public:
    static void describe(Schema<MyCoursesPanel> schema) {
        schema.field("list", &MyCoursesPanel::_list).handler("back", &MyCoursesPanel::back);
    }

private:
    // The panel must be opened with at least two arguments; any mode other than arrangementsMode
    // means courses.
    bool listsArrangements() const { return parameter[1].asInt() == arrangementsMode; }

    void onStart() override {
        if (listsArrangements())
            node().at<Text>("Upper/Title").setText("我的定制弹唱曲谱");
        // The callbacks are set before show, so that the list has them from its first page on.
        _list->fetch = bind(&MyCoursesPanel::fetch);
        _list->bindRow = bind(&MyCoursesPanel::bindRow);
        _list->onEndReached = [] { showToast("到底了哦!"); };
        _list->show();
    }

    void update() override {
        // The back key takes the same way out as the back button, so the events in back are sent
        // either way.
        if (takeBackKey(*this))
            back();
    }

    void fetch(const PageRequest& request) {
        fetchPage(*_list, request,
                  {.host = kAPIBaseUrl,
                   .path = "custom_list_new",
                   .parameters = ApiManager::commonParameters({{"page", toText(request.page)},
                                                               {"size", toText(request.size)},
                                                               {"uid", UserHelper::Instance().UID()},
                                                               {"type", listsArrangements() ? "2" : "1"}}),
                   .rowsIn = rowsOfPage});
    }

    void bindRow(Node& cell, int, const Json& row) {
        const CustomisedEntry entry = entryOf(row);
        const ScoreRecord score{scoreOf(row)};
        // A version that is not a number counts as level 0. A level without a name hides the
        // badge.
        const std::string level = levelNameOf(parseInt(entry.version).value_or(0));
        ImageLoader::Instance().LoadImage(score.cover(), cell.at<Image>("Image/Image"));
        cell.at<Text>("TitleText").setText(score.name());
        cell.at<Text>("NameText").setText(score.author());
        cell.at("Image/BottomImg").setActive(!level.empty());
        cell.at<Text>("Image/BottomImg/Text").setText(level);
        cell.at("kecheng").setActive(!entry.isArrangement());
        cell.at("custom").setActive(entry.isArrangement());

        // The handlers keep the row, not its index, because a removal shifts the rows below: when
        // the first of A, B and C goes, C moves from 2 to 1. indexOf finds the current place when
        // it is needed.
        cell.require<Button>().onClick.set(bind([this, row] { openDetail(row); }));
        cell.at<Button>("miusicSore").onClick.set(bind([this, row] { play(row, false); }));
        cell.at<Button>("kecheng").onClick.set(bind([this, row] { play(row, true); }));
        cell.at<Button>("custom").onClick.set(bind([this, row] { makeCourse(row); }));
        cell.at<Button>("Delete").onClick.set(bind([this, row] { remove(row); }));
    }

    /// The number of rows when it is no longer in the list.
    int indexOf(const Json& row) const {
        const Json rows = _list->rows();
        // Rows are matched by entry alone, leaving out the records that they share with their
        // page.
        const auto found = std::ranges::find(rows, row["entry"], [](const Json& other) { return other["entry"]; });
        return static_cast<int>(found - rows.begin());
    }

    void markAsSeen(const Json& row) {
        // Only the first row counts: its score's name is stored under the key for this kind of
        // list, and a tap on a lower row leaves the stored name as it was.
        if (indexOf(row) == 0)
            settings().setString(listsArrangements() ? OPERN_DOT_KEY : COURSE_DOT_KEY, scoreOf(row)["name"].asText());
    }

    void openDetail(const Json& row) {
        markAsSeen(row);
        const CustomisedEntry entry = entryOf(row);
        slideIn(UIName::SingleDetailPanel,
                {entry.scoreId, ApplicationData::Instance().instrumentTypeInt(), entry.version});
    }

    void play(const Json& row, bool isAICourse) {
        markAsSeen(row);
        if (isAICourse)
            UsageStatistics::event("enterAITrainer", "MyCoursesPage");
        enterCustomised(node(), isAICourse, scoreOf(row));
    }

    void makeCourse(const Json& row) {
        CustomCourseEntry entry;
        entry.statisticsSource = "我的定制列表";
        EnterCustomCourses(node(), scoreOf(row), entry);
    }

    void remove(const Json& row) {
        const CustomisedEntry entry = entryOf(row);
        // Both kinds of removal take the score's id, the version and a callback, so one call below
        // serves either.
        const auto send = listsArrangements() ? ApiManager::UnCustomOpernRequest : ApiManager::UnCustomCourseRequest;
        // Until the answer, which closes it, the spinner keeps a second tap from sending the removal again: the
        // server would take the other kind of customisation of the same score and level for it.
        showSpinner();
        send(entry.scoreId, entry.version, bind([this, row](const APIReply& reply) { onRemoved(row, reply); }));
    }

    void onRemoved(const Json& row, const APIReply& reply) {
        // The place is looked up only now, as the list may have changed while the request was
        // under way. In a list of three, a row that is gone gives 3, and the reply is dropped
        // without a toast.
        const int index = indexOf(row);
        if (index == _list->rows().size())
            return;
        if (!reply.ok())
            return showToast("删除失败，请稍后再试");
        _list->removeRow(index);
        showToast("删除成功");
        // An emptied list closes the page through back, so that the other pages are told as well.
        if (_list->rows().empty())
            back();
    }

    void back() {
        // Sent on every way out, whether or not a row was removed. ScoreModes registers for
        // "CustomOpernChanged".
        EventManager::Instance().Send(HomeEvent::reloadMine);
        EventManager::Instance().Send(listsArrangements() ? "CustomOpernChanged" : HomeEvent::reloadCourses);
        slideOut(*this);
    }

    Ref<PagedList> _list;
};
REGISTER_COMPONENT(MyCoursesPanel);

} // namespace app
