/*
 * Reads an SVG's size and slice border, and keeps its text in a form that can be drawn at any
 * pixel size. parse() takes the size off the root element and stores what follows "<svg";
 * rasterize() writes a new opening with the wanted size in front of it and decodes the result.
 */
#include "engine/render/Svg.h"

#include "base/Log.h"

#include <algorithm>
#include <pugixml.hpp>

#include <sstream>

namespace engine {

namespace {

// Reading stops at the first thing that is no number, so "0,0 24 24" gives four values and "auto"
// none. The classic locale keeps the point as the decimal sign whatever the system's language.
std::vector<float> numbersIn(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    return {std::istream_iterator<float>(stream), {}};
}

/// None for a missing or relative length.
std::optional<float> lengthOf(const pugi::xml_attribute& attribute) {
    const auto numbers = numbersIn(attribute.value());
    // "50%" would read as 50. Refusing it sends parse() to the viewBox, and leaves gradient
    // coordinates that are already percentages alone.
    if (numbers.empty() || std::string_view(attribute.value()).ends_with('%'))
        return std::nullopt;
    return numbers.front();
}

SpriteBorder borderOf(const pugi::xml_node& root) {
    const auto widths = numbersIn(root.attribute("data-slice").value());
    if (widths.size() == 1)
        return {widths[0], widths[0], widths[0], widths[0]};
    return widths.size() == 4 ? SpriteBorder{widths[0], widths[1], widths[2], widths[3]} : SpriteBorder{};
}

/// The rasteriser takes a gradient's coordinates as fractions of its shape only when they are percentages.
void spellGradientsInPercent(const pugi::xml_node& root) {
    for (const auto& found : root.select_nodes("//*[self::linearGradient or self::radialGradient]")) {
        const pugi::xml_node gradient = found.node();
        // These coordinates are absolute lengths, not fractions of the shape. In the other
        // gradients 0.25 becomes 25%.
        if (std::string_view(gradient.attribute("gradientUnits").value()) == "userSpaceOnUse")
            continue;
        for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
            pugi::xml_attribute coordinate = gradient.attribute(name);
            if (const auto fraction = lengthOf(coordinate))
                coordinate = fmt::format("{}%", *fraction * 100).c_str();
        }
    }
}

} // namespace

std::optional<Svg> Svg::parse(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    pugi::xml_node root = document.child("svg");
    if (!parsed || !root) {
        logError("Unreadable SVG: {}", parsed ? "no <svg> element" : parsed.description());
        return std::nullopt;
    }

    auto viewBox = numbersIn(root.attribute("viewBox").value());
    // Pads with zeros, so a missing or short viewBox can be indexed and fails the size test below
    // unless width and height are given.
    viewBox.resize(4);
    Svg svg;
    svg._size = {lengthOf(root.attribute("width")).value_or(viewBox[2]),
                 lengthOf(root.attribute("height")).value_or(viewBox[3])};
    if (svg._size.x <= 0 || svg._size.y <= 0) {
        logError("Unreadable SVG: it has neither a size nor a viewBox");
        return std::nullopt;
    }
    svg._border = borderOf(root);

    spellGradientsInPercent(root);
    // Must come before the size is removed: a drawing of 24 x 24 without a viewBox gets "0 0 24
    // 24", which is what lets its contents scale.
    if (!root.attribute("viewBox"))
        root.append_attribute("viewBox") = fmt::format("0 0 {} {}", svg._size.x, svg._size.y).c_str();
    // rasterize() writes these three itself, and XML allows an attribute only once in a tag.
    for (const char* name : {"width", "height", "preserveAspectRatio"})
        root.remove_attribute(name);
    std::ostringstream stream;
    // Printing the root rather than the document leaves out any XML declaration, so the text
    // starts with the "<svg" that is cut off next.
    root.print(stream, "", pugi::format_raw);
    svg._afterSize = stream.str().substr(std::string_view("<svg").size());
    return svg;
}

Picture Svg::rasterize(PixelSize size) const {
    const auto sized =
        fmt::format(R"(<svg width="{}" height="{}" preserveAspectRatio="none"{})", size.x, size.y, _afterSize);
    // A drawing that cannot be decoded becomes a blank picture of the wanted size.
    return Picture::decode(sized).value_or(Picture(size));
}

} // namespace engine
