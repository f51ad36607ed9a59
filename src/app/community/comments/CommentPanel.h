// The comments of one community post, opened over the feed: pages of comments, each with pages of replies that
// unfold below it, likes, and a bar at the bottom to comment, answer a comment or answer a reply, with mentions of
// the users the writer follows.
#pragma once

#include "app/community/comments/CommentTexts.h"
#include "app/community/emoji/EmojiPanel.h"
#include "app/core/pages/BasePanel.h"
#include "app/core/pages/UIName.h"
#include "app/net/APIReply.h"
#include "app/widgets/controls/Inputs.h"
#include "app/widgets/lists/RefreshPool.h"

#include <set>

namespace app {

/// What tells the comments of a post, over the feed, from the same thread reached from a notice.
struct CommentThread {
    enum class Mentions {
        Codes,       ///< A pick writes "{@name}" into the text, and each shows as a label in place.
        LeadingName, ///< A pick writes the bare name, and the first one shows as a label before the text.
    };

    UIName page;
    std::string_view listPath;
    /// The field that names the list's subject, whose value is the first argument.
    std::string_view subjectField;
    Mentions mentions;
    /// A tap beside the raised bar lowers it.
    bool hasTapCatcher;
    /// Choosing a comment or a reply to answer focuses the field.
    bool targetFocuses;
    /// Only an empty text stays unsent: a blank comment, or any reply, goes to the server, which judges it.
    bool sendsBlank;
    /// The list of users to mention shows only for an "@" that is the whole text; another "@" still asks for it.
    bool mentionsOnlyAlone;
    /// A text that ends in "@@" asks for no users to mention, and neither does the lone "@" after it.
    bool twoAtsAskNone;
    /// Each reply slot added is logged, for the notices that lead here.
    bool logsReplySlots;
};

inline constexpr CommentThread postComments{.page = UIName::CommentPanel,
                                            .listPath = "community/comment",
                                            .subjectField = "post_id",
                                            .mentions = CommentThread::Mentions::Codes,
                                            .hasTapCatcher = true,
                                            .targetFocuses = true,
                                            .sendsBlank = false,
                                            .mentionsOnlyAlone = false,
                                            .twoAtsAskNone = false,
                                            .logsReplySlots = false};
inline constexpr CommentThread noticeComments{.page = UIName::ProductionDetailPanel,
                                              .listPath = "community/notice_detail",
                                              .subjectField = "notice_id",
                                              .mentions = CommentThread::Mentions::LeadingName,
                                              .hasTapCatcher = false,
                                              .targetFocuses = false,
                                              .sendsBlank = true,
                                              .mentionsOnlyAlone = true,
                                              .twoAtsAskNone = true,
                                              .logsReplySlots = true};

class CommentPanel : public BasePanel {
public:
    static void describe(engine::Schema<CommentPanel> schema);

    explicit CommentPanel(const CommentThread& thread = postComments)
        : _thread(thread), _mentionAsk{.twoAtsRefused = thread.twoAtsAskNone} {}

    /// Its arguments: the post's "id", "created_at", "content", "like_count", "has_like" and "user_id", and a
    /// `Callback<void(int comments, int likes)>` that hears the post's fresh counts when the close button closes it.
    void onStart() override;
    void update() override;

private:
    /// The post that sends go to: the one named in the arguments, unless the list's reply names it.
    std::string postId() const { return _postId.empty() ? parameter[0].asText() : _postId; }

    /// A slot of the list: a comment, or a reply under the comment of slot `parent`.
    struct Slot {
        base::Json comment;
        base::Json reply;
        int parent = -1;

        bool isReply() const { return parent >= 0; }
        base::Json record() const { return isReply() ? reply : comment; }
    };
    /// The replies of one comment that are shown, and the next page of them.
    struct Thread {
        int lastPage = -1;
        int total = 0;
        bool isLoading = false;
        std::vector<int> slots;
        std::set<int64_t> ids;
    };
    /// Whom the next send answers; none is a comment on the post.
    struct Target {
        int slot = -1;
        bool isReply = false;
    };

    /// The pool's key for the slot's cells: comments and replies are laid out apart.
    static const std::string& keyOf(const Slot& slot);

    void Request();
    void onComments(const APIReply& reply, int page);
    /// Someone else has signed in, or out: the list is fetched again for them, and what the bar holds stays.
    void reloadForViewer();
    int addSlot(Slot slot);
    float slotHeight(const Slot& slot);
    ShownComment shownText(const Slot& slot) const;
    MentionLists mentionsToSend(const std::string& text) const;
    void bindCell(engine::Node& cell, int slotNumber);
    struct LabelArea {
        base::Rect area;
        int64_t uid = 0;
        /// The cell's text while the label is pressed; empty for a label that shows no press.
        std::string pressedText;
    };
    /// The comment's text, and the tap areas of its labels over it.
    void showCommentText(engine::Node& cell, const Slot& slot);
    /// A comment's count of replies, which unfolds or folds them.
    void showReplyCount(engine::Node& cell, const Slot& slot, int slotNumber);
    void showLabels(engine::Node& cell, const std::vector<LabelArea>& labels, const std::string& shownText);
    void addReplySlot(const std::string& afterKey, int after, int slot);
    void like(engine::Node& cell, int slotNumber);
    void toggleReplies(int commentSlot);
    void onReplies(int commentSlot, const APIReply& reply);
    void chooseTarget(int slotNumber);
    void scrollTo(int slotNumber);

    void onSend();
    void sendComment(const std::string& text);
    void sendReply(const std::string& text);
    /// True when the send was taken; a refusal keeps the text.
    bool sendTaken(const APIReply& reply);
    void clearInput();
    /// The next send comments on the post.
    void forgetTarget();

    void onTextChanged(const std::string& text);
    void fitInput();
    void askMentions();
    void pickMention(const base::Json& user);
    void placeBar();

    void onClose();
    void onBackground();
    void onCatcher();
    void onEmojiButton();
    void insertEmoji(const std::string& code);
    void leave(bool reportCounts);

    const CommentThread& _thread;
    engine::Ref<engine::Node> itemTemplate;
    engine::Ref<engine::Node> mentionTemplate;
    engine::Ref<EmojiPanel> emojiPanel;
    /// Where the caret stood when the field last had the focus, in characters.
    int _caret = 0;
    std::unique_ptr<RefreshPool> _pool;
    std::map<int, Slot> _slots;
    int _nextSlot = 0;
    /// The comments received, in order, as slot numbers; and those sent here, newest first.
    std::vector<int> _received;
    std::set<int64_t> _commentIds;
    std::map<int, Thread> _threads;
    int _lastPage = -1;
    /// The server's count, which takes in the comments sent here, as the pages received never do.
    int _total = 0;
    int _sentHere = 0;
    bool _isLoading = false;
    /// Counts the fetches of the list from its start, so that a page asked for before the last one is dropped.
    int _listSerial = 0;
    Target _target;

    engine::Ref<MyInputField> _input;
    std::string _lastText;
    MentionAsk _mentionAsk;
    std::vector<int64_t> _pickedIds;
    /// The codes that were picked, or the bare names on a thread that writes those.
    std::vector<std::string> _pickedCodes;
    bool _mentionsShown = false;
    bool _leaving = false;
    /// A comment or reply is on its way.
    bool _sending = false;
    std::string _postId;
};

/// The same thread, reached from a notice: its first argument is the notice's id, and the server names the post.
class ProductionDetailPanel : public CommentPanel {
public:
    ProductionDetailPanel() : CommentPanel(noticeComments) {}
};

} // namespace app
