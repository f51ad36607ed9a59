// The red boxes and the small tags with which the rhythm lesson points at the beats it speaks about, on a stave whose
// last string lies at y 0 and whose first at y 130.
#pragma once

#include "app/native/score/MusicScoreRender.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>

namespace app::explain {

/// `type` of a box or tag: the band of note values under the strings, a strum's column, or a beat's notes.
enum HighlightKind : int { RhythmRow = 0, StrumColumn = 1, NoteSpan = 2 };
/// `tabType`.
enum TagKind : int { Arrow = 0, DirectionTag = 1, StringTag = 2 };

struct StaveGeometry {
    int n = 6;    ///< Strings.
    float s = 26; ///< Between two strings.
    float g = 30; ///< A beat's margin.
    float h = 0;  ///< How far boxes and tags move left.
    static StaveGeometry of(int stringNum);
    /// How many string spacings the rhythm row is high.
    float rhythmRowFactor(bool hasTuplet) const;
};

/// A bar of a box: centre and size, in stave units.
struct BoxBar {
    base::Vec2 centre, size;
};

bool hasTuplet(const List<BeatRender>& beats, int beatIndex, int length);
/// Left, right, bottom and top, in that order.
std::array<BoxBar, 4> boxBars(const List<BeatRender>& beats, int beatIndex, int length, int type, int stringNum);
/// "下" or "上" for a stroke, "延" for a tie, nothing for a rest, else the beat's strings, "123".
std::string tagLabel(const BeatRender& beat);
/// Where the tag's lower left corner goes.
base::Vec2 tagPosition(const BeatRender& beat, int rhyType, int tabType, int stringNum, bool tuplet);

/// The layer of boxes and tags over one stave.
class Highlights {
public:
    struct Templates {
        engine::Ref<engine::Node> arrow, direction, strings;
    };

    void showBeatHighlight(engine::Node& stave, const TrackRender& track, int beatIndex, int Length, int type);
    void showTab(engine::Node& stave, const TrackRender& track, const Templates& templates, int beatIndex, int Length,
                 int rhyType, int tabType);
    void clearTag(bool onlyArrow);
    /// Boxes and tags.
    void clearAllBeatHighlight();
    engine::Ref<engine::Node> layer() const { return hLightNode; }

private:
    engine::Node& layerOf(engine::Node& stave);

    engine::Ref<engine::Node> hLightNode;
};

} // namespace app::explain
