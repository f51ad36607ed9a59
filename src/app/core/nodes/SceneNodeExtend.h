// The toolkit of node operations that screens are written on.
#pragma once

#include "app/core/nodes/ColorUtil.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace app {

using namespace engine;

/// An operation on a missing node is logged and skipped. One that needs a rectangle or a component which the node
/// lacks does nothing, or gives the zero value. Positions and scales are rounded to one decimal, halves to even.
inline namespace SceneNodeExtend {

// The tree.

/// Answers whether the node is to be destroyed. A hook that answers false has detached the node itself.
using ExtendsHandle = Callback<bool(Node&)>;
/// Every removal below asks it. The screens that pool their nodes set it.
inline ExtendsHandle onRevemoFromParentHandle;

/// The descendant at a path of names, hidden or not.
Ref<Node> getChildByName(const Ref<Node>& node, std::string_view path);
std::vector<Ref<Node>> getChildren(const Ref<Node>& node);
int getChildrenCount(const Ref<Node>& node);
Ref<Node> getParent(const Ref<Node>& node);
/// Both keep the child's local values.
void addChild(const Ref<Node>& parent, const Ref<Node>& child);
void setParent(const Ref<Node>& node, const Ref<Node>& parent);

void removeFromParent(const Ref<Node>& node);
void removeAllChildren(const Ref<Node>& node);
/// Removes the first child of that name, and before it its own children, unless the name begins with "lineNode".
void removeChildByName(const Ref<Node>& node, std::string_view name);
/// At once, and without asking the hook.
void destroy(const Ref<Node>& node);

void setVisible(const Ref<Node>& node, bool visible);
bool isVisible(const Ref<Node>& node);

/// By the name under which the component is registered. What is missing is logged as an error.
Ref<Component> getComponentByChildPath(const Ref<Node>& node, std::string_view childPath,
                                       std::string_view componentType);
/// The descendant at the path; a missing one is logged as an error.
Ref<Node> expectChild(const Ref<Node>& node, std::string_view childPath);
template <class T>
Ref<T> getComponentByChildPath(const Ref<Node>& node, std::string_view childPath) {
    const Ref<Node> child = expectChild(node, childPath);
    return child ? child->component<T>() : nullptr;
}

/// A node from the pool `objName` or, without that, a copy of `original` at the top of the scene. `clear` resets its
/// position, rotation and scale.
Ref<Node> clone(const Ref<Node>& original, bool clear = true, std::string_view objName = {});
/// A node from the pool "imageNode" that shows the sprite.
Ref<Node> createWithSpriteNode(const Ref<Node>& original, const Sprite& sprite, bool setNativeSize);

// Placement. The position of a UI node is its anchored position.

/// On a UI node these three also set z to 0.
void setPosition(const Ref<Node>& node, Vec2 position);
void setPosition(const Ref<Node>& node, float x, float y);
void setPositionX(const Ref<Node>& node, float x);
void setPosition(const Ref<Node>& node, Vec3 position);
void setPositionY(const Ref<Node>& node, float y);
void setPositionZ(const Ref<Node>& node, float z);
Vec2 getPosition(const Ref<Node>& node);
Vec2 getScreenPosition(const Ref<Node>& node);

void setPivot(const Ref<Node>& node, Vec2 pivot);
void setAnchorsPoint(const Ref<Node>& node, Vec2 point);
/// The content size is the size delta; `getContentRectSize` is the size that results.
void setContentSize(const Ref<Node>& node, Vec2 size);
void setContentSizeX(const Ref<Node>& node, float x);
void setContentSizeY(const Ref<Node>& node, float y);
Vec2 getContentSize(const Ref<Node>& node);
Vec2 getContentRectSize(const Ref<Node>& node);

/// The raw offsets of the top, left, bottom and right edges.
Vec4 getPositionOffset(const Ref<Node>& node);
/// These count inwards from the anchors.
void setPositionOffsetTop(const Ref<Node>& node, float top);
void setPositionOffsetBottom(const Ref<Node>& node, float bottom);
void setPositionOffsetLeft(const Ref<Node>& node, float left);
void setPositionOffsetRight(const Ref<Node>& node, float right);

void setRotation(const Ref<Node>& node, float angle);
void setRotation(const Ref<Node>& node, Vec3 angles);
/// With a sprite renderer, these two multiply by 100, so that 1 is the sprite's own size.
void setScale(const Ref<Node>& node, float scale);
void setScale(const Ref<Node>& node, float scaleX, float scaleY);
void setScaleX(const Ref<Node>& node, float x);
void setScaleY(const Ref<Node>& node, float y);
float getScaleX(const Ref<Node>& node);
/// Scales a sprite renderer to that size.
void setScaleWithSize(const Ref<Node>& node, Vec2 size);

// Looks.

/// Of a node that has both, `setColor` colours the picture and `getColor` reads the text.
void setColor(const Ref<Node>& node, Color color);
Color getColor(const Ref<Node>& node);
/// These two take the node and its direct children, texts too.
void setColorAll(const Ref<Node>& node, Color color);
void setAlphaAll(const Ref<Node>& node, float alpha);
/// These two leave texts alone.
void setAlpha(const Ref<Node>& node, float alpha);
void setOpacity(const Ref<Node>& node, float alpha);

void setSprite(const Ref<Node>& node, const Sprite& sprite, bool setNativeSize = true);
void setSpriteWithoutChangeSize(const Ref<Node>& node, const Sprite& sprite);
Sprite getSprite(const Ref<Node>& node);
/// Returns the room that the text takes in a score: its width, and a height of 35 with `scaleFlag`, else 30.
Vec2 setText(const Ref<Node>& node, std::string str, bool scaleFlag = false);

} // namespace SceneNodeExtend

struct TextPanelExtend {
    /// Without wrapping.
    static float GetPreferredWidth(const Text& text);
    /// Wrapped at 1000 units, whatever the node's width.
    static float GetPreferredHeight(const Text& text);
};

} // namespace app
