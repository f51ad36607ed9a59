// Cuts a laid-out score down to a range of measures, without the score library.
#pragma once

#include "app/native/score/MusicScoreRender.h"

namespace app {

struct MSSliceUtil {
    struct Slice {
        MusicScoreRender render;
        float slicedOffsetTime = 0; ///< Where the slice begins in the source.
    };

    /// The measures `start` to `end` of an endless line, `repeat` times in a row, with indexes, positions and times
    /// that begin at 0. Only a `repeat` of 0 keeps the lyrics. A range that the score lacks gives the whole score.
    static Slice sliceMusicScoreRender(const MusicScoreRender& msRender, int start, int end, int repeat);

    /// The time at which the lead-in measures end.
    static float getHeadMeasureTime(const MusicScoreRender& msRender, int headNum);
};

} // namespace app
