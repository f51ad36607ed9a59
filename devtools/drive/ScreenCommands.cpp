// The commands that touch the screen, type on it and look at it.
#include "app/core/pages/PanelManager.h"
#include "base/Random.h"
#include "base/Text.h"
#include "devtools/drive/Targets.h"
#include "engine/graphics/HitTest.h"
#include "engine/graphics/TextGraphic.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/PointerHandlers.h"

namespace drive {

using namespace engine;

namespace {

// Press and release are fed together before the one frame runs, so no key stays down from one step
// to the next.
void pressKey(Driver& driver, Key key, bool control = false) {
    Input::feed(input::KeyPressed{.key = key, .control = control});
    Input::feed(input::KeyReleased{key});
    driver.frame();
}

// The place of a name in the list is cast straight to Key, so the list has to keep the order of
// the enumerators from 0: "enter" comes second and gives the Key of value 1. Letters count on from
// Key::A, so "c" gives Key::A + 2, which needs A to Z in one unbroken run.
Key keyNamed(std::string_view name) {
    constexpr std::string_view names[] = {"escape", "enter", "backspace", "delete", "tab",  "space",
                                          "left",   "right", "up",        "down",   "home", "end"};
    if (const auto found = std::ranges::find(names, name); found != std::end(names))
        return static_cast<Key>(found - names);
    // The length is tested first, so an empty name fails before name[0] is read. Capitals fail
    // too, which is why key lowers the case before it calls.
    if (name.size() != 1 || name[0] < 'a' || name[0] > 'z')
        fail("unknown key \"{}\"", name);
    return static_cast<Key>(static_cast<int>(Key::A) + name[0] - 'a');
}

void key(Driver& driver, const Step& step) {
    const std::string name = toLower(step.text(0));
    // "Ctrl+Z" arrives here as "ctrl+z": the prefix sets the control flag and is cut away, which
    // leaves "z" for keyNamed.
    pressKey(driver, keyNamed(replaceAll(name, "ctrl+", "")), name.starts_with("ctrl+"));
}

// As on a keyboard, a letter is both a key and a text.
void typeText(Driver& driver, std::string_view text) {
    for (const std::string& character : characters(text)) {
        Input::feed(input::TextTyped{character});
        if (character[0] >= 'a' && character[0] <= 'z')
            pressKey(driver, keyNamed(character));
        else
            driver.frame();
    }
}

void type(Driver& driver, const Step& step) {
    // The step before may have only just tapped the field, so the caret gets a moment to appear.
    if (!driver.waitUntil([] { return Input::textCaret().has_value(); }, 1))
        fail("no text field has the focus");
    // The script's words are joined again with single blanks, typed in front of each word but the
    // first.
    for (int index = 0; index < step.size(); ++index)
        typeText(driver, (index > 0 ? " " : "") + step.text(index));
}

void see(Driver& driver, const Step& step) {
    // An optional second word replaces the limit of 5. As uncut hands its own step on to this
    // function, it takes the same word.
    if (!driver.waitUntil([&] { return !visibleTargets(step.word(0)).empty(); }, step.size() > 1 ? step.number(1) : 5))
        fail("{} is not on the screen; {}", step.text(0), describeScreen());
}

// tap TARGET [left|right|middle]
void tap(Driver& driver, const Step& step) {
    static constexpr std::pair<std::string_view, int> buttons[] = {{"left", 0}, {"right", 1}, {"middle", 2}};
    // Without a second word the button stays 0, so a plain tap is a left one; "tap X right" finds
    // 1 in the table.
    int button = 0;
    if (step.size() > 1) {
        const auto found =
            std::ranges::find(buttons, std::string_view(step.text(1)), &std::pair<std::string_view, int>::first);
        if (found == std::end(buttons))
            fail("a tap is left, right or middle, not \"{}\"", step.text(1));
        button = found->second;
    }
    press(driver, reachTarget(driver, step.word(0)).point, 0, button);
}

void seeIn(Driver& driver, const Step& step) {
    // The label's text() has to equal the word in full, not just contain it, and a label that is
    // switched off does not count.
    const auto holdsText = [&](const Target& target) {
        return std::ranges::any_of(target.node->componentsInChildren<TextGraphic>(), [&](const auto& label) {
            return label->isActiveAndEnabled() && label->text() == step.text(1);
        });
    };
    // The targets are looked up again at each check, so a node or label that appears during the
    // wait is still found.
    if (!driver.waitUntil([&] { return std::ranges::any_of(visibleTargets(step.word(0)), holdsText); }, 5))
        fail("{} does not show \"{}\"; {}", step.text(0), step.text(1), describeScreen());
}

// uncut TARGET: each text that shows on or below the target is set whole, with no line dropped and none ending in "…"
// where its box cuts it off.
void uncut(Driver& driver, const Step& step) {
    // With no target on the screen the loop below would run zero times and the step would pass, so
    // the target has to show first.
    see(driver, step);
    for (const Target& target : visibleTargets(step.word(0)))
        for (const Ref<TextGraphic>& label : target.node->componentsInChildren<TextGraphic>())
            if (label->isActiveAndEnabled() && label->layout().truncated())
                fail("\"{}\" is cut off in {}", label->plainText(), label->node().name());
}

// clear-of TARGET OTHER: no graphic that shows on or below the target lies, even in part, under the rectangle of the
// node OTHER, such as a bar over the screen.
void clearOf(Driver& driver, const Step& step) {
    const auto shows = [&](const Word& word) { return !visibleTargets(word).empty(); };
    // Both words have to match something before the step goes on; others.front() below needs at
    // least one element.
    for (const int index : {0, 1})
        if (!driver.waitUntil([&] { return shows(step.word(index)); }, 5))
            fail("{} is not on the screen; {}", step.text(index), describeScreen());
    const std::vector<Target> others = visibleTargets(step.word(1));
    // Only the first match of OTHER counts as the cover, and with its whole rectangle, whether or
    // not something is drawn in every part of it.
    const Rect cover = others.front().node->worldRect();
    const std::vector<Target> targets = visibleTargets(step.word(0));
    for (const VisibleGraphic& shown : visibleGraphics()) {
        const Node& node = shown.graphic->node();
        // A word for the target may match several nodes, and a graphic within one of them is
        // enough to be tested.
        const bool isPart =
            std::ranges::any_of(targets, [&](const Target& target) { return node.isWithin(*target.node); });
        if (isPart && !shown.screenRect.intersection(cover).empty())
            fail("{} lies under {}", node.path(), step.text(1));
    }
}

void notSee(Driver& driver, const Step& step) {
    // This passes at the first check that finds nothing: a target that goes away within the limit
    // is fine, and one that turns up later is not noticed.
    if (!driver.waitUntil([&] { return visibleTargets(step.word(0)).empty(); }, step.size() > 1 ? step.number(1) : 0.5))
        fail("{} is on the screen", step.text(0));
}

void dragOrFling(Driver& driver, const Step& step) {
    // Both commands come here, and the name picks the manner: a fling covers the way in half the
    // time and lets go while moving. The offset is passed on as it is, so a positive second number
    // moves the pointer up, while tap-at counts y from the top.
    const bool flings = step.command() == "fling";
    drag(driver, reachTarget(driver, step.word(0)).point, {step.number(1), step.number(2)}, flings ? 0.15 : 0.3,
         flings);
}

void wheel(Driver& driver, const Step& step) {
    // The pointer moves first so that the wheel turns over the target and not wherever the pointer
    // was left.
    Input::feed(input::PointerMoved{reachTarget(driver, step.word(0)).point});
    Input::feed(input::WheelTurned{{0, step.number(1)}});
    driver.frame();
}

void printTree(const Node& node, int depth) {
    // Nothing below an inactive node shows, so the whole branch is left out.
    if (!node.activeSelf())
        return;
    const Rect rect = node.worldRect();
    // The y printed runs from the top of the screen to the node's top edge, as tap-at counts it:
    // on a screen 1000 high, a node from 700 to 900 prints 100. The empty string padded to 2 *
    // depth makes the indent.
    std::string line = fmt::format("{:{}}{}  ({:.0f},{:.0f} {:.0f}x{:.0f})", "", 2 * depth, node.name(), rect.min.x,
                                   Screen::height() - rect.max.y, rect.width(), rect.height());
    if (const auto* text = node.findComponent<TextGraphic>())
        line += fmt::format(" \"{}\"", text->plainText());
    fmt::print("{}\n", line);
    for (const Node* child : node.children())
        printTree(*child, depth + 1);
}

void tree(Driver&, const Step& step) {
    // Without a word every root is printed. With one, each match gets its own tree, so a match
    // that lies below another match is printed twice.
    if (step.size() == 0)
        for (const Node* root : Scenes::roots())
            printTree(*root, 0);
    else
        for (const Target& target : visibleTargets(step.word(0)))
            printTree(*target.node, 0);
}

void shot(Driver& driver, const Step& step) {
    driver.needRenderer();
    if (!captureScreen().savePng(step.text(0)))
        fail("cannot write {}", step.text(0));
}

// Open pages are not scenes, so both have to be asked. A home scene that is still loading does not
// count yet.
bool isHome() {
    const std::vector<Ref<Scene>> scenes = Scenes::all();
    return scenes.size() == 1 && scenes[0]->name() == "HomeScene" && scenes[0]->isLoaded() &&
           app::PanelManager::Instance().openScreens().empty();
}

// Gives the scenes first, then the open pages. goBackHome compares this string to tell whether a
// press did anything, so a part dropped here would hide changes from it.
std::string describeStacks() {
    std::vector<std::string> names;
    for (const Ref<Scene>& scene : Scenes::all())
        names.push_back(scene->name());
    for (const app::UIName page : app::PanelManager::Instance().openScreens())
        names.emplace_back(app::nameOf(page));
    return join(names, " > ");
}

// However the app got there, Back pressed again and again must lead home: the home scene alone, with no page on it.
// A stack of pages may be as deep as the taps made it, so only a screen that several presses in a row leave standing
// fails; one press may first close a list or a keyboard on it. Screens that Back only turns between fail too.
void goBackHome(Driver& driver, int steps) {
    constexpr int pressesThatMayChangeNothing = 3;
    constexpr int mostPresses = 200;
    int unchanged = 0;
    for (int presses = 0; !isHome(); ++presses) {
        // Tested before the next press, so the cap applies once 200 presses have been made and
        // home is still not reached.
        if (presses == mostPresses)
            fail("after {} steps, Back pressed {} times does not lead home from {}; {}", steps, presses,
                 describeStacks(), describeScreen());
        const std::string before = describeStacks() + describeScreen();
        pressKey(driver, Key::Escape);
        driver.wait(1);
        // A press that only closes a keyboard may leave both descriptions alike and makes the
        // count 1; if the next press takes a page off, the count falls back to 0. Only three such
        // presses in a row reach the limit.
        unchanged = describeStacks() + describeScreen() == before ? unchanged + 1 : 0;
        if (unchanged == pressesThatMayChangeNothing)
            fail("after {} steps, Back pressed {} times in a row does not leave {}; {}", steps, unchanged,
                 describeStacks(), describeScreen());
    }
}

void monkey(Driver& driver, const Step& step) {
    // All choices below draw from this one generator, so a changed, added or dropped draw gives a
    // known seed a different run.
    Random random(step.integer(0));
    // The limit itself must never come out, as the results index arrays by their size.
    const auto below = [&](int limit) { return random.range(0, limit); };
    const auto anywhere = [&] { return Vec2(below(Screen::width()), below(Screen::height())); };
    // Typed by typeText, which also presses keys for small letters: here "q" and the letters in
    // the markup.
    constexpr std::string_view texts[] = {"小星星",
                                          "q",
                                          "13800138000",
                                          "-",
                                          "0",
                                          "999999",
                                          "<b>a&b</b>",
                                          " ",
                                          "../..",
                                          "😀",
                                          "👍🏽👨‍👩‍👧🇨🇳"};
    constexpr Key controlKeys[] = {Key::Left, Key::Right, Key::Backspace, Key::Delete, Key::Z};
    constexpr int stepsBetweenWaysHome = 250;

    driver.waitForHome();
    for (int count = 1; count <= step.integer(1); ++count) {
        // Gathered anew at each step, since the step before may have changed the scene. It holds
        // points, not nodes, so nothing in it depends on a node living on.
        std::vector<Vec2> tappable;
        for (Node* root : Scenes::roots()) {
            root->visit([&](Node& node) {
                // Only the centre has to be on the screen. A covered node stays in the list, so a
                // tap meant for it may land on what lies above.
                if (node.activeInHierarchy() && node.findComponent<PressHandler>() &&
                    Screen::rect().contains(node.worldRect().center()))
                    tappable.push_back(node.worldRect().center());
            });
        }

        // With a caret, 0 to 49 types a text, followed by Enter below 25, Tab below 30 and a
        // control key below 35. Without one, 0 to 64 taps a listed node, or any point if the list
        // is empty. The rest is shared: any point to 74, a fling to 90, Space to 93, Back to 99.
        const int choice = below(100);
        if (Input::textCaret() && choice < 50) {
            typeText(driver, texts[below(std::size(texts))]);
            if (choice < 25)
                pressKey(driver, Key::Enter);
            else if (choice < 30)
                pressKey(driver, Key::Tab);
            else if (choice < 35)
                pressKey(driver, controlKeys[below(std::size(controlKeys))], true);
        } else if (choice < 65 && !tappable.empty()) {
            press(driver, tappable[below(std::ssize(tappable))]);
        } else if (choice < 75) {
            press(driver, anywhere());
        } else if (choice < 91) {
            // drag takes an offset, so the start is subtracted from a second random point, which
            // keeps the end on the screen as well.
            const Vec2 from = anywhere();
            drag(driver, from, anywhere() - from, 0.1, true);
        } else if (choice < 94) {
            pressKey(driver, Key::Space);
        } else {
            pressKey(driver, Key::Escape);
        }
        // Waits 0 to 19 frames, so the next step may well come in the middle of a transition.
        driver.wait(below(20) * Driver::frameSeconds);
        if (count % stepsBetweenWaysHome == 0)
            goBackHome(driver, count);
    }
    // If the last step was a multiple of 250, the app is home already and this returns without a
    // press.
    goBackHome(driver, step.integer(1));
}

/// Where `touch` put the finger down, until `lift` raises it.
std::optional<Vec2> touching;

// The finger stays down after this step, so other steps can look at the screen before lift.
void touch(Driver& driver, const Step& step) {
    touching = reachTarget(driver, step.word(0)).point;
    Input::feed(input::PointerPressed{*touching});
    driver.frame();
}

void lift(Driver& driver, const Step&) {
    if (!touching)
        fail("no finger is down");
    // The exchange hands out the point and empties touching in one go, so a second lift without a
    // touch fails. The release comes where the finger went down, even if the target has moved
    // since.
    Input::feed(input::PointerReleased{*std::exchange(touching, std::nullopt)});
    driver.frame();
}

// Where two names share a function, as drag and fling do, it reads step.command() to tell them
// apart, so renaming an entry means changing that test too.
const Commands commands{
    {"wait", [](Driver& driver, const Step& step) { driver.wait(step.number(0)); }},
    {"tap", tap},
    {"tap-at",
     [](Driver& driver, const Step& step) {
         // The script counts y from the top, the engine from the bottom: on a screen 1000 high,
         // "tap-at 50 100" presses at (50, 900).
         press(driver, {step.number(0), Screen::height() - step.number(1)});
     }},
    {"hold",
     [](Driver& driver, const Step& step) { press(driver, reachTarget(driver, step.word(0)).point, step.number(1)); }},
    {"touch", touch},
    {"lift", lift},
    {"drag", dragOrFling},
    {"fling", dragOrFling},
    {"wheel", wheel},
    {"type", type},
    {"key", key},
    {"back", [](Driver& driver, const Step&) { pressKey(driver, Key::Escape); }},
    {"see", see},
    {"see-in", seeIn},
    {"uncut", uncut},
    {"clear-of", clearOf},
    {"not-see", notSee},
    {"tree", tree},
    {"shot", shot},
    {"monkey", monkey},
};

} // namespace
} // namespace drive
