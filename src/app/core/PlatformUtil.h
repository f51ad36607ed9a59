// The platform tests that every platform branch of the app asks.
#pragma once

#include "engine/device/Device.h"

namespace app {

struct PlatformUtil {
    static bool isAndroid() { return is(engine::Platform::Android); }
    static bool isAndroidOrEditorSimulate() { return true; }
    static bool isEditor() { return isWinEditor() || is(engine::Platform::MacEditor); }
    static bool isEditorAndroid() { return isEditor(); }
    static bool isWin() { return isWinEditor(); }
    static bool isWinEditor() { return is(engine::Platform::WindowsEditor); }
    static bool isIOS() { return is(engine::Platform::IOS) || is(engine::Platform::MacEditor); }
    static bool isIpad() { return false; }
    static bool isMacOS() { return true; }
    /// Whether the screen has a notch. No host reports one, so it has none unless `notched` says so for the scenes
    /// that start afterwards, as `drive` does to lay them out for such a phone.
    static bool isiPhoneX() { return notched; }
    static inline bool notched = false;

private:
    static bool is(engine::Platform platform) { return engine::Device::platform() == platform; }
};

} // namespace app
