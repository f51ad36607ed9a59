#include "app/toolkit/device/PlatformUtil.h"

#include "engine/device/Device.h"
#include "engine/render/Screen.h"

namespace app::ToolkitUtils {

using engine::Device, engine::Platform;

bool PlatformUtil::isAndroid() {
    return Device::platform() == Platform::Android;
}

bool PlatformUtil::isCalvisto() {
    return Device::model().find("Droidlogic") != std::string::npos;
}

bool PlatformUtil::isEditor() {
    return isWinEditor() || Device::platform() == Platform::MacEditor;
}

// The engine knows no Windows or macOS player: their editors are all of those platforms that it can report.
bool PlatformUtil::isWin() {
    return isWinEditor();
}

bool PlatformUtil::isWinEditor() {
    return Device::platform() == Platform::WindowsEditor;
}

bool PlatformUtil::isIOS() {
    return Device::platform() == Platform::IOS || Device::platform() == Platform::MacEditor;
}

bool PlatformUtil::isiPhoneX() {
    // The long side of that phone's screen, in pixels, whichever way it is turned.
    constexpr int longSide = 1624;
    return engine::Screen::width() == longSide || engine::Screen::height() == longSide;
}

bool PlatformUtil::isMacOS() {
    return Device::platform() == Platform::MacEditor;
}

} // namespace app::ToolkitUtils
