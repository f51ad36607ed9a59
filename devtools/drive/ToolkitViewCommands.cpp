// The commands that look at the developer toolkit's view animations and platform checks, which no page of the app
// uses: the state of an animated node, and what the checks answer for a screen size.
#include "app/toolkit/device/PlatformUtil.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "devtools/drive/Driver.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"

namespace drive {

using namespace engine;

namespace {

/// The first node, shown or not, whose path ends in `path`.
Ref<Node> nodeAt(const std::string& path) {
    const Ref<Node> found = Scenes::findNode(
        [&](Node& node) { return node.path() == path || node.path().ends_with("/" + path); }, Hidden::Include);
    if (!found)
        fail("there is no node {}", path);
    return found;
}

float numberOf(const std::string& key, const std::string& text) {
    const std::optional<double> number = base::parseDouble(text);
    if (!number)
        fail("{}={} is no number", key, text);
    return static_cast<float>(*number);
}

// node-state PATH [scale=S] [layer=L] [x=X] [x-below=X] [active=0|1]: the uniform scale within 0.03, the world x
// within 2 units.
void nodeState(Driver&, const Step& step) {
    const Ref<Node> node = nodeAt(step.text(0));
    const StringMap expected = pairsOf(step, 1);
    const struct {
        const char* key;
        float actual, tolerance;
    } checks[] = {
        {"scale", node->localScale().x, 0.03f},
        {"layer", static_cast<float>(node->layer()), 0},
        {"x", node->worldPosition().x, 2},
        {"active", node->activeSelf() ? 1.0f : 0.0f, 0},
    };
    for (const auto& [key, actual, tolerance] : checks)
        if (expected.contains(key) && std::abs(actual - numberOf(key, expected.get(key))) > tolerance)
            fail("{} of {} is {}, not {}", key, step.text(0), actual, expected.get(key));
    if (expected.contains("x-below") && node->worldPosition().x >= numberOf("x-below", expected.get("x-below")))
        fail("x of {} is {}, not below {}", step.text(0), node->worldPosition().x, expected.get("x-below"));
}

// platform-check WIDTH HEIGHT iphonex=yes|no: the screen's size is that for the check, and is put back after.
void platformCheck(Driver&, const Step& step) {
    const int width = Screen::width(), height = Screen::height();
    Screen::setResolution(step.integer(0), step.integer(1));
    const bool isiPhoneX = app::ToolkitUtils::PlatformUtil::isiPhoneX();
    Screen::setResolution(width, height);
    const StringMap expected = pairsOf(step, 2);
    if (expected.contains("iphonex") && isiPhoneX != (expected.get("iphonex") == "yes"))
        fail("isiPhoneX is {} for {} x {}", isiPhoneX, step.integer(0), step.integer(1));
}

const Commands commands{{"node-state", nodeState}, {"platform-check", platformCheck}};

} // namespace
} // namespace drive
