#include "app/serialization/codegen/Template.h"

namespace app::CoreUtils::WeDataCore {

void put(std::string& out, std::string_view format, std::initializer_list<std::string_view> values) {
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if ((c == '{' || c == '}') && at + 1 < format.size() && format[at + 1] == c) {
            out += c;
            ++at;
            continue;
        }
        if (c == '{') {
            const auto close = format.find('}', at);
            std::size_t index = 0;
            bool digits = close != std::string_view::npos && close > at + 1;
            for (std::size_t i = at + 1; digits && i < close; ++i) {
                digits = format[i] >= '0' && format[i] <= '9';
                index = index * 10 + std::size_t(format[i] - '0');
            }
            if (digits && index < values.size()) {
                out += values.begin()[index];
                at = close;
                continue;
            }
        }
        out += c;
    }
}

std::string format(std::string_view format, std::initializer_list<std::string_view> values) {
    std::string out;
    put(out, format, values);
    return out;
}

} // namespace app::CoreUtils::WeDataCore
