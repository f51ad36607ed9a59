// The input bars of the comment pages grow with their text, a line at a time, up to a number of lines, after which
// the text scrolls within the field.
#pragma once

#include "engine/ui/InputField.h"

namespace app {

/// Sets `bar` to `oneLineHeight` and one text line more for each further line of the field's text, up to `mostLines`.
void growWithText(const engine::InputField& field, engine::Node& bar, float oneLineHeight, int mostLines);

} // namespace app
