// A laid-out track for the ball game's tests, from score text or a catalogue file.
#pragma once

#include "app/game/GameRecords.h"
#include "app/native/score/BGTParse.h"

#include <fmt/format.h>
#include <string>

namespace app::test {

/// The render of a score as the game asks for it, lead-in measure first, with its tracks scaled into game units.
inline MusicScoreRender gameRender(const BgtInfor& info) {
    List<int> tracks = List<int>::ofSize(info.trackNum);
    for (int i = 0; i < info.trackNum; ++i)
        tracks[i] = i;
    MusicScoreRender render = BGTParse::render(boardRequest(), tracks);
    for (TrackRender& track : render.trackRenderArr) {
        if (hasBeats(track))
            scaleTrack(track, 78);
    }
    return render;
}

/// One guitar track of `bars` after a lead-in bar of rests.
inline TrackRender gameTrack(std::string_view bars, int strings = 6, int capo = 0) {
    BGTParse::parseStr(
        fmt::format(R"(@Tab {{\string {} \capo {}}} @M {{\time 4/4 \tempo 120}}, {})", strings, capo, bars),
        BgtConfig(1));
    return gameRender(BgtInfor{.trackNum = 1}).trackRenderArr[0];
}

} // namespace app::test
