// Gives the notes of a track the uneven loudness of a player's hand: stressed beats, lighter off-beats, some chance.
#pragma once

#include "app/native/score/MusicScoreRender.h"

namespace app::Common {

/// Levels run from 1 to 8, which stand for the velocities 15 to 127. It draws from `Random::shared`.
struct DynamicUtil {
    static constexpr float LIGHT_DYNAMIC_START_VALUE = 3, LIGHT_DYNAMIC_END_VALUE = 4;
    static constexpr float GENERAL_DYNAMIC_START_VALUE = 4.5f, GENERAL_DYNAMIC_END_VALUE = 5.5f;
    static constexpr float HEAVY_DYNAMIC_START_VALUE = 6, HEAVY_DYNAMIC_END_VALUE = 7;

    enum Mode { NoStroke, Down, Up };
    /// A stroke's place in a run of sixteenths or shorter.
    enum StrokeMode { NoRun, FirstOfRun, LaterInRun };

    /// The track of the last `DynamicProcess`, for the log.
    static inline int currTrackIndex = 0;

    /// Writes into the beats that the render shares with its copies.
    static void DynamicProcess(MusicScoreRender musicScoreRender, int calTrackIndex);

    /// Stresses the bar's first unit from `startDuration` on. Returns how many beats after this one it has handled.
    static int DealWithStrongBeat(TrackRender& trackRender, int currBeatIndex, float denominator, Mode mode,
                                  StrokeMode strokeMode, float startDuration);
    static void DealWithDynamicValue(BeatRender& beatRender, float startValue, float endValue, Mode mode,
                                     StrokeMode strokeMode, bool isGuitar);
    static StrokeMode IsContinuousStroke(const TrackRender& trackRender, int index);
    static Mode CalBeatMode(const BeatRender& beatRender);

    static int RandomHeavyDynamic(Mode mode);
    static int RandomDynamic(float startDynamic, float endDynamic);
    static int random_with_range(int start, int end);

    static void SetDynamicValue(BeatRender& beatRender, int value);
    static void SetDynamicValue(BeatRender& beatRender, const List<int>& dynamicArr);
};

} // namespace app::Common
