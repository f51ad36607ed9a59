// The ball game's report of a finished scored run. Its runs are kept as community works; this only answers.
#include "server/api/Feature.h"

namespace server {

namespace {

/// The game reads its own "errorcode" and "message" beside the envelope, and a rank that no table keeps yet.
HttpReply playResult(const Call&) {
    return okBeside(Json::object({{"totrank", 0}}), {{"errorcode", 0}, {"message", ""}});
}

const Feature feature("", {{"POST", "/v1/score/playresult", Access::Anyone, playResult}});

} // namespace

} // namespace server
