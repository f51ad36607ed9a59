// A plain node at a place, as the toolkit's scene and motion tests build their worlds from.
#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace app::ToolkitUtils {

inline engine::Node& plain(std::string name, base::Vec3 position = base::Vec3(0), engine::Node* parent = nullptr) {
    engine::Node& node = engine::Node::create(std::move(name), parent, engine::NodeKind::Plain);
    node.setLocalPosition(position);
    return node;
}

} // namespace app::ToolkitUtils
