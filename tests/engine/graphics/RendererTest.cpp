/*
 * Draws small scenes through OpenGL on an offscreen surface and checks the pixels, the areas
 * redrawn and the number of draw calls. Colours are read from captureScreen(), while
 * shownInWindow() reads what Renderer::draw() left in the window; tests of partial drawing demand
 * that both look the same. The renderer compares each frame with the one before, so such tests
 * first draw a whole frame and then make one change at a time. The draw lists are also compared
 * directly, to see which areas count as changed.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/LineSet.h"
#include "engine/graphics/Mask.h"
#include "engine/graphics/Outline.h"
#include "engine/graphics/RawImage.h"
#include "engine/graphics/Text.h"
#include "engine/window/GlSurface.h"
#include "tests/engine/graphics/Stage.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

const Color white = Color::white();
const Rect square{{0, 0}, {100, 100}};

/// Checks real pixels on a screen of 100 x 100.
class RendererTest : public Stage {
protected:
    // The canvases are fitted after the new resolution is set, so that one canvas unit is one
    // pixel in the tests below.
    RendererTest() {
        Screen::setResolution(100, 100);
        fitCanvases();
    }

    // Takes y from the bottom, like the scene, while a picture's rows count from the top: y 5
    // reads row 94. Each call captures the screen anew.
    static Color colorAt(int x, int y) { return captureScreen().color(x, 99 - y); }

    // Red in columns 0 to 19 and blue in columns 20 to 39.
    static Texture redBesideBlue() {
        Picture picture({40, 20}, blue);
        picture.paste(Picture({20, 20}, red), {0, 0});
        return Texture(picture);
    }

    // Exact, with no tolerance: a single differing pixel makes the encoded bytes differ.
    static bool sameLook(const Picture& a, const Picture& b) { return a.encodePng() == b.encodePng(); }

    /// What the window shows, top row first.
    static Picture shownInWindow() {
        Picture shown({100, 100});
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // OpenGL gives the bottom row first and fills the whole picture through the pointer to row
        // 0, so the rows must lie one after another, four bytes to a pixel.
        glReadPixels(0, 0, 100, 100, GL_RGBA, GL_UNSIGNED_BYTE, shown.row(0).data());
        // Stops halfway, since going on to row 99 would swap every pair back.
        for (int y = 0; y < 50; ++y)
            std::ranges::swap_ranges(shown.row(y), shown.row(99 - y));
        return shown;
    }

    // Declared before the renderer, so it is built first and destroyed last, and the renderer has
    // a surface for its whole life.
    GlSurface surface{GlSurface::Kind::Offscreen, "", 100};
    Renderer renderer;
};

TEST_F(RendererTest, DrawsOnlyWhenSomethingLooksDifferent) {
    Text& text = add<Text>(canvas, square, red);
    text.setText("弹唱");
    RawImage& video = add<RawImage>(canvas, {{0, 0}, {10, 10}});
    video.setTexture(Texture(Picture({1, 1})));
    const std::array<uint8_t, 4> blueInBgra{255, 0, 0, 255};
    // The first change does nothing, because the first frame has to be drawn anyway. After each
    // change one draw must do work and the next must find nothing to do.
    const std::function<void()> changes[] = {
        [] {},
        [&] { text.setText("吉他"); },
        [&] { text.node().setAnchoredX(60); },
        [&] {
            video.texture().setPixels({1, 1}, blueInBgra, PixelOrder::Bgra);
        },
        [&] { renderer.invalidate(); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(renderer.draw({100, 100}));
        EXPECT_FALSE(renderer.draw({100, 100}));
    }
    // The four bytes stand for blue only if they are read as blue, green, red, alpha; in the usual
    // order they would be red.
    EXPECT_EQ(colorAt(5, 5), blue);
}

TEST_F(RendererTest, DrawsAgainOnlyWhereSomethingChangedAndTheWindowLooksAsIfDrawnWhole) {
    // A plain backdrop hides what lies under it wherever it covers a change, which the text's changes pass.
    add(canvas, {{0, 0}, {50, 50}}, blue);
    add(canvas, {{0, 0}, {100, 90}}, Color(0.9f, 0.9f, 0.9f, 1));
    add(canvas, {{0, 0}, {50, 50}}, red);
    Image& moving = add(canvas, {{60, 60}, {70, 70}}, blue);
    Text& text = add<Text>(canvas, {{0, 60}, {50, 100}}, blue);
    text.setText("弹唱");
    DrawList before, after;
    paintScreen(before, {100, 100});
    EXPECT_TRUE(before.changedArea(before).empty());

    // From x 60 to 70 over to x 80 to 90. The changed area has to cover the old place, to clear
    // it, as well as the new one.
    moving.node().setAnchoredX(moving.node().anchoredPosition().x + 20);
    paintScreen(after, {100, 100});
    const Rect area = after.changedArea(before);
    EXPECT_TRUE(area.contains({61, 61}) && area.contains({89, 69}));
    EXPECT_FALSE(area.contains({25, 25}) || area.contains({25, 80}));
    // Lists of different screen sizes cannot be matched, so the whole screen counts as changed.
    paintScreen(before, {50, 50});
    EXPECT_EQ(after.changedArea(before), (Rect{{0, 0}, {100, 100}}));

    // The list runs once for each back buffer, so the text and the colour switch between two
    // values and differ from the last frame every time.
    const std::function<void()> changes[] = {
        [&] { moving.node().setAnchoredX(moving.node().anchoredPosition().x - 40); },
        [&] { text.setText(text.text() == "吉他" ? "弹唱" : "吉他"); },
        [&] { moving.setColor(moving.color() == red ? blue : red); },
    };
    const Rect window{{0, 0}, {100, 100}};
    // Drawn in part off screen and copied whole into the window, or in part straight into a back buffer that keeps
    // the last picture.
    for (const BackBuffer backBuffer : {BackBuffer::Undefined, BackBuffer::Kept}) {
        // Forces a whole first frame, since nothing drawn for the other kind of back buffer may be
        // built upon.
        renderer.invalidate();
        EXPECT_EQ(renderer.draw({100, 100}, backBuffer), window);
        for (const auto& change : changes) {
            change();
            const std::optional<Rect> drawn = renderer.draw({100, 100}, backBuffer);
            ASSERT_TRUE(drawn);
            // Whichever way it is drawn, a window with an undefined back buffer is reported as
            // changed whole, and one that keeps its picture only in part.
            EXPECT_EQ(*drawn == window, backBuffer == BackBuffer::Undefined);
            EXPECT_TRUE(sameLook(shownInWindow(), captureScreen()));
        }
    }
}

TEST_F(RendererTest, AFrameDrawnWholeBetweenFramesDrawnInPartLeavesNoOldPixelBehind) {
    // A backdrop that changes colour changes the whole screen, which goes straight into the window; the picture kept
    // off screen for the frames that change in part must not stay as it was.
    Image& backdrop = add(canvas, square, Color(0.9f, 0.9f, 0.9f, 1));
    Image& moving = add(canvas, {{10, 10}, {20, 20}}, blue);
    const std::function<void()> changes[] = {
        [&] { moving.node().setAnchoredX(moving.node().anchoredPosition().x + 10); },
        [&] { backdrop.setColor(backdrop.color() == red ? white : red); },
    };
    renderer.invalidate();
    for (int frame = 0; frame < 6; ++frame) {
        // Even frames move the small square and odd ones recolour the backdrop, so a frame drawn
        // in part follows each whole one. Frame 2 would show the grey backdrop around the square
        // if the picture off screen had missed frame 1.
        changes[frame % 2]();
        ASSERT_TRUE(renderer.draw({100, 100}));
        EXPECT_TRUE(sameLook(shownInWindow(), captureScreen())) << "frame " << frame;
    }
}

TEST_F(RendererTest, ChangesFarApartAreDrawnApartAndLeaveWhatLiesBetweenAlone) {
    // As on the home scene: a banner slides at the top while a row of cards at the bottom moves, with a card appearing
    // too, so that the lists no longer pair triangle by triangle.
    Image& banner = add(canvas, {{0, 80}, {20, 95}}, blue);
    Text& middle = add<Text>(canvas, {{0, 40}, {100, 60}}, red);
    middle.setText("弹唱");
    Image& card = add(canvas, {{0, 5}, {20, 15}}, red);
    Image& newcomer = add(canvas, {{60, 5}, {80, 15}}, blue);
    // Hidden for now, so that the second change adds triangles to the list instead of only moving
    // some.
    newcomer.node().setActive(false);
    const Rect window{{0, 0}, {100, 100}};
    renderer.invalidate();
    EXPECT_EQ(renderer.draw({100, 100}, BackBuffer::Kept), window);
    DrawList before;
    paintScreen(before, {100, 100});

    const std::function<void()> changes[] = {
        [&] {
            banner.node().setAnchoredX(banner.node().anchoredPosition().x + 10);
            card.node().setAnchoredX(card.node().anchoredPosition().x + 10);
        },
        [&] {
            banner.node().setAnchoredX(banner.node().anchoredPosition().x + 10);
            newcomer.node().setActive(true);
        },
    };
    for (const auto& change : changes) {
        change();
        DrawList after;
        paintScreen(after, {100, 100});
        // One area at the top for the banner and one at the bottom for the cards. A single box
        // around both would take in (50, 50), in the middle of the untouched text.
        const std::vector<Rect> areas = after.changedAreas(before);
        ASSERT_EQ(areas.size(), 2u);
        EXPECT_TRUE(areas[0].intersection(areas[1]).empty());
        for (const Rect& area : areas)
            EXPECT_FALSE(area.contains({50, 50}));
        ASSERT_TRUE(renderer.draw({100, 100}, BackBuffer::Kept));
        EXPECT_EQ(renderer.drawnParts().size(), 2u);
        EXPECT_TRUE(sameLook(shownInWindow(), captureScreen()));
        // The next round is compared with this frame, just as the renderer compares it with the
        // frame it drew last.
        before = std::move(after);
    }
}

TEST_F(RendererTest, ATextureThatChangesInPartRedrawsOnlyWhatShowsThatPart) {
    // Glyphs new to the atlas go where no other text draws from.
    Text& still = add<Text>(canvas, {{0, 0}, {100, 30}}, red);
    still.setText("弹唱");
    Text& changing = add<Text>(canvas, {{0, 70}, {100, 100}}, red);
    changing.setText("吉他");
    const Texture picture = redBesideBlue();
    add<RawImage>(canvas, {{0, 40}, {40, 60}}).setTexture(picture);
    DrawList before, after;
    paintScreen(before, {100, 100});

    // The new glyphs change the atlas that both texts draw from, yet the still text must not count
    // as changed, since its own part of the atlas stays as it was.
    changing.setText("节拍器");
    paintScreen(after, {100, 100});
    Rect area = after.changedArea(before);
    EXPECT_TRUE(area.contains({50, 85}));
    EXPECT_FALSE(area.contains({50, 15}) || area.contains({10, 50}));

    // The red half of the picture turns blue.
    std::swap(before, after);
    // The graphic and this variable share one texture, so the paste reaches the screen without
    // another setTexture(). No vertex moves; the changed pixels alone must mark the area.
    picture.paste(Picture({20, 20}, blue), {0, 0});
    paintScreen(after, {100, 100});
    area = after.changedArea(before);
    EXPECT_TRUE(area.contains({10, 50}));
    EXPECT_FALSE(area.contains({50, 15}) || area.contains({50, 85}));
}

TEST_F(RendererTest, RoundCornersAreSmoothAndStraightEdgesSharp) {
    // The straight edges settle on whole pixels: 10.3 becomes 10, so column 10 is fully black and
    // column 9 fully white instead of one grey column.
    add(canvas, {{10.3f, 10.3f}, {90.3f, 90.3f}}, Color::black()).setRadius(30);
    EXPECT_EQ(colorAt(9, 50), white);
    EXPECT_EQ(colorAt(10, 50), Color::black());
    EXPECT_EQ(colorAt(14, 14), white);
    // With a radius of 30 the corner's centre is at (40, 40). The middle of this pixel is about
    // 29.7 from it, right on the edge, so it is partly covered.
    EXPECT_NEAR(colorAt(18, 19).r, 0.5f, 0.3f);
}

TEST_F(RendererTest, AMaskClipsToItsRoundedImageAndAGroupFades) {
    Image& card = add(canvas, {{0, 0}, {60, 60}});
    card.setRadius(20);
    card.node().addComponent<Mask>();
    // Black at half strength over the white card gives a grey of 0.5 wherever the mask lets it
    // through.
    add(card.node(), square, Color::black()).node().addComponent<CanvasGroup>().setAlpha(0.5f);
    EXPECT_NEAR(colorAt(59, 30).r, 0.5f, 0.01f);
    EXPECT_EQ(colorAt(60, 30), white);
    // Inside the card's rectangle but about 24.7 from the corner's centre at (40, 40), beyond the
    // radius of 20.
    EXPECT_EQ(colorAt(57, 57), white);
}

TEST_F(RendererTest, OnlyAnOpaqueFullScreenPageHidesWhatIsBelow) {
    add(canvas, {{0, 0}, {50, 50}}, red);
    Image& page = add(canvas, square, blue);
    EXPECT_EQ(colorAt(0, 0), blue);
    page.setAlpha(0.5f);
    EXPECT_NEAR(colorAt(0, 0).r, 0.5f, 0.01f);
    // No green shows that the red square is drawn again under the faded page. The white background
    // in its place would give a green of 0.5.
    EXPECT_EQ(colorAt(0, 0).g, 0);
    page.setAlpha(1);
    // Still opaque, but the page no longer covers the column at x 0, so what lies under it must
    // come back.
    page.node().setAnchoredX(51);
    EXPECT_EQ(colorAt(0, 0), red);
}

TEST_F(RendererTest, AnOpaqueRectangleLeavesOutWhatItCovers) {
    // White on the white background changes no pixel.
    add(canvas, {{0, 0}, {70, 100}});
    add(canvas, {{10, 10}, {60, 60}}, red).setRadius(8);
    Image& cover = add(canvas, {{30, 0}, {100, 100}}, blue);
    DrawList list;
    paintScreen(list, {100, 100});
    // Goes through the indices, so that it looks at vertices which triangles really use. Any that
    // is not blue belongs to the white or red shape and must stop at the cover's left edge, x 30.
    for (const uint32_t index : list.triangles().indices) {
        if (const PixelVertex& vertex = list.triangles().vertices[index]; vertex.color != Pixel(0, 0, 255, 255)) {
            EXPECT_LE(vertex.position.x, 30) << "drawn where it cannot be seen";
        }
    }
    EXPECT_EQ(colorAt(29, 30), red);
    EXPECT_EQ(colorAt(30, 30), blue);
    EXPECT_EQ(colorAt(5, 90), white);

    cover.setAlpha(0.5f);
    // Half blue over red: the part of the red shape that was left out is there again once the
    // cover lets it through.
    EXPECT_NEAR(colorAt(40, 30).r, 0.5f, 0.01f);
    EXPECT_NEAR(colorAt(40, 30).b, 0.5f, 0.01f);
}

TEST_F(RendererTest, AnOpaquePictureHidesWhatLiesUnderItButNotItsRoundCorners) {
    add(canvas, {{0, 0}, {90, 100}}, red);
    RawImage& picture = add<RawImage>(canvas, {{5, 5}, {85, 85}});
    picture.setTexture(Texture(Picture({8, 8}, blue)));
    picture.setRadii(CornerRadii(10));
    DrawList list;
    paintScreen(list, {100, 100});
    ASSERT_EQ(list.hidden().size(), 1u);
    const Rect hidden = list.hidden().front().area;
    // The hidden area reaches almost to the left and right edges halfway up, but keeps out of the
    // round corners, where the red must still be painted.
    EXPECT_TRUE(hidden.contains({6, 50}) && hidden.contains({84, 50}) && !hidden.contains({6, 6}));
    EXPECT_EQ(colorAt(45, 45), blue);
    // Four points beside the picture and one in its corner: (6, 6) is about 12 from the corner's
    // centre at (15, 15), beyond the radius of 10.
    for (const auto& [x, y] : {std::pair{2, 50}, {88, 50}, {45, 95}, {45, 2}, {6, 6}})
        EXPECT_EQ(colorAt(x, y), red) << x << ", " << y;

    // Moved, the picture shows what lay under it again; faded, it hides nothing.
    const float x = picture.node().anchoredPosition().x;
    const std::function<void()> changes[] = {
        [&] { picture.node().setAnchoredX(x - 60); },
        [&] { picture.node().setAnchoredX(x); },
        [&] { picture.setColor(white.withAlpha(0.5f)); },
    };
    // Gives the changes a whole frame to start from; they are then drawn in part over it.
    renderer.draw({100, 100}, BackBuffer::Kept);
    for (const auto& change : changes) {
        change();
        ASSERT_TRUE(renderer.draw({100, 100}, BackBuffer::Kept));
        EXPECT_TRUE(sameLook(shownInWindow(), captureScreen()));
    }
    EXPECT_NEAR(colorAt(45, 45).r, 0.5f, 0.01f);
    paintScreen(list, {100, 100});
    EXPECT_TRUE(list.hidden().empty());
}

TEST_F(RendererTest, AFullScreenPictureUnderATextIsOneDrawAndTheTextAnother) {
    RawImage& picture = add<RawImage>(canvas, square);
    picture.setTexture(Texture(Picture({8, 8}, blue)));
    add<Text>(canvas, square, red).setText("弹唱");
    renderer.draw({100, 100});
    EXPECT_EQ(renderer.device().drawCalls(), 2u);
    EXPECT_EQ(colorAt(2, 2), blue);
}

TEST_F(RendererTest, ASmallPlainShapeBetweenTextsIsDrawnWithThemAndALargeOneApart) {
    const Color seeThrough(0, 0, 1, 0.5f);
    // The small shape of 10 x 10 joins both texts in one call. The one that fills the screen takes
    // a call of its own and parts the texts, which makes three.
    for (const auto& [shape, calls] : {std::pair{Rect{{40, 40}, {50, 50}}, 1u}, std::pair{square, 3u}}) {
        Node& page = Node::create("page", canvas);
        page.fillParent();
        add<Text>(page, {{0, 80}, {100, 100}}, red).setText("弹唱");
        add(page, shape, seeThrough);
        add<Text>(page, {{0, 0}, {100, 20}}, red).setText("吉他");
        renderer.draw({100, 100});
        EXPECT_EQ(renderer.device().drawCalls(), calls) << shape.width();
        // Half blue over the white background.
        EXPECT_NEAR(colorAt(45, 45).r, 0.5f, 0.01f);
        EXPECT_NEAR(colorAt(45, 45).b, 1.0f, 0.01f);
        // The page has to be gone before the next round, or its texts and shape would be counted
        // along with the new ones.
        page.destroy();
        Frame::end();
    }
}

TEST_F(RendererTest, PhotosSideBySideLeaveNoPixelBetweenThem) {
    // The shared edge at 50.6 falls inside a pixel. Both photos must settle it the same way, or
    // the white background shows between them.
    add<RawImage>(canvas, {{10.3f, 10}, {50.6f, 90}}).setTexture(Texture(Picture({8, 8}, blue)));
    add<RawImage>(canvas, {{50.6f, 10}, {90.9f, 90}}).setTexture(Texture(Picture({8, 8}, red)));
    const Picture shown = captureScreen();
    // Columns 11 to 89 lie inside the outer edges at 10.3 and 90.9, so any white one would be a
    // gap.
    for (int x = 11; x < 90; ++x)
        EXPECT_NE(shown.color(x, 50), white) << x;
}

TEST_F(RendererTest, APhotoShownFarSmallerShowsTheMeanOfItsPixels) {
    // Stripes a pixel wide, red and blue, of odd length; shown at a ninth of its size, a pixel would pick one stripe.
    Picture stripes({45, 27}, red);
    for (int x = 1; x < stripes.width(); x += 2)
        stripes.paste(Picture({1, stripes.height()}, blue), {x, 0});
    add<RawImage>(canvas, {{10, 10}, {15, 13}}).setTexture(Texture(stripes));
    const Color shown = colorAt(12, 11);
    // Each screen pixel stands for nine columns, four of one colour and five of the other, so the
    // mean is 0.44 or 0.56, within the tolerance.
    EXPECT_NEAR(shown.r, 0.5f, 0.1f);
    EXPECT_NEAR(shown.b, 0.5f, 0.1f);
    EXPECT_EQ(shown.g, 0);
}

TEST_F(RendererTest, APictureChangedInPartsShowsEveryPart) {
    const Texture texture(Picture({100, 100}, blue));
    add<RawImage>(canvas, square).setTexture(texture);
    // Shows the texture once before the pastes, so that they change a picture already in use.
    EXPECT_EQ(colorAt(5, 5), blue);
    // Three pastes with no drawing between them: each must arrive, not just the last one.
    texture.paste(Picture({10, 10}, red), {0, 0});
    texture.paste(Picture({10, 10}, red), {80, 80});
    texture.paste(Picture({30, 5}, white), {5, 85});
    // Rows count from the top of the picture, and the screen's from its bottom.
    EXPECT_EQ(colorAt(5, 95), red);
    EXPECT_EQ(colorAt(85, 15), red);
    // Picture rows 85 to 89 are screen rows 10 to 14 from the bottom, so y 12 lies in the white
    // strip.
    EXPECT_EQ(colorAt(20, 12), white);
    EXPECT_EQ(colorAt(50, 50), blue);
    EXPECT_EQ(colorAt(85, 50), blue);
}

TEST_F(RendererTest, ACaptureToALayerLeavesOutTheLayersAboveIt) {
    Image& shown = add(canvas, {{0, 0}, {50, 50}}, red);
    Canvas& banners = Node::create("Banners").addComponent<Canvas>();
    banners.setSortOrder(1000);
    // The new canvas is fitted to the screen before the blue square is placed on it.
    fitCanvases();
    add(banners.node(), square, blue);
    Node& world = Node::create("World", {}, NodeKind::Plain);
    EXPECT_EQ(captureScreen().color(10, 90), blue);
    // The node names the layer to stop at: its own canvas is captured and the banners, sorted
    // higher, are not.
    const Picture picture = captureScreen({100, 100}, &shown.node());
    EXPECT_EQ(picture.color(10, 90), red);
    EXPECT_EQ(picture.color(90, 10), white);
    // A node outside any canvas lies below both of them, so neither the red nor the blue square is
    // captured.
    EXPECT_EQ(captureScreen({100, 100}, &world).color(10, 90), white);
}

TEST_F(RendererTest, FillsGrowFromTheirOrigin) {
    // A quarter counts as filled by the colour at its middle. From the left and anticlockwise,
    // three quarters take the bottom left, bottom right and top right, which reads "###."; half a
    // horizontal fill takes the two on the left, "..##".
    const struct {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        std::string_view quarters; ///< Clockwise from the top right.
    } cases[] = {
        {FillMethod::Radial360, FillOrigin::Usual, true, 0.25f, "#..."},
        {FillMethod::Radial360, FillOrigin::Left, false, 0.75f, "###."},
        {FillMethod::Radial360, FillOrigin::Top, true, 0, "...."},
        {FillMethod::Horizontal, FillOrigin::Usual, true, 0.5f, "..##"},
        {FillMethod::Vertical, FillOrigin::Top, true, 0.5f, "#..#"},
    };
    Image& image = add(canvas, square, red);
    image.setType(ImageType::Filled);
    // One image serves all cases, and each sets all four properties, so nothing is carried over
    // from the case before.
    for (const auto& [method, origin, clockwise, amount, quarters] : cases) {
        image.setFillMethod(method);
        image.setFillOrigin(origin);
        image.setFillClockwise(clockwise);
        image.setFillAmount(amount);
        std::string filled;
        for (const auto& [x, y] : {std::pair{75, 75}, {75, 25}, {25, 25}, {25, 75}})
            filled += colorAt(x, y) == red ? '#' : '.';
        EXPECT_EQ(filled, quarters);
    }
}

TEST_F(RendererTest, SpritesAreFittedSlicedTiledAndMirrored) {
    Image& image = add(canvas, square);
    image.setSprite(Sprite::fromTexture(redBesideBlue()).withBorder({.left = 25}));
    // The sprite of 40 x 20 grows 2.5 times to 100 x 50 and lies between y 25 and 75, which leaves
    // y 80 white.
    image.setFit(ImageFit::Contain);
    EXPECT_EQ(colorAt(45, 50), red);
    EXPECT_EQ(colorAt(45, 80), white);
    image.setType(ImageType::Sliced);
    // The left border of 25 keeps its size, so its red ends at x 20 and blue follows; the fit no
    // longer leaves space above.
    EXPECT_EQ(colorAt(18, 80), red);
    EXPECT_EQ(colorAt(22, 80), blue);
    image.setType(ImageType::Tiled);
    // Tiles of 40 repeat the whole sprite: x 70 is 30 into the second tile, blue, and x 95 is 15
    // into the third, red.
    EXPECT_EQ(colorAt(70, 80), blue);
    EXPECT_EQ(colorAt(95, 80), red);
    // Half a turn about the vertical axis mirrors the image instead of hiding it: x 70 now shows
    // what was at 30, blue.
    image.node().setLocalEulerAngles({0, 180, 0});
    EXPECT_EQ(colorAt(70, 80), blue);
    EXPECT_EQ(colorAt(50, 80), red);
}

TEST_F(RendererTest, ArtCanBeRasterisedSmallerThanItIsShown) {
    // Shown ten times the screen, a thin blue stripe lies across the screen's middle; a raster of 20 pixels loses it.
    constexpr std::string_view stripe = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
        <rect width="100" height="100" fill="#FF0000"/><rect x="4" width="2" height="100" fill="#0000FF"/></svg>)";
    Image& image = add(canvas, {{0, -900}, {1000, 100}});
    image.setSprite(Sprite::fromSvg(stripe));
    EXPECT_EQ(colorAt(50, 50), blue);
    // Each raster pixel is now 5 units wide. The stripe from 4 to 6 gives one unit to each of two
    // pixels, so they stay about four fifths red.
    image.setRasterSize({20, 20});
    renderer.invalidate();
    EXPECT_GT(colorAt(50, 50).r, 0.5f);
}

TEST_F(RendererTest, AnOverriddenMeshIsDrawn) {
    struct Leaning : Image {
        void populateMesh(std::vector<QuadVertex>& vertices) const override {
            Image::populateMesh(vertices);
            // Vertices 1 and 2 are the upper corners. Moved by 40, they make the shape lean, so
            // near the top it runs from about x 38 to 78.
            vertices[1].position.x += 40;
            vertices[2].position.x += 40;
        }
    };
    add<Leaning>(canvas, {{0, 0}, {40, 100}}, red);
    EXPECT_EQ(colorAt(20, 95), white);
    EXPECT_EQ(colorAt(60, 95), red);
}

TEST_F(RendererTest, ACopyLooksLikeItsOriginal) {
    Image& card = add(canvas, {{10, 10}, {90, 90}});
    card.setRadius(10);
    card.setBorderWidth(2);
    card.setShadow({blue, 5, {0, -2}});
    card.setGradient(Gradient{red, white, 0});
    Text& text = add<Text>(card.node(), {{0, 40}, {60, 80}}, blue);
    text.setText("弹唱本子");
    text.setBold(true);
    text.setFontSize(20);
    text.setEllipsis(true);
    text.node().addComponent<Outline>().setEffectColor(red);
    add<RawImage>(card.node(), {{0, 0}, {30, 30}}).setTexture(redBesideBlue());
    add<LineSet>(card.node(), square).segments = {{{0, 0}, {20, -30}, 3, blue}};

    const Picture original = captureScreen();
    // The copy is made while the original still stands. The original then goes, so the second
    // capture shows the copy alone, children included.
    Node& copy = card.node().clone(canvas);
    card.node().destroy();
    EXPECT_TRUE(sameLook(captureScreen(), original));
    copy.destroy();
    // Without the copy the screen must look different, which proves that the match above was not
    // between two empty screens.
    EXPECT_FALSE(sameLook(captureScreen(), original));
}

} // namespace
} // namespace engine
