// The geometry of `Node`: transforms and the anchored rectangle.
#include "engine/scene/Component.h"

#include "base/Log.h"

namespace engine {
namespace {

Rect boxAround(const Rect& rect, const Mat4& matrix) {
    const Vec2 first(matrix * Vec4(rect.min, 0, 1));
    Rect box{first, first};
    for (const Vec2 corner : {rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const Vec2 point(matrix * Vec4(corner, 0, 1));
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

} // namespace

// Measured from the parent's pivot. With a parent of 200 by 100, its pivot at 0.5 and both anchors
// at 1, the result is (100, 50). The parent is an argument so that `keepWorldPoseUnder` can ask
// about one that the node does not hang under yet.
Vec2 Node::anchorPointIn(const Node* parent) const {
    if (!isUi() || !parent)
        return Vec2(0);
    const Vec2 anchor = _place.anchorMin + (_place.anchorMax - _place.anchorMin) * _place.pivot;
    return (anchor - parent->_place.pivot) * parent->_size;
}

void Node::setLocalPosition(Vec3 position) {
    _place.position = Vec2(position) - anchorPoint();
    _place.z = position.z;
}

Mat4 Node::localMatrix() const {
    Mat4 matrix = glm::mat4_cast(_place.rotation);
    // Scaling the columns applies the scale before the turn, along the node's own axes, and
    // `fromParentSpace` undoes the steps in the opposite order.
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= _place.scale[axis];
    matrix[3] = Vec4(localPosition(), 1);
    return matrix;
}

Mat4 Node::worldMatrix() const {
    return parent() ? parent()->worldMatrix() * localMatrix() : localMatrix();
}

DMat4 Node::preciseWorldMatrix() const {
    // Only the products down the tree gain precision; the local matrix itself is made in floats.
    const DMat4 local(localMatrix());
    return parent() ? parent()->preciseWorldMatrix() * local : local;
}

void Node::setWorldPosition(Vec3 position) {
    if (!isFinite(position)) {
        logWarning("Node \"{}\" cannot go to ({}, {}, {})", path(), position.x, position.y, position.z);
        return;
    }
    setLocalPosition(parent() ? parent()->toLocal(position) : position);
}

Vec3 Node::toWorld(Vec3 local) const {
    return worldMatrix() * Vec4(local, 1);
}

Vec3 Node::fromParentSpace(Vec3 point) const {
    const Vec3 turned = glm::inverse(_place.rotation) * (point - localPosition());
    Vec3 local;
    // With a local position of 10, no turn and a scale of 2, the parent's point 14 becomes (14 -
    // 10) / 2 = 2.
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = _place.scale[axis] != 0 ? turned[axis] / _place.scale[axis] : 0;
    return local;
}

Vec3 Node::toLocal(Vec3 world) const {
    // The recursion reaches the root first and comes down one parent at a time. Inverting the
    // whole world matrix instead would fail as soon as one scale in the chain is zero.
    return fromParentSpace(parent() ? parent()->toLocal(world) : world);
}

Quat Node::worldRotation() const {
    Quat rotation = _place.rotation;
    for (const Node* node = parent(); node; node = node->parent())
        rotation = node->_place.rotation * rotation;
    return glm::normalize(rotation);
}

void Node::setWorldRotation(Quat rotation) {
    if (!isFinite(rotation) || glm::length(rotation) < 1e-6f) {
        logWarning("Node \"{}\" cannot take the rotation ({}, {}, {}, {})", path(), rotation.w, rotation.x, rotation.y,
                   rotation.z);
        return;
    }
    rotation = glm::normalize(rotation);
    // The world rotation is the parent's times the local one, so the parent's inverse has to stand
    // on the left.
    _place.rotation = parent() ? glm::normalize(glm::inverse(parent()->worldRotation()) * rotation) : rotation;
}

Vec3 Node::worldScale() const {
    Vec3 scale = _place.scale;
    for (const Node* node = parent(); node; node = node->parent())
        scale *= node->_place.scale;
    return scale;
}

void Node::lookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = target - worldPosition();
    if (!isFinite(direction)) {
        logWarning("Node \"{}\" cannot look at ({}, {}, {})", path(), target.x, target.y, target.z);
        return;
    }
    // The length is squared here, so targets nearer than about 1e-9 leave the rotation alone: they
    // give no usable direction.
    if (glm::dot(direction, direction) > 1e-18f)
        setWorldRotation(lookRotation(direction, up));
}

void Node::rotate(Quat turn, bool inWorld) {
    if (!isFinite(turn))
        return;
    // A turn multiplied on the left acts about the world's axes, one on the right about the node's
    // own.
    if (inWorld)
        setWorldRotation(turn * worldRotation());
    else
        _place.rotation = glm::normalize(_place.rotation * turn);
}

// The new local values are set before the node moves, so that the hooks of the move see it in its place.
void Node::keepWorldPoseUnder(const Node* parent, const Node& holder) {
    // All world values are read while the node still hangs under its old parent and before any
    // local value changes.
    const Vec3 position = worldPosition();
    const Quat rotation = worldRotation();
    const glm::mat3 world(worldMatrix());
    const glm::mat3 parentWorld = parent ? glm::mat3(parent->worldMatrix()) : glm::mat3(1);
    const Quat local = parent ? glm::normalize(glm::inverse(parent->worldRotation()) * rotation) : rotation;

    // Along each of its axes, the scale that comes nearest to the world axis that the node had.
    Vec3 scale;
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 unit(0);
        unit[axis] = 1;
        const Vec3 stretched = parentWorld * (local * unit);
        const float square = glm::dot(stretched, stretched);
        // This is the projection of the old axis on the new one. An old axis of length 6 under an
        // aligned parent of scale 2 gives 12 / 4 = 3. Where the parent flattens the axis, the old
        // world scale is taken instead of dividing by nearly zero.
        scale[axis] =
            square > 1e-12f ? glm::dot(world[axis], stretched) / square : glm::dot(world[axis], rotation * unit);
    }

    const Vec3 place = parent ? parent->toLocal(position) : position;
    // Nothing has been written yet, so on failure the node keeps its old local values.
    if (!isFinite(place) || !isFinite(scale) || !isFinite(local)) {
        logWarning("Node \"{}\" cannot keep its place in the world under its new parent", path());
        return;
    }
    _place.rotation = local;
    _place.scale = scale;
    // The anchors must be measured in the coming holder, as `_parent` is still the old one.
    _place.position = Vec2(place) - anchorPointIn(&holder);
    _place.z = place.z;
}

Rect Node::worldRect() const {
    return boxAround(rect(), worldMatrix());
}

Rect Node::rectIn(const Node& space) const {
    return boxAround(rect(), glm::inverse(space.worldMatrix()) * worldMatrix());
}

void Node::setAnchors(Vec2 min, Vec2 max) {
    _place.anchorMin = min;
    _place.anchorMax = max;
    resize();
}

void Node::setPivot(Vec2 pivot) {
    // A pivot does not alter the size, so `resize` would see no change and stay silent; the hook
    // is called from here.
    if (std::exchange(_place.pivot, pivot) != pivot)
        notify(&Component::onRectChanged);
}

void Node::setSizeDelta(Vec2 delta) {
    _place.sizeDelta = delta;
    resize();
}

void Node::setOffsets(Vec2 min, Vec2 max) {
    // The position is set before the size, so that the hooks run by `resize` see both. Offsets 10
    // and 30 with a pivot of 0.5 give position 20 and size delta 20.
    _place.position = min + (max - min) * _place.pivot;
    setSizeDelta(max - min);
}

void Node::fillParent() {
    // The anchors are written directly so that one `resize`, at the end of `setOffsets`, covers
    // the whole change.
    _place.anchorMin = Vec2(0);
    _place.anchorMax = Vec2(1);
    setOffsets(Vec2(0), Vec2(0));
}

void Node::resize() {
    const Vec2 span = _parent ? (_place.anchorMax - _place.anchorMin) * _parent->_size : Vec2(0);
    const Vec2 size = isUi() ? span + _place.sizeDelta : Vec2(0);
    // The children's sizes depend on this one, so an unchanged size ends the walk here.
    if (std::exchange(_size, size) == size)
        return;
    // Children come first, so the node's own hook finds them already resized. With anchors 0 and
    // 1, a parent growing to 300 and a size delta of -20 give a child of 280.
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->resize();
    notify(&Component::onRectChanged);
}

} // namespace engine
