// How the ball game's board answers a verdict and a landing: judged blocks turn green or red, a label rises over a
// hit, and the blocks that the ball lands on give off sparks of their own colour.
#pragma once

#include "app/game/NodeObjectPool.h"
#include "base/Math.h"

#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace app {

class BeatFeedback {
public:
    /// Verdicts as the engine gives them.
    static constexpr int missed = 0, early = 1, late = 4;
    /// A note block's children from this index on are the fret digits that a strum grows; those before it are the
    /// template's own.
    static constexpr int chordDigitsFrom = 6;

    explicit BeatFeedback(NodeObjectPool& pool) : _pool(pool) {}
    /// Where the sparks fly: under the track, so that they scroll with it.
    void setEffectRoot(Ref<Node> root) { _effectRoot = std::move(root); }

    /// A heard beat: its blocks fade out in the right colour, the first two raise the label of `status`, and its
    /// technique labels go with them.
    void succeed(std::span<const Ref<Node>> blocks, int status);
    /// A wrong or missed beat: its blocks turn red.
    void error(std::span<const Ref<Node>> blocks);
    /// A block or a technique label taken for a new beat: shown whole, unjudged and without a label.
    void fresh(Node& block);
    /// Sparks at `position` in the world, of `colour`; effects that have died out go back to their pool.
    void sparks(glm::vec3 position, base::Color colour);
    /// Every effect back to its pool.
    void clear();

    /// Whether a block's colour already says it was judged.
    static bool judged(base::Color colour);

private:
    NodeObjectPool& _pool;
    Ref<Node> _effectRoot;
    std::vector<Ref<Node>> _effects;
};

} // namespace app
