// What is known of a user: the one who is logged in, or another.
#pragma once

#include <string>

namespace app {

struct UserData {
    int uid = 0;
    std::string token;
    std::string username;
    std::string nickname;
    std::string avatar_url;
    std::string sex; ///< "男" or "女".
    std::string telphone;
    bool isReceive = false; ///< Wants push notifications.
    bool isRemind = false;  ///< Has unread messages.
    int fans_count = 0;
    int attention_count = 0;
    int message_count = 0;
    bool isAttention = false; ///< The viewer follows this user.

    // This week's practice, as the server words it.
    std::string learn_duration;
    std::string learn_chords_count;
    std::string learn_chords_change_count;
    std::string learn_resolve_rhythm_count;
    std::string learn_stroke_rhythm_count;
    std::string learn_duration_rank;

    int level = 1;
    std::string institutions_id;
    bool isScoreShow = false;
    bool isPostShow = false;
    int is_qq = 0; ///< 1 when such an account is bound.
    int is_wx = 0;
    bool nickname_changed = true;
};

} // namespace app
