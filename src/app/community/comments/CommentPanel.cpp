/*
 * Shows a post's comments in a pooled list, unfolds replies beneath them, and sends new comments
 * and replies from an input bar at the foot of the sheet. Each record on show lives in _slots
 * under a number that is not given out again; the pool, the threads, the target and the callbacks
 * hold that number and look the record up. Request and onComments fill the list page by page, and
 * bindCell asks for the next page as the last one comes into view. _thread decides where one page
 * of this kind differs from another. A change of login empties the list and starts over.
 */
#include "app/community/comments/CommentPanel.h"

#include "app/community/comments/CommentTexts.h"
#include "app/community/comments/GrowingInput.h"
#include "app/community/posts/PostTexts.h"
#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/core/util/UtilTools.h"
#include "app/net/APIRequest.h"
#include "app/net/ImageLoader.h"
#include "app/net/UserHelper.h"
#include "app/widgets/clicks/ClickListener.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace app {

namespace {

// Comments and replies alike are asked for in pages of this size, and both count their pages from
// 0.
constexpr int pageSize = 10;
/// A reply stands further in than its comment.
constexpr float replyIndent = 84;
/// A comment's text, and its count of replies, stand this far in from the cell's left edge.
constexpr float textLeft = 112;
constexpr float textWidth = 608;
/// A cell is as tall as the writer's name and time over its text, the text, its count of replies and the room below.
constexpr float aboveText = 104;
constexpr float belowText = 28;
constexpr float replyLabelHeight = 56;
constexpr float barHeight = 124;
/// The list of users to mention shows this many rows at most, and scrolls for the rest.
constexpr int mentionRowsShown = 4;
constexpr float mentionRowHeight = 96;
constexpr float mentionListMargins = 60;
constexpr int badComment = 10009;
const std::string commentKey = "item";
const std::string replyKey = "answerItem";

std::string replyLabelText(int64_t count, bool unfolded) {
    return unfolded ? "收起回复" : std::to_string(count) + "条回复";
}

void showLike(Node& cell, bool liked, const std::string& count) {
    cell.at<Image>("Support/Icon").setColor(UtilTools::hexToColor(liked ? "#FF871B" : "#999999"));
    cell.at<Text>("Support/SupportNumber").setText(count);
}

/// What the list shows of a comment or reply of the user's that the server took, until a page brings it.
Json sentRecord(const Json& id, const std::string& text, const MentionLists& mentions) {
    const UserHelper& user = UserHelper::Instance();
    return Json::object({{"id", id},
                         {"user_id", user.uid()},
                         {"nick_name", user.getUserName()},
                         {"avatar", user.getUserAvatar()},
                         {"content", text},
                         {"created_at", "刚刚"},
                         {"has_like", false},
                         {"call_users", mentions.callUsers},
                         {"call_users_name", mentions.callUsersName}});
}

} // namespace

void CommentPanel::describe(Schema<CommentPanel> schema) {
    schema.field("itemTemplate", &CommentPanel::itemTemplate)
        .field("mentionTemplate", &CommentPanel::mentionTemplate)
        .field("emojiPanel", &CommentPanel::emojiPanel)
        .handler("onClose", &CommentPanel::onClose)
        .handler("onBackground", &CommentPanel::onBackground)
        .handler("onCatcher", &CommentPanel::onCatcher)
        .handler("onEmojiButton", &CommentPanel::onEmojiButton)
        .handler("onSend", &CommentPanel::onSend);
}
REGISTER_COMPONENT(CommentPanel);
REGISTER_COMPONENT(ProductionDetailPanel);

// The pool finds an item by key and number together, so a call that names a slot has to give the
// key that the slot was added with.
const std::string& CommentPanel::keyOf(const Slot& slot) {
    return slot.isReply() ? replyKey : commentKey;
}

void CommentPanel::onStart() {
    Node& sheet = node().at("Sheet");
    // Starts one sheet height below its resting place, so that the slide to 0 brings the whole of
    // it in from beneath.
    sheet.setAnchoredY(-sheet.size().y);
    tween(sheet).anchoredY(0, 0.35f).ease(Ease::OutCubic);

    auto& scroll = node().at<ScrollRect>("Sheet/CommentScrollView");
    _pool = std::make_unique<RefreshPool>(scroll.content);
    _pool->AddTemplate(commentKey, itemTemplate);
    // Both keys share one template; bindCell and showCommentText make a reply's cell different by
    // moving and narrowing its parts.
    _pool->AddTemplate(replyKey, itemTemplate);
    _pool->endSpace = 40;
    _pool->onItemInit = bind([this](Node& cell, const std::string&, int slot) { bindCell(cell, slot); });
    scroll.onValueChanged.add(bind([this](Vec2) { _pool->Refresh(); }));

    _input = node().at<MyInputField>("Sheet/Input/CommentInputField");
    _input->onValueChanged.add(bind(&CommentPanel::onTextChanged));
    _input->onSelect.add(bind([this] {
        emojiPanel->Hide();
        placeBar();
    }));
    emojiPanel->Init();
    emojiPanel->onClick.add(bind(&CommentPanel::insertEmoji));
    _input->onDeselect.add(bind([this] { placeBar(); }));
    // A first page that did not come leaves a notice in place of the list, which asks again when tapped.
    ClickListener::Get(node().at("Sheet/CommentScrollView/Failed"), 1).onClick = bind([this](Node&) { Request(); });
    for (const std::string_view loginChange : {"Login", "RefreshLoginStatus"})
        EventManager::Instance().Register(loginChange, bind(&CommentPanel::reloadForViewer));
    Request();
}

// Back first closes the emoji keyboard or the users to mention, then the page. A caret that lands inside a code, by a
// tap or an arrow key, goes to one of its ends.
void CommentPanel::update() {
    // Until onStart has found the field, the back key is left alone. During a send the key is
    // still taken, but nothing closes.
    if (_input && takeBackKey(*this)) {
        // A send on its way holds the page, as its spinner does against taps, so that the counts that closing
        // reports take it in.
        if (_sending)
            return;
        return emojiPanel->isShow() || _mentionsShown ? onCatcher() : onClose();
    }
    if (!_input || !_input->isFocused())
        return;
    const std::string text = _input->text();
    const int caret = _input->caretPosition();
    // Kept also after the field loses the focus: opening the emoji keyboard blurs the field, and
    // insertEmoji then needs the place where the user was typing.
    _caret = caretOutOfCodes(text, caret);
    if (_caret != caret)
        _input->setCaretPosition(_caret);
    // Repeated in each frame with the focus, because the soft keyboard's height can change without
    // any event of the field.
    placeBar();
}

// ---- Comments ----

void CommentPanel::Request() {
    // One request at a time: a second one before the answer would ask for the same page, since
    // _lastPage moves only once a page has come.
    if (_isLoading)
        return;
    _isLoading = true;
    // With _lastPage at -1 the first page asked for is 0. A page that failed leaves _lastPage as
    // it was, so the next request asks for that page again.
    const int page = _lastPage + 1;
    showSpinner("正在加载", node());
    APIRequest::Create()->Send(Get, std::string(_thread.listPath),
                               {{"page", std::to_string(page)},
                                {"size", std::to_string(pageSize)},
                                {std::string(_thread.subjectField), parameter[0].asText()}},
                               bind([this, page, serial = _listSerial](const APIReply& reply) {
                                   // An answer from before a reload is dropped whole. Otherwise it
                                   // would put the former viewer's records in the new list, and
                                   // would clear _isLoading while the newer request is still on
                                   // its way.
                                   if (serial == _listSerial)
                                       onComments(reply, page);
                               }));
}

// The likes shown are those of whoever had signed in, so a tap would toggle from the wrong state.
void CommentPanel::reloadForViewer() {
    // Raised before Request, which captures it: answers still under way carry the old number, and
    // the new request carries the new one.
    ++_listSerial;
    // The pool's items go before the slots that they name, since binding a cell to a slot that is
    // gone shows nothing and logs an error. _nextSlot is not set back, so a late answer about an
    // old slot cannot meet a new record under the same number.
    _pool->Clear(false);
    _slots.clear();
    _received.clear();
    _commentIds.clear();
    _threads.clear();
    _lastPage = -1;
    _total = 0;
    _sentHere = 0;
    // A request may still be under way, and its answer will be ignored, so nothing else would
    // clear this flag and Request would return at once.
    _isLoading = false;
    // The target names a slot that was just erased, and a send would look it up. The text in the
    // field stays.
    forgetTarget();
    Request();
}

void CommentPanel::onComments(const APIReply& reply, int page) {
    hideToast();
    _isLoading = false;
    // Only an empty list gives way to the notice. When a later page fails, the comments already
    // there stay and a toast tells of it. A page that comes takes the notice away again.
    node().at("Sheet/CommentScrollView/Failed").setActive(!reply.ok() && _slots.empty());
    if (!reply.ok())
        return showToast(reply.isSuccess ? reply.problem() : "加载失败");
    _lastPage = page;
    // An answer without a post_id leaves the id that was known before.
    if (const Json post = reply.data()["post_id"]; !post.isNull())
        _postId = post.asText();
    for (const Json& comment : reply.data()["comments"]) {
        // Pages are cut afresh at each request, so a comment added in between can push one already
        // listed onto the next page. The same test holds back a comment sent from here once a page
        // brings it.
        if (!_commentIds.insert(comment["id"].asInt64()).second)
            continue;
        // The record is stored first: slotHeight reads it for the item's height, and bindCell
        // looks it up by number.
        const int slot = addSlot({.comment = comment});
        _received.push_back(slot);
        _pool->AddItem(commentKey, slot, {0, slotHeight(_slots[slot])});
    }
    // Taken from the newest page, so the total follows comments that others add or remove while
    // the list is open.
    _total = reply.data()["paging"]["Total"].asInt();
    node().at("Sheet/CommentScrollView/Empty").setActive(_slots.empty());
    _pool->Refresh();
}

// Numbers go up by one and are shared by comments and replies, so a number alone tells which
// record is meant. An erased slot's number stays unused.
int CommentPanel::addSlot(Slot slot) {
    _slots.emplace(_nextSlot, std::move(slot));
    return _nextSlot++;
}

/// A reply to a reply names whom it answers, and that name opens their page as a mention does.
ShownComment CommentPanel::shownText(const Slot& slot) const {
    const Json record = slot.record();
    // In this mode the mention is written as a plain name before the content, and the codes within
    // the text play no part.
    const bool leading = _thread.mentions == CommentThread::Mentions::LeadingName;
    const std::string mentioned = record["call_users_name"].asText();
    if (leading && !mentioned.empty())
        return showLeadingMention(record["content"].asText(), mentioned, record["call_users"].asText());
    ShownComment shown = showComment(record["content"].asText(), record["call_users"].asText());
    if (slot.isReply() && record["reply_type"].asInt() == 2 && !record["reply_nickname"].asText().empty()) {
        const std::string name = record["reply_nickname"].asText();
        const std::string prefix = "回复 ";
        // Labels count characters of the text as shown, not bytes and not markup. For a reply to
        // \"Amy\" the prefix has 3 characters, the name 3 and the colon 1, so a mention that began
        // at 0 now begins at 7, and Amy's own label covers 3 to 5.
        const size_t shift = base::characterCount(prefix + name + "：");
        for (ShownComment::Label& label : shown.labels)
            label.first += shift;
        shown.labels.insert(shown.labels.begin(),
                            {static_cast<size_t>(base::characterCount(prefix)),
                             static_cast<size_t>(base::characterCount(name)), record["to_uid"].asInt64()});
        shown.richText = prefix + colouredMention(name) + "：" + shown.richText;
    }
    return shown;
}

// Measures on the template, as the pool needs the height before there is a cell. Width and text
// have to match what showCommentText sets, or the lines would break differently and the cell would
// be too short or too tall. A text 80 high makes 104 + 80 + 28 = 212, and 268 for a comment that
// has replies. A reply is measured at a width of 524 instead of 608.
float CommentPanel::slotHeight(const Slot& slot) {
    Text& probe = itemTemplate->at<Text>("CommentText");
    probe.node().setSize({textWidth - (slot.isReply() ? replyIndent : 0), probe.node().size().y});
    probe.setText(shownText(slot).richText);
    const bool hasReplies = !slot.isReply() && slot.comment["reply_count"].asInt() > 0;
    return aboveText + probe.preferredHeight() + (hasReplies ? replyLabelHeight : 0) + belowText;
}

// Cells are reused as the list scrolls, so positions and widths are set outright for a comment as
// well as for a reply. The handlers keep the slot's number and not the reference, since folding or
// a reload can erase the slot between the binding and a tap.
void CommentPanel::bindCell(Node& cell, int slotNumber) {
    const auto found = _slots.find(slotNumber);
    if (found == _slots.end())
        return logError("The comments have no slot {}", slotNumber);
    const Slot& slot = found->second;
    const Json record = slot.record();
    const float indent = slot.isReply() ? replyIndent : 0;
    cell.at("Head").setAnchoredX(indent);
    // The name ends where a comment's does, before the like button, also in a reply that stands further in.
    Node& name = cell.at("Head/Name");
    // Starts from the template's width and not the cell's own: a cell that is bound again would
    // otherwise lose another 84 each time.
    name.setSize({itemTemplate->at("Head/Name").size().x - indent, name.size().y});
    name.require<Text>().setText(record["nick_name"].asText());
    cell.at<Text>("Head/Time").setText(postTimeOf(record));
    if (const std::string avatar = record["avatar"].asText(); !avatar.empty())
        ImageLoader::Instance().LoadImage(avatar, cell.at<Image>("Head/HeadMask/Head"));
    showCommentText(cell, slot);
    showReplyCount(cell, slot, slotNumber);

    showLike(cell, readFlag(record["has_like"]), record["like_count"].asText());
    ClickListener::Get(cell.at("Support")).onClick =
        bind([this, slotNumber, card = Ref<Node>(cell)](Node&) { like(*card, slotNumber); });
    ClickListener::Get(cell.at("Head/Image")).onClick = bind([uid = record["user_id"].asInt()](Node&) {
        PanelManager::Instance().ShowPanle(UIName::UserHomePage, {}, {uid});
    });
    ClickListener& press = ClickListener::Get(cell);
    press.onClick = bind([this, slotNumber](Node&) { chooseTarget(slotNumber); });
    press.onClickDown =
        bind([](Node& pressed) { pressed.at<Image>("ClickBg").setColor(UtilTools::hexToColor("#F2F2F2")); });
    press.onClickUp = bind([](Node& pressed) { pressed.at<Image>("ClickBg").setColor(Color::white()); });

    // The next page of comments, once the last one received is in view.
    if (!_isLoading && !_received.empty() && slotNumber == _received.back() &&
        std::ssize(_received) + _sentHere < _total)
        Request();
}

// Runs in a fixed order: width, then text, then height, and only then the characters' places,
// because the line breaks decide where a character stands.
void CommentPanel::showCommentText(Node& cell, const Slot& slot) {
    const float indent = slot.isReply() ? replyIndent : 0;
    Text& text = cell.at<Text>("CommentText");
    text.node().setAnchoredX(textLeft + indent);
    text.node().setSize({textWidth - indent, text.node().size().y});
    // The label areas are measured within the text, so their holder has to stand where the text
    // stands.
    cell.at("Labels").setAnchoredX(text.node().anchoredPosition().x);
    cell.at("Labels").setSize(text.node().size());

    const ShownComment shown = shownText(slot);
    text.setText(shown.richText);
    text.node().setHeight(text.preferredHeight());
    // A label has an area on each line that its characters run over, so that a long name that wraps opens its page
    // from either line.
    std::vector<LabelArea> labels;
    for (size_t labelIndex = 0; labelIndex < shown.labels.size(); ++labelIndex) {
        const ShownComment::Label& label = shown.labels[labelIndex];
        const bool showsPress = label.colourAt != std::string::npos;
        // An empty string here tells showLabels that the label does not change while it is
        // pressed.
        const std::string pressed = showsPress ? pressedText(shown, labelIndex) : std::string();
        Rect area = text.layout().characterRect(label.first);
        for (size_t index = 1; index < label.count; ++index) {
            const Rect next = text.layout().characterRect(label.first + index);
            // Centres less than 1 apart in height count as the same line, and the area grows to
            // take the character in. Otherwise the line has wrapped: the area is closed and a new
            // one begins. A name of five characters with three at the end of a line gives one area
            // over three and one over two.
            if (std::abs(next.center().y - area.center().y) < 1) {
                area = {glm::min(area.min, next.min), glm::max(area.max, next.max)};
                continue;
            }
            labels.push_back({area, label.uid, pressed});
            area = next;
        }
        // The last area is still open when the characters run out, and for a name on one line it
        // is the only one.
        labels.push_back({area, label.uid, pressed});
    }
    showLabels(cell, labels, shown.richText);
}

void CommentPanel::showReplyCount(Node& cell, const Slot& slot, int slotNumber) {
    const int replyCount = slot.isReply() ? 0 : slot.comment["reply_count"].asInt();
    Node& count = cell.at("CommentNumber");
    count.setActive(replyCount > 0);
    // Leaves before the lookup below, which would create an empty thread for each reply and for
    // each comment without replies.
    if (replyCount == 0)
        return;
    const Thread& thread = _threads[slotNumber];
    // The replies count as unfolded once all of them are listed. With 10 of 25 there, the label
    // still gives the count and the next tap brings more. The test for an empty thread keeps one
    // that was never loaded from passing as complete.
    const bool unfolded = !thread.slots.empty() && std::ssize(thread.slots) >= thread.total;
    Text& label = count.require<Text>();
    label.setText(replyLabelText(replyCount, unfolded));
    count.setAnchoredX(textLeft);
    Node& arrow = count.at("Arrow");
    // Turned about its middle, so that it points up in place once the replies are unfolded.
    arrow.setAnchoredX(label.preferredWidth() + 4 + arrow.size().x / 2);
    arrow.setLocalRotation(glm::angleAxis(glm::radians(unfolded ? 180.0f : 0.0f), Vec3(0, 0, 1)));
    ClickListener::Get(count.at("Image")).onClick = bind([this, slotNumber](Node&) { toggleReplies(slotNumber); });
}

// The labels are tap areas over the words of the cell's text; a label that shows its press recolours those words
// until the finger lifts.
void CommentPanel::showLabels(Node& cell, const std::vector<LabelArea>& labels, const std::string& shownText) {
    Node& holder = cell.at("Labels");
    // From the last to the first, so that a child that goes cannot shift the index of one still to
    // come. The cell may hold labels of the record that it showed before.
    for (int index = holder.childCount() - 1; index >= 0; --index)
        holder.child(index).destroy();
    for (const LabelArea& shown : labels) {
        Node& label = cell.at("LabelArea").clone(holder);
        label.setActive(true);
        label.setAnchoredPosition(shown.area.center());
        label.setSize(shown.area.size());
        ClickListener& listener = ClickListener::Get(label);
        // A label without a user's id, 0 or less, takes the tap and opens nothing.
        listener.onClick = bind([uid = shown.uid](Node&) {
            if (uid > 0)
                PanelManager::Instance().ShowPanle(UIName::UserHomePage, {}, {static_cast<int>(uid)});
        });
        if (shown.pressedText.empty())
            continue;
        const Ref<Text> cellText(cell.at<Text>("CommentText"));
        listener.onClickDown = bind([cellText, text = shown.pressedText](Node&) { cellText->setText(text); });
        // Both handlers keep copies of their strings, since the references given to this method
        // end with the call. Lifting the finger puts back the text in its normal colours.
        listener.onClickUp = bind([cellText, text = shownText](Node&) { cellText->setText(text); });
    }
}

// The cell shows the new state at once; a refusal says why and shows the record as it was again. The server toggles,
// so its answer is what the cell shows in the end.
void CommentPanel::like(Node& cell, int slotNumber) {
    const Slot& slot = _slots.at(slotNumber);
    Json record = slot.record();
    // Asked before anything on the cell changes, so a user who is not signed in leaves nothing to
    // undo.
    if (!UserHelper::checkLoginForAction())
        return;
    const bool liked = !readFlag(record["has_like"]);
    showLike(cell, liked, std::to_string(likesAfter(record["like_count"].asInt(), liked)));
    APIRequest::Create()->Send(
        Post, "community/like",
        {{"other_id", record["id"].asText()},
         {"like_type", slot.isReply() ? "2" : "1"},
         {"to_uid", record["user_id"].asText()}},
        bind([this, record, slotNumber](const APIReply& reply) mutable {
            if (!reply.ok()) {
                // A refusal leaves the record as it was. An answer that agrees with the record
                // does too, although the cell showed a change: the count moves only when the
                // server's state differs from the one that the count was made for.
                showToast(reply.problem());
            } else if (const bool now = readFlag(reply.data()); now != readFlag(record["has_like"])) {
                record.set("like_count", likesAfter(record["like_count"].asInt(), now));
                record.set("has_like", now);
            }
            // The cell that was tapped may show another record by now, or none, so the slot is
            // searched for among the visible items. Its number is enough, as comments and replies
            // do not share numbers.
            for (const RefreshPool::Item& item : _pool->GetAllVisibleItem()) {
                if (item.obj && item.index == slotNumber)
                    showLike(*item.obj, readFlag(record["has_like"]), record["like_count"].asText());
            }
        }));
}

// ---- Replies ----

void CommentPanel::toggleReplies(int commentSlot) {
    // Each tap brings one more page until all replies are listed, and the tap after that folds
    // them. A comment with 25 replies takes three taps to unfold, at 10, 20 and 25, and a fourth
    // to fold.
    Thread& thread = _threads[commentSlot];
    if (thread.isLoading)
        return;
    if (!thread.slots.empty() && std::ssize(thread.slots) >= thread.total) {
        // A reply that the bar is to answer stays known, so that the send still reaches it.
        for (const int slot : thread.slots) {
            _pool->RemoveByIndex(replyKey, slot, true);
            if (slot != _target.slot)
                _slots.erase(slot);
        }
        // Forgets the ids and the last page along with the slots. If the ids stayed, the next
        // unfolding would skip the same replies as already listed; if the page stayed, it would
        // begin too late.
        thread = {};
        _pool->Refresh(true);
        return;
    }
    thread.isLoading = true;
    showSpinner("正在加载", node());
    APIRequest::Create()->Send(Get, "community/reply",
                               {{"page", std::to_string(thread.lastPage + 1)},
                                {"size", std::to_string(pageSize)},
                                {"comment_id", _slots.at(commentSlot).comment["id"].asText()}},
                               bind([this, commentSlot](const APIReply& reply) { onReplies(commentSlot, reply); }));
}

void CommentPanel::onReplies(int commentSlot, const APIReply& reply) {
    hideToast();
    // The list has been fetched again since, without that comment.
    if (!_slots.contains(commentSlot))
        return;
    // The lookup comes after the check above, because it would create a thread for a comment that
    // is gone.
    Thread& thread = _threads[commentSlot];
    // Cleared before the answer is judged, so that a tap can try again after a failure. The page
    // number moves only on success, and the same page is then asked for.
    thread.isLoading = false;
    if (!reply.ok())
        return showToast(reply.isSuccess ? reply.problem() : "加载失败");
    ++thread.lastPage;
    thread.total = reply.data()["paging"]["Total"].asInt();
    const Json comment = _slots.at(commentSlot).comment;
    for (const Json& answer : reply.data()["replys"]) {
        if (!thread.ids.insert(answer["id"].asInt64()).second)
            continue;
        // A reply's slot carries its comment too: sendReply needs the comment's id, and parent
        // leads back to the thread.
        const int slot = addSlot({.comment = comment, .reply = answer, .parent = commentSlot});
        // The first reply goes right under its comment, and each further one under the reply
        // before it, so the list keeps the server's order. The key has to change along with the
        // number.
        const int after = thread.slots.empty() ? commentSlot : thread.slots.back();
        addReplySlot(thread.slots.empty() ? commentKey : replyKey, after, slot);
        thread.slots.push_back(slot);
    }
    _pool->Refresh(true);
}

void CommentPanel::addReplySlot(const std::string& afterKey, int after, int slot) {
    if (_thread.logsReplySlots)
        logInfo("iiiiiiii{}", slot);
    _pool->AddByIndex(afterKey, after, replyKey, slot, {0, slotHeight(_slots[slot])});
}

// ---- Sending ----

void CommentPanel::chooseTarget(int slotNumber) {
    // A tap on a comment or reply makes it the one that the next send answers, until another is
    // tapped, the send succeeds or forgetTarget runs. Text already typed stays.
    const Slot& slot = _slots.at(slotNumber);
    _target = {slotNumber, slot.isReply()};
    // The nickname is escaped, so that signs in it are shown and not read as markup.
    if (Ref<Text> placeholder = _input->placeholder)
        placeholder->setText("回复 " + base::escapeMarkup(slot.record()["nick_name"].asText()) + "：");
    if (_thread.targetFocuses)
        _input->focus();
    placeBar();
}

void CommentPanel::onSend() {
    emojiPanel->Hide();
    placeBar();
    const std::string text = _input->text();
    // With sendsBlank, only an empty text without a target is held back: spaces alone are sent,
    // and so is an empty answer to a comment. Without it, any blank text is held back, with or
    // without a target.
    const bool unsent = _thread.sendsBlank ? text.empty() && _target.slot < 0 : base::isBlank(text);
    if (unsent)
        return;
    if (!UserHelper::checkLoginForAction())
        return;
    if (_target.slot < 0)
        sendComment(text);
    else
        sendReply(text);
}

// Both send callbacks call this first. It takes the spinner away and lets the back key work again
// whatever the answer, and returns true only for a send that was accepted. After a failure the
// text stays, since clearInput runs only after success.
bool CommentPanel::sendTaken(const APIReply& reply) {
    hideToast();
    _sending = false;
    if (reply.ok())
        return true;
    // The reason comes as JSON, as the server wrote it.
    if (reply.isSuccess && reply.error() == badComment && !reply.data().isNull())
        showToast(reply.data().dump());
    else
        showToast(reply.problem());
    // An answer that is refused, as to a comment or reply removed since it was listed, would be refused at every
    // send: the bar goes back to commenting on the post, with the text kept.
    if (reply.isSuccess && reply.error() != badComment)
        forgetTarget();
    return false;
}

// Deleting a mention in the field takes nothing out of _pickedIds and _pickedCodes, so the text is
// passed along with the two lists.
MentionLists CommentPanel::mentionsToSend(const std::string& text) const {
    return _thread.mentions == CommentThread::Mentions::Codes ? mentionsLeft(text, _pickedIds, _pickedCodes)
                                                              : namesLeft(text, _pickedIds, _pickedCodes);
}

// Text and mentions are taken now and travel with the callback, so the record shown is the one
// that was sent even if the field changes meanwhile.
void CommentPanel::sendComment(const std::string& text) {
    const MentionLists mentions = mentionsToSend(text);
    _sending = true;
    showSpinner("正在发送", node());
    APIRequest::Create()->Send(Post, "community/comment",
                               {{"post_id", postId()},
                                {"comment_type", "0"},
                                {"content", text},
                                {"to_uid", parameter[5].asText()},
                                {"call_users", mentions.callUsers},
                                {"call_users_name", mentions.callUsersName}},
                               bind([this, text, mentions](const APIReply& reply) {
                                   if (!sendTaken(reply))
                                       return;
                                   Json comment = sentRecord(reply.data()["id"], text, mentions);
                                   comment.set("like_count", 0);
                                   // With no replies the cell has no count row, and slotHeight
                                   // leaves out its 56.
                                   comment.set("reply_count", 0);
                                   // Marks the comment as listed, so a later page that contains it
                                   // does not show it twice.
                                   _commentIds.insert(comment["id"].asInt64());
                                   const int slot = addSlot({.comment = comment});
                                   // No slot is numbered -1, so the new one goes first.
                                   _pool->AddByIndex(commentKey, -1, commentKey, slot, {0, slotHeight(_slots[slot])});
                                   ++_total;
                                   // Counted apart from _received, so that the test for another
                                   // page stays even. With 10 of 12 received and one sent, 10 + 1
                                   // < 13 still asks for more; after the last two it is 12 + 1
                                   // against 13, and the asking stops.
                                   ++_sentHere;
                                   node().at("Sheet/CommentScrollView/Empty").setActive(false);
                                   node().at("Sheet/CommentScrollView/Failed").setActive(false);
                                   _pool->Refresh(true);
                                   scrollTo(slot);
                                   clearInput();
                               }));
}

void CommentPanel::sendReply(const std::string& text) {
    const Slot& slot = _slots.at(_target.slot);
    // Answers to a reply join the same thread as the reply itself. If slot 9 is a reply under the
    // comment in slot 4, answering either one adds to thread 4.
    const int commentSlot = slot.isReply() ? slot.parent : _target.slot;
    // The answered record is copied into the callback, which therefore does not depend on the
    // target staying chosen.
    const Json answered = slot.record();
    const MentionLists mentions = mentionsToSend(text);
    const bool answersReply = slot.isReply();
    _sending = true;
    showSpinner("正在发送", node());
    APIRequest::Create()->Send(
        Post, "community/reply",
        {{"post_id", postId()},
         {"reply_type", answersReply ? "2" : "0"},
         {"content", text},
         {"to_uid", answered["user_id"].asText()},
         {"reply_id", answered["id"].asText()},
         {"comment_id", slot.comment["id"].asText()},
         {"call_users", mentions.callUsers},
         {"call_users_name", mentions.callUsersName}},
        bind([this, text, mentions, commentSlot, answered, answersReply](const APIReply& reply) {
            if (!sendTaken(reply))
                return;
            Json record = sentRecord(reply.data()["id"], text, mentions);
            record.set("like_count", reply.data()["like_count"]);
            // Set as a listed reply has them, so that shownText puts the answered name in front of
            // a reply to a reply, and of no other.
            record.set("reply_type", answersReply ? 2 : 0);
            record.set("reply_nickname", answersReply ? answered["nick_name"] : Json(""));
            record.set("to_uid", answered["user_id"]);
            Thread& thread = _threads[commentSlot];
            // If the thread already lists this id, nothing is added, and only the scrolling and
            // clearing below take place.
            if (thread.ids.insert(record["id"].asInt64()).second) {
                // Replies that were never unfolded are still to come: the count says so, and the next tap brings them.
                if (thread.lastPage < 0 && thread.slots.empty())
                    thread.total = _slots.at(commentSlot).comment["reply_count"].asInt();
                // A comment with 5 replies, none unfolded, gets a total of 6 with one slot. The
                // thread therefore counts as incomplete, and the next tap loads its first page
                // instead of folding.
                ++thread.total;
                const int slot =
                    addSlot({.comment = _slots.at(commentSlot).comment, .reply = record, .parent = commentSlot});
                addReplySlot(commentKey, commentSlot, slot);
                // The new reply goes right under the comment, so it goes first here as well. The
                // order of the slots has to match the list, since onReplies adds the next page
                // after the last of them.
                thread.slots.insert(thread.slots.begin(), slot);
                _pool->Refresh(true);
            }
            scrollTo(commentSlot);
            clearInput();
        }));
}

// Setting the text without notice skips onTextChanged, so what that would do is done here:
// _lastText is emptied, or the next change would be compared with the text already sent, and the
// bar is fitted again.
void CommentPanel::clearInput() {
    _lastText.clear();
    _input->setTextWithoutNotify("");
    _pickedIds.clear();
    _pickedCodes.clear();
    forgetTarget();
    fitInput();
    _input->blur();
    placeBar();
}

// Without a target, onSend writes a comment on the post, and the placeholder goes back to saying
// so.
void CommentPanel::forgetTarget() {
    _target = {};
    if (Ref<Text> placeholder = _input->placeholder)
        placeholder->setText("说点什么吧…");
}

void CommentPanel::scrollTo(int slotNumber) {
    const auto& scroll = node().at<ScrollRect>("Sheet/CommentScrollView");
    // Items lie at negative heights below the content's top, while the content scrolls by moving
    // up, hence the sign.
    const float top = -_pool->GetItemPosition(keyOf(_slots.at(slotNumber)), slotNumber).y;
    // The furthest that the content can move before its end leaves the foot of the view. Content
    // 1000 high in a view of 800 gives 200, so an item 500 down stops at 200. Content shorter than
    // the view gives 0.
    const float most = std::max(0.0f, scroll.content->size().y - scroll.viewRect().size().y);
    scroll.content->setAnchoredY(std::clamp(top, 0.0f, most));
    _pool->Refresh();
}

// ---- The input bar ----

void CommentPanel::onTextChanged(const std::string& text) {
    // Compares the old text with the new one, so _lastText must still hold the old text here and
    // for the mention test below.
    Mended mended = mendCodes(_lastText, text);
    // Judged by the text as typed. A single space alone in the field is left as it is.
    if (text.size() >= 2 && text.ends_with(' '))
        mended.text = withNoBreakSpaces(mended.text);
    const bool asksMention = _mentionAsk.asks(mended.text, mended.text.size() > _lastText.size());
    if (mended.text != text) {
        // Set without notice, as a notice would call this method again from within itself. The
        // caret is set afterwards, since it belongs to the mended text.
        _input->setTextWithoutNotify(mended.text);
        _input->setCaretPosition(mended.caret);
    }
    _lastText = mended.text;
    if (asksMention)
        askMentions();
    else if (_mentionsShown && !mended.text.ends_with('@')) {
        // The users are offered only while the text ends with the sign that asked for them; typing
        // on or deleting it closes the list.
        _mentionsShown = false;
        node().at("Sheet/Input/UserScrollView").setActive(false);
    }
    fitInput();
}

// One to three lines, then the text scrolls within the field.
void CommentPanel::fitInput() {
    growWithText(*_input, node().at("Sheet/Input"), barHeight, 3);
}

void CommentPanel::askMentions() {
    if (!UserHelper::Instance().isLogin())
        return;
    APIRequest::Create()->Send(Get, "get_attention_list",
                               {{"type", "0"}, {"uid", UserHelper::Instance().UID()}, {"page", "0"}, {"size", "10"}},
                               bind([this](const APIReply& reply) {
                                   // A failure is passed over in silence, as the user is in the
                                   // middle of typing and can go on without the list.
                                   if (!reply.ok())
                                       return;
                                   Node& list = node().at("Sheet/Input/UserScrollView");
                                   Node& rows = *list.at<ScrollRect>("List").content;
                                   for (int index = rows.childCount() - 1; index >= 0; --index)
                                       rows.child(index).destroy();
                                   for (const Json& user : reply.data()) {
                                       Node& row = mentionTemplate->clone(rows);
                                       row.setActive(true);
                                       row.at<Text>("Name").setText(user["nickname"].asText());
                                       if (const std::string avatar = user["avatar_url"].asText(); !avatar.empty())
                                           ImageLoader::Instance().LoadImage(avatar, row.at<Image>("HeadMask/Head"));
                                       ClickListener::Get(row).onClick =
                                           bind([this, user](Node&) { pickMention(user); });
                                   }
                                   // The answer comes later than the question, so the field is
                                   // read again. With mentionsOnlyAlone the list opens only if the
                                   // text is still the sign and nothing else.
                                   const bool shows = !_thread.mentionsOnlyAlone || _input->text() == "@";
                                   const int count = shows ? std::min(reply.data().size(), mentionRowsShown) : 0;
                                   // Seven users make 60 + 4 * 96 = 444 and scroll, two make 252,
                                   // and none closes the list. The rows beyond the fourth are
                                   // there all the same.
                                   list.setHeight(count == 0 ? 0 : mentionListMargins + count * mentionRowHeight);
                                   list.setActive(count > 0);
                                   _mentionsShown = count > 0;
                               }));
}

void CommentPanel::pickMention(const Json& user) {
    const bool codes = _thread.mentions == CommentThread::Mentions::Codes;
    const std::string nickname = user["nickname"].asText();
    const std::string written = codes ? mentionCode(nickname) : nickname;
    // The two lists run side by side: an id and the words written for it share an index, so they
    // have to grow and be emptied together.
    _pickedIds.push_back(user["uid"].asInt64());
    _pickedCodes.push_back(written);
    _mentionsShown = false;
    node().at("Sheet/Input/UserScrollView").setActive(false);
    // Added at the end of the text, not at the caret. The no-break space parts the name from what
    // is typed next.
    const std::string text = _input->text() + written + "\u00a0";
    // As the field is set without notice, _lastText is brought up to date by hand; the next
    // keystroke is then compared with the text including the mention.
    _lastText = text;
    _input->setTextWithoutNotify(text);
    _input->setCaretPosition(base::characterCount(text));
    _input->focus();
    fitInput();
}

// The bar rises over the emoji keyboard, and over the soft keyboard while the field has the focus. The desktop has
// none, so there it stays down for typing rather than float over an empty band; the tap catcher closes what is open.
void CommentPanel::placeBar() {
    // The emoji keyboard comes first: while it is open, its height alone decides where the bar
    // stands.
    const bool picking = emojiPanel->isShow();
    const float keyboard = _input->isFocused() ? Screen::softKeyboardHeight() : 0;
    node().at("Sheet/Input").setAnchoredY(picking ? emojiPanel->node().size().y : keyboard);
    // The catcher lies over the page only while there is something for it to close. Where _thread
    // has none, the back key still reaches onCatcher.
    node().at("Sheet/ClickBg").setActive(_thread.hasTapCatcher && (_input->isFocused() || _mentionsShown || picking));
}

void CommentPanel::onCatcher() {
    // The flag and the emoji keyboard go before the blur, because losing the focus runs placeBar,
    // which reads both.
    _mentionsShown = false;
    emojiPanel->Hide();
    node().at("Sheet/Input/UserScrollView").setActive(false);
    _input->blur();
    placeBar();
}

void CommentPanel::onEmojiButton() {
    if (emojiPanel->isShow()) {
        emojiPanel->Hide();
    } else {
        // The focus and the emoji keyboard exclude each other: opening the keyboard gives up the
        // focus, and selecting the field hides the keyboard.
        _input->blur();
        emojiPanel->Show();
    }
    placeBar();
}

// At the caret that the field last had, or at the end.
void CommentPanel::insertEmoji(const std::string& code) {
    const std::string text = _input->text();
    const int length = base::characterCount(text);
    // A caret not known yet, or past the end of a text that has become shorter, means the end.
    const int at = _caret < 0 || _caret >= length ? length : _caret;
    const std::string before = base::substring(text, 0, at);
    // The caret counts characters, while substr counts bytes, so the rest is cut by the byte size
    // of the first part. With the caret at 2 in a text that starts with two Chinese characters of
    // three bytes each, the rest begins at byte 6.
    const std::string changed = before + code + text.substr(before.size());
    _lastText = changed;
    _input->setTextWithoutNotify(changed);
    // Moves behind the new code, so that several emojis tapped in a row come out in that order.
    // update does not do this, as the field has no focus then.
    _caret = at + static_cast<int>(base::characterCount(code));
    _input->setCaretPosition(_caret);
    fitInput();
}

// ---- Leaving ----

void CommentPanel::onClose() {
    leave(true);
}

void CommentPanel::onBackground() {
    leave(false);
}

// The counts come after the page is gone, so the reply is the feed's: its callback lapses with the feed.
void CommentPanel::leave(bool reportCounts) {
    // The page stays for the 0.3 seconds of the slide, and a second tap in that time would start
    // another slide and close it twice.
    if (_leaving)
        return;
    _leaving = true;
    // Taken out of the page's parameters now and handed on by value, so that the answer can use it
    // once this page is closed.
    const auto report = parameter[6].as<Callback<void(int, int)>>();
    Node& sheet = node().at("Sheet");
    tween(sheet).anchoredY(-sheet.size().y, 0.3f).onComplete(bind([this, reportCounts, report] {
        if (reportCounts && report) {
            APIRequest::Create()->Send(Get, "community/post_info", {{"post_id", postId()}},
                                       APIResponseCallback([report](const APIReply& reply) {
                                           // If the counts do not come, nothing is reported.
                                           if (reply.ok())
                                               report(reply.data()["comment_count"].asInt(),
                                                      reply.data()["like_count"].asInt());
                                       }));
        }
        PanelManager::Instance().ClosePanel(_thread.page);
    }));
}

} // namespace app
