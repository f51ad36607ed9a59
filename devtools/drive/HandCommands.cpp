// The commands of the older hands' developer scene: solve a chord on its left hand, print and check the pose, send
// its right hand a signal, and follow the strings that start. Lists are written string 0 (or finger 0) first, with
// commas: "1,0,2,3,-1,0".
#include "app/hands/StringColor.h"
#include "app/handsolver/HandSolverScene.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "devtools/drive/Driver.h"
#include "engine/scene/Scenes.h"

#include <fmt/ranges.h>

namespace drive {

using namespace engine;

namespace {

using app::HandSolverScene;

// Reads "1,0,-1" as {1, 0, -1}. "-" or an empty text gives an empty list, and a single part that
// is no whole number fails the step.
std::vector<int> numbers(const std::string& text) {
    std::vector<int> items;
    if (text == "-" || text.empty())
        return items;
    for (const std::string& part : base::split(text, ",")) {
        const std::optional<int> value = base::parseInt(part);
        if (!value)
            fail("{} is not a list of whole numbers", text);
        items.push_back(*value);
    }
    return items;
}

// Looked up afresh by each command, since the scene may have been closed or reopened between two
// steps.
HandSolverScene& solverScene() {
    const Ref<HandSolverScene> scene = HandSolverScene::current();
    if (!scene)
        fail("the HandSolverScene is not open");
    return *scene;
}

app::LeftHandGestureMgr& leftHand() {
    HandSolverScene& scene = solverScene();
    if (!scene.leftHand)
        fail("the scene's rig has no left hand (open it with rig=left or rig=test)");
    return *scene.leftHand;
}

/// Held across commands: the paddle shifts the very table that the chord was solved from.
std::shared_ptr<app::ChordTable>& lastChord() {
    static std::shared_ptr<app::ChordTable> table;
    return table;
}

/// `hand-chord FRETS FINGERS [SITUATION] [LIFT]`
void handChord(Driver& driver, const Step& step) {
    app::LeftHandGestureMgr& hand = leftHand();
    const std::vector<int> frets = numbers(step.text(0));
    const std::vector<int> fingers = numbers(step.text(1));
    const int strings = hand.params().guitaChordTotalNum;
    // Both lists need an entry for each string, muted or open ones included, because the table
    // below is filled by string index.
    if (int(frets.size()) != strings || int(fingers.size()) != strings)
        fail("the chord needs {} frets and {} fingers", strings, strings);
    // A missing situation, or one that is no number, counts as 0. A missing lift is an empty list,
    // as "-" would be.
    const int situation = step.size() > 2 ? base::parseInt(step.text(2)).value_or(0) : 0;
    const std::vector<int> lift = step.size() > 3 ? numbers(step.text(3)) : std::vector<int>{};
    auto table = std::make_shared<app::ChordTable>();
    // Row N of the table is string N: frets "1,0,2" and fingers "1,0,3" begin it with {1, 1}, {0,
    // 0}, {2, 3}.
    for (int string = 0; string < strings; ++string)
        table->push_back({frets[size_t(string)], fingers[size_t(string)]});
    // Stored before solving, so the table outlives this command; the one from the previous chord
    // is let go here.
    lastChord() = table;
    // The test hand is solved through its own overload, which takes no lift, so a LIFT argument
    // has no effect on it. An unsolved chord is only printed and does not fail the step.
    const bool solved = dynamic_cast<app::HandTest*>(&hand)
                            ? static_cast<app::HandTest&>(hand).SetHandPosition(table, situation)
                            : hand.SetHandPosition(table, lift, situation);
    fmt::print("hand-chord {}\n", solved ? "solved" : "not solved");
    driver.frame();
}

int litStrings(const app::LeftHandGestureMgr& hand) {
    // Without a guitar body the loop runs over an empty list and the count is 0; null entries are
    // not counted.
    const Ref<app::GuitaBodyCtr> body = Scenes::findComponent<app::GuitaBodyCtr>();
    int lit = 0;
    for (const Ref<Node>& string : body ? body->qinxian : std::vector<Ref<Node>>{})
        lit += string && app::lineColorOf(*string) == app::litString;
    (void)hand;
    return lit;
}

/// `hand-pose [chordK=V] [fretK=V] [icons=N] [lit=N] [arm=at|away] [fingers=at|away]`: prints the pose, checks
/// what is asked.
void handPose(Driver&, const Step& step) {
    // Runs no frame: it looks at the pose as the last step left it. Everything is printed before
    // the first check, so a failing check still leaves the full pose in the output.
    app::LeftHandGestureMgr& hand = leftHand();
    const auto& keys = hand.fingerStateList();
    int icons = 0;
    for (const Ref<Node>& icon : hand.cursorIcons())
        icons += icon && icon->activeSelf();
    const int lit = litStrings(hand);
    // Prefers "left_hand_position" and falls back to "art"; when neither node exists the arm
    // counts as away.
    const Ref<Node> arm = Scenes::find("left_hand_position") ? Scenes::find("left_hand_position") : Scenes::find("art");
    const bool armAt = arm && glm::distance(arm->worldPosition(), hand.artificeTargetPosition()) < 1e-4f;
    bool fingersAt = true;
    // Stops at the shorter of the two lists. A finger without a tip counts as away, and one such
    // finger makes the whole hand "away"; with no fingers to compare the result stays "at".
    for (size_t k = 0; k < keys.size() && k < hand.fingerList.size(); ++k) {
        const Ref<Node>& tip = hand.fingerList[k].fingerTip;
        const bool at = tip && glm::distance(tip->worldPosition(), keys[k].fingerPos) < 1e-4f;
        fingersAt = fingersAt && at;
        fmt::print("finger {}: fret {} string {} target ({:.4f}, {:.4f}, {:.4f}) {}\n", k, keys[k]._fret,
                   keys[k]._chord, keys[k].fingerPos.x, keys[k].fingerPos.y, keys[k].fingerPos.z,
                   at ? "reached" : "on its way");
    }
    const Vec3 target = hand.artificeTargetPosition();
    fmt::print("arm target ({:.4f}, {:.4f}, {:.4f}) {}; {} icons; {} strings lit\n", target.x, target.y, target.z,
               armAt ? "reached" : "on its way", icons, lit);
    for (const auto& [key, value] : pairsOf(step, 0)) {
        // Takes the finger index from what follows the prefix: "chord2" leaves "2" and so reads
        // keys[2]. An index outside the list fails the step instead of reading past its end.
        auto finger = [&](std::string_view prefix) {
            const std::optional<int> k = base::parseInt(key.substr(prefix.size()));
            if (!k || *k < 0 || *k >= std::ssize(keys))
                fail("{} names no finger", key);
            return keys[size_t(*k)];
        };
        std::string actual;
        if (key.starts_with("chord"))
            actual = std::to_string(finger("chord")._chord);
        else if (key.starts_with("fret"))
            actual = std::to_string(finger("fret")._fret);
        else if (key == "icons")
            actual = std::to_string(icons);
        else if (key == "lit")
            actual = std::to_string(lit);
        else if (key == "arm")
            actual = armAt ? "at" : "away";
        else if (key == "fingers")
            actual = fingersAt ? "at" : "away";
        else
            fail("hand-pose has no check {}", key);
        // Compared as text, so the value must be written as std::to_string gives it: "lit=6" can
        // match, "lit=06" cannot.
        if (actual != value)
            fail("{} is {}, not {}", key, actual, value);
    }
}

/// `hand-signal TYPE FINGERS STRINGS SECONDS`: TYPE 0 to 6 or its name, such as e2_Sweep.
void handSignal(Driver& driver, const Step& step) {
    HandSolverScene& scene = solverScene();
    if (!scene.rightHand)
        fail("the scene's rig has no right hand (open it with rig=right)");
    // A name's position here is the number cast to SignalType below, so the order must stay in
    // step with that enum.
    static constexpr std::string_view names[] = {"e0_Single",  "e1_Arp",    "e2_Sweep",   "e3_NullSweep",
                                                 "e4_Cutting", "e5_Muting", "e6_BeatTone"};
    std::optional<int> type = base::parseInt(step.text(0));
    // Names are tried only when the argument is no number, and the loop ends at the first match:
    // "e2_Sweep" gives 2.
    for (int i = 0; !type && i < 7; ++i)
        if (names[i] == step.text(0))
            type = i;
    if (!type || *type < 0 || *type > 6)
        fail("{} is no signal", step.text(0));
    const std::optional<double> seconds = base::parseDouble(step.text(3));
    if (!seconds)
        fail("{} is no duration", step.text(3));
    // Fingers go before strings, as in the script; either may be "-" for an empty list.
    scene.rightHand->SetData(numbers(step.text(1)), numbers(step.text(2)), app::RightHandCtr::SignalType(*type),
                             float(*seconds));
    driver.frame();
}

/// `strings-shaking SECONDS EXPECTED`: runs that long, noting the strings as they start, and checks their order
/// ("none" for no string).
void stringsShaking(Driver& driver, const Step& step) {
    const Ref<app::GuitaBodyCtr> body = Scenes::findComponent<app::GuitaBodyCtr>();
    if (!body)
        fail("there is no guitar body");
    const std::optional<double> seconds = base::parseDouble(step.text(0));
    if (!seconds)
        fail("{} is no duration", step.text(0));
    const int strings = int(body->qinxian.size());
    std::vector<bool> was(size_t(strings), false);
    // Notes the strings already in motion, so that they are not taken for new starts; such a
    // string counts only after it has been seen at rest.
    for (int string = 0; string < strings; ++string)
        was[size_t(string)] = body->isShaking(string);
    std::vector<int> started;
    // Half a second is about 30 frames. With 0 seconds no frame runs and the result is "none".
    for (double t = 0; t < *seconds; t += Driver::frameSeconds) {
        driver.frame();
        for (int string = 0; string < strings; ++string) {
            const bool shaking = body->isShaking(string);
            // Only the change from still to shaking is noted. Strings that start within the same
            // frame are listed by rising index, and a string that starts again after a rest is
            // listed again.
            if (shaking && !was[size_t(string)])
                started.push_back(string);
            was[size_t(string)] = shaking;
        }
    }
    // Joined without spaces, so EXPECTED has to be written like "5,4,3". When it is left out, the
    // order is printed and not checked.
    const std::string seen = started.empty() ? "none" : fmt::format("{}", fmt::join(started, ","));
    fmt::print("strings started: {}\n", seen);
    if (step.size() > 1 && seen != step.text(1))
        fail("the strings started {}, not {}", seen, step.text(1));
}

const Commands commands{
    {"hand-chord", handChord},
    {"hand-pose", handPose},
    {"hand-signal", handSignal},
    {"strings-shaking", stringsShaking},
};

} // namespace
} // namespace drive
