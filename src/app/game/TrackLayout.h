// The geometry of the ball game's 3D track, worked out once per track from its laid-out beats: x runs along the song,
// y is height and z runs across the strings, with string index 0 in the farthest lane.
#pragma once

#include "app/native/score/MusicScoreRender.h"

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct TrackLayout {
    static constexpr float trackDepth = 6.05f;
    static constexpr float nodeHeight = 0.6f;

    int beatCount = 0, measureCount = 0, chordCount = 0;
    int stringNum = 0;
    float sumLength = 0; ///< x of the end of the track.
    float sumTime = 0;   ///< Seconds.
    float speed = 0;     ///< x units a second; x / speed is a beat's time.
    float spaceHeight = 0;

    std::vector<glm::vec3> beatPrefabPosList;               ///< The centre of each beat's node.
    std::vector<glm::vec3> ballJumpToBeatPosList;           ///< Where the ball lands, in order.
    std::vector<int> landingBeats;                          ///< The beat of each landing; -1 for the end of the track.
    std::vector<int> landingOfBeat;                         ///< The landing of each beat; -1 for one not landed on.
    std::vector<std::vector<glm::vec3>> nodeRenderposzList; ///< Per beat: the base of its strum block, if it has notes.
    std::vector<std::vector<glm::vec3>> nodeRenderpossList; ///< Per beat: the base of each note's block.
    std::vector<int> chordFretMeasureList; ///< Measures holding a beat with chord frets, without repeats.

    /// The middle line of the track, across the strings.
    float middleZ() const { return spaceHeight * stringNum * 0.5f; }
    /// z of the middle of string `index`'s lane.
    float laneMiddleZ(int index) const { return spaceHeight * 0.5f + spaceHeight * (stringNum - 1 - index); }

    /// The layout of a track in game units. None, with the reason in `error`, for a track that cannot be played:
    /// one without beats, strings or length.
    static std::optional<TrackLayout> of(const TrackRender& track, std::string* error = nullptr);

    /// Highest and lowest string index among a beat's notes.
    static int maxNodeIndex(const List<NoteRender>& notes);
    static int minNodeIndex(const List<NoteRender>& notes);

    /// How fast the background particles drift for a tempo.
    static float calBackgroundParticleSpeed(int tempo);
};

} // namespace app
