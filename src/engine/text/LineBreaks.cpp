/*
 * Decides from just the two characters around a gap, keeping no state.
 */
#include "engine/text/LineBreaks.h"

#include "base/Text.h"

#include <string_view>

namespace engine {

namespace {

constexpr std::u32string_view neverFirst = U"，。、；：？！）》〉】」』〕｝］”’…—～·％,.;:?!)]}%";
constexpr std::u32string_view neverLast = U"（《〈【「『〔｛［“‘￥([{$¥";
constexpr std::u32string_view endsWord = U"-/…—”";

bool isAmong(char32_t code, std::u32string_view codes) {
    return codes.find(code) != std::u32string_view::npos;
}

} // namespace

bool isBlank(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\u3000';
}

bool canBreakBetween(char32_t before, char32_t after) {
    // These vetoes are tested before any permission: a comma after a space is refused here,
    // although the space alone would allow a break.
    if (isBlank(after) || isAmong(after, neverFirst) || isAmong(before, neverLast))
        return false;
    return isBlank(before) || base::isWide(before) || base::isWide(after) || isAmong(before, endsWord);
}

} // namespace engine
