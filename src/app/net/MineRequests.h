// Further requests about a user that the server's API knows. No page sends them at present.
#pragma once

#include "app/net/APIRequest.h"

namespace app::MineRequests {

/// Called only when the request succeeded.
using OnText = engine::Callback<void(const std::string& responseText)>;

// The common path of the requests below. A failed request is dropped silently, so a caller that
// waits for `action` must not count on it. Success here is `isSuccess`, not `ok()`: an answer in
// which the server reports an error of its own can still reach `action`.
inline void ApiRequest(engine::HttpMethod method, const std::string& path, const base::StringMap& parameters,
                       OnText action) {
    APIRequest::Create()->Send(method, path, parameters, [action](const APIReply& reply) {
        if (reply.isSuccess)
            action(reply.responseText);
    });
}

inline void GetAttentionUserList(const std::string& userId, OnText action) {
    ApiRequest(Get, "user/attentions", {{"user_id", userId}}, action);
}

inline void GetFansUserList(const std::string& userId, OnText action) {
    ApiRequest(Get, "user/fans", {{"user_id", userId}}, action);
}

// `page` and `size` go out as decimal text and no range is checked: page 2 with size 20 is sent as
// "2" and "20".
inline void GetRelevanceList(int page, int size, const std::string& type, OnText action) {
    ApiRequest(Get, "vmi/user_relevance",
               {{"page", std::to_string(page)}, {"size", std::to_string(size)}, {"type", type}}, action);
}

inline void GetProductionList(const std::string& uid, OnText action) {
    ApiRequest(Get, "csongs", {{"user_id", uid}}, action);
}

inline void GetBrowseHistory(const std::string& type, OnText action) {
    ApiRequest(Get, "browse_record", {{"type", type}}, action);
}

inline void VoteRequest(const std::string& id) {
    ApiRequest(Put, "vote_request_score", {{"id", id}}, {});
}

} // namespace app::MineRequests
