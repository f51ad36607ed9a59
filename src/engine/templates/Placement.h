// The attributes that say where a node is.
#pragma once

#include "engine/scene/Node.h"
#include "engine/templates/Element.h"

namespace engine {

bool isPlacementAttribute(std::string_view name);

void place(Node& node, const Element& element);

} // namespace engine
