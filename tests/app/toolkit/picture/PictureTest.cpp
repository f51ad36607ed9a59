/*
 * Checks pixel arrays, colour conversions, image sizing and the sprite sequence. The pixel tests
 * use pictures whose colours give each pixel's own position, so a result shows which source pixel
 * was read. The colour test is a table of conversions compared channel by channel. The last two
 * tests need a canvas and running time, so they use the engine fixture with plain white sprites
 * told apart by their size.
 */
#include "app/toolkit/picture/CColor.h"
#include "app/toolkit/picture/CImageSequence.h"
#include "app/toolkit/picture/CTexture2D.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app::ToolkitUtils {
namespace {

using namespace testing;
using base::Color;

/// Each pixel says where it came from: red its column, green its row.
PixelArray numbered(int width, int height) {
    // The outer list holds columns, so pixels are addressed as [x][y] and the size of the outer
    // list is the width.
    PixelArray pixels(static_cast<size_t>(width), std::vector<Color>(static_cast<size_t>(height)));
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            pixels[size_t(x)][size_t(y)] = {float(x), float(y), 0, 1};
    return pixels;
}

TEST(PictureTest, ResamplesAndBlursPixelArrays) {
    // Pixels are picked, not averaged: halving 4 × 4 takes source columns and rows 0 and 2, so
    // [1][1] comes from (2, 2).
    const PixelArray half = CTexture2D::Arr_缩放尺寸(numbered(4, 4), 2, 2);
    ASSERT_THAT(half, SizeIs(2));
    EXPECT_EQ(half[1][1], (Color{2, 2, 0, 1}));
    EXPECT_EQ(half[0][1], (Color{0, 2, 0, 1}));
    // Coordinates outside are moved to the nearest edge: in a 3 × 2 picture (9, −4) reads (2, 0).
    EXPECT_EQ(CTexture2D::GetTexColor(numbered(3, 2), 9, -4), (Color{2, 0, 0, 1}));

    PixelArray one = {{Color{0.5f, 0.25f, 1, 1}}};
    // The blur works in place and returns the array it was given. In a single pixel all nine
    // samples fall on that pixel, so the colour stays.
    EXPECT_EQ(&CTexture2D::Arr_模糊(one), &one);
    EXPECT_EQ(one[0][0], (Color{0.5f, 0.25f, 1, 1}));
    // Three columns of one pixel each. With a height of one, the rows above and below fall back on
    // the same pixel, so each column counts three times among the nine samples.
    PixelArray row = {{Color{0, 0, 0, 1}}, {Color{9, 0, 0, 1}}, {Color{0, 0, 0, 1}}};
    CTexture2D::Arr_模糊(row);
    // The first pixel sees two black columns and the bright one; the second already the blurred first.
    EXPECT_FLOAT_EQ(row[0][0].r, 3);
    EXPECT_FLOAT_EQ(row[1][0].r, (3 * 3 + 9 * 3 + 0) / 9.0f);
}

TEST(PictureTest, ConvertsHuesAndHexadecimalColours) {
    struct Case {
        Color actual, expected;
    };
    // Whole-degree hues wrap round: −120 is 240, blue, and 480 is 120, green. Two hex digits are
    // divided by 256, not 255, so FF gives 0.99609375 and 80 gives exactly 0.5. Text that is no
    // colour gives white, whatever colour was passed in; "-1FF00" has the right length but is
    // still refused.
    const Case cases[] = {
        {CColor::HSVToRGB(120), {0, 1, 0, 1}},
        {CColor::HSVToRGB(0), {1, 0, 0, 1}},
        {CColor::HSVToRGB(-360), {1, 0, 0, 1}},
        {CColor::HSVToRGB(-120), {0, 0, 1, 1}},
        {CColor::HSVToRGB(480), {0, 1, 0, 1}},
        {CColor::HSVToRGB(60, uint8_t(100), uint8_t(50)), {0.5f, 0.5f, 0, 1}},
        {CColor::HSVToRGB(300.0f, 0.5f, 1.0f), {1, 0.5f, 1, 1}},
        {CColor::HSVToRGB(360.0f, 1.0f, 1.0f), {0, 0, 0, 1}},
        {CColor::S_SetColor(Color::white(), "00FF00"), {0, 0.99609375f, 0, 1}},
        {CColor::S_SetColor(Color::black(), "80000040"), {0.5f, 0, 0, 0.25f}},
        {CColor::S_SetColor(Color::black(), "xyz"), Color::white()},
        {CColor::S_SetColor(Color::black(), "-1FF00"), Color::white()},
        {CColor::S_GetColor(0), {0.5f, (std::sin(2.0f) + 1) / 2, (std::sin(4.0f) + 1) / 2, 1}},
        {CTexture2D::S_变色(0), {0, std::sin(2.0943952f), std::sin(std::fmod(4.1887903f, 3.1415927f)), 1}},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_NEAR(actual.r, expected.r, 1e-5f);
        EXPECT_NEAR(actual.g, expected.g, 1e-5f);
        EXPECT_NEAR(actual.b, expected.b, 1e-5f);
        EXPECT_NEAR(actual.a, expected.a, 1e-5f);
    }
    const Color random = CColor::S_GetRandomColor();
    // A random colour has its strongest channel at full, so it is never dark.
    EXPECT_EQ(std::max({random.r, random.g, random.b}), 1);
}

class PictureSceneTest : public EngineTest {
protected:
    static Sprite sprite(int width, int height) {
        return Sprite::fromTexture(Texture(engine::Picture({width, height}, Color::white())));
    }
};

TEST_F(PictureSceneTest, FitsAnImageToItsSprite) {
    Image& image = Node::create("image", canvas()).addComponent<Image>();
    // Each case starts again from 300 × 300, because the call changes the node's size and the next
    // result depends on it. The parameter hides the fixture's function of the same name, which is
    // why that is called with its class name.
    const auto sized = [&](E_ImageFixedType type, Vec2 sprite, float ratio) {
        image.node().setSize({300, 300});
        CTexture2D::S_SetImageSize(image, PictureSceneTest::sprite(int(sprite.x), int(sprite.y)), type, ratio);
        return image.node().size();
    };
    // The longer side of the sprite fills the box and the other follows in proportion: 200 × 100
    // becomes 300 × 150.
    EXPECT_EQ(sized(E_ImageFixedType::e01_fixedImageSize, {200, 100}, 1), Vec2(300, 150));
    EXPECT_EQ(sized(E_ImageFixedType::e01_fixedImageSize, {100, 200}, 1), Vec2(150, 300));
    EXPECT_EQ(sized(E_ImageFixedType::e04_fixedImageWidth, {100, 100}, 1), Vec2(300, 300));
    EXPECT_EQ(sized(E_ImageFixedType::e05_fixedImageHith, {100, 300}, 2), Vec2(100, 300));
    // At a height of 300 this sprite would be 900 wide. Both sides are scaled by 0.5625 to 506.25
    // × 168.75, which keeps the 3 : 1 shape.
    EXPECT_EQ(sized(E_ImageFixedType::e05_fixedImageHith, {300, 100}, 2), Vec2(0.5625f * 900, 0.5625f * 300));
    EXPECT_EQ(sized(E_ImageFixedType::e22_fixedSpriteWidth, {200, 100}, 1), Vec2(300, 300));
    // Without a sprite argument the size follows the sprite the image already shows.
    image.setSprite(sprite(50, 100));
    image.node().setSize({300, 300});
    CTexture2D::S_SetImageSize(image, E_ImageFixedType::e01_fixedImageSize, 1);
    EXPECT_EQ(image.node().size(), Vec2(150, 300));
}

TEST_F(PictureSceneTest, ASequenceOnceHidesItselfAfterItsFrames) {
    Node& node = Node::create("sequence", canvas());
    // The node is switched off before the component is added, so that sprites, loop flag and
    // callback are in place when activation starts the sequence.
    node.setActive(false);
    CImageSequence& sequence = node.addComponent<CImageSequence>();
    sequence.sprites = {sprite(1, 1), sprite(2, 2), sprite(3, 3)};
    sequence.isLoop = false;
    double ended = -1;
    sequence.d_PlayEndEvent = [&] { ended = Time::now(); };
    const double shown = Time::now();
    node.setActive(true);
    std::vector<float> widths;
    for (int frame = 0; frame < 30 && ended < 0; ++frame) {
        widths.push_back(sequence.image->sprite().size().x);
        runFrames();
    }
    // Three sprites in 0.3 seconds make 0.1 seconds each; the tolerance allows for the end falling
    // on a frame.
    EXPECT_NEAR(ended - shown, 0.3, 0.02);
    EXPECT_FALSE(node.activeSelf());
    EXPECT_THAT(widths, Contains(2));
    EXPECT_EQ(widths.front(), 1);

    sequence.isLoop = true;
    node.setActive(true);
    // At 0.1 seconds a sprite, 0.45 seconds is past four changes: 0, 1, 2, 0, 1. Index 1 therefore
    // shows both that the sequence wrapped and that it began again from the first sprite.
    runSeconds(0.45);
    EXPECT_TRUE(node.activeSelf());
    EXPECT_EQ(sequence.spriteIndex, 1);
    sequence.S_SetRadius(20);
    EXPECT_EQ(node.size(), Vec2(40, 40));
}

} // namespace
} // namespace app::ToolkitUtils
