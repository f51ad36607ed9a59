/*
 * Builds the staff view's fixed scene tree under one layer node and keeps references to its parts.
 * The constructor makes the strip with its two staves, the cursor, the container of wrapped lines
 * and the scroll view, in an order that decides what is drawn over what. It starts with one staff
 * on the strip: the second staff, the left-hand stave piece, the wrapped lines and the line
 * template are inactive until other code turns them on. Staff lines two to five come later from
 * `makeStaffLines`, which needs the spacing and copies the line that the constructor made.
 */
#include "app/score/notation/StaffNodes.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/score/layout/drawing/staff/MNSpriteSet.h"
#include "engine/graphics/Image.h"
#include "engine/templates/Templates.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace app::com::brisolt::MusicalNotation {

namespace {

// The order must match the fields of `PartNodes` after `part`, since `partOf` fills them by
// position; a swapped pair would put elements into the wrong container without an error.
constexpr std::array<std::string_view, 7> containerNames{
    "beatContentNode",   "measureContentNode",  "chordContentNode", "lyricsContentNode",
    "effectContentNode", "selectedContentNode", "customContentNode"};
constexpr float screenWidth = 750, staffLinesHeight = 120, cursorWidth = 4, staveLeftImageWidth = 30;
constexpr Color cursorColor = Color::rgb(0x79FF00, 0xA0 / 255.0f);

// The anchored position is zeroed last, so a new node sits exactly at its anchor until the caller
// moves or sizes it.
Node& child(std::string_view name, const Ref<Node>& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot) {
    Node& node = Node::create(std::string(name), parent);
    node.setAnchors(anchorMin, anchorMax);
    node.setPivot(pivot);
    node.setAnchoredPosition(Vec2(0));
    return node;
}

// Raycasts are turned off so that these decorations do not catch pointer events meant for the
// nodes that handle them.
Image& image(Node& node, const Sprite& sprite, Color color) {
    Image& image = node.addComponent<Image>();
    image.setSprite(sprite);
    image.setColor(color);
    image.setRaycastTarget(false);
    return image;
}

/// The top line of a staff: a hairline across its node.
void topLine(const Ref<Node>& stringContent) {
    // The name "1" is what `makeStaffLines` looks up to clone. Both anchors lie on the top edge,
    // so the offsets of half a unit either way make a line one unit thick and as wide as its
    // parent.
    Node& line = child("1", stringContent, {0, 1}, {1, 1}, {0.5f, 0.5f});
    line.setOffsets({0, -0.5f}, {0, 0.5f});
    image(line, MNSpriteSet::Instance().unit44, Color::black());
}

// Looks the containers up by name, so it serves the built part and its clone alike.
PartNodes partOf(Node& part) {
    const auto at = [&](std::string_view name) { return part.find(name); };
    return {part,
            at(containerNames[0]),
            at(containerNames[1]),
            at(containerNames[2]),
            at(containerNames[3]),
            at(containerNames[4]),
            at(containerNames[5]),
            at(containerNames[6])};
}

} // namespace

StaffNodes::StaffNodes(Node& layer) {
    const MNSpriteSet& sprites = MNSpriteSet::Instance();
    for (int staff = 0; staff < 2; ++staff) {
        Node& lines =
            child(staff == 0 ? "stringContentNode" : "stringContentNode2", layer, {0, 0.5f}, {0, 0.5f}, {0, 0.5f});
        lines.setSize({screenWidth, staffLinesHeight});
        topLine(lines);
        stringContent[staff] = lines;
    }
    setPositionY(stringContent[1], -100);
    stringContent[1]->setActive(false);

    content = child("contentNode", layer, {0, 0.5f}, {0, 0.5f}, {0, 0.5f});
    // Points at the staff's bottom line, so that what they hold counts from there.
    Node& part1 = child("part1ContentNode", content, {0, 0}, {0, 0}, {0, 0});
    part1.setSize(Vec2(0));
    for (const std::string_view name : containerNames)
        child(name, part1, {0, 0}, {0, 0}, {0, 0}).setSize(Vec2(0));
    // Cloned after the loop, so that the second part gets the seven containers as well.
    Node& part2 = part1.clone(content);
    part2.setName("part2ContentNode");
    part2.setActive(false);
    parts = {partOf(part1), partOf(part2)};

    // The pivot on its right edge makes it grow to the left of the strip's start.
    staveLeft = child("staveLeftNode", content, {0, 0.5f}, {0, 0.5f}, {1, 0.5f});
    image(*staveLeft, sprites.unit44, Color::white());
    Node& brace = child("staveLeftImage", staveLeft, {1, 0}, {1, 1}, {1, 0.5f});
    brace.setOffsets({-staveLeftImageWidth, 0}, {0, 0});
    image(brace, sprites.staveLeft, Color::black());
    staveLeft->setActive(false);

    // A child of the layer and not of `content`, so it stays in place while the strip moves.
    cursor = child("cursorNode", layer, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f});
    image(*cursor, sprites.unit44, cursorColor);
    cursor->setSize({cursorWidth, 200});
    setPositionX(cursor, 200);

    // Hangs from the top edge with its pivot there, so raising its y scrolls the lines up.
    multipleContent = child("multipleContentNode", layer, {0, 1}, {1, 1}, {0.5f, 1});
    multipleContent->setOffsets({0, -800}, {0, 0});
    lineTemplate = Templates::instantiate("Prefabs/MusicalNotation/lineNode", multipleContent);
    lineTemplate->setName("lineNode");
    lineTemplate->find("leftBrackets")->require<Image>().setSprite(sprites.staveLeft);
    lineTemplate->setActive(false);
    multipleContent->setActive(false);

    scrollViewNode = Templates::instantiate("Prefabs/MusicalNotation/scrollViewNode", layer);
    scrollView = scrollViewNode->component<ScrollRect>();
    scrollView->viewport = layer;
    scrollBar = scrollViewNode->find("Scrollbar Horizontal")->component<Scrollbar>();
}

// May be called again with another spacing: the old lines two to five are replaced, while line "1"
// stays as the pattern for both staves. With a `spaceHeight` of 10 the lines stand at 0, -10, -20,
// -30 and -40.
void StaffNodes::makeStaffLines(float spaceHeight) {
    const Ref<Node> first = stringContent[0]->find("1");
    for (const Ref<Node>& lines : stringContent) {
        for (int i = 2; i <= 5; ++i) {
            const std::string name = std::to_string(i);
            if (const Ref<Node> old = lines->find(name))
                old->destroy();
            Node& line = first->clone(lines);
            line.setName(name);
            setPositionY(line, -spaceHeight * (i - 1));
        }
    }
}

} // namespace app::com::brisolt::MusicalNotation
