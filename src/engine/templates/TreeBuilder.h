// Turns an expanded template into nodes.
#pragma once

#include "engine/scene/Node.h"
#include "engine/templates/Element.h"

namespace engine {

/// The tree is whole, with its values, references and handlers, but in no scene yet.
std::unique_ptr<Node> buildTree(const Element& root);

/// Builds the element's children under a node that is not live.
void buildChildren(const Element& element, Node& parent);

} // namespace engine
