// Which score a detail page is about, and in which form.
#pragma once

#include "app/core/Args.h"
#include "base/OrderedMap.h"

namespace app {

struct ScoreSubject {
    /// As a version: the arrangement that this device has stored for the score.
    static constexpr const char* storedVersion = "-1";

    /// The id; then, optionally, the instrument as a number and the version as a text. Other types are ignored.
    static ScoreSubject of(const Args& arguments);

    /// "in_review" and "instrument", followed by `more`.
    base::StringMap parameters(const base::StringMap& more) const;

    std::string id;
    int instrument = -1; ///< -1 is the app's.
    std::string version; ///< Empty for the published score.
};

} // namespace app
