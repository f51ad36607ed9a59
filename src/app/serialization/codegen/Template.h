// The one template applier of the source generators: format texts with {0}, {1} ... and "{{", "}}" for braces, and
// plain fragments copied as they stand.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace app::CoreUtils::WeDataCore {

/// Appends `format` with its placeholders replaced. A placeholder without a value, or a lone brace, is copied as it
/// stands, so a bad template shows in the output instead of ending the run.
void put(std::string& out, std::string_view format, std::initializer_list<std::string_view> values = {});

/// Appends a fragment marked plain: no placeholders, no brace pairs.
inline void plain(std::string& out, std::string_view fragment) {
    out += fragment;
}

/// The applied template as a new text.
std::string format(std::string_view format, std::initializer_list<std::string_view> values = {});

} // namespace app::CoreUtils::WeDataCore
