// The head of the score page, with which the user also keeps the score and follows its publisher.
#pragma once

#include "app/courses/detail/DetailHead.h"
#include "app/net/APIReply.h"

namespace app {

class ScoreHead : public DetailHead {
public:
    static void describe(engine::Schema<ScoreHead> schema);

    void show(const base::Json& record) override;
    void onCreate() override;

private:
    void reqCollect();
    void onCollectReply(const APIReply& reply);
    void OnAttentionClick();
    void onAttentionReply(const APIReply& reply);

    bool isCollect() const { return _record["is_collected"].asInt() != 0; }
    bool isFollowing() const { return _record["is_attention"].asInt() == 1; }
    void showMarks();

    engine::Ref<engine::Node> _collectButton, _collectMark, _followButton;
    engine::Ref<engine::Text> _collectCount;
    /// The server toggles, so a second tap on the follow button before the answer would undo the first.
    bool _isFollowAsked = false;
};

} // namespace app
