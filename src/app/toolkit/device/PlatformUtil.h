// Where the code runs, asked of the engine's device and screen: the toolkit's own set of such questions.
#pragma once

#include <string>

namespace app::ToolkitUtils {

struct PlatformUtil {
    static bool isAndroid();
    /// A Droidlogic box.
    static bool isCalvisto();
    static bool isEditorAndroid() { return isEditor(); }
    static bool isEditor();
    static bool isAndroidOrEditorSimulate() { return true; }
    static bool isWin();
    static bool isWinEditor();
    static bool isIOS();
    static bool isIpad() { return false; }
    /// A screen 1624 pixels wide or high.
    static bool isiPhoneX();
    static bool isMacOS();
    static std::string PlatformName() { return "Android"; }
};

} // namespace app::ToolkitUtils
