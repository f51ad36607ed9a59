/*
 * Shows the accent of a beat as a number of visible images and lights them up when the beat comes.
 * The accent decides which images are active and the highlight only their colour, so either can
 * change without disturbing the other.
 */
#include "app/tools/metronome/TempoItem.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace app {
namespace {

constexpr Color highlightCor = Color::rgb(0xE54078);
constexpr Color deflautCor = highlightCor.withAlpha(0.4f);
constexpr Color highlightCor1 = Color::rgb(0x68F0F0);

} // namespace

REGISTER_COMPONENT(TempoItem);

void TempoItem::describe(Schema<TempoItem> schema) {
    schema.field("objArr", &TempoItem::objArr);
}

void TempoItem::showInit(float scale, TempoMode level) {
    node().setActive(true);
    setScaleX(node(), scale);
    paint(deflautCor);
    showMode(level);
}

TempoMode TempoItem::switchMode() {
    // One state more than there are images, for None: with four images, StrongStrong (4) goes to 5
    // % 5 = 0.
    showMode(static_cast<TempoMode>((static_cast<size_t>(mode) + 1) % (objArr.size() + 1)));
    return mode;
}

void TempoItem::showMode(TempoMode level) {
    mode = level;
    for (int bar = 0; const Ref<Image>& image : objArr)
        image->node().setActive(bar++ < static_cast<int>(level));
}

// In blinking mode 1 each call lights the item, with highlightCor1 for the current beat and
// highlightCor for the others. Otherwise only the current beat lights up.
void TempoItem::showHighLight(bool highlight, float period, int blinkingMode) {
    const bool isComposite = blinkingMode == 1;
    if (highlight || isComposite)
        startTask(showHLHB(period, highlight && isComposite ? highlightCor1 : highlightCor));
    else
        paint(deflautCor);
}

// Holds the colour for a quarter of the beat, and then fades from a third of the way at double speed.
Task TempoItem::showHLHB(float period, Color hColor) {
    paint(hColor);
    co_await seconds(period / 4);
    // For a period of 0.6 s the colour holds for 0.15 s, then t runs from 0.2 to 0.6 in 0.2 s, so
    // the fade is over after about 0.35 s.
    for (float t = period / 3 + 2 * Time::delta(); t <= period; t += 2 * Time::delta()) {
        co_await nextFrame();
        paint(mix(hColor, deflautCor, t / period));
    }
}

void TempoItem::paint(Color color) {
    for (const Ref<Image>& image : objArr)
        image->setColor(color);
}

} // namespace app
