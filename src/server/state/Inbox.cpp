/*
 * Writes messages and notices into a table each, unread and stamped with the time of the call.
 * Neither function looks for an earlier copy: the UNIQUE keys and INSERT OR IGNORE drop repeats in
 * one statement. The foreign keys tie each row to its recipient, and a notice also to its sender
 * and work.
 */
#include "server/state/Inbox.h"

#include "server/api/Feature.h"

namespace server {

namespace {

const Feature inbox(R"(
    CREATE TABLE IF NOT EXISTS messages (
        id INTEGER PRIMARY KEY,
        uid INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        kind INTEGER NOT NULL,
        text TEXT NOT NULL,
        link TEXT NOT NULL,
        time INTEGER NOT NULL,
        is_read INTEGER NOT NULL DEFAULT 0,
        UNIQUE (uid, text, link));
    CREATE TABLE IF NOT EXISTS notices (
        id INTEGER PRIMARY KEY,
        uid INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        sender INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        work INTEGER NOT NULL REFERENCES works ON DELETE CASCADE,
        title TEXT NOT NULL,
        text TEXT NOT NULL,
        quote TEXT NOT NULL,
        time INTEGER NOT NULL,
        is_read INTEGER NOT NULL DEFAULT 0,
        UNIQUE (uid, sender, work, title, text, quote));
)");

} // namespace

// The kind is not part of the key, so the same text and link are dropped even under another kind.
// A repeat leaves the first message's time and read state as they were.
void sendMessage(const Call& call, UserId to, MessageKind kind, std::string_view text, std::string_view link) {
    call.database().run("INSERT OR IGNORE INTO messages (uid, kind, text, link, time) VALUES (?, ?, ?, ?, ?)", to,
                        static_cast<int>(kind), text, link, call.now());
}

void sendNotice(const Call& call, UserId to, const Notice& notice) {
    if (to == call.user())
        return;
    // The caller is stored as the sender. The quote belongs to the key, so two different answers
    // to one work give two notices.
    call.database().run(
        "INSERT OR IGNORE INTO notices (uid, sender, work, title, text, quote, time) VALUES (?, ?, ?, ?, ?, ?, ?)", to,
        call.user(), notice.work, notice.title, notice.text, notice.quote, call.now());
}

} // namespace server
