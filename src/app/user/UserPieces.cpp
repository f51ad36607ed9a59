/*
 * Feeds paged lists from the server and handles following for the user pages. `feed` turns a
 * ListSource into the list's fetch handler; feedFavourites and feedWorks build on it and add how a
 * row is bound and what a tap opens. toggleFollowing sends the change, then updates the signed-in
 * user's own count, the listeners and the caller, in that order.
 */
#include "app/user/UserPieces.h"

#include "app/catalogue/HomeTabs.h"
#include "app/catalogue/Links.h"
#include "app/catalogue/PageCall.h"
#include "app/catalogue/ScoreRows.h"
#include "app/catalogue/WorkPreview.h"
#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/net/ImageLoader.h"
#include "app/net/UserHelper.h"
#include "app/user/UserTexts.h"
#include "app/widgets/controls/StateButtons.h"
#include "base/Numbers.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"

#include <set>

using namespace engine;

namespace app {

// The source is copied into the handler, so the caller need not keep it. Its `parameters` run anew
// for each request, which lets a reload pick up a changed uid.
void feed(PagedList& list, ListSource source) {
    list.fetch = list.bind([&list, source](const PageRequest& ask) {
        // Signed out, the request ends here as a failure of its own kind, and nothing is sent.
        if (!UserHelper::checkLoginForAction())
            return void(list.fail(ask, ListFailure::SignedOut));
        StringMap parameters{{"page", toText(ask.page)}, {"size", toText(ask.size)}};
        for (const auto& [name, value] : source.parameters())
            parameters.set(name, value);
        APIResponseCallback onReply = list.bind([&list, ask, source](const APIReply& reply) {
            // The whole "data" goes along with the picked rows. On failure the toast depends on
            // what `fail` returns for this request.
            if (reply.ok())
                list.deliver(ask, source.rows(reply.data()), reply.data());
            else if (list.fail(ask))
                showToast(reply.problem());
        });
        if (source.showsSpinner)
            onReply = behindSpinner({}, std::move(onReply));
        APIRequest::Create()->Send(Get, source.path, parameters, std::move(onReply));
    });
}

void feedFavourites(PagedList& list, std::function<std::string()> uid) {
    feed(list, {"get_favorites", [uid] { return StringMap{{"uid", uid()}}; }});
    list.bindRow = [](Node& cell, int, const Json& score) {
        bindScoreRow(cell, score, ScoreRowStyle::favourites);
        cell.require<Button>().onClick.set([id = score["_id"].asText()] { slideIn(UIName::SingleDetailPanel, {id}); });
    };
    // A score let go on its page, opened from this list, would otherwise stay in it until the next pull.
    EventManager::Instance().Register(HomeEvent::favouritesChanged, list.bind([&list, uid] {
        // Only the signed-in user's own favourites can have changed, so another user's list is
        // left alone, as is one that has not loaded yet.
        if (list.pages.loaded() && uid() == UserHelper::Instance().UID())
            list.reload();
    }));
}

// This path wants the uid as "user_id" and wraps its rows in "posts". The row handlers are bound
// to `page` and refer to it, since the preview opens there.
void feedWorks(PagedList& list, Node& page, std::function<std::string()> uid) {
    feed(list, {"community/user_post",
                [uid] {
                    return StringMap{{"user_id", uid()}};
                },
                [](const Json& data) { return data["posts"]; }});
    list.bindRow = page.bind([&page](Node& cell, int index, const Json& row) {
        // The tap handler keeps a copy of this, so the preview gets the values from the time the
        // row was bound.
        const PreviewedWork work{.index = index,
                                 .avatar = row["avatar"].asText(),
                                 .userName = row["nick_name"].asText(),
                                 .userId = row["user_id"].asText(),
                                 .workId = row["id"].asText(),
                                 .isLiked = row["has_like"].asInt() == 1,
                                 .fileType = row["file_type"].asInt(),
                                 .url = row["accessory_url"].asText()};
        cell.at<Text>("Title").setText(row["score_name"].asText());
        cell.at<Text>("LevelScore").setText(workSummary(row));
        ImageLoader::Instance().LoadImage(row["score_cover"].asText(), cell.at<Image>("clover/Image"));
        // Whatever is not audio gets the video icon.
        const bool isAudio = work.fileType == PreviewedWork::audioFileType;
        cell.at<Image>("Image/Image").setSprite(Sprite::load(isAudio ? "icon:audiotrack" : "icon:videocam"));
        cell.require<Button>().onClick.set(page.bind([&page, work] { WorkPreview::open(page, work); }));
    });
}

void showLevel(Node& badge, int level) {
    constexpr uint32_t colors[] = {0x8BC34A, 0x2FB86B, 0x26A5B8, 0x3572E8, 0x773CFF,
                                   0xC13CD9, 0xE54078, 0xF04B3E, 0xFF6B1D, 0xE0A100};
    // Levels start at 1 and the array at 0: level 3 takes the third colour, while 0 and 11 return
    // here.
    if (level < 1 || level > std::ssize(colors))
        return;
    badge.require<Image>().setColor(Color::rgb(colors[level - 1]));
    badge.at<Text>("Text").setText(fmt::format("Lv.{}", level));
}

void toggleFollowing(int uid, Callback<void(bool)> onChanged) {
    // The server toggles, so a second tap before the answer would undo the first. An aborted request answers too.
    static std::set<int> asked;
    if (asked.contains(uid) || !UserHelper::checkLoginForAction())
        return;
    asked.insert(uid);
    APIRequest::Create()->Send(Post, "update_attention", {{"auid", toText(uid)}},
                               [uid, onChanged](const APIReply& reply) {
                                   // Cleared before the outcome is looked at, or a failed request
                                   // would block this user until the app restarts.
                                   asked.erase(uid);
                                   if (!reply.ok())
                                       return showToast(reply.problem());
                                   // The server's answer decides, not the state the button had.
                                   const bool isFollowing = reply.data()["is_attention"].asInt() == 1;
                                   // Changed before the event and `onChanged`, so that whoever
                                   // hears them reads the new count.
                                   UserHelper::Instance().myUserData->attention_count += isFollowing ? 1 : -1;
                                   showToast(isFollowing ? "关注成功" : "取消关注成功");
                                   EventManager::Instance().Send(HomeEvent::followChanged, {uid, isFollowing});
                                   onChanged(isFollowing);
                               });
}

void showFollowing(Node& button, bool isFollowing) {
    showFollowButton(button, isFollowing, "+ 关注");
}

void openRelations(const std::shared_ptr<UserData>& user, int tab, bool overHome) {
    // Decided by the counts in `user`, without asking the server. The page reads its arguments in
    // this order, user and then tab.
    if ((tab == 0 ? user->attention_count : user->fans_count) < 1)
        showToast(tab == 0 ? "关注列表为空" : "粉丝列表为空");
    else
        (overHome ? slideOverHome : slideIn)(UIName::UserInfoPanel, {user, tab});
}

} // namespace app
