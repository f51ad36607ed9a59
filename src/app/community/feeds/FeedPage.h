// The three community feeds, recommended, newest and following: one page design, told apart by a table of what
// differs. Each lists published works in cards of different heights, plays one work's media inside its card, and
// opens comments, the author's home page, the score and the custom course of the score.
#pragma once

#include "app/community/feeds/FeedMedia.h"
#include "app/community/feeds/PostCell.h"
#include "app/core/pages/BasePanel.h"
#include "app/net/APIReply.h"
#include "app/widgets/lists/PagedList.h"
#include "app/widgets/lists/RefreshPool.h"
#include "base/OrderedMap.h"

#include <optional>
#include <set>
#include <unordered_set>

namespace app {

/// What sets a feed apart from the other two.
struct FeedKind {
    std::string_view path;
    bool asksNewest = false;
    /// The follow button flips at once and the page then updates every post of the author; otherwise it waits for
    /// the server's answer.
    bool followsAtOnce = false;
    /// The author's home page and "Study" ask for a login first.
    bool gatesHomePage = false;
    bool gatesStudy = true;
    /// Only a signed-in user has such a feed.
    bool needsSignIn = false;
    /// Of the usage statistics.
    std::string_view label;
};

class FeedPage : public BasePanel {
public:
    static void describe(engine::Schema<FeedPage> schema);

    virtual const FeedKind& kind() const = 0;

    /// Sets the list up and loads the first page, with the loading toast.
    void SendRequset();
    /// Pull-down and pull-up, as the list's gestures do.
    void SendRefreshRequest() { list().reload(PageLoad::Refresh); }
    void SendLoadMoreRequest() { list().loadMore(); }

    /// The comment page's report of the post's fresh counts, for the post whose comments were opened last.
    void UpdateCommentNumber(int commentNum, int supportNum) { updateCounts(_commentsOf, commentNum, supportNum); }
    /// Asks whether the user follows `uid`, and shows the answer on every post of that author.
    void RefreshItem(int uid);
    /// The feed reloads from its first page when the instrument has changed since it was loaded.
    void CutInstrumentType(bool isInstrumentType = false);
    /// The media stand still, as when the feed's tab is chosen again.
    void ReshStatus() { _media.pauseAll(); }

    /// Media operations that no screen calls yet; see `FeedMedia`.
    void InitAudio(const std::string& path) { _media.InitAudio(path); }
    void Play(engine::VideoPlayer& player, engine::Node* pauseNode, engine::Node* playNode) {
        _media.Play(player, pauseNode, playNode);
    }
    void Pause(engine::VideoPlayer& player, engine::Node* pauseNode, engine::Node* playNode) {
        _media.Pause(player, pauseNode, playNode);
    }

    /// Each id of an author whose follow state this page changed, once for each of their posts.
    engine::Callback<void(int uid)> OnGetUidAction;

    void onStart() override;
    void onEnable() override { catchUpWithViewer(); }
    void onDisable() override;
    void update() override { _media.update(); }
    /// The media stand still while the app is in the background.
    void onApplicationPause(bool paused) override;

private:
    friend class PostCell;
    friend class FeedMedia;

    /// The pool's one kind of cell, a post's card.
    static inline const std::string cellKey = "item";

    PagedList& list() const { return *_list; }
    base::Json posts() const { return list().rows(); }
    /// The post that list item `index` shows; missing when there is none.
    base::Json postAt(int index) const { return posts()[index]; }
    float itemHeight(const base::Json& post);
    base::StringMap parametersOf(int page, int size) const;
    void fetch(const PageRequest& ask);
    void onPage(const PageRequest& ask, int viewer, const APIReply& reply);
    void showRows(int firstNew);

    /// Every post of that author gets the state; the cards in view show it.
    void setFollowing(int64_t uid, bool following);
    /// The uid and the state, of `HomeEvent::followChanged`.
    void onFollowChanged(const Args& change);
    /// The post gets the state, and its count goes with it; its cards in view show both.
    void setLiked(int64_t postId, bool liked);
    /// The post's id and the state, of `HomeEvent::postLiked`.
    void onPostLiked(const Args& change);
    /// Sends nothing, and leaves the button as it is, when there is no such post, the user has not signed in, or a
    /// follow of that author is on its way already.
    void follow(int index, bool following);
    void onFollowAnswered(int64_t uid, bool following, const APIReply& reply);
    void openComments(const base::Json& post);
    void updateCounts(int64_t postId, int commentNum, int supportNum);
    /// Binds the cards in view again.
    void redrawCards();

    /// When someone else has signed in, or out, since the posts were fetched, and the feed is in view, the cards come
    /// to show that user's likes, follows and own posts. A hidden feed catches up once, when it is shown again.
    void catchUpWithViewer();
    /// The shown pages are asked for again and their posts take the new states in place, so the list stays where it
    /// is; a longer list, or a feed whose posts are the user's own choice, loads again from the top.
    void catchUp(int uid);
    void askAgain(int page);
    void onAskedAgain(int serial, int page, const APIReply& reply);
    /// A reply to a first page or a pull-down has come, fetched for `viewer`; none when it failed.
    void settleViewer(std::optional<int> viewer);

    engine::Ref<PagedList> _list;
    engine::Ref<engine::Node> _itemTemplate;
    std::unique_ptr<RefreshPool> _pool;
    PostCell _cells{*this};
    FeedMedia _media{*this};
    /// The posts whose whole text is shown, by id; a card built again keeps it.
    std::set<int64_t> _expanded;
    /// The authors whom a follow request is on its way for.
    std::set<int64_t> _followsAsked;
    /// The post whose comments are open, by id.
    int64_t _commentsOf = 0;
    int _instrument = -1;
    bool _started = false;

    /// Whose likes and follows the shown posts carry; -1 before any have come, and when they mix two users'.
    int _viewer = -1;
    struct CatchUp {
        int serial = 0;
        int uid = 0;
        /// The feed loads again from its first page; else its pages are asked for one by one.
        bool reloads = false;
        std::string key;
        int lastPage = 0;
        /// The shown posts that no reply has had yet.
        std::unordered_set<int64_t> missing;
    };
    std::optional<CatchUp> _catchUp;
    int _catchUps = 0;
};

class CommunityPanel : public FeedPage {
public:
    const FeedKind& kind() const override;
};

class NewCommunityPanel : public FeedPage {
public:
    const FeedKind& kind() const override;
};

class AttentionCommunityPanel : public FeedPage {
public:
    const FeedKind& kind() const override;
};

} // namespace app
