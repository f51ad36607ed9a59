/*
 * Finds templates by path, expands them with the theme and turns them into nodes. Paths go through
 * expanded(), which reads a file on its first use and afterwards answers from the library, while
 * text handed in from elsewhere is expanded afresh on each call. The library belongs to one
 * template folder and starts anew when templateFolder() changes. A static initializer also hands
 * Scenes the functions that look up, build and measure scenes.
 */
#include "engine/templates/Templates.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/core/Timers.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Theme.h"
#include "engine/templates/TreeBuilder.h"

namespace engine::Templates {
namespace {

// What has been read from one template folder.
struct Library {
    Path folder = templateFolder();
    Theme theme;
    std::map<std::string, Element, std::less<>> expanded;
};

Library& library() {
    static std::optional<Library> instance;
    // emplace() destroys the previous library, so a reference from expanded() must not be kept
    // across a change of folder.
    if (!instance || instance->folder != templateFolder())
        instance.emplace();
    return *instance;
}

Path fileOf(std::string_view path) {
    return fmt::format("{}.xml", path);
}

std::string scenePath(std::string_view name) {
    return fmt::format("Scenes/{}", name);
}

const Element& expanded(std::string_view path) {
    Library& known = library();
    // Entries of a std::map do not move, so a reference returned earlier stays good while other
    // templates are added.
    if (const auto found = known.expanded.find(path); found != known.expanded.end())
        return found->second;

    Element root = readElement(fileOf(path));
    // The name goes in before the expansion, which would otherwise name a root with a defined tag
    // after that tag.
    if (!root.find("name"))
        root.set({"name", Path(path).filename().string(), root.origin});
    return known.expanded.emplace(path, known.theme.expand(root)).first->second;
}

/// A scene is wide when its first canvas is designed for a reference size wider than tall.
bool isWide(const Element& scene) {
    for (const Element& root : scene.children) {
        // "1920 1080" is wide and "1080 1920" is not. A root whose reference does not have two
        // parts is passed over.
        if (const std::vector<std::string> size = base::split(root.value("reference"), ' ', base::EmptyParts::Drop);
            size.size() == 2)
            return base::parseDouble(size[0]).value_or(0) > base::parseDouble(size[1]).value_or(0);
    }
    return false;
}

// Whoever links the templates gets their scenes.
[[maybe_unused]] const bool scenesOffered = [] {
    Scenes::setSource(
        {.exists = [](std::string_view name) { return exists(scenePath(name)); },
         .build = [](std::string_view name, Node& holder) { buildChildren(expanded(scenePath(name)), holder); },
         .isWide = [](std::string_view name) { return exists(scenePath(name)) && isWide(expanded(scenePath(name))); }});
    return true;
}();

} // namespace

bool exists(std::string_view path) {
    return fileExists(templateFolder() / fileOf(path));
}

Node& instantiate(std::string_view path, const Ref<Node>& parent) {
    return Node::adopt(build(path), parent);
}

void loadAsync(std::string_view path, Callback<void(Node&)> done, const Ref<Node>& parent) {
    // The path is copied because the caller's text may be gone by then. hadParent tells a parent
    // that has since gone, which cancels the work, from none given, which means the top of the
    // scene.
    MainQueue::post([path = std::string(path), done = std::move(done), parent, hadParent = bool(parent)] {
        if (!done || (hadParent && !parent))
            return;
        done(instantiate(path, parent));
    });
}

std::unique_ptr<Node> build(std::string_view path) {
    return buildTree(expanded(path));
}

std::unique_ptr<Node> buildFromText(const std::string& origin, const std::string& text, std::string_view name) {
    Element root = parseElement(origin, text);
    if (!root.find("name"))
        root.set({"name", std::string(name), root.origin});
    return buildTree(library().theme.expand(root));
}

void buildChildrenFromText(const std::string& origin, const std::string& text, Node& holder) {
    buildChildren(library().theme.expand(parseElement(origin, text)), holder);
}

std::vector<std::string> list() {
    std::vector<std::string> paths;
    for (const Path& file : listFiles(templateFolder(), Depth::Recursive))
        if (file.extension() == ".xml" && file.parent_path() != templateFolder() / "theme")
            paths.push_back(file.lexically_relative(templateFolder()).replace_extension().string());
    return paths;
}

Color color(std::string_view name) {
    return parsed<Color>(library().theme.value(name));
}

} // namespace engine::Templates
