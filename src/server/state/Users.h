// The accounts, and what anyone may know about them.
#pragma once

#include "server/api/Call.h"

namespace server {

/// The account under which the packaged scores are published.
constexpr UserId editorialUser = 1;

/// Numbers kept for the sample players, which a signed-up user never gets. The first four samples came before the
/// block and keep 2 to 5, so that the first user to sign up still gets 6.
constexpr UserId firstSampleUser = 900'000;
constexpr UserId lastSampleUser = 999'999;

/// The number of a user who signs up now: one more than any given before, passing over the samples' block.
UserId newUserId(Database& database);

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
