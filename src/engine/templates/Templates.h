// Scenes, pages and cells from the files under content/ui/; docs/templates.md describes them.
#pragma once

#include "engine/scene/Component.h"

/// A path is that of the file without ".xml". Scenes are the templates under "Scenes/".
namespace engine::Templates {

bool exists(std::string_view path);

/// A new tree under `parent`, or at the top of the active scene; its create and enable hooks have run. The root is
/// named after the file unless it has a name. A missing or bad template raises an error that names file and line.
Node& instantiate(std::string_view path, const Ref<Node>& parent = {});

/// Instantiates the template at the start of a later frame and hands the tree to `done`, so that a large one does not
/// hold up the frame that asks for it. Nothing is built once `done` has lapsed with its owner, or the parent given is
/// gone; an error goes to the log, as any error of a frame's work does.
void loadAsync(std::string_view path, Callback<void(Node&)> done, const Ref<Node>& parent = {});

/// The same tree outside the scenes, with no hook run; see `Node::adopt`.
std::unique_ptr<Node> build(std::string_view path);

/// A tree built from a template's text that came from elsewhere, such as a bundle, with the theme of the template
/// folder; its includes are looked for there too. The root is named `name` unless it has a name. Errors name `origin`.
std::unique_ptr<Node> buildFromText(const std::string& origin, const std::string& text, std::string_view name);

/// The children of a scene's text that came from elsewhere, built under a node that is not live.
void buildChildrenFromText(const std::string& origin, const std::string& text, Node& holder);

/// Every template but the theme's files.
std::vector<std::string> list();

/// A named colour of the theme, such as "accent".
Color color(std::string_view name);

} // namespace engine::Templates
