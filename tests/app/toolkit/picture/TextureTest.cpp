/*
 * Checks textures held in memory: cropping, resampling, copying, greying, PNG files, loading in
 * tasks and the way to sprites and back. Test pictures carry each pixel's column and row in its
 * colour, and a helper turns the colour back into that position. Textures count rows from the
 * bottom while PNG files store them from the top, so a saved file is also read with libpng
 * directly: a flip made by both saving and loading would cancel out in a round trip.
 */
#include "app/toolkit/picture/CTexture2D.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/core/Background.h"
#include "tests/support/EngineTest.h"

#include <png.h>

namespace app::ToolkitUtils {
namespace {

using namespace testing;
using base::Color;

/// Each pixel says where it is, in 1/255 steps: red its column, green its row from the bottom.
CpuTexture numbered(int width, int height) {
    CpuTexture texture(width, height);
    // Steps of 1/255 are what an eight-bit channel can hold, so positions survive storage and PNG
    // files. Sizes must stay within 256, or the colour would pass 1.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            texture.SetPixel(x, y, {x / 255.0f, y / 255.0f, 0, 1});
    return texture;
}

glm::ivec2 place(const CpuTexture& texture, int x, int y) {
    const Color c = texture.GetPixel(x, y);
    // Rounds instead of truncating, since a product such as 2/255 × 255 may land just below the
    // whole number.
    return {base::roundToInt(c.r * 255), base::roundToInt(c.g * 255)};
}

TEST(TextureTest, CropsAndResamplesFromTheBottomLeft) {
    const CpuTexture source = numbered(8, 6);
    // The block starts at (2, 1) and is 3 × 2, so its far corner (2, 1) is source pixel (4, 2).
    // The array version below must pick the same pixel.
    const TextureRef block = CTexture2D::S_截图(source, 2, 1, 3, 2);
    ASSERT_TRUE(block);
    EXPECT_EQ(glm::ivec2(block->width(), block->height()), glm::ivec2(3, 2));
    EXPECT_TRUE(block->mipChain());
    EXPECT_EQ(place(*block, 0, 0), glm::ivec2(2, 1));
    EXPECT_EQ(place(*block, 2, 1), glm::ivec2(4, 2));
    EXPECT_TRUE(block->texture()) << "applied";
    const PixelArray pixels = CTexture2D::Arr_截图(source, 2, 1, 3, 2);
    EXPECT_EQ(pixels[2][1], source.GetPixel(4, 2));
    EXPECT_EQ(CTexture2D::Arr_ToTex(pixels)->GetPixel(2, 1), source.GetPixel(4, 2));

    // Truncated quotients: x·8/3 gives columns 0, 2 and 5.
    const TextureRef small = CTexture2D::S_压缩尺寸(source, {3, 2});
    // Rows work the same way: y·6/2 gives 0 and 3, so pixel (1, 1) comes from column 2, row 3.
    EXPECT_EQ(place(*small, 1, 1), glm::ivec2(2, 3));
    EXPECT_EQ(place(*small, 2, 0), glm::ivec2(5, 0));
    // A width of zero gives no texture.
    EXPECT_FALSE(CTexture2D::S_压缩尺寸(source, {0, 2}));
}

TEST(TextureTest, CopiesAndGreysPixelByPixel) {
    EXPECT_FALSE(CTexture2D::S_复制图片(nullptr));
    auto source = std::make_shared<CpuTexture>(numbered(4, 3));
    const TextureRef copy = CTexture2D::S_复制图片(source);
    EXPECT_EQ(copy->GetPixels(), source->GetPixels());
    // Changes the source after copying: if the two shared storage, the copy would turn white too.
    source->SetPixel(0, 0, Color::white());
    EXPECT_NE(copy->GetPixel(0, 0), Color::white()) << "a copy keeps its own pixels";

    CpuTexture colour(1, 1);
    colour.SetPixel(0, 0, {0.6f, 0.3f, 0, 0.5f});
    // Grey is the plain mean, (0.6 + 0.3 + 0) / 3 = 0.3. Weighting the channels by perceived
    // brightness would give about 0.36, far outside the tolerance of one eight-bit step. Alpha is
    // kept.
    const Color grey = CTexture2D::S_图片灰度化(colour)->GetPixel(0, 0);
    EXPECT_NEAR(grey.r, 0.3f, 1.0f / 255);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    EXPECT_NEAR(grey.a, 0.5f, 1.0f / 255);
}

/// Reads a PNG file with libpng, as RGBA rows from the top.
std::vector<std::vector<Color>> readWithLibpng(const std::string& path) {
    png_image image{};
    // libpng refuses the structure unless its version is set before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return {};
    // The format is set after the header is read, because that call fills in the file's own
    // format, and before the size is computed, because the size depends on it. Setting it here
    // makes libpng convert to four bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps, which the index below relies on. A failure
    // gives an empty list, caught by the check on the number of rows.
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr))
        return {};
    std::vector<std::vector<Color>> rows(image.height);
    for (size_t y = 0; y < image.height; ++y)
        for (size_t x = 0; x < image.width; ++x) {
            const uint8_t* p = &bytes[(y * image.width + x) * 4];
            rows[y].push_back({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
        }
    return rows;
}

class TextureFilesTest : public engine::EngineTest {
protected:
    base::TemporaryFolder folder;
};

TEST_F(TextureFilesTest, SavesAPngThatAnotherDecoderReadsTheRightWayUp) {
    const CpuTexture texture = numbered(5, 3);
    // The folders made/here do not exist yet, so saving has to create them.
    const std::string path = (folder.path() / "made/here/pic.png").string();
    ASSERT_TRUE(CTexture2D::S_SaveTexture(texture, path));
    const auto rows = readWithLibpng(path);
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(rows[0].size(), 5u);
    // The top row of the file is the texture's highest.
    EXPECT_EQ(rows[0][4], texture.GetPixel(4, 2));
    // With three rows, file row 2 is texture row 0.
    EXPECT_EQ(rows[2][1], texture.GetPixel(1, 0));

    const TextureRef loaded = CTexture2D::LoadTexture2DWWW(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetPixels(), texture.GetPixels());
    // The size passed in does not decide the result: 2 × 2 is given, and the texture comes out at
    // the picture's own 5 × 3.
    const TextureRef decoded = CTexture2D::S_GetTexture2d(*base::readFile(path), 2, 2);
    EXPECT_EQ(glm::ivec2(decoded->width(), decoded->height()), glm::ivec2(5, 3));
}

TEST_F(TextureFilesTest, AFailedLoadGivesNoneAndSaysWhy) {
    std::vector<std::string> lines;
    // Collects log lines while the loads run, because a failed load returns nothing but an empty
    // reference; the reason is in the log.
    const base::LogSubscription log([&](const base::LogLine& line) { lines.push_back(line.text); });
    const std::string missing = (folder.path() / "none.png").string();
    EXPECT_FALSE(CTexture2D::LoadTexture2DWWW(missing));
    EXPECT_THAT(lines, Contains("加载错误.......文件不存在........." + missing));
    EXPECT_FALSE(CTexture2D::S_GetTexture2d("not a picture", 4, 4));
    // A texture without pixels cannot be saved, and the caller learns it from the result.
    EXPECT_FALSE(CTexture2D::S_SaveTexture(CpuTexture(0, 0), (folder.path() / "empty.png").string()));
}

TEST_F(TextureFilesTest, LoadsInTasksAndHandsOnNoneForAFailure) {
    const std::string good = (folder.path() / "good.png").string();
    ASSERT_TRUE(CTexture2D::S_SaveTexture(numbered(2, 2), good));
    auto& host = engine::Node::create("host").addComponent<engine::Image>();
    std::vector<std::string> got;
    // This file is never written, so the callback must still be called, with no texture, for the
    // caller to learn of the failure.
    CTexture2D::S_加载图片(host, (folder.path() / "bad.png").string(),
                           [&](TextureRef texture) { got.push_back(texture ? "texture" : "none"); });
    const std::string paths[] = {good, good};
    // The same file is asked for twice, so the index is what tells the two results apart.
    CTexture2D::S_加载多张图片(host, paths, [&](TextureRef texture, int index) {
        got.push_back(fmt::format("{} {}", texture ? texture->width() : 0, index));
    });
    runFrames(1);
    // Frames run before and after the wait: the loads work outside the frame, and their callbacks
    // need later frames to arrive. They write into the local list, so it is read after that.
    engine::Background::settle();
    runFrames(2);
    // The order in which the loads finish is not promised, so it is left open.
    EXPECT_THAT(got, UnorderedElementsAre("none", "2 0", "2 1"));
}

TEST_F(TextureFilesTest, TexturesAndSpritesTurnIntoEachOther) {
    CpuTexture texture = numbered(6, 4);
    const engine::Sprite sprite = CTexture2D::S_Texture2DToSprite(texture);
    EXPECT_EQ(sprite.size(), base::Vec2(6, 4));
    EXPECT_EQ(CTexture2D::S_SpriteToTexture2D(sprite)->GetPixels(), texture.GetPixels());
    // The rectangle is given by its corners, (1, 2) to (4, 4), so the sprite covers 3 × 2 pixels
    // and its pixel (0, 0) is (1, 2) of the texture.
    const engine::Sprite part = engine::Sprite::fromTexture(texture.texture(), {{1, 2}, {4, 4}});
    const TextureRef cut = CTexture2D::S_SpriteToTexture2D(part);
    EXPECT_EQ(glm::ivec2(cut->width(), cut->height()), glm::ivec2(3, 2));
    EXPECT_EQ(place(*cut, 0, 0), glm::ivec2(1, 2));
    EXPECT_FALSE(cut->texture()) << "left for the caller to apply";
    const engine::Sprite grey = CTexture2D::S_图片灰度化(sprite);
    EXPECT_EQ(grey.size(), base::Vec2(6, 4));
}

} // namespace
} // namespace app::ToolkitUtils
