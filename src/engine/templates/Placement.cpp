#include "engine/templates/Placement.h"

#include "base/Text.h"
#include "engine/scene/ValueText.h"

#include <algorithm>

namespace engine {
namespace {

struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

// "top-left", "bottom fill-x", "fill"; or four numbers.
void parseValue(std::string_view text, Anchors& anchors) {
    if (text.find_first_of("0123456789") != std::string_view::npos) {
        const auto numbers = parsed<Vec4>(text);
        anchors = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
        return;
    }

    struct Word {
        std::string_view name;
        int axis;
        float min, max;
    };
    static constexpr Word words[] = {{"left", 0, 0, 0},   {"right", 0, 1, 1},  {"bottom", 1, 0, 0},
                                     {"top", 1, 1, 1},    {"fill", 0, 0, 1},   {"fill", 1, 0, 1},
                                     {"fill-x", 0, 0, 1}, {"fill-y", 1, 0, 1}, {"center", 0, 0.5f, 0.5f}};
    for (const std::string& name : listItems(replaceAll(replaceAll(text, "top-", "top "), "bottom-", "bottom "))) {
        if (std::ranges::find(words, name, &Word::name) == std::end(words))
            throwBadValue(text, "an anchor");
        for (const Word& word : words) {
            if (word.name == name) {
                anchors.min[word.axis] = word.min;
                anchors.max[word.axis] = word.max;
            }
        }
    }
}

template <class T>
std::optional<T> read(const Element& element, std::string_view name) {
    const Attribute* attribute = element.find(name);
    try {
        return attribute ? std::optional(parsed<T>(attribute->value)) : std::nullopt;
    } catch (const std::invalid_argument& error) {
        throw TemplateError(attribute->origin, fmt::format("{}: {}", name, error.what()));
    }
}

struct AxisNames {
    std::string_view position, size, lowEdge, highEdge;
    int lowMargin, highMargin;
};
constexpr AxisNames axes[] = {{"x", "width", "left", "right", 3, 1}, {"y", "height", "bottom", "top", 2, 0}};

} // namespace

bool isPlacementAttribute(std::string_view name) {
    static constexpr std::string_view names[] = {"anchor", "pivot", "size",   "width",    "height",
                                                 "x",      "y",     "z",      "left",     "right",
                                                 "bottom", "top",   "margin", "rotation", "scale"};
    return std::ranges::find(names, name) != std::end(names);
}

void place(Node& node, const Element& element) {
    Anchors anchors = read<Anchors>(element, "anchor").value_or(Anchors());
    const std::optional<Vec2> givenPivot = read<Vec2>(element, "pivot");
    const Vec4 margin = read<Vec4>(element, "margin").value_or(Vec4(0));
    Vec2 sizeDelta = read<Vec2>(element, "size").value_or(node.sizeDelta());
    Vec2 pivot, position;

    for (int i = 0; i < 2; ++i) {
        const AxisNames& axis = axes[i];
        const auto low = read<float>(element, axis.lowEdge);
        const auto high = read<float>(element, axis.highEdge);
        const auto size = read<float>(element, axis.size);
        // Two edges stretch. One edge pins the node to it, unless the node is stretched and has no size of its own.
        if (low && high) {
            anchors.min[i] = 0;
            anchors.max[i] = 1;
        } else if ((low || high) && (size || anchors.min[i] == anchors.max[i])) {
            anchors.min[i] = anchors.max[i] = low ? 0 : 1;
        }
        pivot[i] = givenPivot ? (*givenPivot)[i] : (anchors.min[i] + anchors.max[i]) / 2;

        const float lowInset = low.value_or(margin[axis.lowMargin]);
        const float highInset = high.value_or(margin[axis.highMargin]);
        const bool stretched = anchors.min[i] != anchors.max[i];
        sizeDelta[i] = stretched ? -lowInset - highInset : size.value_or(sizeDelta[i]);
        position[i] = read<float>(element, axis.position).value_or(0);
        if (stretched || low)
            position[i] += lowInset + sizeDelta[i] * pivot[i];
        else if (high)
            position[i] -= highInset + sizeDelta[i] * (1 - pivot[i]);
    }

    node.setAnchors(anchors.min, anchors.max);
    node.setPivot(pivot);
    node.setSizeDelta(sizeDelta);
    node.setAnchoredPosition(position);
    node.setZ(read<float>(element, "z").value_or(0));
    node.setLocalScale(read<Vec3>(element, "scale").value_or(Vec3(1)));
    if (const auto angles = read<Vec3>(element, "rotation"))
        node.setLocalEulerAngles(contains(element.value("rotation"), " ") ? *angles : Vec3(0, 0, angles->z));
}

} // namespace engine
