/*
 * Draws whole sheets of sample scores offscreen and compares each with a stored picture. Every
 * entry of the table is one test, and its name serves both as the test's name and as that of the
 * PNG file.
 */
#include "tests/app/score/layout/drawing/SheetTest.h"

#include "base/Paths.h"
#include "engine/graphics/Renderer.h"
#include "engine/window/GlSurface.h"

using namespace engine;

namespace app {
namespace {

struct Reference {
    const char* name;
    Sheet sheet;
};

const Reference references[] = {
    {"techniquesTab", {"techniques", Notation::Tab}},
    {"rhythmsTab", {"rhythms", Notation::Tab}},
    {"tuningTab", {.sample = "tuning", .notation = Notation::Tab, .spaceHeight = 26, .width = 1000}},
    {"songNumbered", {.sample = "song", .notation = Notation::Numbered, .track = 1}},
    {"techniquesStaff", {"techniques", Notation::Staff}},
    {"rhythmsStaff", {.sample = "rhythms", .notation = Notation::Staff, .isNolinear = true}},
    {"pianoStaff", {"piano", Notation::Staff}},
};

/// Smoothed edges may differ between drivers and font versions; a lost dot may not.
int clearlyDifferentPixels(const Picture& a, const Picture& b) {
    // Compares green alone, and counts a pixel when it differs by more than half of the range.
    // Both pictures must have the same size.
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += std::abs(a.color(x, y).g - b.color(x, y).g) > 0.5f;
    }
    return count;
}

class PictureTest : public SheetTest, public testing::WithParamInterface<Reference> {
    // Declared before the renderer, so that it is created first and destroyed last.
    GlSurface _surface{GlSurface::Kind::Offscreen};
    Renderer _renderer;
};

TEST_P(PictureTest, LooksLikeItsReference) {
    const std::string file = std::string(GetParam().name) + ".png";
    const Picture drawn = pictureOf(GetParam().sheet);
    const Picture expected = Picture::load(Path(REFERENCES) / file).value_or(Picture());
    // The sizes are compared first, which keeps the pixel loop within both pictures. A reference
    // that cannot be loaded becomes an empty picture and fails here too, so a new sample saves its
    // first drawing.
    if (drawn.size() != expected.size() || clearlyDifferentPixels(drawn, expected) > 10) {
        const Path copy = executablePath().parent_path() / file;
        ASSERT_TRUE(drawn.savePng(copy));
        FAIL() << "Look at " << copy << "; if it is right, copy it into " << REFERENCES;
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, PictureTest, testing::ValuesIn(references),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace app
