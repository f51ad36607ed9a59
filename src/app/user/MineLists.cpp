/*
 * Feeds three paged lists and decides when each may load. Creation only wires up their sources and
 * row binders; loading starts with reload(), which clears everything and hands over to
 * showAllowed(), and that can be called again whenever the user's record changes. Both go through
 * lists(), whose order also indexes _isShown. Deleting asks the server first and takes the row out
 * only when the reply is good.
 */
#include "app/user/MineLists.h"

#include "app/catalogue/Links.h"
#include "app/catalogue/ScoreRows.h"
#include "app/core/ApplicationData.h"
#include "app/core/pages/Alerts.h"
#include "app/entrance/score/Customised.h"
#include "app/entrance/score/ScoreEntry.h"
#include "app/net/ApiManager.h"
#include "app/net/UsageStatistics.h"
#include "app/net/UserHelper.h"
#include "app/user/UserPieces.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Url.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace app {
namespace {

constexpr std::string_view chordScoreType = "2";

// The reply lists "id,version,type" and keeps the records apart; a row holds both.
Json customisedRows(const Json& data) {
    // An entry "15,3,2" with a record under "15" becomes a row of id 15, version 3, type 2.
    // Entries with fewer than three fields, or with no record, are left out; the rest keep the
    // order of data_list.
    Json rows = Json::array();
    for (const Json& entry : data["data_list"])
        if (const auto fields = split(entry.asText(), ','); fields.size() >= 3 && data["data"].has(fields[0]))
            rows.add(Json::object(
                {{"id", fields[0]}, {"version", fields[1]}, {"type", fields[2]}, {"record", data["data"][fields[0]]}}));
    return rows;
}

/// The row's record, marked with its kind of customisation.
Json ChangeNode(const Json& row) {
    // A version of "-1" is looked up by the score's id in UserHelper; other versions are used as
    // they come, and an empty one ends as "0".
    std::string version = row["version"].asText();
    if (version == "-1")
        version = toText(UserHelper::Instance().GetCustomOpernTypeInt(row["id"].asText()));
    // The marks go on a clone, so the list's row keeps its content, by which removeFrom must find
    // it again.
    return row["record"]
        .clone()
        .set("user_is_custom", row["type"].asText() == chordScoreType ? "0" : "1")
        .set("score_version", version.empty() ? "0" : version);
}

// By its content, since the list may have changed while the server was asked.
void removeFrom(PagedList& list, const Json& row) {
    // Held in a local so that begin and end belong to the same array. If the row has gone
    // meanwhile, nothing is removed.
    const Json rows = list.rows();
    if (const Json* found = std::find(rows.begin(), rows.end(), row); found != rows.end())
        list.removeRow(static_cast<int>(found - rows.begin()));
}

} // namespace

REGISTER_COMPONENT(MineLists);

void MineLists::describe(Schema<MineLists> schema) {
    schema.field("customised", &MineLists::_customised)
        .field("favourites", &MineLists::_favourites)
        .field("works", &MineLists::_works);
}

void MineLists::onCreate() {
    // A function, not a value: the id is looked up when the parameters are built, not fixed at
    // creation.
    const auto uid = [] { return UserHelper::Instance().UID(); };
    feed(*_customised, {"custom_list_new",
                        [uid] {
                            return ApiManager::commonParameters({{"uid", uid()}, {"type", "0"}});
                        },
                        customisedRows});
    _customised->bindRow = bind(&MineLists::bindCustomised);

    feedFavourites(*_favourites, uid);
    feedWorks(*_works, node(), uid);
    // Must follow feedWorks, as it captures the binder that the list has by then. That one fills
    // the cell first, then Delete gets its action.
    _works->bindRow = bind([this, bindWork = _works->bindRow](Node& cell, int index, const Json& work) {
        bindWork(cell, index, work);
        cell.at<Button>("Delete").onClick.set(bind([this, work] { askToDelete(work); }));
    });
}

// The flags are read from the user's record at each call, so a changed record counts at the next
// showAllowed(). The customised list has no such flag.
std::array<std::pair<Ref<PagedList>, bool>, 3> MineLists::lists() const {
    const UserData& user = *UserHelper::Instance().myUserData;
    return {{{_customised, true}, {_favourites, user.isScoreShow}, {_works, user.isPostShow}}};
}

void MineLists::reload() {
    // Lists that may not show are cleared too, so no earlier rows stay in them.
    for (const auto& [list, isAllowed] : lists())
        list->clear();
    // Reset before showAllowed(), which would otherwise only retry the emptied lists instead of
    // showing them.
    _isShown = {};
    showAllowed();
}

void MineLists::showAllowed() {
    const auto all = lists();
    for (size_t index = 0; index < all.size(); ++index) {
        const auto& [list, isAllowed] = all[index];
        if (!isAllowed)
            continue;
        // If works were held back at the reload, _isShown[2] is still false; once isPostShow turns
        // true, this shows them, while the customised list, already marked, only retries a failed
        // page.
        if (!std::exchange(_isShown[index], true))
            list->show();
        else
            list->retryFailed();
    }
}

void MineLists::bindCustomised(Node& cell, int /*index*/, const Json& row) {
    const Json record = ChangeNode(row);
    bindCover(cell, record);
    cell.at<Text>("TitleText").setText(record["name"].asText());
    cell.at<Text>("NameText").setText(record["author"].asText());

    // Taken from the row's own version, not from the score_version that ChangeNode may have looked
    // up. Without a level name the label is hidden.
    const std::string level = levelNameOf(row["version"].asInt());
    cell.at("Image/BottomImg").setActive(!level.empty());
    cell.at<Text>("Image/BottomImg/Text").setText(level);
    // Exactly one of the two buttons shows: "custom" for type "2", "kecheng" for any other.
    cell.at("kecheng").setActive(row["type"].asText() != chordScoreType);
    cell.at("custom").setActive(row["type"].asText() == chordScoreType);

    // The reference capture is fine here because onTap is used only during this call; the actions
    // run later and so hold their own copies of record or row.
    const auto onTap = [&](std::string_view path, auto action) { cell.at<Button>(path).onClick.set(bind(action)); };
    onTap("miusicSore", [this, record] { EnterCourses(false, record); });
    onTap("kecheng", [this, record] {
        UsageStatistics::event("enterAITrainer", "MyCoursesPage");
        EnterCourses(true, record);
    });
    onTap("custom", [this, record] {
        EnterCustomCourses(node(), record, {.statisticsSource = "我的定制", .successLabel = "MineCommend"});
    });
    // Passes the row, not the marked record, since removal compares with what the list holds.
    onTap("Delete", [this, row] { removeCustomisation(row); });
    onTap(".", [row] {
        slideOverHome(UIName::SingleDetailPanel,
                      {row["id"], ApplicationData::Instance().instrumentTypeInt(), row["version"]});
    });
}

void MineLists::EnterCourses(bool isAICourse, Json record) {
    enterCustomised(node(), isAICourse, record, "");
}

void MineLists::removeCustomisation(const Json& row) {
    showSpinner();
    ApiManager::DeleteCustomRequest(row["id"].asText(), row["type"].asText(), row["version"].asText(),
                                    bind([this, row](const APIReply& reply) {
                                        // On failure the row and the type kept for its id both
                                        // stay, so the user can try again.
                                        if (!reply.ok())
                                            return showToast("删除失败，请稍后再试");
                                        removeFrom(*_customised, row);
                                        // Drops the entry that ChangeNode would look up for this
                                        // id.
                                        UserHelper::Instance().DeleteCustomOpernTypeInt(row["id"].asText());
                                        showToast("删除成功");
                                    }));
}

void MineLists::askToDelete(const Json& work) {
    // Made here, with the component at hand, and handed to the dialog's callback, which itself
    // needs no pointer to the component.
    const auto onDeleted = bind([this, work](const APIReply& reply) {
        hideToast();
        if (reply.ok())
            removeFrom(*_works, work);
        else
            showToast(reply.problem());
    });
    constexpr int keep = 1;
    showDialog(
        "删除", "是否删除当前作品?", "删除", "取消",
        [work, onDeleted](int button) {
            // Button 0 is the first label, 删除. The login check comes after the confirmation and
            // before the spinner, so a refusal leaves no spinner behind.
            if (button != 0 || !UserHelper::checkLoginForAction())
                return;
            showSpinner();
            APIRequest::Create()->Send(Delete, withQuery("community/post", {{"post_id", work["id"].asText()}}), {},
                                       onDeleted);
        },
        keep);
}

} // namespace app
