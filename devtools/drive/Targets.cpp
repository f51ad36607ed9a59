/*
 * Finds where a script's word points on the screen and puts the pointer there. A word becomes a
 * list of nodes with a point each, the best match first; reachTarget waits until one of them would
 * catch the pointer and stands still, and that point can then go to press or drag, which feed the
 * input and run the frames. The screen is read afresh on each call, so nothing found is kept for
 * the next step. Points have y growing upwards.
 */
#include "devtools/drive/Targets.h"

#include "base/Text.h"
#include "engine/graphics/HitTest.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/TextGraphic.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"

#include <ranges>

namespace drive {

using namespace engine;

namespace {

// Only an image without a sprite, a plain filled box, can hide what is below it. Both alphas count
// together: a full alpha with a tint of 0.5 gives 0.5 and hides nothing.
bool hides(const VisibleGraphic& upper, Vec2 point) {
    const auto* image = dynamic_cast<const Image*>(upper.graphic);
    return image && !image->sprite() && image->alpha() * image->tint().a > 0.99f && upper.screenRect.contains(point);
}

// Topmost first, without what is transparent or lies under something opaque.
std::vector<std::pair<std::string, Target>> visibleTexts() {
    const std::vector<VisibleGraphic> graphics = visibleGraphics();
    std::vector<std::pair<std::string, Target>> texts;
    for (auto shown = graphics.rbegin(); shown != graphics.rend(); ++shown) {
        const auto* text = dynamic_cast<const TextGraphic*>(shown->graphic);
        const Vec2 point = shown->screenRect.center();
        // The range from rbegin() to shown holds just the graphics above this text. Only its
        // centre is tested, so a text half covered still counts while its centre is free.
        if (text && text->alpha() > 0.01f && !text->plainText().empty() &&
            std::none_of(graphics.rbegin(), shown, [&](const VisibleGraphic& upper) { return hides(upper, point); }))
            texts.emplace_back(text->plainText(), Target{text->node(), point});
    }
    return texts;
}

bool isReachable(const Target& target) {
    const Graphic* hit = graphicAt(target.point);
    if (!hit)
        return false;
    // Either the graphic hit belongs to the target, as a button's picture does, or the target lies
    // on it, as a label on its background.
    if (hit->node().isWithin(*target.node) || target.node->isWithin(hit->node()))
        return true;
    // A label may lie beside the graphic that catches the pointer, under the node that handles it.
    for (const Node* node = &hit->node(); node; node = node->parent())
        if (node->findComponent<PressHandler>())
            return target.node->isWithin(*node);
    return false;
}

} // namespace

std::vector<Target> visibleTargets(const Word& word) {
    std::vector<Target> targets;
    if (word.isQuoted) {
        auto texts = visibleTexts();
        // Exact matches move to the front and otherwise keep their order: for "Play", a text
        // "Play" comes before "Play all" even when the latter lies on top.
        std::ranges::stable_partition(texts, [&](const auto& text) { return text.first == word.text; });
        for (const auto& [text, target] : texts)
            if (contains(text, word.text))
                targets.push_back(target);
        return targets;
    }

    // A path may leave out the blanks of names, since blanks part a script's words.
    const std::string ending = "/" + word.text;
    // The slash in front makes whole names match: "Button" finds "Root/Button" but not
    // "Root/OkButton".
    for (Node* root : Scenes::roots()) {
        root->visit([&](Node& node) {
            if (!node.activeInHierarchy() || !("/" + replaceAll(node.path(), " ", "")).ends_with(ending))
                return;
            // The point is the centre of the part on the screen: of a node from 800 to 1400 on a
            // screen 1000 high, 900 and not 1100.
            const Rect shown = node.worldRect().intersection(Screen::rect());
            if (shown.width() >= 0 && shown.height() >= 0)
                targets.insert(targets.begin(), {node, shown.center()});
        });
    }
    return targets;
}

Target reachTarget(Driver& driver, const Word& word) {
    std::optional<Target> last;
    const bool reached = driver.waitUntil([&] {
        const std::vector<Target> targets = visibleTargets(word);
        const auto found = std::ranges::find_if(targets, isReachable);
        // Keeps the find of the check before, so that two in a row can be compared; a target still
        // sliding in moves too far between them.
        const auto before = std::exchange(last, found == targets.end() ? std::nullopt : std::optional(*found));
        return last && before && glm::distance(last->point, before->point) < 0.5f;
    });
    // If the wait ran out with a reachable target that never came to rest, its latest place is
    // used all the same.
    if (reached || last)
        return *last;

    const std::vector<Target> targets = visibleTargets(word);
    if (targets.empty())
        fail("{} is not on the screen; {}", word.text, describeScreen());
    const Graphic* hit = graphicAt(targets.front().point);
    fail("{} is covered by {}", word.text, hit ? hit->node().path() : "nothing, but does not catch the pointer");
}

std::string describeScreen() {
    std::string description = "it shows";
    const auto texts = visibleTexts();
    // visibleTexts gives the topmost first, so this turns the texts back into drawing order.
    for (const auto& [text, target] : texts | std::views::reverse)
        description += fmt::format(" \"{}\"", substring(text, 0, 30));
    return description;
}

void press(Driver& driver, Vec2 point, double seconds, int button) {
    // On the phone the soft keyboard takes such a tap for a key.
    const Ref<Node> focused = EventSystem::selected();
    const auto* field = focused ? focused->findComponent<InputField>() : nullptr;
    // The soft keyboard takes up the bottom of the screen, so a point below its height lies under
    // it.
    if (field && field->isFocused() && point.y < Screen::softKeyboardHeight())
        fail("the soft keyboard covers ({}, {})", point.x, Screen::height() - point.y);
    Input::feed(input::PointerPressed{point, 1, false, button});
    // At least one frame passes between press and release, even for 0 seconds.
    driver.wait(std::max(seconds, Driver::frameSeconds));
    Input::feed(input::PointerReleased{point, button});
    driver.frame();
}

void drag(Driver& driver, Vec2 from, Vec2 by, double seconds, bool flings) {
    Input::feed(input::PointerPressed{from});
    driver.frame();
    const int frames = std::max(static_cast<int>(seconds / Driver::frameSeconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        // Reckoned from the start each time, so the last move lands on from + by without summed
        // rounding.
        Input::feed(input::PointerMoved{from + by * (static_cast<float>(frame) / frames)});
        driver.frame();
    }
    // Resting before the release ends a drag at a standstill, while a fling lets go straight after
    // its last move.
    if (!flings)
        driver.wait(0.15);
    Input::feed(input::PointerReleased{from + by});
    driver.frame();
}

} // namespace drive
