// What the drawers need to know of a row of the score, and the base that they share.
#pragma once

#include "app/native/score/MusicScoreRender.h"
#include "engine/scene/Component.h"

namespace app {

using namespace com::brisolt::BGT::structs;

struct DrawContext {
    /// The line spacing for which all glyphs are drawn.
    static constexpr float nativeSpaceHeight = 30;

    const TrackRender& track;
    float spaceHeight = nativeSpaceHeight;
    float baseNoteWidth = 0;
    float cursorOffsetWidth = 0;
    int headNum = 1;           ///< The lead-in measures before the one numbered 1.
    bool verticalMode = false; ///< The score is wrapped into lines.

    // These count for staff notation only.
    std::array<int, 3> voiceShowArr{-1, -1, -1}; ///< -1 hides that extra voice.
    bool isNolinear = false;                     ///< Draws the signs of repeats, endings and jumps.
    bool isCombineTrack = false;                 ///< The lower staff of a grand staff.
    int combineTrackIndex = -1;                  ///< The track of that staff, if there is one.

    float globalScale() const { return spaceHeight / nativeSpaceHeight; }
    bool showsVoice(int voice) const {
        return voice >= 0 && voice < std::ssize(voiceShowArr) && voiceShowArr[voice] >= 0;
    }
};

/// A drawer lives for one element. It takes the element's node from the pool when it is made, and its draw operation
/// fills that node and returns it, for the caller to attach. The node is a point at the element's left edge.
class CCNode {
public:
    engine::Node& getElementNode() const { return elementNode; }

protected:
    /// The node is named "ccNode-" and `id`, and stands at `position` plus the cursor offset.
    CCNode(const DrawContext& context, std::string_view id, base::Vec2 position);
    CCNode(const DrawContext& context, int index, base::Vec2 position)
        : CCNode(context, std::to_string(index), position) {}

    const DrawContext& context;
    const float spaceHeight;
    const float globalScale;
    engine::Node& elementNode;
};

} // namespace app
