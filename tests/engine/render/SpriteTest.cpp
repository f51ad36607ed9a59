/*
 * Loads, rasterises and decodes images and checks the resulting sizes and colours. Sprites come
 * from a temporary content folder, from SVG text or from font glyphs, and a sprite hands out a
 * texture region for the size at which it is shown. `colorAt` reads a pixel back from such a
 * region. The last tests build PNG, GIF and SVG data by hand, to see that huge sizes are refused.
 */
#include "engine/render/Sprite.h"

#include "base/Paths.h"
#include "engine/render/Atlas.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <zlib.h>

namespace engine {
namespace {

// The red half is on top, so a picture turned upside down shows at once. The four numbers of
// `data-slice` become the sprite's border.
constexpr std::string_view redOverBlue = R"(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" width="40px" height="20px" viewBox="0 0 4 2" data-slice="1 2 3 4">
  <rect width="4" height="1" fill="#f00"/><rect y="1" width="4" height="1" fill="#00f"/>
</svg>)";

// `fraction` counts from the region's bottom-left corner. Texture coordinates run upwards but the
// picture's rows run down, hence the subtraction.
Color colorAt(const TextureRegion& region, Vec2 fraction) {
    const Vec2 point = region.at(fraction) * region.texture.size();
    return region.texture.picture().color(point.x, region.texture.height() - point.y);
}

Vec2 pixelSize(const TextureRegion& region) {
    return region.uv.size() * region.texture.size();
}

class SpriteTest : public testing::Test {
protected:
    // The content folder is a global setting: it points at this test's folder and is cleared
    // before that folder goes.
    SpriteTest() { setContentFolder(_content.path()); }
    ~SpriteTest() override { setContentFolder({}); }

    TemporaryFolder _content;
};

TEST_F(SpriteTest, APathGivesOneSpriteUntilNothingHoldsIt) {
    ASSERT_TRUE(Picture({3, 2}).savePng(_content.path() / "art/home/dot.png"));
    // Loaded by its path under `art`, without the extension.
    Sprite dot = Sprite::load("home/dot");
    // Keeps just the number, so that the test itself doesn't hold the texture.
    const int textureId = dot.texture().id();
    EXPECT_EQ(dot.size(), Vec2(3, 2));
    // `dot` still holds the sprite, so it stays and the next load gives the same one.
    releaseUnusedSprites();
    EXPECT_EQ(Sprite::load("home/dot"), dot);

    dot = {};
    releaseUnusedSprites();
    EXPECT_FALSE(Texture::fromId(textureId));
}

TEST_F(SpriteTest, WhatIsMissingOrBrokenIsNone) {
    // A valid picture just outside `art`: what refuses it is the step out of the folder, not its
    // contents.
    writeFile(_content.path() / "outside.svg", redOverBlue);
    writeFile(_content.path() / "art/broken.svg", "<svg");
    writeFile(_content.path() / "art/sizeless.svg", "<svg/>");
    writeFile(_content.path() / "art/text.png", "no picture");
    for (const char* path : {"", "missing", "../outside", "broken", "sizeless", "text", "icon:no_such_icon", "icon:"})
        EXPECT_FALSE(Sprite::load(path)) << path;
    EXPECT_TRUE(Sprite::load("icon:arrow_back"));
}

TEST_F(SpriteTest, SvgIsRasterisedUprightAtTheSizeShown) {
    const Sprite sprite = Sprite::fromSvg(redOverBlue);
    EXPECT_EQ(sprite.size(), Vec2(40, 20));
    EXPECT_EQ(sprite.border(), (SpriteBorder{1, 2, 3, 4}));
    // Smaller than the art, out of proportion, and larger: the region matches each size to the
    // pixel.
    for (const Vec2 shown : {Vec2(27, 14), Vec2(300, 10), Vec2(800, 400)}) {
        const TextureRegion& region = sprite.region(shown);
        EXPECT_EQ(pixelSize(region), shown);
        EXPECT_EQ(colorAt(region, {0.9f, 0.9f}), Color::rgb(0xFF0000));
        EXPECT_EQ(colorAt(region, {0.1f, 0.1f}), Color::rgb(0x0000FF));
    }
}

TEST_F(SpriteTest, GradientFractionsSpanTheShape) {
    const Sprite sprite = Sprite::fromSvg(R"svg(<svg width="100" height="50"><linearGradient id="g" x2="0" y2="1">
      <stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#fff"/></linearGradient>
      <rect width="100" height="50" fill="url(#g)"/></svg>)svg");
    // Three quarters up is a quarter of the way down from black to white, so about 0.25. Were
    // `y2="1"` read as one unit and not as the whole height, the point would be white.
    EXPECT_NEAR(colorAt(sprite.region({200, 100}), {0.5f, 0.75f}).r, 0.25f, 0.03f);
}

TEST_F(SpriteTest, GrowingArtIsNotRasterisedForEverySize) {
    const Sprite sprite = Sprite::fromSvg(redOverBlue);
    std::set<float> widths;
    // Asks for 200 widths, from 200 to 399. Fewer than 12 distinct pixel widths means that
    // neighbouring sizes share one raster.
    for (float width = 200; width < 400; ++width)
        widths.insert(pixelSize(sprite.region({width, width / 2})).x);
    EXPECT_LT(widths.size(), 12u);
}

TEST_F(SpriteTest, AGlyphFillsItsBox) {
    const Sprite head = Sprite::fromGlyph(Font::music(), "noteheads.s2", 80);
    EXPECT_NEAR(head.height(), 20, 3); // One staff space.
    const Sprite rest = Sprite::fromGlyph(Font::music(), "rests.0", {30, 30}, GlyphFit::Stretch);
    // Stretching fits the ink to the box, so points near two opposite corners both lie on it.
    for (const Vec2 fraction : {Vec2(0.1f), Vec2(0.9f)})
        EXPECT_EQ(colorAt(rest.region({60, 60}), fraction), Color::white());
}

TEST(Atlas, StartsAfreshWhenFullAndArtComesBack) {
    Atlas& atlas = Atlas::shared();
    const Sprite sprite = Sprite::fromSvg(redOverBlue);
    const int oldPage = sprite.region({40, 20}).texture.id();
    // The atlas is shared with other tests, so the loop looks for a change from this number and
    // not for a certain value.
    const int generation = atlas.generation();
    while (atlas.generation() == generation) {
        atlas.add(Picture({500, 500}, Color::black()));
        atlas.trim();
    }
    // The region is asked for again: the one got before belonged to the old page, and the sprite
    // has to be rasterised anew.
    EXPECT_EQ(colorAt(sprite.region({40, 20}), {0.5f, 0.9f}), Color::rgb(0xFF0000));
    EXPECT_NE(sprite.region({40, 20}).texture.id(), oldPage);
}

TEST(Picture, SurvivesPngAndRefusesWhatIsCutShort) {
    Picture picture({3, 2}, Color::rgb(0x336699));
    // A pixel with transparency, whose colour has to come back as exactly as its alpha.
    picture.setColor(2, 0, Color::rgb(0xFF0000, 0.2f));
    const std::string png = picture.encodePng();
    const auto decoded = Picture::decode(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->color(2, 0), Color::rgb(0xFF0000, 0.2f));
    EXPECT_EQ(decoded->color(0, 1), Color::rgb(0x336699));
    // The signature and the header chunk take 33 bytes, so 40 keep the size but none of the
    // pixels.
    EXPECT_FALSE(Picture::decode(png.substr(0, 40)));
}

/// A black PNG of one bit a pixel, which is small however many pixels it has.
std::string blackPng(uint32_t side) {
    // A chunk is the length, the type, the data and a checksum. The length counts the data alone,
    // while the checksum covers the type too.
    const auto chunk = [](std::string_view type, std::string_view data) {
        const auto bigEndian = [](uint32_t value) {
            return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
        };
        const std::string typed = std::string(type) + std::string(data);
        const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
        return bigEndian(static_cast<uint32_t>(data.size())) + typed +
               bigEndian(static_cast<uint32_t>(crc32(0, bytes, static_cast<uInt>(typed.size()))));
    };
    // One filter byte, then eight pixels to a byte, rounded up: 300 pixels take 1 + 38 bytes. Zero
    // bits are black.
    const std::string row(1 + (side + 7) / 8, '\0');
    z_stream stream{};
    deflateInit(&stream, Z_BEST_SPEED);
    std::string data(deflateBound(&stream, row.size() * side), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(data.data());
    stream.avail_out = static_cast<uInt>(data.size());
    // Feeds the same row `side` times, so the raw picture never lies in memory as a whole. The
    // last row also finishes the stream.
    for (uint32_t y = 0; y < side; ++y) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        stream.avail_in = static_cast<uInt>(row.size());
        deflate(&stream, y + 1 == side ? Z_FINISH : Z_NO_FLUSH);
    }
    data.resize(stream.total_out);
    deflateEnd(&stream);
    std::string header;
    for (const uint32_t value : {side, side})
        for (int shift = 24; shift >= 0; shift -= 8)
            header += char(value >> shift);
    // One bit a pixel, in greyscale; the zeros after that choose the standard compression and
    // filtering, and no interlacing.
    header += std::string{1, 0, 0, 0, 0};
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + chunk("IDAT", data) + chunk("IEND", "");
}

// One of more than 2^28 pixels overflowed the decoder's count of bytes, or took gigabytes; it is refused unread.
TEST(Picture, RefusesOneTooLargeToShow) {
    const auto small = Picture::decode(blackPng(300));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size(), PixelSize(300, 300));
    EXPECT_EQ(small->color(299, 299), Color::rgb(0x000000));
    // 16384 × 16384 is exactly 2^28 pixels, so this side is the first to exceed it.
    EXPECT_FALSE(Picture::decode(blackPng(16385)));
    // A JPEG's frame header, after a comment: 65535 × 65535.
    EXPECT_FALSE(Picture::decode(std::string("\xFF\xD8\xFF\xFE\x00\x04hi\xFF\xC0\x00\x11\x08\xFF\xFF\xFF\xFF", 17)));
}

// A GIF and an SVG state their sizes in their own ways, and a few bytes of either asked for gigabytes.
TEST(Picture, RefusesOneTooLargeInAnyFormatItReads) {
    const auto little = [](uint32_t value, int bytes) {
        std::string text;
        for (int byte = 0; byte < bytes; ++byte)
            text += char(value >> (8 * byte));
        return text;
    };
    // A screen, a graphic control extension, then an image of one colour.
    const auto gif = [&](uint32_t screen, uint32_t image) {
        return "GIF89a" + little(screen, 2) + little(screen, 2) +
               std::string("\0\0\0!\xF9\x04\0\0\0\0\0,\0\0\0\0", 16) + little(image, 2) + little(image, 2) +
               std::string("\0\x02\x02\x44\x01\0;", 7);
    };
    const auto svg = [](int side) {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}"/>)", side);
    };
    const auto small = Picture::decode(gif(2, 2));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size(), PixelSize(2, 2));
    EXPECT_EQ(Picture::decode(svg(3))->size(), PixelSize(3, 3));
    for (const std::string& large : {gif(16385, 16385), gif(2, 16385), svg(16385)}) {
        SCOPED_TRACE(large.substr(0, 4));
        EXPECT_FALSE(Picture::decode(large));
    }
}

} // namespace
} // namespace engine
