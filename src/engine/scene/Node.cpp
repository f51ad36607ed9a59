/*
 * Keeps the tree of nodes, in which a parent owns its children and components through raw
 * pointers. Creating, cloning, moving and destroying work through `link` and `unlink`, which
 * change the child list and notify the parent. A change that can show or hide a subtree goes
 * through `refreshActivity`, which sets the flags first and then lets `Lifecycle` run the hooks.
 * Destroyed nodes leave the tree at once but stay in memory until `Lifecycle::finishFrame`.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Layers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace engine {
namespace {

// Nodes are made and freed on the UI thread only.
int64_t nodesAlive = 0;

} // namespace

Node::Node(std::string name, NodeKind kind)
    : _name(std::move(name)), _kind(kind), _layer(kind == NodeKind::Ui ? Layer::Ui : Layer::Default) {
    ++nodesAlive;
    resize();
}

void Node::setLayer(int layer) {
    if (layer < 0 || layer >= Layer::count) {
        logError("{}: there is no layer {}", path(), layer);
        return;
    }
    _layer = layer;
}

int64_t Node::liveCount() {
    return nodesAlive;
}

// Runs no hooks; those belong to `destroy`. A child or component destroyed on its own has already
// left these lists, so it is not freed twice.
Node::~Node() {
    --nodesAlive;
    for (Component* component : _components)
        delete component;
    for (Node* child : _children)
        delete child;
}

Node& Node::create(std::string name, const Ref<Node>& parent, NodeKind kind) {
    return adopt(std::make_unique<Node>(std::move(name), kind), parent);
}

Node& Node::adopt(std::unique_ptr<Node> tree, const Ref<Node>& parent) {
    Node& node = *tree.release();
    node.link(parent ? *parent : Scenes::active().holder());
    return node;
}

// The copy is built without a parent and so stays inactive: `addComponent` runs no hooks on it.
// They run in the last `adopt`, when values, references and connections are in place.
Node& Node::clone(const Ref<Node>& parent) {
    std::unique_ptr<Node> root;
    std::unordered_map<Object*, Object*> copies;
    std::vector<std::pair<Component*, Component*>> components;
    visit([&](Node& original) {
        auto made = std::make_unique<Node>(original._name, original._kind);
        Node& copy = *made;
        copy._place = original._place;
        copy._layer = original._layer;
        copy._activeSelf = original._activeSelf;
        copies[&original] = &copy;
        if (root)
            adopt(std::move(made), static_cast<Node*>(copies.at(original._parent)));
        else
            root = std::move(made);
        for (Component* component : original._components) {
            components.emplace_back(component, &copy.addComponent(component->type()));
            copies.insert(components.back());
        }
    });

    const Counterpart counterpart = [&](Object* original) {
        const auto found = copies.find(original);
        return found == copies.end() ? original : found->second;
    };
    // A second pass, since a property may refer to a component that is copied later than its
    // owner.
    for (const auto& [from, to] : components) {
        to->_enabled = from->_enabled;
        for (const Property& property : from->type().properties)
            property.copy(*from, *to, counterpart);
    }
    // When both ends lie in the cloned tree, the copy calls the copied target; a target outside
    // the tree is shared.
    for (const auto& [from, to] : components)
        for (const auto& [event, target, handler, value] : from->_connections)
            if (target)
                to->connect(*event, static_cast<Component&>(*counterpart(target.get())), *handler, value);
    return adopt(std::move(root), parent);
}

void Node::destroy() {
    if (std::exchange(_destroyed, true))
        return;
    // With `_destroyed` set the subtree turns inactive, so its running components get `onDisable`
    // here, children first.
    refreshActivity();

    // All hooks run before anything expires, so that they still reach the rest of the subtree.
    std::vector<Component*> components;
    // Marking each node first makes a `destroy` of a descendant from a hook return at once, so the
    // subtree stays whole while the list is worked through.
    visit([&](Node& node) {
        node._destroyed = true;
        components.insert(components.end(), node._components.begin(), node._components.end());
    });
    for (Component* component : components)
        Lifecycle::end(*component);
    visit([](Node& node) {
        node.expire();
        for (Component* component : node._components)
            component->expire();
    });
    unlink();
    Lifecycle::bury(this);
}

void Node::destroyAtFrameEnd() {
    Lifecycle::destroyAtFrameEnd(*this);
}

void Node::destroyChildren() {
    // A copy, because each `destroy` takes the child out of `_children`.
    for (Node* child : std::vector(_children.rbegin(), _children.rend()))
        child->destroy();
}

std::string Node::path() const {
    return parent() ? parent()->path() + "/" + _name : _name;
}

void Node::setActive(bool active) {
    if (std::exchange(_activeSelf, active) == active)
        return;
    refreshActivity();
    if (_parent)
        _parent->notify(&Component::onChildrenChanged);
}

// Every flag is set before the first hook runs, so a hook sees the whole change.
void Node::refreshActivity() {
    std::vector<Component*> affected;
    propagateActivity(affected);
    for (Component* component : affected)
        Lifecycle::refresh(*component);
}

void Node::propagateActivity(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_destroyed && _parent && _parent->_activeInHierarchy;
    // Ancestors affect a child only through this flag, so an unchanged flag ends the descent: when
    // a node is hidden, a child that was already hidden gets no hooks.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (Node* child : _children)
        child->propagateActivity(affected);
    affected.insert(affected.end(), _components.begin(), _components.end());
}

void Node::notify(void (Component::*hook)()) {
    // By index: a hook may add or remove components.
    for (size_t i = 0; i < _components.size(); ++i)
        if (Component* component = _components[i]; component->_running)
            guarded([&] { (component->*hook)(); });
}

void Node::setParent(const Ref<Node>& parent) {
    setParent(parent, false);
}

void Node::setParent(const Ref<Node>& parent, bool keepWorld) {
    Node* target = parent.get();
    if (_destroyed || !_parent || (target && target->isWithin(*this)))
        return;
    const Node* newParent = target;
    // Without a parent the node goes to the top of its present tree: from root/A/B it becomes a
    // direct child of root.
    if (!target)
        for (target = _parent; target->_parent;)
            target = target->_parent;
    if (keepWorld)
        keepWorldPoseUnder(newParent, *target);
    // `unlink` leaves the activity flags alone and `link` judges them under the new parent, so a
    // move between two active parents runs neither `onDisable` nor `onEnable`.
    unlink();
    link(*target);
    notify(&Component::onParentChanged);
}

void Node::link(Node& parent) {
    _parent = &parent;
    parent._children.push_back(this);
    resize();
    refreshActivity();
    parent.notify(&Component::onChildrenChanged);
}

void Node::unlink() {
    Node* parent = std::exchange(_parent, nullptr);
    if (!parent)
        return;
    // From the back: pools hand out their last child.
    auto& siblings = parent->_children;
    // `base()` points one past the match: for B in A, B, C it is C, hence the step back.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    parent->notify(&Component::onChildrenChanged);
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->isWithin(ancestor));
}

int Node::siblingIndex() const {
    return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Node::setSiblingIndex(int index) {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // The index counts the siblings without this node: moving A in A, B, C to 2 gives B, C, A. An
    // index out of range is clamped.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->childCount()), this);
    _parent->notify(&Component::onChildrenChanged);
}

void Node::setAsLastSibling() {
    setSiblingIndex(std::numeric_limits<int>::max());
}

// For "a/b" the loop takes "a" and leaves "b". An empty path gives this node; a missing child, or
// ".." above the top, gives null.
Ref<Node> Node::find(std::string_view path) {
    Node* node = this;
    while (node && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == "..") {
            node = node->_parent;
        } else if (name != ".") {
            const auto found = std::ranges::find(node->_children, name, &Node::_name);
            node = found == node->_children.end() ? nullptr : *found;
        }
    }
    return node;
}

Node& Node::at(std::string_view path) {
    Node* node = find(path).get();
    if (!node)
        throwMissing(fmt::format("child \"{}\"", path));
    return *node;
}

void Node::throwMissing(std::string_view what) const {
    throw std::logic_error(fmt::format("Node \"{}\" has no {}", path(), what));
}

Component& Node::addComponent(const ComponentType& type) {
    Component& component = *_components.emplace_back(type.make().release());
    // Both must be set before `refresh`: on an active node it runs `onCreate` and `onEnable` at
    // once, and these may ask for `node()` and `type()`.
    component._node = this;
    component._type = &type;
    Lifecycle::refresh(component);
    return component;
}

// Parents come first. The visitor must not change the child list of a node above the one it is
// given, since that list is being walked.
void Node::visit(const std::function<void(Node&)>& visitor) {
    visitor(*this);
    for (Node* child : _children)
        child->visit(visitor);
}

} // namespace engine
