// What waits in a user's message centre: messages from the system, and notices of what others did to their works.
#pragma once

#include "server/api/Call.h"

namespace server {

/// The values are those of the app's "type".
enum class MessageKind { Plain = 0, WebLink = 1, UserLink = 4 };

/// `link` is a path on this server for a web link, and a user's number for a user link.
void sendMessage(const Call& call, UserId to, MessageKind kind, std::string_view text, std::string_view link = {});

struct Notice {
    std::string title; ///< The kind of action, shown beside the name.
    std::string text;
    std::string quote; ///< What was answered, if anything.
    int64_t work = 0;  ///< The notice goes when this work does.
};

/// From the caller. Nobody is told of their own doings, nor of the same thing twice.
void sendNotice(const Call& call, UserId to, const Notice& notice);

} // namespace server
