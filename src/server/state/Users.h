// The accounts, and what anyone may know about them.
#pragma once

#include "server/api/Call.h"

namespace server {

/// The account under which the packaged scores are published.
constexpr UserId editorialUser = 1;

struct Profile {
    UserId id = guest;
    std::string nickname;
    std::string avatarUrl;
    int level = 1;
};

/// Refuses an unknown user.
Profile profileOf(const Call& call, UserId user);

bool follows(const Call& call, UserId follower, UserId followed);

/// The path of the picture that is drawn for a user who has uploaded none.
std::string drawnAvatarPath(UserId user);

} // namespace server
