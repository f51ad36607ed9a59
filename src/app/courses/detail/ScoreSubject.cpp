/*
 * Reads a score's identity from a page's arguments and turns it into the query parameters that
 * requests about it share.
 */
#include "app/courses/detail/ScoreSubject.h"

#include "app/net/ApiManager.h"
#include "base/Numbers.h"

using namespace engine;

namespace app {

ScoreSubject ScoreSubject::of(const Args& arguments) {
    return {.id = arguments[0].asText(),
            .instrument = arguments[1].asJson().isNumber() ? arguments[1].asInt() : -1,
            .version = arguments[2].asJson().isText() ? arguments[2].asText() : ""};
}

StringMap ScoreSubject::parameters(const StringMap& more) const {
    StringMap all = ApiManager::commonParameters(more);
    // At -1 the parameters stay as `commonParameters` gives them.
    if (instrument != -1)
        all["instrument"] = toText(instrument);
    return all;
}

} // namespace app
