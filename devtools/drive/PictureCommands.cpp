// Comparing the screen with a reference picture, for scenes whose look is the point, such as the 3D layer's.
#include "base/Paths.h"
#include "devtools/drive/Driver.h"
#include "engine/graphics/Renderer.h"

namespace drive {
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

const Commands commands{{"looks-like", looksLike}};

} // namespace
} // namespace drive
