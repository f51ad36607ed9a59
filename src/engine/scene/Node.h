// A named place in the scene tree, which owns its children and its components.
#pragma once

#include "engine/scene/ComponentType.h"

#include <span>
#include <vector>

namespace engine {

template <class T>
const ComponentType& componentType();

/// A UI node is a rectangle that hangs between anchors in its parent's; a plain node is only a point.
enum class NodeKind { Ui, Plain };

/// Keep a `Ref<Node>`; a `Node&` or `Node*` is good until the end of the frame, even if the node is destroyed.
class Node final : public Object {
public:
    /// The last child of `parent`, or a root of the active scene.
    static Node& create(std::string name, const Ref<Node>& parent = {}, NodeKind kind = NodeKind::Ui);

    /// A tree is built outside the scenes, where no hook runs, and comes to life when `adopt` puts it in.
    explicit Node(std::string name, NodeKind kind = NodeKind::Ui);
    static Node& adopt(std::unique_ptr<Node> tree, const Ref<Node>& parent = {});
    ~Node() override;
    /// How many nodes there are, in the scenes or outside them, until the memory of destroyed ones goes.
    static int64_t liveCount();

    /// Copies the subtree with its components and the members that they describe. References and template handlers
    /// that point into the subtree point into the copy; listeners added by code are left behind.
    Node& clone(const Ref<Node>& parent = {});

    /// Shows at once; the memory goes at the end of the frame. Destroying twice is harmless.
    void destroy();
    void destroyAtFrameEnd();
    void destroyChildren();

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string path() const;

    /// A number from 0 to 31 that code sorts nodes by, such as the pointer's tests of what lies under it: a UI node
    /// starts on 5, the UI layer, a plain one on 0. Renderers and colliders keep layers of their own.
    int layer() const { return _layer; }
    void setLayer(int layer);

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void setActive(bool active);

    // The tree. Later siblings are drawn on top.

    /// Null for a root.
    Node* parent() const { return _parent && !_parent->_holdsRoots ? _parent : nullptr; }
    /// Makes the node the last child, keeping its local values. With no parent it becomes a root of its scene.
    void setParent(const Ref<Node>& parent);
    /// The same, but with `keepWorld` it keeps its place, turn and scale in the world: its local values are made anew
    /// under the new parent. Under a parent whose scale is zero on an axis, or that is scaled unevenly and turned
    /// against the node, only the world position and `worldRotation` are kept exactly, and the scale as near as a
    /// scale can come; nothing is divided by zero.
    void setParent(const Ref<Node>& parent, bool keepWorld);
    /// True for the node itself too.
    bool isWithin(const Node& ancestor) const;

    /// A live view: walk `childList` instead where the loop may add, move or destroy children.
    std::span<Node* const> children() const { return _children; }
    std::vector<Ref<Node>> childList() const { return {_children.begin(), _children.end()}; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Node& child(int index) const { return *_children.at(index); }
    int siblingIndex() const;
    /// Clamped to the ends.
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

    /// The node at a path of names, "." and "..", below this one, active or not; empty when there is none.
    Ref<Node> find(std::string_view path);
    /// For what a template must have: raises an error that names the path when it is missing.
    Node& at(std::string_view path);
    template <class T>
    T& at(std::string_view path) {
        return at(path).require<T>();
    }

    // Components.

    template <class T>
    T& addComponent() {
        return static_cast<T&>(addComponent(componentType<T>()));
    }
    Component& addComponent(const ComponentType& type);
    std::span<Component* const> components() const { return _components; }

    /// The first component that is a `T`, or null. `T` may be an interface that is no `Object`.
    template <class T>
    T* findComponent() const {
        for (Component* component : _components)
            if (auto* found = dynamic_cast<T*>(component))
                return found;
        return nullptr;
    }
    template <class T>
    Ref<T> component() const {
        return findComponent<T>();
    }
    /// Raises an error when there is none.
    template <class T>
    T& require() const {
        T* found = findComponent<T>();
        if (!found)
            throwMissing(typeName(typeid(T)));
        return *found;
    }
    template <class T>
    T& ensureComponent() {
        T* found = findComponent<T>();
        return found ? *found : addComponent<T>();
    }
    /// These look at the node itself first, and at hidden nodes too: `componentInChildren` and `componentsInChildren`
    /// search the whole subtree, parents first.
    template <class T>
    Ref<T> componentInParents() const {
        for (const Node* node = this; node; node = node->_parent)
            if (T* found = node->findComponent<T>())
                return found;
        return {};
    }
    template <class T>
    Ref<T> componentInChildren() const {
        Ref<T> found = findComponent<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i)
            found = _children[i]->componentInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<Ref<T>> componentsInChildren() {
        std::vector<Ref<T>> found;
        visit([&](Node& node) {
            if (T* component = node.findComponent<T>())
                found.emplace_back(component);
        });
        return found;
    }
    /// Calls `visitor`, which must leave the tree as it is, for the node and all below it, parents first.
    void visit(const std::function<void(Node&)>& visitor);

    // The place in the parent's space, whose origin is the parent's pivot.

    Vec3 localPosition() const { return {anchorPoint() + _place.position, _place.z}; }
    void setLocalPosition(Vec3 position);
    float z() const { return _place.z; }
    void setZ(float z) { _place.z = z; }
    Quat localRotation() const { return _place.rotation; }
    void setLocalRotation(Quat rotation) { _place.rotation = rotation; }
    Vec3 localEulerAngles() const { return toEulerAngles(_place.rotation); }
    void setLocalEulerAngles(Vec3 degrees) { _place.rotation = fromEulerAngles(degrees); }
    Vec3 localScale() const { return _place.scale; }
    void setLocalScale(Vec3 scale) { _place.scale = scale; }

    Mat4 localMatrix() const;
    /// Made from the local values of the node and its parents when asked, so it is current right after any set.
    Mat4 worldMatrix() const;
    /// The same, composed in double precision, for a renderer that takes it relative to a camera far from the origin.
    DMat4 preciseWorldMatrix() const;
    Vec3 worldPosition() const { return toWorld(Vec3(0)); }
    void setWorldPosition(Vec3 position);
    Vec3 toWorld(Vec3 local) const;
    /// The inverse of `toWorld`. An axis that a scale of zero flattens maps to 0: nothing is divided by zero.
    Vec3 toLocal(Vec3 world) const;

    /// The node's turn in the world: the parents' turns and its own, with the scales left out.
    Quat worldRotation() const;
    void setWorldRotation(Quat rotation);
    /// As `localEulerAngles`: about z, then x, then y, each in [0, 360).
    Vec3 worldEulerAngles() const { return toEulerAngles(worldRotation()); }
    void setWorldEulerAngles(Vec3 degrees) { setWorldRotation(fromEulerAngles(degrees)); }
    /// The product of the scales down to the node: exact unless a parent is scaled unevenly and turned against a child.
    Vec3 worldScale() const;
    /// The node's +z, +y and +x axes in the world, of unit length.
    Vec3 forward() const { return worldRotation() * Vec3(0, 0, 1); }
    Vec3 up() const { return worldRotation() * Vec3(0, 1, 0); }
    Vec3 right() const { return worldRotation() * Vec3(1, 0, 0); }
    /// Turns the node's +z towards a point in the world, with its +y as near to `up` as it can be. Nothing happens when
    /// the point is where the node is.
    void lookAt(Vec3 target, Vec3 up = {0, 1, 0});
    void lookAt(const Node& target, Vec3 up = {0, 1, 0}) { lookAt(target.worldPosition(), up); }
    /// Turns by `turn` about the node's own axes, or about the world's.
    void rotate(Quat turn, bool inWorld = false);
    /// Directions turn only; vectors are scaled too.
    Vec3 toWorldDirection(Vec3 direction) const { return worldRotation() * direction; }
    Vec3 toLocalDirection(Vec3 direction) const { return glm::inverse(worldRotation()) * direction; }
    Vec3 toWorldVector(Vec3 vector) const { return glm::mat3(worldMatrix()) * vector; }

    // The rectangle. On a plain node it is empty, and the anchored position is the local one.

    bool isUi() const { return _kind == NodeKind::Ui; }
    /// In the node's own space.
    Rect rect() const { return {-_place.pivot * _size, (1.0f - _place.pivot) * _size}; }
    Vec2 size() const { return _size; }
    /// Sets the size delta that gives this size under the present anchors.
    void setSize(Vec2 size) { setSizeDelta(_place.sizeDelta + size - _size); }
    void setWidth(float width) { setSize({width, _size.y}); }
    void setHeight(float height) { setSize({_size.x, height}); }
    /// The upright box around the rectangle, in the world or in another node's space.
    Rect worldRect() const;
    Rect rectIn(const Node& space) const;

    /// Fractions of the parent's rectangle.
    Vec2 anchorMin() const { return _place.anchorMin; }
    Vec2 anchorMax() const { return _place.anchorMax; }
    void setAnchors(Vec2 min, Vec2 max);
    /// A fraction of the node's own rectangle.
    Vec2 pivot() const { return _place.pivot; }
    void setPivot(Vec2 pivot);
    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const { return _place.position; }
    void setAnchoredPosition(Vec2 position) { _place.position = position; }
    void setAnchoredX(float x) { _place.position.x = x; }
    void setAnchoredY(float y) { _place.position.y = y; }
    /// The size less the span between the anchors.
    Vec2 sizeDelta() const { return _place.sizeDelta; }
    void setSizeDelta(Vec2 delta);
    /// From the lower-left anchor to that corner, and the same for the upper-right.
    Vec2 offsetMin() const { return _place.position - _place.sizeDelta * _place.pivot; }
    Vec2 offsetMax() const { return offsetMin() + _place.sizeDelta; }
    void setOffsets(Vec2 min, Vec2 max);
    void setOffsetMin(Vec2 offset) { setOffsets(offset, offsetMax()); }
    void setOffsetMax(Vec2 offset) { setOffsets(offsetMin(), offset); }
    /// Makes the rectangle the parent's, now and later.
    void fillParent();

private:
    friend class Component;
    friend class Scene;

    struct Place {
        Vec2 position{0};
        float z = 0;
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};
        Vec2 sizeDelta{100};
    };

    Vec2 anchorPoint() const { return anchorPointIn(_parent); }
    Vec2 anchorPointIn(const Node* parent) const;
    void keepWorldPoseUnder(const Node* parent, const Node& holder);
    /// From the parent's space to the node's own, without dividing by a zero scale.
    Vec3 fromParentSpace(Vec3 point) const;
    void resize();
    void link(Node& parent);
    void unlink();
    void refreshActivity();
    void propagateActivity(std::vector<Component*>& affected);
    void notify(void (Component::*hook)());
    [[noreturn]] void throwMissing(std::string_view what) const;

    std::string _name;
    NodeKind _kind;
    int _layer;
    Place _place;
    Vec2 _size{0};
    Node* _parent = nullptr;
    std::vector<Node*> _children;        ///< Owned.
    std::vector<Component*> _components; ///< Owned.
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _holdsRoots = false; ///< The unseen parent of a scene's roots.
    bool _destroyed = false;
};

} // namespace engine
