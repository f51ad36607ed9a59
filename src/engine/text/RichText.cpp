/*
 * Reads a text in one pass from left to right, at each step taking a tag, an entity or a single
 * byte. The last run collects the text; an accepted tag starts another run, and a stack of open
 * tags remembers the look to return to. The take functions return how many bytes they used, and 0
 * leaves the piece as plain text.
 */
#include "engine/text/RichText.h"

#include <charconv>

namespace engine {

namespace {

constexpr size_t longestTag = 32;
constexpr float largestSize = 500;
constexpr std::pair<std::string_view, char> entities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};

/// The look inside the opening tag `name` or `name=value`; none when it is no such tag.
std::optional<TextLook> lookInside(std::string_view name, std::string_view value, TextLook look) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);

    if (name == "b" && value.empty()) {
        look.bold = true;
    } else if (name == "i" && value.empty()) {
        look.italic = true;
    } else if (name == "color") {
        look.color = base::Color::parse(value);
        if (!look.color)
            return std::nullopt;
    } else if (name == "size") {
        const auto [end, error] = std::from_chars(value.begin(), value.end(), look.size);
        // The negated test also refuses "nan", which from_chars can read; "inf" passes and is
        // capped at 500 below.
        if (error != std::errc() || end != value.end() || !(look.size > 0))
            return std::nullopt;
        look.size = std::min(look.size, largestSize);
    } else {
        return std::nullopt;
    }
    return look;
}

class Parser {
public:
    explicit Parser(const TextLook& look) : _runs{{"", look}} {}

    std::vector<TextRun> parse(std::string_view text) && {
        while (!text.empty()) {
            size_t taken = text.front() == '<' ? takeTag(text) : takeEntity(text);
            if (taken == 0) {
                _runs.back().text += text.front();
                taken = 1;
            }
            text.remove_prefix(taken);
        }
        // Adjacent tags leave runs without text. An empty text therefore gives no run here, but
        // one empty run when richText is off.
        std::erase_if(_runs, [](const TextRun& run) { return run.text.empty(); });
        return std::move(_runs);
    }

private:
    struct OpenTag {
        std::string_view name;
        TextLook lookOutside;
    };

    size_t takeEntity(std::string_view text) {
        for (const auto& [entity, character] : entities) {
            if (text.starts_with(entity)) {
                _runs.back().text += character;
                return entity.size();
            }
        }
        return 0;
    }

    size_t takeTag(std::string_view text) {
        const size_t end = text.substr(0, longestTag).find('>');
        if (end == std::string_view::npos)
            return 0;
        const std::string_view tag = text.substr(1, end - 1);
        const bool taken = tag.starts_with('/') ? close(tag.substr(1)) : open(tag);
        return taken ? end + 1 : 0;
    }

    bool open(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find('='));
        // For "size=30" the value starts at index 5. Without "=" the min keeps the start at the
        // tag's end, since substr throws beyond it.
        const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        const auto look = lookInside(name, value, _runs.back().look);
        if (!look)
            return false;
        // The outer look must be saved before the new run is pushed, as back() means the new one
        // afterwards.
        _open.push_back({name, _runs.back().look});
        _runs.push_back({"", *look});
        return true;
    }

    bool close(std::string_view name) {
        // Only the innermost tag can close: with i opened inside b, a closing b stays as text and
        // both looks hold on.
        if (_open.empty() || _open.back().name != name)
            return false;
        _runs.push_back({"", _open.back().lookOutside});
        _open.pop_back();
        return true;
    }

    std::vector<TextRun> _runs;
    std::vector<OpenTag> _open;
};

} // namespace

std::vector<TextRun> parseRichText(std::string_view text, const FontStyle& style) {
    const TextLook look{.size = style.size, .bold = style.bold};
    if (!style.richText)
        return {{std::string(text), look}};
    return Parser(look).parse(text);
}

} // namespace engine
