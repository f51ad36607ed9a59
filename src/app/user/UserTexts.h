// The rules by which the user pages word and weigh texts.
#pragma once

#include "base/Json.h"

namespace app {

/// Latin characters weigh 1, all others 2 for each UTF-16 unit.
int nicknameWeight(std::string_view nickname);
/// A name of more than `longest` characters is cut to that many, the "…" included.
std::string shortName(std::string_view name, int longest);
/// Level, score and likes of a work: "A        85分".
std::string workSummary(const base::Json& work);
/// Another user's text as rich text, in which only the mentions, "{@name}", are markup.
std::string withMentions(std::string_view text);
/// "57", "12k+"
std::string rankText(int rank);

} // namespace app
