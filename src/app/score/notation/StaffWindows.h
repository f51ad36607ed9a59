// Keeps nodes only for the elements of the staff view that are in sight, kind by kind and staff by staff.
#pragma once

#include "app/score/layout/model/IndexRange.h"
#include "app/score/layout/views/NodeWindow.h"

#include <memory>
#include <vector>

namespace app::com::brisolt::MusicalNotation {

using MultiScore::IndexRange;
using MultiScore::NodeWindow;

class MusicalNotationLayer;

/// The kinds of element that have nodes on the strip, in the order in which they are built.
enum class ElementKind { Beat, Measure, Lyrics, Chord, OctaveAB, Crescendo, LetRing, Vibrato, Trill, Torus, Count };

class StaffWindows {
public:
    explicit StaffWindows(MusicalNotationLayer& layer);
    ~StaffWindows();

    /// Builds the strip's nodes of a staff (0 upper, 1 lower) anew, for elements from `start` over `width`.
    void reload(int staff, float start, float width);
    /// Builds what came into sight and removes what left it; nothing when no window changed.
    void update(int staff, float start, float width);
    /// The same for the score-wide windows, which have no nodes.
    void updateTimeline(float start, float width);
    /// Wrapped lines: those from `top` down over `height`, and one more.
    void reloadLines(std::span<const float> tops, float top, float height);
    void updateLines(std::span<const float> tops, float top, float height);
    IndexRange lines() const;
    /// Removes every node and forgets every window, as a change of tracks does.
    void clear();
    /// The same for one staff, as leaving the grand staff does for the lower one.
    void clearStaff(int staff);

    IndexRange of(int staff, ElementKind kind) const;
    IndexRange tempo() const { return _tempo; }
    IndexRange microBeats() const { return _microBeats; }

    /// What differs between the nodes and the windows, and between the windows and those found anew from the
    /// content's position; empty when all is well.
    std::vector<std::string> check(float start, float width) const;
    /// The same for wrapped lines, whose tops are `tops`, seen from `top` down over `height`.
    std::vector<std::string> checkLines(std::span<const float> tops, float top, float height) const;

private:
    struct Staff;

    void updateStaff(int staff, float start, float width, bool anew);
    IndexRange windowOf(int staff, ElementKind kind, float start, float width) const;

    MusicalNotationLayer& _layer;
    std::vector<std::unique_ptr<Staff>> _staves;
    std::unique_ptr<NodeWindow> _lines;
    IndexRange _tempo, _microBeats;
};

} // namespace app::com::brisolt::MusicalNotation
