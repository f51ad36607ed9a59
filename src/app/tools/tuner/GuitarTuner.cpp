/*
 * Draws the tuner's reading as a cursor that slides sideways, with the offset beside it in digit
 * sprites. A reading arrives in tuneCallBack and goes on to updateCursor only if the filter lets
 * it through. The overrides of TunerView's methods then place, colour and fade the cursor and its
 * text together. Create returns the view inactive, so its user has to activate it.
 */
#include "app/tools/tuner/GuitarTuner.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/native/audio/AudioProcess.h"
#include "base/Numbers.h"
#include "engine/graphics/Image.h"
#include "engine/templates/Templates.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(GuitarTuner);

GuitarTuner& GuitarTuner::Create() {
    Node& node = Templates::instantiate("Prefabs/Tuner/Tuner");
    node.setActive(false);
    return node.require<GuitarTuner>();
}

void GuitarTuner::startTune() {
    TunerView::startTune();
    com::brisolt::Audio::AudioProcess::enableES(0);
}

void GuitarTuner::setRecognizeEnable(bool enable) {
    logInfo("_____GuitarTuner setRecognizeEnable={}", enable);
    TunerView::setRecognizeEnable(enable);
}

// The order fixes the places in audioClips: 0 to 5 are the strings and 6 is "ok".
void GuitarTuner::nouserInit() {
    for (const std::string name : {"string_e1", "string_b", "string_g", "string_d", "string_a", "string_e2", "ok"})
        audioClips.push_back(AudioClip::load("Audios/" + name));
}

// The filter only decides whether to show; what is shown is the reading itself.
void GuitarTuner::tuneCallBack(float frequency) {
    if (filtered(frequency))
        updateCursor(frequency);
}

// The instrument has to be chosen before this runs, since instrumentIndex picks the prefab.
Node& GuitarTuner::createModel() {
    return Templates::instantiate(
        instrumentIndex == ukuleleIndex ? "Prefabs/Tuner/UkuleleModel" : "Prefabs/Tuner/GuitarModel", node());
}

// Checking a string pins the tuner to it and ends automatic mode; unchecking brings that mode back
// and leaves currentIndex as it was.
void GuitarTuner::onStringClick(int index, bool check) {
    isAutoMode = !check;
    if (check)
        currentIndex = index;
    checkString(index, check);
}

void GuitarTuner::showOffset(float offset, float pixels) {
    constexpr float cursorPadding = 8;
    const float limit = node().size().x / 2 - cursorMargin;
    const float x = std::clamp(pixels, -limit, limit);
    showCursorTextByImg(offset);
    cursorObj->setAnchoredX(x);
    // The text lies on the outer side of the cursor: at x = -50 its right edge is the pivot and
    // sits at -58, so it grows away from the centre.
    cursorTextObj->setPivot({x < 0 ? 1 : 0, 0.5f});
    cursorTextObj->setAnchoredX(x + std::copysign(cursorPadding, x));
    for (const Ref<Node>& part : {cursorObj, cursorTextObj})
        setColorAll(part, colorOf(x));
}

void GuitarTuner::showCursorTextByImg(float offset) {
    constexpr float digitWidth = 10;
    const std::string digits = toText(std::min(std::abs(truncateToInt(offset)), 999));
    cursorTextObj->setWidth(digitWidth * digits.size());
    for (size_t index = 0; Node * image : cursorTextObj->children()) {
        image->setActive(index < digits.size());
        if (index < digits.size())
            image->require<Image>().setSprite(digitSprite(std::string_view(digits).substr(index, 1)));
        ++index;
    }
}

// Opaque for the first half of the fade, then falling evenly: a share of 0.75 gives 0.5, and 1
// gives 0.
void GuitarTuner::fadeCursor(float share) {
    for (const Ref<Node>& part : {cursorObj, cursorTextObj})
        setAlphaAll(part, std::min(2 * (1 - share), 1.0f));
}

void GuitarTuner::resetCursor() {
    TunerView::resetCursor();
    cursorTextObj->setActive(false);
}

} // namespace app
