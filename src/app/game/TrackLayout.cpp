/*
 * Turns a track's beat offsets, widths and notes into positions for the ball, the beat nodes and
 * the note blocks. `TrackLayout::of` first refuses tracks that it cannot measure, then sets the
 * totals and the lane height, and last runs the helpers that fill the lists. The helpers read
 * `stringNum`, `spaceHeight` and `sumLength` from the layout, so those must be set before them.
 */
#include "app/game/TrackLayout.h"

#include "app/game/GameRecords.h"

#include <algorithm>
#include <array>

namespace app {

int TrackLayout::maxNodeIndex(const List<NoteRender>& notes) {
    // An empty list returns 0 here and 255 from `minNodeIndex`, so callers check for notes first.
    int highest = 0;
    for (const NoteRender& note : notes)
        highest = std::max<int>(highest, note.index);
    return highest;
}

int TrackLayout::minNodeIndex(const List<NoteRender>& notes) {
    int lowest = 255;
    for (const NoteRender& note : notes)
        lowest = std::min<int>(lowest, note.index);
    return lowest;
}

float TrackLayout::calBackgroundParticleSpeed(int tempo) {
    // The steps run from fastest down and the first match wins; each bound is exclusive, so a
    // tempo of 120 gives 0.4 and 121 gives 0.6.
    constexpr std::array<std::pair<int, float>, 3> steps = {{{160, 0.8f}, {120, 0.6f}, {80, 0.4f}}};
    for (const auto& [above, speed] : steps) {
        if (tempo > above)
            return speed;
    }
    return 0.2f;
}

namespace {

/// The ball hops along the middle line over the leading rests, then lands on every beat that is struck, and last at
/// the end of the track.
void placeLandings(TrackLayout& layout, const TrackRender& track) {
    const auto& beats = track.beatRenderArr;
    const auto& offsets = track.beatWidthOffsetArr;
    const int n = beats.size();
    const float h = layout.middleZ();
    int firstNoted = 0;
    while (firstNoted < n && beats[firstNoted].noteRenderArr.empty())
        ++firstNoted;
    // A track of rests alone gets no hops: the second loop skips each beat, and only the landing
    // at the end remains.
    if (firstNoted == n)
        firstNoted = 0;
    for (int j = 0; j < firstNoted; ++j) {
        layout.ballJumpToBeatPosList.emplace_back(offsets[j], 0, h);
        layout.landingBeats.push_back(j);
    }
    int lastLanded = 0;
    for (int i = firstNoted; i < n; ++i) {
        const BeatRender& beat = beats[i];
        if (beat.noteRenderArr.empty() || startsTied(beat))
            continue;
        // A strum lands midway across the strings that it spans, a note in its own lane.
        const List<NoteRender>& notes = beat.noteRenderArr;
        const float middleString = (TrackLayout::minNodeIndex(notes) + TrackLayout::maxNodeIndex(notes)) * 0.5f;
        // For strings 1 to 4 of 6 the middle is 2.5, and 6 - 2.5 - 0.5 = 3 lanes puts the ball on
        // the middle line.
        const float z = isStrum(beat) ? layout.spaceHeight * (layout.stringNum - middleString - 0.5f)
                                      : layout.laneMiddleZ(notes[0].index);
        layout.ballJumpToBeatPosList.emplace_back(offsets[i], TrackLayout::nodeHeight, z);
        layout.landingBeats.push_back(i);
        lastLanded = i;
    }
    // When the last beat is landed on, the end point keeps that landing's height and lane, one
    // beat width further. The test for an empty list matters for a single beat without a landing:
    // `lastLanded` is still 0, which equals `n - 1`, and `back()` needs an element.
    if (lastLanded == n - 1 && !layout.ballJumpToBeatPosList.empty()) {
        glm::vec3 end = layout.ballJumpToBeatPosList.back();
        end.x += track.beatWidthArr[n - 1];
        layout.ballJumpToBeatPosList.push_back(end);
    } else {
        layout.ballJumpToBeatPosList.emplace_back(layout.sumLength, 0, h);
    }
    // Matches the end point just added, so that `landingBeats` and `ballJumpToBeatPosList` stay
    // equally long.
    layout.landingBeats.push_back(-1);
    // Inverts `landingBeats`: for three beats, {0, 2, -1} becomes {0, -1, 1}.
    layout.landingOfBeat.assign(n, -1);
    for (int landing = 0; landing < std::ssize(layout.landingBeats); ++landing) {
        if (const int beat = layout.landingBeats[landing]; beat >= 0)
            layout.landingOfBeat[beat] = landing;
    }
}

/// Every beat with notes has a strum block under its highest string and a block under each note.
void placeBlocks(TrackLayout& layout, const TrackRender& track) {
    const auto& offsets = track.beatWidthOffsetArr;
    for (int i = 0; i < layout.beatCount; ++i) {
        const auto& notes = track.beatRenderArr[i].noteRenderArr;
        // Both entries are added before the test for notes, so a rest gets empty lists and the
        // outer index stays the beat's.
        auto& block = layout.nodeRenderposzList.emplace_back();
        auto& blocks = layout.nodeRenderpossList.emplace_back();
        if (notes.empty())
            continue;
        // The low z edge of a string's lane, half a lane below `laneMiddleZ`. The highest string
        // index gives the lowest z, which is where the strum block's base goes.
        const auto zOf = [&](int string) { return layout.spaceHeight * (layout.stringNum - string - 1); };
        block.emplace_back(offsets[i], 0, zOf(TrackLayout::maxNodeIndex(notes)));
        for (const NoteRender& note : notes)
            blocks.emplace_back(offsets[i], 0, zOf(note.index));
    }
}

void listChordMeasures(TrackLayout& layout, const TrackRender& track) {
    for (const BeatRender& beat : track.beatRenderArr) {
        if (beat.fretArr &&
            std::ranges::find(layout.chordFretMeasureList, beat.measureInforIndex) == layout.chordFretMeasureList.end())
            layout.chordFretMeasureList.push_back(beat.measureInforIndex);
    }
}

} // namespace

std::optional<TrackLayout> TrackLayout::of(const TrackRender& track, std::string* error) {
    // `error` may be null, when the caller only wants to know whether there is a layout.
    auto refuse = [&](const char* reason) -> std::optional<TrackLayout> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    // Comes before the reads at `n - 1` below, which need at least one beat.
    if (!hasBeats(track))
        return refuse("this track has no beats");
    // Keeps the division for `spaceHeight` from meeting a zero.
    if (track.stringNum <= 0)
        return refuse("this track has no strings");

    TrackLayout layout;
    const auto& offsets = track.beatWidthOffsetArr;
    const int n = track.beatRenderArr.size();
    layout.beatCount = n;
    layout.measureCount = track.measureRenderArr.size();
    layout.chordCount = track.chordRenderArr.size();
    layout.stringNum = track.stringNum;
    // The last beat's start plus its own width: an offset of 8 and a width of 4 end the track at
    // 12.
    layout.sumLength = offsets[n - 1] + track.beatWidthArr[n - 1];
    layout.sumTime = track.beatTimeOffsetArr[n - 1] + track.beatTimeArr[n - 1];
    // Both totals must be positive before `speed` is divided out; a length of 12 over 6 seconds
    // gives 2 units a second.
    if (layout.sumLength <= 0 || layout.sumTime <= 0)
        return refuse("this track has no length");
    layout.speed = layout.sumLength / layout.sumTime;
    layout.spaceHeight = trackDepth / layout.stringNum;

    // Offsets mark a beat's left edge, so half its width is added to reach the centre.
    for (int i = 0; i < n; ++i)
        layout.beatPrefabPosList.emplace_back(offsets[i] + track.beatWidthArr[i] * 0.5f, 0, layout.middleZ());
    placeLandings(layout, track);
    placeBlocks(layout, track);
    listChordMeasures(layout, track);
    return layout;
}

} // namespace app
