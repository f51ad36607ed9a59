/*
 * Answers questions about what lies under the pointer and refits the font size of best-fit texts.
 * Both UI checks run their condition over the graphics at the pointer position and stop at the
 * first match. The refit walks every scene root, collects the texts that qualify and then changes
 * their sizes one by one.
 */
#include "app/toolkit/ui/CUITools.h"

#include "engine/graphics/HitTest.h"
#include "engine/graphics/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

namespace app::ToolkitUtils {

using namespace engine;

namespace {

/// The smallest font size a text may shrink to; one that still does not fit is left at it.
constexpr float smallestFontSize = 1;

bool anyUnderMouse(const std::function<bool(Node&)>& test) {
    for (Graphic* graphic : graphicsAt(Input::pointerPosition()))
        if (test(graphic->node()))
            return true;
    return false;
}

} // namespace

base::Vec3 CUITools::mousePosition() {
    const base::Vec2 position = Input::touchCount() > 0 ? Input::touch(0).position : Input::pointerPosition();
    return {position, 0};
}

bool CUITools::IsClickUI(std::span<const uint8_t> maskArr) {
    static constexpr uint8_t uiOnly[] = {Layer::Ui};
    // The scan counter of the layers is 8-bit.
    const std::span<const uint8_t> layers =
        maskArr.empty() ? std::span<const uint8_t>(uiOnly) : maskArr.first(std::min<size_t>(maskArr.size(), 255));
    // Compares the layer of the graphic's own node; its parents do not count.
    return anyUnderMouse([&](Node& node) { return std::ranges::find(layers, node.layer()) != layers.end(); });
}

bool CUITools::IsClickUIObj(const std::function<bool(Node&)>& callback) {
    // Calling an empty `std::function` throws, so it is tested first.
    return callback && anyUnderMouse(callback);
}

void CUITextTools::BatchRefreshTextSize() {
    std::vector<Text*> texts;
    for (Node* root : Scenes::roots())
        root->visit([&](Node& node) {
            if (!node.activeInHierarchy())
                return;
            if (auto* text = node.findComponent<Text>(); text && text->enabled() && text->bestFit() &&
                                                         text->horizontalOverflow() == HorizontalOverflow::Overflow &&
                                                         text->verticalOverflow() == VerticalOverflow::Overflow)
                texts.push_back(text);
        });
    // Shrinks in whole steps until the text fits, then grows only while more than 10 units are
    // free. In a width of 200, a text of 185 grows one size to, say, 194 and stops there, since
    // 194 + 10 exceeds 200.
    for (Text* text : texts) {
        const float width = text->node().size().x;
        while (width < text->preferredWidth() && text->fontSize() - 1 >= smallestFontSize)
            text->setFontSize(text->fontSize() - 1);
        while (width > text->preferredWidth() + 10 && text->fontSize() < text->bestFitMaxSize())
            text->setFontSize(text->fontSize() + 1);
    }
}

} // namespace app::ToolkitUtils
