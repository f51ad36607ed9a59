#include "engine/scene/Schema.h"

namespace engine::detail {

Node& nodeAt(Node& origin, std::string_view path) {
    const Ref<Node> node = origin.find(path);
    if (!node)
        throwBadValue(path, "the path of a node");
    return *node;
}

void throwMissingComponent(const Node& node, const std::type_info& type) {
    throw std::invalid_argument(fmt::format("node \"{}\" has no {}", node.name(), typeName(type)));
}

std::string textOf(const HandlerValue& value) {
    struct Printer {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(float number) const { return fmt::format("{}", number); }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(Vec2 point) const { return fmt::format("{} {}", point.x, point.y); }
    };
    return std::visit(Printer(), value);
}

} // namespace engine::detail
