// Comparing the screen with a reference picture, for scenes whose look is the point, such as the 3D layer's, and
// checking the painting that keeps what each graphic painted.
#include "base/Paths.h"
#include "devtools/drive/Driver.h"
#include "engine/graphics/Renderer.h"
#include "engine/render/Screen.h"

namespace drive {

using namespace engine;

namespace {

/// Pixels that differ by more than this in a channel count as different: smoothed edges may vary between drivers.
constexpr float channelTolerance = 0.25f;

/// looks-like FILE.png [PERCENT]: fails when more than PERCENT (by default 0.5) of the pixels differ clearly, or the
/// sizes differ, and then saves what it saw beside the drive program, to be looked at and copied over the reference.
void looksLike(Driver& driver, const Step& step) {
    driver.needRenderer();
    const Path reference = step.text(0);
    const float percent = step.size() > 1 ? step.number(1) : 0.5f;
    const Picture shown = captureScreen();
    const std::optional<Picture> expected = Picture::load(reference);
    int different = 0;
    if (expected && expected->size() == shown.size()) {
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const Color a = shown.color(x, y), b = expected->color(x, y);
                different +=
                    std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > channelTolerance;
            }
    }
    const float share = expected && expected->size() == shown.size()
                            ? 100.0f * float(different) / float(shown.width() * shown.height())
                            : 100.0f;
    if (share > percent) {
        const Path copy = executablePath().parent_path() / reference.filename();
        if (!shown.savePng(copy))
            fail("cannot write {}", copy.string());
        fail("{:.2f}% of the pixels differ from {}; look at {}, and copy it over the reference if it is right", share,
             reference.string(), copy.string());
    }
}

/// kept-paint [FRAMES]: for that many frames (60), the screen painted from what each graphic painted in the frame
/// before is the very list that painting it afresh gives; prints how many of the calls took what they painted before.
void keptPaint(Driver& driver, const Step& step) {
    const int frames = step.size() > 0 ? step.integer(0) : 60;
    const PixelSize size(Screen::width(), Screen::height());
    KeptGeometry kept;
    size_t repeated = 0, painted = 0;
    for (int frame = 0; frame < frames; ++frame) {
        driver.frame();
        // Draws the 3D views under the screen, and lets painting rasterise the glyphs new to the atlas before the
        // two lists are painted, so that the atlas is the same for both.
        driver.drawWhole();
        DrawList fromKept, fresh;
        paintScreen(fromKept, size, nullptr, &kept);
        paintScreen(fresh, size);
        if (fromKept != fresh)
            fail("in frame {}, the screen painted from the kept geometry differs from the one painted afresh", frame);
        if (frame > 0) {
            repeated += kept.repeatedCalls();
            painted += kept.paintedCalls();
        }
    }
    fmt::print("kept-paint {} of {} calls took what they painted before\n", repeated, repeated + painted);
}

const Commands commands{{"looks-like", looksLike}, {"kept-paint", keptPaint}};

} // namespace
} // namespace drive
