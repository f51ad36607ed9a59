// make-emoji FOLDER: draws the faces and gestures that comments may carry into one picture, art/emoji.png, from the
// system's colour emoji font, and lists where each lies in emoji.txt: a header, then one line a code.
#include "base/Files.h"
#include "engine/render/Picture.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <memory>

namespace {

using namespace engine;

constexpr const char* fontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int cell = 64;
constexpr int columns = 10;

// In the order of their codes, [e001] first.
constexpr char32_t faces[] = {
    0x1F600, 0x1F603, 0x1F604, 0x1F601, 0x1F606, 0x1F605, 0x1F602, 0x1F923, 0x1F60A, 0x1F607, 0x1F642, 0x1F609,
    0x1F60C, 0x1F60D, 0x1F970, 0x1F618, 0x1F60B, 0x1F61B, 0x1F61C, 0x1F92A, 0x1F60E, 0x1F929, 0x1F973, 0x1F60F,
    0x1F612, 0x1F614, 0x1F61F, 0x1F615, 0x1F641, 0x1F623, 0x1F62B, 0x1F629, 0x1F97A, 0x1F622, 0x1F62D, 0x1F624,
    0x1F620, 0x1F633, 0x1F631, 0x1F628, 0x1F917, 0x1F914, 0x1F92D, 0x1F92B, 0x1F636, 0x1F610, 0x1F644, 0x1F62C,
    0x1F634, 0x1F44D, 0x1F44F, 0x1F64F, 0x1F4AA, 0x1F44C, 0x270C,  0x1F91D, 0x1F44B, 0x2764,  0x1F525, 0x1F3B8,
};

/// The colour bitmap of one character, scaled into a square cell of `cell` pixels, centred.
bool drawFace(FT_Face face, char32_t character, Picture& sheet, int left, int top) {
    if (FT_Load_Char(face, character, FT_LOAD_COLOR) != 0)
        return false;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0)
        return false;
    const int side = static_cast<int>(std::max(bitmap.width, bitmap.rows));
    const int offsetX = (side - static_cast<int>(bitmap.width)) / 2;
    const int offsetY = (side - static_cast<int>(bitmap.rows)) / 2;
    // Each cell pixel averages the source pixels that it covers, in premultiplied colour.
    for (int y = 0; y < cell; ++y) {
        for (int x = 0; x < cell; ++x) {
            glm::vec4 sum(0);
            int count = 0;
            for (int sy = y * side / cell; sy < (y + 1) * side / cell; ++sy) {
                for (int sx = x * side / cell; sx < (x + 1) * side / cell; ++sx) {
                    const int bx = sx - offsetX;
                    const int by = sy - offsetY;
                    ++count;
                    if (bx < 0 || by < 0 || bx >= static_cast<int>(bitmap.width) || by >= static_cast<int>(bitmap.rows))
                        continue;
                    const unsigned char* p = bitmap.buffer + by * bitmap.pitch + bx * 4;
                    sum += glm::vec4(p[2], p[1], p[0], p[3]);
                }
            }
            if (count == 0 || sum.a == 0)
                continue;
            const float alpha = sum.a / count;
            sheet.setColor(left + x, top + y, Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, alpha / 255.0f});
        }
    }
    return true;
}

} // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        fmt::print(stderr, "usage: make-emoji FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = arguments[1];
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) {
        fmt::print(stderr, "make-emoji: cannot start FreeType\n");
        return 1;
    }
    // Frees the face with the library on every way out.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face;
    if (FT_New_Face(library, fontFile, 0, &face) != 0) {
        fmt::print(stderr, "make-emoji: cannot open {}\n", fontFile);
        return 1;
    }
    if (face->num_fixed_sizes > 0)
        FT_Select_Size(face, 0);

    constexpr int rows = (std::size(faces) + columns - 1) / columns;
    Picture sheet({columns * cell, rows * cell});
    std::string table = "index\tcode\tcharacter\tx\ty\tsize\n";
    for (size_t index = 0; index < std::size(faces); ++index) {
        const int left = static_cast<int>(index % columns) * cell;
        const int top = static_cast<int>(index / columns) * cell;
        if (!drawFace(face, faces[index], sheet, left, top)) {
            fmt::print(stderr, "make-emoji: the font has no U+{:X}\n", static_cast<uint32_t>(faces[index]));
            return 1;
        }
        // y is the cell's bottom edge, counted from the picture's bottom.
        table += fmt::format("{}\t[e{:03}]\tU+{:X}\t{}\t{}\t{}\n", index + 1, index + 1,
                             static_cast<uint32_t>(faces[index]), left, rows * cell - top - cell, cell);
    }
    std::filesystem::create_directories(folder / "art");
    if (!base::writeFile(folder / "emoji.txt", table)) {
        fmt::print(stderr, "make-emoji: cannot write the table\n");
        return 1;
    }
    if (!sheet.savePng(folder / "art" / "emoji.png")) {
        fmt::print(stderr, "make-emoji: cannot write the picture\n");
        return 1;
    }
}
