#include "app/toolkit/picture/CTexture2D.h"
#include "engine/graphics/Renderer.h"
#include "engine/window/GlSurface.h"
#include "tests/engine/graphics/Stage.h"

namespace app::ToolkitUtils {
namespace {

using namespace engine;

/// A screen of 200 × 100, a pixel to a unit: red on its left half, blue on its right.
class ScreenTextureTest : public Stage {
protected:
    ScreenTextureTest() {
        Screen::setResolution(200, 100);
        fitCanvases();
        add(canvas, {{0, 0}, {100, 100}}, red);
        add(canvas, {{100, 0}, {200, 100}}, blue);
    }

    GlSurface surface{GlSurface::Kind::Offscreen, "", 100};
    Renderer renderer;
};

TEST_F(ScreenTextureTest, ReadsARectangleOfTheScreenFromItsBottomLeft) {
    // The lower right quarter, and a strip across the middle from the bottom.
    const TextureRef corner = CTexture2D::S_屏幕区域截图({{100, 0}, {200, 50}});
    ASSERT_TRUE(corner);
    EXPECT_EQ(glm::ivec2(corner->width(), corner->height()), glm::ivec2(100, 50));
    EXPECT_EQ(corner->GetPixel(10, 10), blue);
    const TextureRef strip = CTexture2D::S_屏幕区域截图({{90, 0}, {110, 10}});
    EXPECT_EQ(strip->GetPixel(0, 0), red);
    EXPECT_EQ(strip->GetPixel(19, 9), blue);
}

TEST_F(ScreenTextureTest, NoRenderTextureGivesNoneAndATexturesPixelsReadAsTheyAre) {
    EXPECT_FALSE(CTexture2D::S_转换格式(RenderTexture()));
    CpuTexture source(3, 2);
    source.SetPixel(2, 1, red);
    source.apply();
    EXPECT_EQ(CpuTexture(captureTexture(source.texture())).GetPixel(2, 1), red);
}

} // namespace
} // namespace app::ToolkitUtils
