#include "app/community/feeds/FeedPage.h"

#include "app/catalogue/HomeTabs.h"
#include "app/community/posts/PostTexts.h"
#include "app/core/ApplicationData.h"
#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/net/APIRequest.h"
#include "app/net/UserHelper.h"
#include "app/voice/AudioManager.h"
#include "base/Log.h"
#include "engine/graphics/Text.h"

using namespace engine;

namespace app {

namespace {

constexpr float itemSpacing = 0;
/// When someone else signs in, up to so many pages of a feed are asked for again to keep its place.
constexpr int pagesAskedAgain = 3;

const FeedKind recommended{.path = "community/post", .gatesHomePage = false, .gatesStudy = true, .label = "音乐圈推荐"};
const FeedKind newest{.path = "community/post",
                      .asksNewest = true,
                      .followsAtOnce = true,
                      .gatesHomePage = true,
                      .gatesStudy = true,
                      .label = "音乐圈最新"};
const FeedKind following{.path = "community/attention_post",
                         .followsAtOnce = true,
                         .gatesStudy = false,
                         .needsSignIn = true,
                         .label = "音乐圈关注列表"};

} // namespace

const FeedKind& CommunityPanel::kind() const {
    return recommended;
}
const FeedKind& NewCommunityPanel::kind() const {
    return newest;
}
const FeedKind& AttentionCommunityPanel::kind() const {
    return following;
}

REGISTER_COMPONENT(CommunityPanel);
REGISTER_COMPONENT(NewCommunityPanel);
REGISTER_COMPONENT(AttentionCommunityPanel);

void FeedPage::describe(Schema<FeedPage> schema) {
    schema.field("list", &FeedPage::_list).field("itemTemplate", &FeedPage::_itemTemplate);
}

void FeedPage::onStart() {
    _started = true;
    // The newest and following feeds stay open under the other tabs too, where the instrument can be changed.
    EventManager::Instance().Register(HomeEvent::communityShown, bind([this] { CutInstrumentType(); }));
    // The cards show the likes and follows of whoever is signed in, and a guest's following feed asks for a sign-in.
    for (const std::string_view loginChange : {"Login", "RefreshLoginStatus"})
        EventManager::Instance().Register(loginChange, bind([this] { catchUpWithViewer(); }));
    // A follow on a user page shows on that author's posts, or a tap on their button here would undo it. The
    // recommended feed lives on while the others come and go, and shows the likes made on them.
    EventManager::Instance().Register(HomeEvent::followChanged, bind(&FeedPage::onFollowChanged));
    EventManager::Instance().Register(HomeEvent::postLiked, bind(&FeedPage::onPostLiked));
    SendRequset();
}

void FeedPage::SendRequset() {
    Node& content = *list().node().require<CustomScrollRect>().content;
    _pool = std::make_unique<RefreshPool>(content);
    _pool->AddTemplate(cellKey, _itemTemplate);
    _pool->space = itemSpacing;
    _pool->endSpace = 24;
    _pool->onItemInit = bind([this](Node& cell, const std::string&, int index) {
        _cells.bind(cell, index, postAt(index));
        if (index + 1 == posts().size())
            list().loadMore();
    });
    _pool->onRemoveCallBack = bind([this](const std::string&, int) { _media.onCardGone(); });
    list().node().require<CustomScrollRect>().onScrollValueChanged = bind([this](Vec2) { _pool->Refresh(); });
    list().fetch = bind(&FeedPage::fetch);
    list().onRows = bind(&FeedPage::showRows);
    _instrument = ApplicationData::Instance().instrumentTypeInt();
    list().show(std::to_string(_instrument));
}

StringMap FeedPage::parametersOf(int page, int size) const {
    StringMap parameters{{"page", std::to_string(page)},
                         {"size", std::to_string(size)},
                         {"instrument_type", std::to_string(ApplicationData::Instance().instrumentTypeInt())},
                         {"in_review", ApplicationData::Instance().inReviewParameter()}};
    if (kind().asksNewest)
        parameters.set("is_new", "1");
    return parameters;
}

void FeedPage::fetch(const PageRequest& ask) {
    // A guest's notice says that the feed needs a sign-in, which asking again, by a tap or a pull, offers.
    if (kind().needsSignIn && !UserHelper::Instance().isLogin()) {
        if (ask.load == PageLoad::First)
            settleViewer(0);
        else
            UserHelper::checkLoginForAction();
        return void(list().fail(ask, ListFailure::SignedOut));
    }
    if (AudioManager::Instance().isPlaying())
        _media.pauseAll();
    if (ask.load == PageLoad::First)
        showSpinner("正在加载", node());
    const int viewer = UserHelper::Instance().uid();
    APIRequest::Create()->Send(Get, std::string(kind().path), parametersOf(ask.page, ask.size),
                               bind([this, ask, viewer](const APIReply& reply) { onPage(ask, viewer, reply); }));
}

void FeedPage::onPage(const PageRequest& ask, int viewer, const APIReply& reply) {
    if (ask.load == PageLoad::First)
        hideToast();
    if (!reply.ok()) {
        if (!ask.isMore() && list().awaits(ask))
            settleViewer(std::nullopt);
        // An empty feed says so itself, and a tap on its notice tries again.
        if (list().fail(ask) && !posts().empty())
            showToast(reply.isSuccess ? reply.problem() : "加载失败");
        return;
    }
    // A post that is shown already, as when the feed has grown between two pages, is not shown twice.
    if (!list().deliver(ask, unseenPosts(ask.isMore() ? posts() : Json::array(), reply.data()["posts"])))
        return;
    if (!ask.isMore())
        settleViewer(viewer);
    else if (viewer != _viewer)
        _viewer = -1;
    catchUpWithViewer();
}

float FeedPage::itemHeight(const Json& post) {
    Text& probe = _itemTemplate->at<Text>("ContentText");
    return PostCell::cardHeight(PostCell::fitText(probe, post, _expanded.contains(post["id"].asInt64())));
}

void FeedPage::showRows(int firstNew) {
    if (!_pool)
        return;
    if (firstNew == 0) {
        _media.reset();
        _pool->Clear(false);
    }
    const Json all = posts();
    for (int index = firstNew; index < all.size(); ++index)
        _pool->AddItem(cellKey, index, {0, itemHeight(all[index])});
    _pool->Refresh();
}

void FeedPage::CutInstrumentType(bool) {
    if (!_started || _instrument == ApplicationData::Instance().instrumentTypeInt())
        return;
    _instrument = ApplicationData::Instance().instrumentTypeInt();
    list().show(std::to_string(_instrument));
}

void FeedPage::setFollowing(int64_t uid, bool isFollowing) {
    for (Json post : posts()) {
        if (post["user_id"].asInt64() == uid)
            post.set("has_attention", isFollowing);
    }
    for (const RefreshPool::Item& item : _pool->GetAllVisibleItem()) {
        if (item.obj)
            PostCell::showFollowing(*item.obj, readFlag(postAt(item.index)["has_attention"]));
    }
}

void FeedPage::onFollowChanged(const Args& change) {
    setFollowing(change[0].asInt(), change[1].asBool());
}

void FeedPage::setLiked(int64_t postId, bool liked) {
    for (Json post : posts()) {
        if (post["id"].asInt64() != postId)
            continue;
        if (liked != readFlag(post["has_like"]))
            post.set("like_count", likesAfter(post["like_count"].asInt(), liked));
        post.set("has_like", liked);
    }
    for (const RefreshPool::Item& item : _pool->GetAllVisibleItem()) {
        const Json post = postAt(item.index);
        if (item.obj && post["id"].asInt64() == postId)
            PostCell::showLike(*item.obj, liked, post["like_count"].asInt());
    }
}

void FeedPage::onPostLiked(const Args& change) {
    setLiked(change[0].asJson().asInt64(), change[1].asBool());
}

void FeedPage::follow(int index, bool isFollowing) {
    const Json post = postAt(index);
    if (post.isMissing() || !UserHelper::checkLoginForAction())
        return;
    const int64_t uid = post["user_id"].asInt64();
    // The server toggles, so a second tap before the answer would undo the first.
    if (!_followsAsked.insert(uid).second)
        return;
    // The button turns before the request goes, as its answer may come at once, when there is no network.
    for (const RefreshPool::Item& item : _pool->GetAllVisibleItem()) {
        if (item.obj && item.index == index && kind().followsAtOnce)
            PostCell::showFollowing(*item.obj, isFollowing);
    }
    APIRequest::Create()->Send(
        Post, "update_attention", {{"auid", std::to_string(uid)}},
        bind([this, uid, isFollowing](const APIReply& reply) { onFollowAnswered(uid, isFollowing, reply); }));
}

void FeedPage::onFollowAnswered(int64_t uid, bool isFollowing, const APIReply& reply) {
    _followsAsked.erase(uid);
    if (!reply.ok()) {
        showToast(reply.problem());
        // The button showed the change at once, but it did not happen.
        return setFollowing(uid, !isFollowing);
    }
    if (!kind().followsAtOnce)
        return setFollowing(uid, readFlag(reply.data()["is_attention"]));

    // The server toggles, so a button that showed an old state guessed wrong: its answer, when it gives one, holds.
    const Json answer = reply.data()["is_attention"];
    const bool now = answer.isNull() ? isFollowing : readFlag(answer);
    setFollowing(uid, now);
    for (int index = posts().size() - 1; index >= 0; --index) {
        if (postAt(index)["user_id"].asInt64() != uid)
            continue;
        OnGetUidAction(static_cast<int>(uid));
        if (!now)
            list().removeRow(index);
    }
}

void FeedPage::RefreshItem(int uid) {
    APIRequest::Create()->Send(Get, "is_attention",
                               {{"auid", std::to_string(uid)}, {"uid", UserHelper::Instance().UID()}},
                               bind([this, uid](const APIReply& reply) {
                                   if (reply.ok())
                                       setFollowing(uid, readFlag(reply.data()));
                               }));
}

void FeedPage::openComments(const Json& post) {
    if (post.isMissing())
        return;
    const int64_t id = post["id"].asInt64();
    _commentsOf = id;
    // The counts come after the comments have closed, maybe once those of another post are open: they are this
    // post's all the same.
    PanelManager::Instance().ShowPanle(
        UIName::CommentPanel, {},
        {post["id"], post["created_at"], post["content"], post["like_count"], post["has_like"], post["user_id"],
         Callback<void(int, int)>(bind([this, id](int comments, int likes) { updateCounts(id, comments, likes); }))});
}

void FeedPage::updateCounts(int64_t postId, int commentNum, int supportNum) {
    for (Json post : posts()) {
        if (post["id"].asInt64() != postId)
            continue;
        post.set("comment_count", commentNum);
        post.set("like_count", supportNum);
    }
    for (const RefreshPool::Item& item : _pool->GetAllVisibleItem()) {
        if (item.obj && postAt(item.index)["id"].asInt64() == postId)
            _cells.bind(*item.obj, item.index, postAt(item.index));
    }
}

void FeedPage::redrawCards() {
    for (const RefreshPool::Item& item : _pool->GetAllVisibleItem()) {
        if (item.obj)
            _cells.bind(*item.obj, item.index, postAt(item.index));
    }
}

void FeedPage::catchUpWithViewer() {
    if (!_pool || !isActiveAndEnabled())
        return;
    const int uid = UserHelper::Instance().uid();
    if (uid != _viewer && !(_catchUp && _catchUp->uid == uid))
        catchUp(uid);
}

void FeedPage::catchUp(int uid) {
    // Posts that were fetched for another instrument are fetched again when it comes back.
    Pagination& pages = list().pages;
    std::erase_if(*pages.cache, [&pages](const auto& entry) { return entry.first != pages.key(); });
    const LoadedPages* loaded = pages.loaded();
    if (!loaded && !kind().needsSignIn) {
        _catchUp.reset();
        _viewer = uid;
        return;
    }
    _catchUp = CatchUp{.serial = ++_catchUps, .uid = uid, .key = pages.key()};
    if (kind().needsSignIn || !loaded || loaded->lastPage - pages.firstPage >= pagesAskedAgain) {
        _catchUp->reloads = true;
        if (kind().needsSignIn)
            list().clear();
        return list().reload(PageLoad::First);
    }
    _catchUp->lastPage = loaded->lastPage;
    for (const Json& post : posts())
        _catchUp->missing.insert(post["id"].asInt64());
    askAgain(pages.firstPage);
}

void FeedPage::askAgain(int page) {
    APIRequest::Create()->Send(
        Get, std::string(kind().path), parametersOf(page, list().pages.pageSize),
        bind([this, page, serial = _catchUp->serial](const APIReply& reply) { onAskedAgain(serial, page, reply); }));
}

void FeedPage::onAskedAgain(int serial, int page, const APIReply& reply) {
    if (!_catchUp || _catchUp->serial != serial)
        return;
    // Another instrument's posts were fetched meanwhile, and so for this user; a failure leaves the cards as they
    // are, to catch up the next time the feed is shown.
    if (_catchUp->key != list().pages.key() || !reply.ok())
        return _catchUp.reset();

    const Json fresh = reply.data()["posts"];
    for (const int64_t id : takeViewerStates(posts(), fresh))
        _catchUp->missing.erase(id);
    // Posts that others have pushed down since they came are on the page after the last one shown.
    const bool full = fresh.isArray() && fresh.size() >= list().pages.pageSize;
    if (!_catchUp->missing.empty() && (page < _catchUp->lastPage || (page == _catchUp->lastPage && full))) {
        redrawCards();
        return askAgain(page + 1);
    }
    // A guest likes nothing and follows no one, whatever the server no longer lists.
    if (_catchUp->uid == 0) {
        for (Json post : posts()) {
            if (_catchUp->missing.contains(post["id"].asInt64()))
                post.set("has_like", false).set("has_attention", false);
        }
    }
    _viewer = _catchUp->uid;
    _catchUp.reset();
    redrawCards();
}

void FeedPage::settleViewer(std::optional<int> viewer) {
    if (viewer)
        _viewer = *viewer;
    if (_catchUp && _catchUp->reloads)
        _catchUp.reset();
}

void FeedPage::onDisable() {
    _media.onPageHidden();
}

void FeedPage::onApplicationPause(bool paused) {
    if (paused)
        _media.pauseAll();
}

} // namespace app
