// Where a line of mixed Chinese and Western text may end.
#pragma once

namespace engine {

/// A space that may hang over the end of a wrapped line.
bool isBlank(char32_t code);

/// Words stay whole, closing punctuation never starts a line and opening punctuation never ends one.
bool canBreakBetween(char32_t before, char32_t after);

} // namespace engine
