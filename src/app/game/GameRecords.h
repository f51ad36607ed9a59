// The ball game's records of a laid-out score: the render scaled into game units, and the controller's view of the
// track being played.
#pragma once

#include "app/native/score/MusicScoreRender.h"
#include "app/records/Tunings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace app {

enum class MusicType { Guitar = 0, Ostrelind = 1 };

/// The render of the game scene, held for the process. Its arrays are the caller's, scaled in place.
class MusicData {
public:
    static MusicData& Instance();

    /// Keeps the render with every laid-out track scaled from layout units to game units. Call it once per scene
    /// start: a second call on the same arrays would scale them again.
    void SetData(const MusicScoreRender& render, std::vector<std::string> accompaniment, int64_t handle);

    /// The game only ever plays a guitar's kind of board.
    MusicType musictype = MusicType::Guitar;
    MusicScoreRender msRender;
    std::vector<std::string> musicurlArr;
    int64_t intptr = 0;
    /// Layout units to a game unit.
    int scale = 78;
};

/// A beat that goes on holding the notes of the one before it.
inline bool startsTied(const BeatRender& beat) {
    return !beat.noteRenderArr.empty() && beat.noteRenderArr[0].isTied;
}

/// A strummed beat: one block across its strings rather than a block a note.
inline bool isStrum(const BeatRender& beat) {
    return beat.upStroke || beat.downStroke;
}

/// What the game asks the layout for: a board of beats by time, which draws no stave and so leaves no room before the
/// first beat, whose x over the track's speed is its time.
inline RenderInfor boardRequest() {
    return {.spaceHeight = 32, .baseNoteWidth = 60, .type = 2};
}

/// Divides a track's widths by `scale`. A beat whose first note is tied lengthens the beat before it, so that a held
/// note reads as one block; the first beat has none to lengthen.
void scaleTrack(TrackRender& track, float scale);

/// Whether a track of the render has anything to play.
bool hasBeats(const TrackRender& track);

/// The controller's view of the render and of the track being played.
class DataInfo {
public:
    /// Takes the render, with the layout request that goes with a HUD `screenHeight` pixels high, and the names of
    /// its tracks.
    void GetMusic(const MusicScoreRender& render, float screenHeight);
    /// Makes track `index` the current one; false, with a log line, when the render has no such track.
    bool GetRenderInfo(int index);
    /// `trackList` = the name of each of the render's tracks, in order.
    void GetTrackNameInfo();

    /// The current track, and its arrays under short names; they share the track's elements.
    TrackRender mTrackRender;
    List<BeatRender> beatRenderArr;
    List<MeasureRender> measureRenderArr;
    List<LyricsRender> lyricsRenderArr;
    List<ChordRender> chordRenderArr;
    List<float> beatWidthOffsetArr, beatWidthArr, beatTimeArr, beatTimeOffsetArr;
    int stringNum = 0;
    std::vector<std::string> trackList;
    /// Screen pixels to a unit: a twentieth of the HUD's height.
    float unitToPix = 0;
    MusicScoreRender msRender;
    /// The layout request kept with the render: note width and line spacing in units.
    RenderInfor renderInfo;
};

/// The tunings that the game shows beside the track, over the table that the score's tablature shares.
namespace GameTuning {

using app::calTuneName;
using app::getStandardTuneArr;
using app::needShowTuneArr;

/// What the track's head shows: "变调夹=N" for a capo, then "⑥=D2" for each string tuned away from the usual.
std::string tuningLabel(int capo, const List<uint8_t>& tuning, int instrument, int stringNum);

} // namespace GameTuning

} // namespace app
