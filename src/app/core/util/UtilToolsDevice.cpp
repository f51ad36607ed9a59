// The operations of `UtilTools` on the screen and the flashlight.
#include "app/core/util/UtilTools.h"

#include "app/core/PlatformUtil.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Text.h"
#include "engine/render/Screen.h"
#include "engine/ui/Layout.h"

namespace app {

using namespace engine;

namespace {

// Converts positions between relative units and pixels, measures texts and nodes, takes pictures
// of the screen and switches the host's torch. The position functions come in pairs that undo each
// other, apart from rounding. The torch functions share one flag: `initFlashLight` raises it on
// Android, `releaseAndroidCamera` lowers it, and while it is down `startFlash` and `stopFlash`
// leave the torch alone.
constexpr float drawUnitsPerScreen = 1000;

bool holdsFlashLight = false;

void switchFlashLight(bool on, std::string_view operation, std::string_view alreadyThere) {
    const std::string line = fmt::format("{}_______________________________", operation);
    if (!PlatformUtil::isAndroid())
        logInfo("{}", line);
    else if (UtilTools::isFlashLightOn() == on)
        logInfo("{}{}", line, alreadyThere);
    else if (holdsFlashLight && UtilTools::switchHostTorch)
        UtilTools::switchHostTorch(on);
}

} // namespace

Vec2 UtilTools::convertAbsPos(Vec2 position) {
    return -position * Screen::size();
}

Vec2 UtilTools::convertRelPos(Vec2 position) {
    return -position / Screen::size();
}

Vec2 UtilTools::convertToAbsDrawPos(Vec2 position) {
    // Both axes have 1000 units whatever their length in pixels: x = 250 on a screen 800 pixels
    // wide is 200 pixels.
    return position * Screen::size() / drawUnitsPerScreen;
}

Vec2 UtilTools::convertToRelDrawPos(Vec2 position) {
    // Rounds down to whole units, so a round trip can lose a little: 333 of 800 pixels is 416.25,
    // stored as 416, which converts back to 332.8.
    return glm::floor(position / Screen::size() * drawUnitsPerScreen);
}

float UtilTools::GetTextLength(std::string_view str, const Text& text) {
    float length = 0;
    // Goes by code point, so a character of several bytes counts once. Kerning between neighbours
    // is not included.
    for (const char32_t character : toUtf32(str))
        length += text.advance(character);
    return length;
}

Vec2 UtilTools::GetPreferredSize(Node& node) {
    // The layout has to be rebuilt first, because the height below is worked out from the node's
    // current width.
    forceRebuildLayout(node);
    return {HandleSelfFittingAlongAxis(0, node), HandleSelfFittingAlongAxis(1, node)};
}

float UtilTools::HandleSelfFittingAlongAxis(int axis, Node& node) {
    // A layout group takes precedence over a graphic on the same node; a node with neither
    // measures 0.
    if (const LayoutGroup* group = node.findComponent<LayoutGroup>())
        return group->preferredSize(axis);
    const Graphic* graphic = node.findComponent<Graphic>();
    if (!graphic)
        return 0;
    return axis == 0 ? graphic->preferredWidth() : graphic->preferredHeight(node.size().x);
}

Picture UtilTools::CaptureCamera(const Node& shown, const Rect& area) {
    const Picture screen = captureScreen(Screen::size(), &shown);
    // The area's y grows upwards but the picture's rows count from the top. On a screen 1000 high,
    // an area from y = 200 to 600 starts at row 400.
    return screen.cropped({area.min.x, screen.height() - area.max.y}, area.size());
}

void UtilTools::SavePNG(const Picture& picture, const std::string& savePath) {
    if (!picture.savePng(savePath))
        logError("Could not save the picture {}", savePath);
}

bool UtilTools::initFlashLight() {
    holdsFlashLight = PlatformUtil::isAndroid();
    // The result tells whether the torch is lit, not whether it could be obtained.
    return isFlashLightOn();
}

bool UtilTools::isFlashLightOn() {
    return holdsFlashLight && isHostTorchOn && isHostTorchOn();
}

void UtilTools::startFlash() {
    switchFlashLight(true, "startFlash", "AllReadyOn");
}

void UtilTools::stopFlash() {
    switchFlashLight(false, "stopFlash", "AllReadyOFF");
}

void UtilTools::releaseAndroidCamera() {
    // `stopFlash` reaches the host only while the flag is up, so the torch has to be stopped
    // before this call.
    holdsFlashLight = false;
}

} // namespace app
