/*
 * Checks that painting with geometry kept from the last frame changes nothing in the resulting
 * list, and that it does reuse what stayed the same. The fixture fills a screen with varied
 * graphics, and paintBoth() paints it once without and once with the kept geometry and compares
 * the two lists. The kept geometry lives through a whole test, so each frame is measured against
 * the one before it, and the order of the frames matters.
 */
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/LineSet.h"
#include "engine/graphics/Mask.h"
#include "engine/graphics/Outline.h"
#include "engine/graphics/RawImage.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Text.h"
#include "tests/engine/graphics/Stage.h"

#include <functional>

namespace engine {
namespace {

/// A screen of every kind of call that a painter takes, and a few kinds of covering: a frame painted from the kept
/// geometry must be the very list that painting it afresh gives.
class KeptGeometryTest : public Stage {
protected:
    // The members below are added to the canvas by their initialisers, in the order of their
    // declaration, before this body runs. The card therefore comes after them among the canvas's
    // children.
    KeptGeometryTest() {
        Image& card = add(canvas, {{30, 900}, {720, 1300}});
        card.setRadius(16);
        card.setBorderWidth(2);
        card.setBorderColor(blue);
        card.setShadow({Color::black().withAlpha(0.2f), 8, {0, -4}});
        card.setGradient(Gradient{red, blue});
        title.setText("弹唱本 Strumbook");
        title.node().addComponent<Outline>().setEffectColor(Color::black());

        viewport.setRadius(24);
        viewport.node().addComponent<Mask>();
        banner.setSprite(Sprite::load("icon:star"));
        tiles.setSprite(Sprite::load("icon:music_note"));
        tiles.setType(ImageType::Tiled);
        // Both have the same sprite and amount, so that only the fill method tells the radial one
        // from the straight one.
        for (Image* fill : {&dial, &bar}) {
            fill->setSprite(Sprite::load("icon:favorite"));
            fill->setType(ImageType::Filled);
            fill->setFillAmount(0.4f);
        }
        dial.setFillMethod(FillMethod::Radial360);
        bar.setFillMethod(FillMethod::Horizontal);
        lines.segments = {{{0, 0}, {200, 80}, 3, red}, {{0, 80}, {200, 0}, 1.5f, blue}};
        photo.setTexture(Texture(Picture({8, 8}, Color::rgb(0x336699))));
        photo.setRadii(CornerRadii(12));
    }

    Text& title = add<Text>(canvas, {{60, 1100}, {690, 1250}}, Color::rgb(0x333333));
    Image& viewport = add(canvas, {{0, 300}, {750, 850}});
    Image& banner = add(viewport.node(), {{40, 100}, {360, 400}});
    Image& tiles = add(canvas, {{380, 400}, {700, 520}});
    Image& dial = add(canvas, {{380, 540}, {480, 640}});
    Image& bar = add(canvas, {{500, 540}, {700, 640}});
    LineSet& lines = add<LineSet>(canvas, {{40, 100}, {240, 180}});
    RawImage& photo = add<RawImage>(canvas, {{300, 60}, {500, 260}});
    /// Opaque and large, so that it cuts out what lies under it.
    Image& backdrop = add(canvas, {{0, 0}, {260, 290}}, Color::rgb(0xF5F5F5));
    // Declared after the backdrop, so it is painted over it, while the lines declared earlier lie
    // under it.
    Text& label = add<Text>(canvas, {{20, 200}, {240, 280}}, Color::rgb(0x999999));
    KeptGeometry kept;

    /// Paints a frame both ways, and how many calls took their triangles from the last frame.
    size_t paintBoth() {
        DrawList fresh, fromKept;
        paintScreen(fresh, {750, 1334});
        // Also replaces the kept frame, so a second call without a change finds every call
        // repeated.
        paintScreen(fromKept, {750, 1334}, nullptr, &kept);
        EXPECT_EQ(fromKept, fresh);
        return kept.repeatedCalls();
    }
};

TEST_F(KeptGeometryTest, AFrameFromTheKeptGeometryIsTheListPaintedAfresh) {
    label.setText("曲谱");
    EXPECT_EQ(paintBoth(), 0u);
    // The count for the untouched scene, which the frame after "nothing" must repeat in full.
    const size_t allCalls = kept.paintedCalls();

    // The changes add up, since none is undone. "nothing" has to come first, while the scene is
    // still the one that allCalls was counted on.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"a move", [&] { banner.node().setAnchoredX(60); }},
        {"a colour", [&] { tiles.setColor(red); }},
        {"a text", [&] { title.setText("吉他 Guitar"); }},
        {"a fill", [&] { dial.setFillAmount(0.7f); }},
        {"a side's fill", [&] { bar.setFillAmount(0.9f); }},
        {"a line", [&] { lines.segments[1].width = 4; }},
        {"a fade", [&] { viewport.node().addComponent<CanvasGroup>().setAlpha(0.5f); }},
        {"a picture no longer opaque",
         [&] {
             // One clear pixel among the 64 is enough to stop the picture being opaque. The change
             // goes through the texture, and no setter of the graphic is called.
             photo.texture().paste(Picture({1, 1}, Color::clear()), {0, 0});
         }},
        {"what lies under the backdrop", [&] { lines.node().setAnchoredX(60); }},
        {"the backdrop gone", [&] { backdrop.setEnabled(false); }},
        {"a graphic gone and one new",
         [&] {
             label.setEnabled(false);
             add<Text>(canvas, {{20, 200}, {240, 280}}).setText("社区");
         }},
        {"a new size of glyphs", [&] { title.setFontSize(40); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        const size_t repeated = paintBoth();
        // Some calls must be repeated after each change, or a painter that kept nothing would pass
        // as well.
        EXPECT_GT(repeated, 0u) << change;
        if (std::string_view(change) == "nothing")
            EXPECT_EQ(repeated, allCalls) << change;
        else
            EXPECT_LT(repeated, allCalls) << change;
    }
}

TEST_F(KeptGeometryTest, AListOfAnotherSizeStartsAfresh) {
    paintBoth();
    DrawList list;
    // The scene is the same and only the size differs, so nothing may be taken over. The second
    // frame at this size finds the first one's geometry.
    paintScreen(list, {375, 667}, nullptr, &kept);
    EXPECT_EQ(kept.repeatedCalls(), 0u);
    paintScreen(list, {375, 667}, nullptr, &kept);
    EXPECT_GT(kept.repeatedCalls(), 0u);
}

} // namespace
} // namespace engine
