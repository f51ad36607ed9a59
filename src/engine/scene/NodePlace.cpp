// The geometry of `Node`: transforms and the anchored rectangle.
#include "engine/scene/Component.h"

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

Vec2 Node::anchorPoint() const {
    if (!isUi() || !_parent)
        return Vec2(0);
    const Vec2 anchor = _place.anchorMin + (_place.anchorMax - _place.anchorMin) * _place.pivot;
    return (anchor - _parent->_place.pivot) * _parent->_size;
}

void Node::setLocalPosition(Vec3 position) {
    _place.position = Vec2(position) - anchorPoint();
    _place.z = position.z;
}

Mat4 Node::localMatrix() const {
    Mat4 matrix = glm::mat4_cast(_place.rotation);
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= _place.scale[axis];
    matrix[3] = Vec4(localPosition(), 1);
    return matrix;
}

Mat4 Node::worldMatrix() const {
    return parent() ? parent()->worldMatrix() * localMatrix() : localMatrix();
}

void Node::setWorldPosition(Vec3 position) {
    setLocalPosition(parent() ? parent()->toLocal(position) : position);
}

Vec3 Node::toWorld(Vec3 local) const {
    return worldMatrix() * Vec4(local, 1);
}

Vec3 Node::toLocal(Vec3 world) const {
    return glm::inverse(worldMatrix()) * Vec4(world, 1);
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
    if (std::exchange(_place.pivot, pivot) != pivot)
        notify(&Component::onRectChanged);
}

void Node::setSizeDelta(Vec2 delta) {
    _place.sizeDelta = delta;
    resize();
}

void Node::setOffsets(Vec2 min, Vec2 max) {
    _place.position = min + (max - min) * _place.pivot;
    setSizeDelta(max - min);
}

void Node::fillParent() {
    _place.anchorMin = Vec2(0);
    _place.anchorMax = Vec2(1);
    setOffsets(Vec2(0), Vec2(0));
}

void Node::resize() {
    const Vec2 span = _parent ? (_place.anchorMax - _place.anchorMin) * _parent->_size : Vec2(0);
    const Vec2 size = isUi() ? span + _place.sizeDelta : Vec2(0);
    if (std::exchange(_size, size) == size)
        return;
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->resize();
    notify(&Component::onRectChanged);
}

} // namespace engine
