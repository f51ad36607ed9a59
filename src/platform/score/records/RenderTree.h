// A laid-out score as a tree of raw records, which owns all that they point to.
#pragma once

#include "platform/score/RawRecords.h"
#include "platform/score/layout/LayoutRequest.h"
#include "platform/score/model/Timeline.h"
#include "platform/score/records/Arena.h"

namespace platform::score {

/// Holds every track, shown or not, so that all can be played from it. The pattern tables of a track are left empty
/// for an excavation to fill.
class RenderTree {
public:
    explicit RenderTree(const Timeline& timeline, const LayoutRequest& request = {});

    raw::MusicScoreRender& root() { return _root; }
    Arena& arena() { return _arena; }

private:
    Arena _arena, _measureArena;
    raw::MusicScoreRender _root{};
};

} // namespace platform::score
