/*
 * Takes scenes from request to destruction and looks up nodes across them. A load only appends an
 * empty scene to a shared list; `activatePending` later builds its roots, wakes them and announces
 * it. Unloading sets a flag that hides the scene from the look-ups, and `finishUnloads` then
 * destroys its nodes. The order of the list matters: a replacing load flags the scenes before it,
 * and searches prefer the newest. The lasting scene stands outside the list, so replacing loads
 * pass it by.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

struct State {
    Scenes::Source source;
    std::vector<std::unique_ptr<Scene>> scenes;
    // Not an entry of `scenes`: code that wants the lasting nodes has to add them itself, as
    // `roots` and `findNode` do.
    Scene lasting{"Lasting"};
    Ref<Scene> active;
    Signal<Scene&> onLoaded;
};

// Never destroyed: nodes end through `Scenes::clear`, while the statics that their hooks use are still there.
State& state() {
    static auto* instance = new State;
    return *instance;
}

// Goes depth first and tests a node before its children, but never `parent` itself. Under
// `Hidden::Skip` an inactive node is passed over with its whole subtree.
Node* search(Node& parent, const std::function<bool(Node&)>& matches, Hidden hidden) {
    for (Node* node : parent.children()) {
        if (hidden == Hidden::Skip && !node->activeInHierarchy())
            continue;
        if (Node* found = matches(*node) ? node : search(*node, matches, hidden))
            return found;
    }
    return nullptr;
}

} // namespace

// A plain holder has no size, so the anchors of the roots add nothing to their place or size.
// `_holdsRoots` makes `Node::parent` return null for them.
Scene::Scene(std::string name) : _holder(std::move(name), NodeKind::Plain) {
    _holder._holdsRoots = true;
    _holder._activeInHierarchy = true;
}

// The roots are built asleep and woken together, so that every hook finds the whole scene.
void Scene::activate() {
    _holder._activeInHierarchy = false;
    guarded([&] { state().source.build(name(), _holder); });
    _holder._activeInHierarchy = true;
    // Set before the components are refreshed, so that code run from there already finds the scene
    // loaded.
    _loaded = true;

    // The components are gathered first and refreshed afterwards, so no refresh runs while the
    // roots are being walked.
    std::vector<Component*> affected;
    for (Node* root : roots())
        root->propagateActivity(affected);
    for (Component* component : affected)
        Lifecycle::refresh(*component);
}

const Scenes::Source& Scenes::source() {
    return state().source;
}

void Scenes::setSource(Source source) {
    state().source = std::move(source);
}

bool Scenes::exists(std::string_view name) {
    // Without a source, or with one that lacks this function, no name exists and every load gives
    // an empty handle.
    return state().source.exists && state().source.exists(name);
}

bool Scenes::isWide(std::string_view name) {
    return state().source.isWide && state().source.isWide(name);
}

Ref<Scene> Scenes::load(std::string_view name) {
    const Ref<Scene> scene = loadAdditive(name);
    if (scene) {
        // Only a mark: the other scenes stay as they are until `activatePending` acts on it.
        scene->_replacesOthers = true;
        scene->allowActivation();
    }
    return scene;
}

Ref<Scene> Scenes::loadAdditive(std::string_view name) {
    if (!exists(name)) {
        logError("There is no scene \"{}\"", name);
        return {};
    }
    Scene& scene = *state().scenes.emplace_back(std::make_unique<Scene>(std::string(name)));
    scene._held = true;
    return scene;
}

void Scenes::unload(const Ref<Scene>& scene) {
    if (scene)
        scene->_unloading = true;
}

Signal<Scene&>& Scenes::onLoaded() {
    return state().onLoaded;
}

std::vector<Ref<Scene>> Scenes::all() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : state().scenes)
        if (!scene->_unloading)
            scenes.emplace_back(*scene);
    return scenes;
}

Scene& Scenes::active() {
    // The chosen scene need not be loaded. `activatePending` relies on that when it makes a scene
    // active before building it.
    if (state().active && !state().active->_unloading)
        return *state().active;
    for (const auto& scene : state().scenes | std::views::reverse)
        if (scene->_loaded && !scene->_unloading)
            return *scene;
    return lasting();
}

void Scenes::setActive(const Ref<Scene>& scene) {
    state().active = scene;
}

Scene& Scenes::lasting() {
    return state().lasting;
}

std::vector<Node*> Scenes::roots() {
    std::vector<Node*> roots;
    for (const auto& scene : state().scenes)
        if (!scene->_unloading)
            std::ranges::copy(scene->roots(), std::back_inserter(roots));
    std::ranges::copy(lasting().roots(), std::back_inserter(roots));
    return roots;
}

Ref<Node> Scenes::findNode(const std::function<bool(Node&)>& matches, Hidden hidden) {
    // `active` may return the lasting scene, which is then searched a second time at the end, but
    // only if nothing was found before.
    std::vector<Scene*> order{&active()};
    for (const auto& scene : state().scenes | std::views::reverse)
        if (!scene->_unloading && scene.get() != order.front())
            order.push_back(scene.get());
    order.push_back(&lasting());

    for (Scene* scene : order)
        if (Node* found = search(scene->holder(), matches, hidden))
            return found;
    return {};
}

Ref<Node> Scenes::find(std::string_view path) {
    // "Menu/Top/Title" splits into "Menu" and "Top/Title". Without a slash the name is the whole
    // path, and the `min` keeps the start of the rest within the string.
    const std::string_view name = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    // The rest must be found too, so a node with the right name but without that path below it
    // does not end the search.
    const Ref<Node> start = findNode([&](Node& node) { return node.name() == name && node.find(rest); });
    return start ? start->find(rest) : nullptr;
}

void Scenes::sendMessage(std::string nodeName, std::string method, std::string text) {
    MainQueue::post([nodeName = std::move(nodeName), method = std::move(method), text = std::move(text)] {
        // Receivers mostly last, and there are few lasting roots to look through.
        Ref<Node> node = lasting().holder().find(nodeName);
        // The look-up before this one follows a path from the lasting roots, hidden ones included;
        // this one searches all depths of the scenes, active nodes only.
        if (!node)
            node = find(nodeName);
        // The first component with such a handler gets the message and the rest do not. The return
        // also skips the warning, which covers both a missing node and a missing handler.
        if (node)
            for (Component* component : node->components())
                if (const Handler* handler = component->type().handler(method))
                    return handler->call(*component, text, *node);
        logWarning("Nobody receives the message {}.{}", nodeName, method);
    });
}

// The last scene that `load` asked for replaces every scene that came before it, loaded or waiting, but none that was
// asked for after it.
void Scenes::activatePending() {
    auto& scenes = state().scenes;
    // Searching from the back finds the latest load. With A loaded, then B and C loaded to replace
    // and D added, C is found: A and B go, D stays.
    const auto replacing = std::ranges::find_if(scenes | std::views::reverse, [](const auto& scene) {
        return scene->_replacesOthers && !scene->_loaded && !scene->_unloading;
    });
    const bool replaces = replacing != scenes.rend();
    if (replaces)
        std::for_each(std::next(replacing), scenes.rend(), [](const auto& scene) { scene->_unloading = true; });
    // Taken before the destroy hooks run: a scene that they load comes to life in the next frame.
    const std::vector<Ref<Scene>> pending = all();
    // The old nodes are destroyed before any pending scene is built.
    if (replaces)
        finishUnloads();

    for (const Ref<Scene>& scene : pending) {
        // Checked again for each scene, since hooks of the unloads or of an earlier activation may
        // have unloaded or destroyed it.
        if (!scene || scene->_loaded || scene->_held || scene->_unloading)
            continue;
        // Nodes that its hooks create belong to it.
        setActive(scene);
        scene->activate();
        onLoaded().emit(*scene);
    }
}

void Scenes::finishUnloads() {
    auto& scenes = state().scenes;
    // By index: a destroy hook may load a scene.
    for (size_t i = scenes.size(); i-- > 0;) {
        if (!scenes[i]->_unloading)
            continue;
        // Repeated because a destroy hook may add another root to this scene.
        while (!scenes[i]->roots().empty())
            scenes[i]->holder().destroyChildren();
        scenes[i]->expire();
        // Ownership passes to `Lifecycle`. The slot is null from here until the erase, and the
        // loops over `scenes` do not test for null.
        Lifecycle::bury(scenes[i].release());
        scenes.erase(scenes.begin() + i);
    }
}

void Scenes::clear() {
    // All are flagged before the first is destroyed, so `active` cannot return one of them to a
    // hook that creates a node.
    for (const auto& scene : state().scenes)
        scene->_unloading = true;
    finishUnloads();
    // A destroy hook may bring a lasting singleton back.
    for (int round = 0; round < 3; ++round)
        lasting().holder().destroyChildren();
}

} // namespace engine
