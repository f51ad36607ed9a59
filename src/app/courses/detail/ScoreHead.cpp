/*
 * Adds two toggles to the head, collecting the score and following its publisher. Both take the
 * same path: a tap checks the login and posts a request, the reply writes the new flag into
 * _record, and showMarks redraws from that record. The flags in _record are therefore what the
 * marks follow.
 */
#include "app/courses/detail/ScoreHead.h"

#include "app/catalogue/HomeTabs.h"
#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/net/APIRequest.h"
#include "app/net/UserHelper.h"
#include "app/widgets/clicks/ClickListener.h"

using namespace engine;

namespace app {

namespace {

/// The server toggles, so a mark that showed an old state, changed on another page since, would guess wrong: its
/// answer, when it gives one, holds.
bool answeredFlag(const APIReply& reply, const char* key, bool guess) {
    const Json answer = reply.data()[key];
    return answer.isNull() ? guess : answer.asInt() != 0;
}

} // namespace

void ScoreHead::describe(Schema<ScoreHead> schema) {
    // Registers the fields and handlers of DetailHead too, without which the inherited part of the
    // head would stay unbound.
    DetailHead::describe(schema);
    schema.field("collectButton", &ScoreHead::_collectButton)
        .field("collectMark", &ScoreHead::_collectMark)
        .field("collectCount", &ScoreHead::_collectCount)
        .field("followButton", &ScoreHead::_followButton);
}
REGISTER_COMPONENT(ScoreHead);

void ScoreHead::onCreate() {
    ClickListener::Get(_collectButton, 2).onClick = bind(&ScoreHead::reqCollect);
    // Repeated taps here are held back by _isFollowAsked until the answer comes.
    ClickListener::Get(_followButton).onClick = bind(&ScoreHead::OnAttentionClick);
}

void ScoreHead::show(const Json& record) {
    // The base stores the record first; showMarks reads the flags from it.
    DetailHead::show(record);
    _collectCount->setText(record["collected"].asText());
    showMarks();
}

void ScoreHead::showMarks() {
    _collectMark->setActive(isCollect());
    // A score of the learner's own, or of nobody known, has no one to follow.
    const std::string publisher = _record["pusher_id"].asText();
    _followButton->setActive(!publisher.empty() && publisher != UserHelper::Instance().UID());

    const Color color = isFollowing() ? Color{0.5f, 0.5f, 0.5f, 1} : Color::white();
    Text& label = _followButton->at<Text>("Text");
    label.setText(isFollowing() ? "－取关" : "＋关注");
    label.setColor(color);
    _followButton->require<Image>().setBorderColor(color);
}

void ScoreHead::reqCollect() {
    if (UserHelper::checkLoginForAction()) {
        APIRequest::Create()->Send(Post, "update_favorites", {{"score_id", _record["_id"].asText()}},
                                   bind(&ScoreHead::onCollectReply));
    }
}

void ScoreHead::onCollectReply(const APIReply& reply) {
    // isSuccess tells a server that answered with a refusal from a request that did not get
    // through.
    if (!reply.ok())
        return showToast(reply.isSuccess ? "系统错误" : "网络错误");
    // The old state is read before the record changes, and the count moves only on a real change.
    // If the mark showed 0 and the server answers 0, because the score had been collected
    // elsewhere, the count stays.
    const bool wasCollected = isCollect();
    _record.set("is_collected", int{answeredFlag(reply, "is_collected", !wasCollected)});
    if (isCollect() != wasCollected)
        addTo(*_collectCount, isCollect() ? 1 : -1);
    showMarks();
    showToast(isCollect() ? "收藏成功" : "取消收藏");
    EventManager::Instance().Send(HomeEvent::favouritesChanged);
}

void ScoreHead::OnAttentionClick() {
    if (!_isFollowAsked && UserHelper::checkLoginForAction()) {
        // Set only after the login check has passed; set earlier, a user who was turned back there
        // could not tap again, since only a reply clears it.
        _isFollowAsked = true;
        APIRequest::Create()->Send(Post, "update_attention", {{"auid", _record["pusher_id"].asText()}},
                                   bind(&ScoreHead::onAttentionReply));
    }
}

void ScoreHead::onAttentionReply(const APIReply& reply) {
    // Cleared ahead of every return, so that a failed request leaves the button usable.
    _isFollowAsked = false;
    if (!reply.isSuccess)
        return;
    if (!reply.ok())
        return showToast("请求失败!");
    _record.set("is_attention", int{answeredFlag(reply, "is_attention", !isFollowing())});
    showMarks();
    showToast(isFollowing() ? "关注成功!" : "取关成功!");
}

} // namespace app
