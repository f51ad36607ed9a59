// Turns the score library's native results into the app's own records. A null result gives an empty record.
#pragma once

#include "app/native/score/MusicScoreRender.h"
#include "platform/score/RawRecords.h"

namespace app::com::brisolt::BGT {

namespace raw = platform::score::raw;

BgtInfor convertBgtInfor(const raw::BgtInfor* from);
SniffInfor convertSniffInfor(const raw::SniffInfor* from);

/// Converts the listed tracks, or all when the list is absent: their layout, or with `isExcavate` their analysis.
MusicScoreRender convertMusicScoreRender(const raw::MusicScoreRender* from, const List<int>& showTrackIndexArr,
                                         bool isExcavate);

} // namespace app::com::brisolt::BGT
