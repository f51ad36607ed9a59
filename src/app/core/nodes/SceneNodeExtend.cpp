#include "app/core/nodes/SceneNodeExtend.h"

#include "app/core/nodes/ObjectPool.h"
#include "base/Numbers.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/TextMesh.h"

#include <source_location>

using namespace engine;

namespace app {

namespace {

using Caller = std::source_location;

bool exists(const Ref<Node>& node, Caller caller = Caller::current()) {
    if (!node)
        logWarning("No node for {}", caller.function_name());
    return bool(node);
}

bool isUi(const Ref<Node>& node, Caller caller = Caller::current()) {
    return exists(node, caller) && node->isUi();
}

/// The node's component of the first of these kinds that it has.
template <class Result, class... Kinds>
Result* firstOf(const Ref<Node>& node, Caller caller = Caller::current()) {
    Result* found = nullptr;
    if (exists(node, caller))
        static_cast<void>((... || (found = node->findComponent<Kinds>())));
    return found;
}

template <class Kind>
Kind* componentOf(const Ref<Node>& node, Caller caller = Caller::current()) {
    return firstOf<Kind, Kind>(node, caller);
}

float rounded(float value) {
    return static_cast<float>(roundHalfToEven(value, 1));
}

void place(Node& node, Vec2 position, bool resetsDepth) {
    node.setAnchoredPosition(position);
    if (resetsDepth && node.isUi())
        node.setZ(0);
}

std::vector<Ref<Node>> withChildren(const Ref<Node>& node) {
    std::vector<Ref<Node>> nodes = getChildren(node);
    nodes.insert(nodes.begin(), node);
    return nodes;
}

} // namespace

inline namespace SceneNodeExtend {

Ref<Node> getChildByName(const Ref<Node>& node, std::string_view path) {
    return exists(node) ? node->find(path) : nullptr;
}

std::vector<Ref<Node>> getChildren(const Ref<Node>& node) {
    return exists(node) ? node->childList() : std::vector<Ref<Node>>();
}

int getChildrenCount(const Ref<Node>& node) {
    return exists(node) ? node->childCount() : 0;
}

Ref<Node> getParent(const Ref<Node>& node) {
    return exists(node) ? node->parent() : nullptr;
}

void addChild(const Ref<Node>& parent, const Ref<Node>& child) {
    if (exists(parent))
        setParent(child, parent);
}

void setParent(const Ref<Node>& node, const Ref<Node>& parent) {
    if (exists(node))
        node->setParent(parent);
}

void removeFromParent(const Ref<Node>& node) {
    if (exists(node) && (!onRevemoFromParentHandle || onRevemoFromParentHandle(*node)))
        destroy(node);
}

void removeAllChildren(const Ref<Node>& node) {
    for (const Ref<Node>& child : getChildren(node))
        removeFromParent(child);
}

void removeChildByName(const Ref<Node>& node, std::string_view name) {
    if (!exists(node))
        return;
    const auto found = std::ranges::find(node->children(), name, &Node::name);
    if (found == node->children().end())
        return;
    const Ref<Node> child = *found;
    if (!name.starts_with("lineNode"))
        removeAllChildren(child);
    removeFromParent(child);
}

void destroy(const Ref<Node>& node) {
    if (node)
        node->destroy();
}

void setVisible(const Ref<Node>& node, bool visible) {
    if (node)
        node->setActive(visible);
}

bool isVisible(const Ref<Node>& node) {
    return exists(node) && node->activeSelf();
}

Ref<Node> expectChild(const Ref<Node>& node, std::string_view childPath) {
    const Ref<Node> child = getChildByName(node, childPath);
    if (!child)
        logError("There is no node at \"{}\"", childPath);
    return child;
}

Ref<Component> getComponentByChildPath(const Ref<Node>& node, std::string_view childPath,
                                       std::string_view componentType) {
    const ComponentType* type = findComponentType(componentType);
    if (!type) {
        logError("这里。。。");
        return {};
    }
    if (const Ref<Node> child = expectChild(node, childPath)) {
        for (Component* component : child->components()) {
            if (type->includes(*component))
                return component;
        }
    }
    return {};
}

Ref<Node> clone(const Ref<Node>& original, bool clear, std::string_view objName) {
    Ref<Node> node;
    if (!objName.empty())
        node = ObjectPool::getInstance().getItem(objName);
    else if (exists(original))
        node = original->clone();

    if (node && !objName.empty())
        node->setName(std::string(objName));
    if (node && clear) {
        node->setLocalRotation(Quat(1, 0, 0, 0));
        node->setLocalScale(Vec3(1));
        node->setAnchoredPosition(Vec2(0));
        node->setZ(0);
    }
    return node;
}

Ref<Node> createWithSpriteNode(const Ref<Node>& original, const Sprite& sprite, bool setNativeSize) {
    const Ref<Node> node = clone(original, true, "imageNode");
    setSprite(node, sprite, setNativeSize);
    return node;
}

void setPosition(const Ref<Node>& node, Vec2 position) {
    setPosition(node, position.x, position.y);
}

void setPosition(const Ref<Node>& node, float x, float y) {
    if (exists(node))
        place(*node, {rounded(x), rounded(y)}, true);
}

void setPosition(const Ref<Node>& node, Vec3 position) {
    if (!exists(node))
        return;
    place(*node, {rounded(position.x), rounded(position.y)}, false);
    node->setZ(position.z);
}

void setPositionX(const Ref<Node>& node, float x) {
    if (exists(node))
        place(*node, {rounded(x), node->anchoredPosition().y}, true);
}

void setPositionY(const Ref<Node>& node, float y) {
    if (exists(node))
        node->setAnchoredY(rounded(y));
}

void setPositionZ(const Ref<Node>& node, float z) {
    if (isUi(node))
        node->setZ(z);
}

Vec2 getPosition(const Ref<Node>& node) {
    return exists(node) ? node->anchoredPosition() : Vec2(0);
}

Vec2 getScreenPosition(const Ref<Node>& node) {
    return exists(node) ? screenPosition(*node) : Vec2(0);
}

void setPivot(const Ref<Node>& node, Vec2 pivot) {
    if (isUi(node))
        node->setPivot(pivot);
}

void setAnchorsPoint(const Ref<Node>& node, Vec2 point) {
    if (isUi(node))
        node->setAnchors(point, point);
}

void setContentSize(const Ref<Node>& node, Vec2 size) {
    if (isUi(node))
        node->setSizeDelta(size);
}

void setContentSizeX(const Ref<Node>& node, float x) {
    if (isUi(node))
        node->setSizeDelta({x, node->sizeDelta().y});
}

void setContentSizeY(const Ref<Node>& node, float y) {
    if (isUi(node))
        node->setSizeDelta({node->sizeDelta().x, y});
}

Vec2 getContentSize(const Ref<Node>& node) {
    return isUi(node) ? node->sizeDelta() : Vec2(0);
}

Vec2 getContentRectSize(const Ref<Node>& node) {
    return isUi(node) ? node->size() : Vec2(0);
}

Vec4 getPositionOffset(const Ref<Node>& node) {
    return isUi(node) ? Vec4(node->offsetMax().y, node->offsetMin(), node->offsetMax().x) : Vec4(0);
}

void setPositionOffsetTop(const Ref<Node>& node, float top) {
    if (isUi(node))
        node->setOffsetMax({node->offsetMax().x, -top});
}

void setPositionOffsetBottom(const Ref<Node>& node, float bottom) {
    if (isUi(node))
        node->setOffsetMin({node->offsetMin().x, bottom});
}

void setPositionOffsetLeft(const Ref<Node>& node, float left) {
    if (isUi(node))
        node->setOffsetMin({left, node->offsetMin().y});
}

void setPositionOffsetRight(const Ref<Node>& node, float right) {
    if (isUi(node))
        node->setOffsetMax({-right, node->offsetMax().y});
}

void setRotation(const Ref<Node>& node, float angle) {
    setRotation(node, Vec3(0, 0, angle));
}

void setRotation(const Ref<Node>& node, Vec3 angles) {
    if (exists(node))
        node->setLocalEulerAngles(angles);
}

void setScale(const Ref<Node>& node, float scale) {
    setScale(node, scale, scale);
}

void setScale(const Ref<Node>& node, float scaleX, float scaleY) {
    if (!exists(node))
        return;
    const float factor = componentOf<SpriteRenderer>(node) ? SpriteRenderer::pixelsPerUnit : 1;
    node->setLocalScale({rounded(scaleX * factor), rounded(scaleY * factor), 1});
}

void setScaleX(const Ref<Node>& node, float x) {
    if (exists(node))
        node->setLocalScale({rounded(x), node->localScale().y, 1});
}

void setScaleY(const Ref<Node>& node, float y) {
    if (exists(node))
        node->setLocalScale({node->localScale().x, rounded(y), 1});
}

float getScaleX(const Ref<Node>& node) {
    return exists(node) ? node->localScale().x : 0;
}

void setScaleWithSize(const Ref<Node>& node, Vec2 size) {
    const SpriteRenderer* renderer = componentOf<SpriteRenderer>(node);
    if (renderer && renderer->sprite().width() > 0 && renderer->sprite().height() > 0)
        setScale(node, size.x / renderer->sprite().width(), size.y / renderer->sprite().height());
    else if (node)
        node->setLocalScale(Vec3(1));
}

void setColor(const Ref<Node>& node, Color color) {
    if (Graphic* graphic = firstOf<Graphic, SpriteRenderer, Image, TextMesh, Text>(node))
        graphic->setColor(color);
}

Color getColor(const Ref<Node>& node) {
    const Graphic* graphic = firstOf<Graphic, Text, TextMesh, SpriteRenderer, Image>(node);
    return graphic ? graphic->color() : Color::clear();
}

void setColorAll(const Ref<Node>& node, Color color) {
    for (const Ref<Node>& part : withChildren(node))
        setColor(part, color);
}

void setAlphaAll(const Ref<Node>& node, float alpha) {
    for (const Ref<Node>& part : withChildren(node))
        setColor(part, getColor(part).withAlpha(alpha));
}

void setAlpha(const Ref<Node>& node, float alpha) {
    if (Image* image = componentOf<Image>(node))
        image->setAlpha(alpha);
    if (SpriteRenderer* renderer = componentOf<SpriteRenderer>(node))
        renderer->setAlpha(alpha);
}

void setOpacity(const Ref<Node>& node, float alpha) {
    setAlpha(node, alpha);
}

void setSprite(const Ref<Node>& node, const Sprite& sprite, bool setNativeSize) {
    if (SpriteRenderer* renderer = componentOf<SpriteRenderer>(node)) {
        renderer->setSprite(sprite);
    } else if (Image* image = componentOf<Image>(node)) {
        image->setSprite(sprite);
        if (sprite && setNativeSize)
            image->setNativeSize();
    }
}

void setSpriteWithoutChangeSize(const Ref<Node>& node, const Sprite& sprite) {
    if (Image* image = componentOf<Image>(node))
        image->setSprite(sprite);
}

Sprite getSprite(const Ref<Node>& node) {
    if (const SpriteRenderer* renderer = componentOf<SpriteRenderer>(node))
        return renderer->sprite();
    const Image* image = componentOf<Image>(node);
    return image ? image->sprite() : Sprite();
}

Vec2 setText(const Ref<Node>& node, std::string str, bool scaleFlag) {
    if (Text* text = componentOf<Text>(node)) {
        text->setText(std::move(str));
        return {TextPanelExtend::GetPreferredWidth(*text), scaleFlag ? 35 : 30};
    }
    if (TextMesh* mesh = componentOf<TextMesh>(node)) {
        mesh->setText(std::move(str));
        return Vec2(0.6f);
    }
    return Vec2(0);
}

} // namespace SceneNodeExtend

float TextPanelExtend::GetPreferredWidth(const Text& text) {
    return text.preferredWidth();
}

float TextPanelExtend::GetPreferredHeight(const Text& text) {
    constexpr float extent = 1000;
    return text.preferredHeight(extent);
}

} // namespace app
