// The pools from which scores are drawn, and the removal hook that returns nodes to them.
#pragma once

#include "engine/scene/Component.h"

namespace app {

namespace pools {
inline constexpr std::string_view element = "ccNode";
inline constexpr std::string_view image = "imageNode", sprite = "spriteNode", bar = "unitBarNode";
inline constexpr std::string_view staffChordName = "mnChordNameNode", chordName = "chordNameNode";
inline constexpr std::string_view lyrics = "lyricsNode";
/// A wrapped line of the staff view, and the paths in it of the containers that it empties when it is parked.
inline constexpr std::string_view line = "lineNode";
inline constexpr std::array<std::string_view, 4> lineContainers{
    "contentNode/part1ContentNode/measureContentNode", "contentNode/part1ContentNode/beatContentNode",
    "contentNode/part2ContentNode/measureContentNode", "contentNode/part2ContentNode/beatContentNode"};
inline constexpr std::string_view chordTone = "deadNode", dot = "dottedNode", doubleDot = "doubleDottedNode";
inline constexpr std::string_view noteBackground = "backNode1";
inline constexpr std::string_view mutedString = "chord_x", openString = "chord_o";
/// A digit follows each of these two.
inline constexpr std::string_view fretDigit = "noteNumNode-", numberedDigit = "jpNumNode-";

/// Follows the pool's name on the glyphs that take the colour of a beat's grade.
inline constexpr std::string_view colorableSuffix = "-doColor";
} // namespace pools

/// A screen that draws scores puts one on a node of its own. Several may live at once: they share the pools, which
/// go with the last of them.
class ScorePools : public engine::Component {
public:
    /// A node of one of the pools above, unturned and unscaled at the origin, for the caller to attach.
    static engine::Node& take(std::string_view pool);

    /// Makes this the hook of all node removals, as happens anyway whenever the component is enabled.
    void installHook();
    /// False when the node was parked in a pool, true when it is to be destroyed.
    bool OnRevemoFromParentHandle(engine::Node& node);

    void onCreate() override;
    void onEnable() override { installHook(); }
    void onDestroy() override;
};

} // namespace app
