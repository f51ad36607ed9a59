/*
 * Checks which graphics lie under a point and in what order, what paintScreen() puts into a draw
 * list, and where graphics and texts end up on the screen. The tests build small trees of nodes
 * under the stage's canvas or beside it, then compare what the engine reports with fixed numbers.
 * Lists of hits run from front to back, and coordinates grow upwards from the bottom left.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/HitTest.h"
#include "engine/graphics/LineSet.h"
#include "engine/graphics/Mask.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/TextMesh.h"
#include "tests/engine/graphics/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using DrawOrderTest = Stage;
using GraphicsTest = Stage;

const Rect square{{0, 0}, {100, 100}};

TEST_F(DrawOrderTest, DepthOrdersSiblingsButNeverShowsThroughALaterPage) {
    Image& page = add(canvas, square);
    Image& digit = add(page.node(), square);
    Image& disc = add(page.node(), square);
    Image& cursor = add(page.node(), square);
    Image& dialog = add(canvas, square);
    // A z of -3 does not lift the page over the dialog, a later sibling. Within the page the lower
    // z is in front, and the page itself comes behind its children.
    page.node().setZ(-3);
    digit.node().setZ(-1);
    cursor.node().setZ(1);
    EXPECT_THAT(graphicsAt({50, 50}), ElementsAre(&dialog, &digit, &disc, &cursor, &page));
}

TEST_F(DrawOrderTest, CanvasesGoBySortOrderAndAnInnerOneLeavesItsMask) {
    Canvas& sheets = Node::create("Sheets").addComponent<Canvas>();
    sheets.setSortOrder(10);
    Image& sheet = add(sheets.node(), Screen::rect());
    Node& list = add(canvas, square).node();
    list.addComponent<Mask>();
    // Lies outside the list's mask, which ends at x 100, and is hit at x 250 only because it gets
    // a canvas of its own.
    Image& popUp = add(list, {{200, 0}, {300, 100}});
    popUp.node().addComponent<Canvas>().setSortOrder(1);
    Image& later = add(Node::create("Later").addComponent<Canvas>().node(), Screen::rect());
    EXPECT_THAT(graphicsAt({250, 50}), ElementsAre(&sheet, &popUp, &later));
}

TEST_F(DrawOrderTest, ThePointerHonoursMasksGroupsAndTurnsButNotTransparency) {
    Image& viewport = add(canvas, square);
    viewport.node().addComponent<Mask>().setShowMaskGraphic(false);
    Image& row = add(viewport.node(), {{0, 40}, {200, 60}}, Color::clear());
    EXPECT_EQ(graphicAt({50, 50}), &row);
    EXPECT_EQ(graphicAt({150, 50}), nullptr);

    // Turned about its centre (100, 50), the row covers x 90 to 110 and y -50 to 150, so it leaves
    // (50, 50) and reaches (95, 5).
    row.node().setLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(graphicAt({50, 50}), &viewport);
    EXPECT_EQ(graphicAt({95, 5}), &row);

    auto& group = viewport.node().addComponent<CanvasGroup>();
    // A group that is not interactive still catches the pointer; only one that does not block
    // raycasts lets it through, here for the viewport and the row alike.
    group.setInteractable(false);
    EXPECT_FALSE(CanvasGroup::allowsInteraction(row.node()));
    EXPECT_EQ(graphicAt({95, 5}), &row);
    group.setBlocksRaycasts(false);
    EXPECT_EQ(graphicAt({95, 5}), nullptr);
}

TEST_F(DrawOrderTest, ALongListIsOneDrawCallOfItsVisibleRows) {
    Node& viewport = add(canvas, {{0, 0}, {750, 1000}}).node();
    viewport.addComponent<Mask>();
    for (int i = 0; i < 1000; ++i) {
        // Rows 0 to 10 touch the viewport. Row 0 begins at -50 and row 10 ends at 1040, so both
        // are cut, the last at y 1000.
        Image& row = add(viewport, {{0, i * 100 - 50}, {750, i * 100 + 40}});
        row.setRadius(16);
        add(row.node(), {{0, 0}, {48, 48}}).setSprite(Sprite::load("icon:music_note"));
        add<Text>(row.node(), {{100, 0}, {700, 90}}).setText(fmt::format("第 {} 首练习曲", i));
    }
    DrawList list;
    paintScreen(list, {750, 1334});
    EXPECT_EQ(list.batches().size(), 1u);
    // Four vertices for each of the 1000 rows would already make 4000, so rows out of sight must
    // add none.
    EXPECT_LT(list.triangles().vertices.size(), 4000u);
    EXPECT_NEAR(list.triangles().bounds().max.y, 1000, 0.01);
}

TEST_F(DrawOrderTest, ANodeWithBrokenGeometryIsLeftOut) {
    Image& icon = add(canvas, square);
    icon.setSprite(Sprite::load("icon:star"));
    for (const float scale : {0.0f, NAN, INFINITY}) {
        icon.node().setLocalScale(Vec3(scale));
        DrawList list;
        paintScreen(list, {750, 1334});
        EXPECT_TRUE(list.batches().empty()) << scale;
    }
}

TEST_F(GraphicsTest, TheCanvasFollowsTheScreenThroughItsScaler) {
    canvas.addComponent<CanvasScaler>().setReferenceResolution({375, 667});
    EXPECT_EQ(canvas.size(), Vec2(375, 667));
    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    // Matching the height alone keeps it at 667 units; the width follows from the screen's shape,
    // which is now wider than high.
    canvas.require<CanvasScaler>().setMatchWidthOrHeight(1);
    fitCanvases();
    EXPECT_FLOAT_EQ(canvas.size().y, 667);
    EXPECT_NEAR(canvas.worldRect().max.x, 1334, 0.01);
    EXPECT_NEAR(canvas.worldRect().min.y, 0, 0.01);
}

TEST_F(GraphicsTest, WhatLiesOutsideACanvasIsDrawnWhereTheCameraSaysItIs) {
    Camera& camera = Node::create("Camera", {}, NodeKind::Plain).addComponent<Camera>();
    camera.node().setLocalPosition({1, 0, -10});
    Node& star = Node::create("star", {}, NodeKind::Plain);
    star.addComponent<SpriteRenderer>().setSprite(Sprite::load("icon:star"));
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        // Set anew in each round, because the round before left the star at z -11, behind the
        // camera at -10.
        star.setLocalPosition({2, 3, 4});
        EXPECT_GT(screenPosition(star).x, 375);
        EXPECT_LT(glm::distance(visibleGraphics().at(0).screenRect.center(), screenPosition(star)), 0.01f);
        star.setZ(-11);
        EXPECT_TRUE(visibleGraphics().empty());
    }
}

TEST_F(GraphicsTest, LinesAreSeenWhereTheyAreAndNotAtTheirNodesOrigin) {
    LineSet& lines = add<LineSet>(canvas, square);
    // Points count from the node's centre, (50, 50), and each line's box grows by its width. The
    // first gives x 70 - 4 to 90 + 4 and y from 50 - 4; the second ends at 70 + 2.
    lines.segments = {{{20, 0}, {40, 0}, 4}, {{30, 10}, {35, 20}, 2}};
    EXPECT_EQ(visibleGraphics().at(0).screenRect, (Rect{{66, 46}, {94, 72}}));
}

TEST_F(GraphicsTest, PreferredSizesHoldAtOnceOnAHiddenText) {
    Text& text = add<Text>(canvas, {{0, 0}, {60, 20}});
    text.node().setActive(false);
    text.setFontSize(20);
    text.setText("一二三四");
    EXPECT_FLOAT_EQ(text.preferredWidth(), 80);
    // Three glyphs of 20 fit into a width of 60, so four take two lines of 26. At size 10 they
    // need 40 and fit on one line of 13.
    EXPECT_FLOAT_EQ(text.preferredHeight(), 52);
    EXPECT_FLOAT_EQ(text.preferredHeight(1000), 26);
    text.setFontSize(10);
    EXPECT_FLOAT_EQ(text.preferredHeight(), 13);
}

TEST_F(GraphicsTest, ATextMeshAtScaleTenHangsFromItsAnchorAtItsFontSize) {
    TextMesh& lyric = add<TextMesh>(canvas, {{100, 100}, {100, 100}});
    lyric.setText("一二");
    lyric.setFontSize(20);
    lyric.setAlignment(TextAnchor::UpperCenter);
    lyric.node().setLocalScale(Vec3(10));
    const Rect shown = visibleGraphics().at(0).screenRect;
    // Two glyphs of 20 make a width of 40 centred on x 100, and the line of 26 hangs down from y
    // 100. The scale of ten does not enlarge them.
    EXPECT_LT(glm::distance(shown.min, {80, 74}) + glm::distance(shown.max, {120, 100}), 0.01f);
}

} // namespace
} // namespace engine
