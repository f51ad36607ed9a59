// The toolkit of node operations that screens are written on.
#pragma once

#include "app/core/nodes/ColorUtil.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace app {

/// An operation on a missing node is logged and skipped. One that needs a rectangle or a component which the node
/// lacks does nothing, or gives the zero value. Positions and scales are rounded to one decimal, halves to even.
inline namespace SceneNodeExtend {

// The tree.

/// Answers whether the node is to be destroyed. A hook that answers false has detached the node itself.
using ExtendsHandle = engine::Callback<bool(engine::Node&)>;
/// Every removal below asks it. The screens that pool their nodes set it.
inline ExtendsHandle onRevemoFromParentHandle;

/// The descendant at a path of names, hidden or not.
engine::Ref<engine::Node> getChildByName(const engine::Ref<engine::Node>& node, std::string_view path);
std::vector<engine::Ref<engine::Node>> getChildren(const engine::Ref<engine::Node>& node);
int getChildrenCount(const engine::Ref<engine::Node>& node);
engine::Ref<engine::Node> getParent(const engine::Ref<engine::Node>& node);
/// Both keep the child's local values.
void addChild(const engine::Ref<engine::Node>& parent, const engine::Ref<engine::Node>& child);
void setParent(const engine::Ref<engine::Node>& node, const engine::Ref<engine::Node>& parent);

void removeFromParent(const engine::Ref<engine::Node>& node);
void removeAllChildren(const engine::Ref<engine::Node>& node);
/// Removes the first child of that name, and before it its own children, unless the name begins with "lineNode".
void removeChildByName(const engine::Ref<engine::Node>& node, std::string_view name);
/// At once, and without asking the hook.
void destroy(const engine::Ref<engine::Node>& node);

void setVisible(const engine::Ref<engine::Node>& node, bool visible);
bool isVisible(const engine::Ref<engine::Node>& node);

/// By the name under which the component is registered. What is missing is logged as an error.
engine::Ref<engine::Component> getComponentByChildPath(const engine::Ref<engine::Node>& node,
                                                       std::string_view childPath, std::string_view componentType);
/// The descendant at the path; a missing one is logged as an error.
engine::Ref<engine::Node> expectChild(const engine::Ref<engine::Node>& node, std::string_view childPath);
template <class T>
engine::Ref<T> getComponentByChildPath(const engine::Ref<engine::Node>& node, std::string_view childPath) {
    const engine::Ref<engine::Node> child = expectChild(node, childPath);
    return child ? child->component<T>() : nullptr;
}

/// A node from the pool `objName` or, without that, a copy of `original` at the top of the scene. `clear` resets its
/// position, rotation and scale.
engine::Ref<engine::Node> clone(const engine::Ref<engine::Node>& original, bool clear = true,
                                std::string_view objName = {});
/// A node from the pool "imageNode" that shows the sprite.
engine::Ref<engine::Node> createWithSpriteNode(const engine::Ref<engine::Node>& original, const engine::Sprite& sprite,
                                               bool setNativeSize);

// Placement. The position of a UI node is its anchored position.

/// On a UI node these three also set z to 0.
void setPosition(const engine::Ref<engine::Node>& node, base::Vec2 position);
void setPosition(const engine::Ref<engine::Node>& node, float x, float y);
void setPositionX(const engine::Ref<engine::Node>& node, float x);
void setPosition(const engine::Ref<engine::Node>& node, base::Vec3 position);
void setPositionY(const engine::Ref<engine::Node>& node, float y);
void setPositionZ(const engine::Ref<engine::Node>& node, float z);
base::Vec2 getPosition(const engine::Ref<engine::Node>& node);
base::Vec2 getScreenPosition(const engine::Ref<engine::Node>& node);

void setPivot(const engine::Ref<engine::Node>& node, base::Vec2 pivot);
void setAnchorsPoint(const engine::Ref<engine::Node>& node, base::Vec2 point);
/// The content size is the size delta; `getContentRectSize` is the size that results.
void setContentSize(const engine::Ref<engine::Node>& node, base::Vec2 size);
void setContentSizeX(const engine::Ref<engine::Node>& node, float x);
void setContentSizeY(const engine::Ref<engine::Node>& node, float y);
base::Vec2 getContentSize(const engine::Ref<engine::Node>& node);
base::Vec2 getContentRectSize(const engine::Ref<engine::Node>& node);

/// The raw offsets of the top, left, bottom and right edges.
base::Vec4 getPositionOffset(const engine::Ref<engine::Node>& node);
/// These count inwards from the anchors.
void setPositionOffsetTop(const engine::Ref<engine::Node>& node, float top);
void setPositionOffsetBottom(const engine::Ref<engine::Node>& node, float bottom);
void setPositionOffsetLeft(const engine::Ref<engine::Node>& node, float left);
void setPositionOffsetRight(const engine::Ref<engine::Node>& node, float right);

void setRotation(const engine::Ref<engine::Node>& node, float angle);
void setRotation(const engine::Ref<engine::Node>& node, base::Vec3 angles);
/// With a sprite renderer, these two multiply by 100, so that 1 is the sprite's own size.
void setScale(const engine::Ref<engine::Node>& node, float scale);
void setScale(const engine::Ref<engine::Node>& node, float scaleX, float scaleY);
void setScaleX(const engine::Ref<engine::Node>& node, float x);
void setScaleY(const engine::Ref<engine::Node>& node, float y);
float getScaleX(const engine::Ref<engine::Node>& node);
/// Scales a sprite renderer to that size.
void setScaleWithSize(const engine::Ref<engine::Node>& node, base::Vec2 size);

// Looks.

/// Of a node that has both, `setColor` colours the picture and `getColor` reads the text.
void setColor(const engine::Ref<engine::Node>& node, base::Color color);
base::Color getColor(const engine::Ref<engine::Node>& node);
/// These two take the node and its direct children, texts too.
void setColorAll(const engine::Ref<engine::Node>& node, base::Color color);
void setAlphaAll(const engine::Ref<engine::Node>& node, float alpha);
/// These two leave texts alone.
void setAlpha(const engine::Ref<engine::Node>& node, float alpha);
void setOpacity(const engine::Ref<engine::Node>& node, float alpha);

void setSprite(const engine::Ref<engine::Node>& node, const engine::Sprite& sprite, bool setNativeSize = true);
void setSpriteWithoutChangeSize(const engine::Ref<engine::Node>& node, const engine::Sprite& sprite);
engine::Sprite getSprite(const engine::Ref<engine::Node>& node);
/// Returns the room that the text takes in a score: its width, and a height of 35 with `scaleFlag`, else 30.
base::Vec2 setText(const engine::Ref<engine::Node>& node, std::string str, bool scaleFlag = false);

} // namespace SceneNodeExtend

struct TextPanelExtend {
    /// Without wrapping.
    static float GetPreferredWidth(const engine::Text& text);
    /// Wrapped at 1000 units, whatever the node's width.
    static float GetPreferredHeight(const engine::Text& text);
};

} // namespace app
