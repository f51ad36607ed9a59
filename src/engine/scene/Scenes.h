// The loaded scenes, each a list of root nodes, and the look-ups across them.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Scene final : public Object {
public:
    explicit Scene(std::string name);

    const std::string& name() const { return _holder.name(); }
    /// False while the scene waits for its activation.
    bool isLoaded() const { return _loaded; }
    std::span<Node* const> roots() const { return _holder.children(); }
    std::vector<Ref<Node>> rootList() const { return _holder.childList(); }

    /// 0.9 when only the activation is missing, 1 once loaded.
    float loadProgress() const { return _loaded ? 1 : 0.9f; }
    /// Lets a scene that `Scenes::loadAdditive` holds back come to life at the start of the next frame.
    void allowActivation() { _held = false; }

    /// The unseen parent of the roots: a node that is given it as parent becomes one.
    Node& holder() { return _holder; }

private:
    friend class Scenes;

    void activate();

    Node _holder;
    bool _loaded = false;
    bool _held = false;
    bool _replacesOthers = false;
    bool _unloading = false;
};

enum class Hidden { Skip, Include };

class Scenes {
public:
    /// Where scenes come from. `build` adds the scene's roots to a node that is not live yet.
    struct Source {
        std::function<bool(std::string_view name)> exists;
        std::function<void(std::string_view name, Node& holder)> build;
        /// Whether the scene is laid out wider than tall, for a screen turned on its side.
        std::function<bool(std::string_view name)> isWide;
    };
    static void setSource(Source source);
    static const Source& source();
    static bool exists(std::string_view name);
    static bool isWide(std::string_view name);

    /// Replaces, at the start of the next frame, all scenes asked for before it; of two loads in one frame the later
    /// wins, and a scene loaded additively after it stays. An unknown name is logged and gives an empty handle.
    static Ref<Scene> load(std::string_view name);
    /// Joins the end of `all` at once, not loaded, and waits there for `Scene::allowActivation`.
    static Ref<Scene> loadAdditive(std::string_view name);
    /// Leaves `all` at once; its nodes are destroyed at the end of the frame.
    static void unload(const Ref<Scene>& scene);
    /// After the new scene's create and enable hooks, before its start hooks.
    static Signal<Scene&>& onLoaded();

    /// In load order.
    static std::vector<Ref<Scene>> all();
    /// The scene that receives new root nodes.
    static Scene& active();
    static void setActive(const Ref<Scene>& scene);
    /// The scene of the nodes that survive loads; it is not among `all`.
    static Scene& lasting();
    static void keepAcrossLoads(Node& node) { node.setParent(lasting().holder()); }
    /// The roots of all scenes in load order, then the lasting ones.
    static std::vector<Node*> roots();

    /// The first node that `matches`, looking in the active scene, then the others from the top down, then the
    /// lasting nodes.
    static Ref<Node> findNode(const std::function<bool(Node&)>& matches, Hidden hidden = Hidden::Skip);
    /// The first active node of that name; a path may follow it.
    static Ref<Node> find(std::string_view path);
    template <class T>
    static Ref<T> findComponent(Hidden hidden = Hidden::Skip) {
        const Ref<Node> owner = findNode([](Node& node) { return node.findComponent<T>() != nullptr; }, hidden);
        return owner ? owner->component<T>() : nullptr;
    }

    /// From any thread: between frames, calls the handler `method` of the components on the node of that name.
    static void sendMessage(std::string nodeName, std::string method, std::string text);

    static void activatePending();
    static void finishUnloads();
    /// Destroys every node, as at exit.
    static void clear();
};

} // namespace engine
