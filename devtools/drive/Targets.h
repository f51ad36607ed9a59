// Finds on the screen what a script names: a "text", or the end of a node's path.
#pragma once

#include "devtools/drive/Driver.h"
#include "engine/scene/Node.h"

namespace drive {

struct Target {
    engine::Ref<engine::Node> node;
    base::Vec2 point;
};

/// What shows and matches, the topmost first; whole texts come before those that only contain the word.
std::vector<Target> visibleTargets(const Word& word);

/// Waits until a finger can reach the target and it has stopped moving.
Target reachTarget(Driver& driver, const Word& word);

/// The texts that show, for the message of a failed step.
std::string describeScreen();

// Gestures, through the app's real input.
/// `button` 0 is the left one, the finger; 1 the right, 2 the middle.
void press(Driver& driver, base::Vec2 point, double seconds = 0, int button = 0);
/// Without `flings`, the finger rests before it lifts.
void drag(Driver& driver, base::Vec2 from, base::Vec2 by, double seconds, bool flings);

} // namespace drive
