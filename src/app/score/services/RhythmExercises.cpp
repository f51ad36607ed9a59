// How `RhythmUtil` turns measures into exercises: with other chords, other strum directions or no chord at all.
#include "app/records/ChordTools.h"
#include "app/score/services/BeatRewriting.h"
#include "app/score/services/RhythmUtil.h"

namespace app {
namespace {

using namespace rewriting;

constexpr uint8_t defaultStroke = 64;
constexpr int brokenChord = 1;
constexpr const char* twoChordsTitle = "改完两个和弦的";

// A limit of 0 or less means no limit. With a limit of 500, a width of 600 becomes 500 and one of
// 300 stays.
float withinLine(float width) {
    const float limit = RhythmUtil::LINE_RHYTHM_MAX_WIDTH;
    return limit > 0 ? std::min(width, limit) : width;
}

void playWith(BeatRender& beat, const ChordNodeInfor& chord, const MeasureRender& directions) {
    putChord(beat, chord);
    directStroke(beat, directions.directionArr);
}

using Chords = std::vector<const ChordNodeInfor*>;

/// The track's chord entries, each replaced by the chords that `chordsOver` gives for its beat. A first entry that is
/// only a name stays.
std::vector<ChordRender> replacedEntries(const TrackRender& track,
                                         const std::function<Chords(const BeatRender&)>& chordsOver) {
    // An entry is dropped when its beat is not in the track or when `chordsOver` gives no chord
    // for it, and it is doubled when two chords are given. Nothing is added for a beat that has no
    // entry yet.
    std::vector<ChordRender> entries;
    for (const ChordRender& entry : track.chordRenderArr) {
        // The test for the first entry compares addresses, so the loop must go by reference; a
        // copy would not match.
        if (&entry == track.chordRenderArr.begin() && !entry.fretArr) {
            entries.push_back(entry);
        } else if (const BeatRender* beat = track.beatRenderArr.find(entry.beatRenderIndex)) {
            for (const ChordNodeInfor* chord : chordsOver(*beat))
                entries.push_back(withChord(entry, *chord));
        }
    }
    return entries;
}

} // namespace

// Builds a render in which the track at `_trackIndex` has its own beats, each passed through
// `change`. Copies of a render share their beats, so without the clone the change would show up in
// `source` too. Measures and chord entries are not cloned and are still those of the source.
MusicScoreRender RhythmUtil::rewritten(const MusicScoreRender& source, std::string title,
                                       const std::function<void(BeatRender&)>& change) const {
    TrackRender track = trackOf(source);
    track.beatRenderArr = track.beatRenderArr.clone();
    std::ranges::for_each(track.beatRenderArr, change);

    MusicScoreRender result = source;
    result.title = std::move(title);
    // A new list of the same size keeps `_trackIndex` valid and leaves the source's list alone
    // when the slot is filled. The other tracks are not carried over.
    result.trackRenderArr = List<TrackRender>::ofSize(source.trackRenderArr.size());
    if (TrackRender* slot = result.trackRenderArr.find(_trackIndex))
        *slot = std::move(track);
    return result;
}

// Puts a new list in place instead of editing the old one, which a render from `rewritten` has in
// common with its source. `chordRenderLength` has to follow the size of the list.
void RhythmUtil::setChordEntries(MusicScoreRender& render, const std::vector<ChordRender>& entries) const {
    if (TrackRender* track = render.trackRenderArr.find(_trackIndex)) {
        track->chordRenderArr = entries;
        track->chordRenderLength = track->chordRenderArr.size();
    }
}

// `render` is passed by value, yet the caller sees the change, because copies share their
// measures. `place` counts measures within `render`, while `measureIndex` counts them in the whole
// score. A place outside the track is skipped.
void RhythmUtil::copyDirections(MusicScoreRender render, int place, int measureIndex) const {
    TrackRender* track = render.trackRenderArr.find(_trackIndex);
    if (track && track->measureRenderArr.hasIndex(place))
        track->measureRenderArr[place].directionArr = measureAt(measureIndex).directionArr;
}

// Also alters `msRender1`: its first measure takes over the directions of `rhythmIndex`. The beats
// are changed in the result alone, and those that are neither strum nor arpeggio keep what they
// have.
MusicScoreRender RhythmUtil::dealStrokeDirection(const MusicScoreRender& msRender1, int rhythmIndex) const {
    copyDirections(msRender1, 0, rhythmIndex);
    return rewritten(msRender1, "改成扫弦方向的", [&](BeatRender& beat) {
        if (isStrokeOrArpeggio(beat))
            directStroke(beat, measureAt(rhythmIndex).directionArr, defaultStroke);
    });
}

// Writes into beats that the caller's render shares, so a caller may ignore the result, as
// `getRSTypeChangeRender` does. The directions come from the render's own measures and must be in
// place before the call. Empty beats and beats without a measure are left alone.
MusicScoreRender RhythmUtil::chanegStrokeDirction(MusicScoreRender msRender, int trackIndex) const {
    if (!msRender.trackRenderArr.hasIndex(trackIndex))
        return msRender;
    for (BeatRender& beat : msRender.trackRenderArr[trackIndex].beatRenderArr) {
        const MeasureRender* measure = trackOf(msRender).measureRenderArr.find(beat.measureRenderIndex);
        if (measure && !beat.isEmpty)
            directStroke(beat, measure->directionArr);
    }
    return msRender;
}

MusicScoreRender RhythmUtil::changeRSTypeChord(const MusicScoreRender& msRender1, int rhythmIndex,
                                               const ChordNodeInfor& chordNodeInfor) const {
    MusicScoreRender result = rewritten(
        msRender1, "改完和弦的", [&](BeatRender& beat) { playWith(beat, chordNodeInfor, measureAt(rhythmIndex)); });

    // The chord is named once for each run of entries that have a shape.
    const List<ChordRender>& written = trackOf(msRender1).chordRenderArr;
    // From the second entry on, what counts is whether the entry before it has a shape. Take five
    // entries: a bare name, two shapes, a bare name, a shape. The first stays as written, the
    // second and the fifth get the new chord, and the third and fourth are dropped.
    std::vector<ChordRender> entries;
    for (int i = 0; i < written.size(); ++i) {
        if (i == 0 && !written[i].fretArr)
            entries.push_back(written[i]);
        else if (i == 0 || !written[i - 1].fretArr)
            entries.push_back(withChord(written[i], chordNodeInfor));
    }
    setChordEntries(result, entries);
    return result;
}

// In a single measure the chord changes at `chordBeatIndex2`; in a longer render it changes at the
// second measure, whatever the beat. With one measure of 8 beats and the indices 0 and 4, beats 0
// to 3 take the first chord and 4 to 7 the second. All beats take their directions from
// `rhythmIndex`.
MusicScoreRender RhythmUtil::changeRSTwoChord(const MusicScoreRender& msRender1, int rhythmIndex,
                                              const ChordNodeInfor& chordNodeInfor1,
                                              const ChordNodeInfor& chordNodeInfor2, int chordBeatIndex1,
                                              int chordBeatIndex2) const {
    const bool isOneMeasure = trackOf(msRender1).measureRenderLength == 1;
    MusicScoreRender result = rewritten(msRender1, twoChordsTitle, [&](BeatRender& beat) {
        const bool hasChanged = isOneMeasure ? beat.beatInMeasureIndex >= chordBeatIndex2 : beat.measureRenderIndex > 0;
        playWith(beat, hasChanged ? chordNodeInfor2 : chordNodeInfor1, measureAt(rhythmIndex));
    });
    // Keeps the names in step with the beats: an entry survives just where one of the chords comes
    // in. With two measures and both indices 0, the entry on the first beat of each measure
    // remains, with the first chord and then the second.
    const auto chordsOver = [&](const BeatRender& beat) {
        Chords chords;
        if (beat.beatInMeasureIndex == chordBeatIndex1 && (isOneMeasure || beat.measureRenderIndex == 0))
            chords.push_back(&chordNodeInfor1);
        if (beat.beatInMeasureIndex == chordBeatIndex2 && (isOneMeasure || beat.measureRenderIndex > 0))
            chords.push_back(&chordNodeInfor2);
        return chords;
    };
    setChordEntries(result, replacedEntries(trackOf(msRender1), chordsOver));
    return result;
}

// The first measure takes the first chord and rhythm, and whatever follows takes the second pair.
// Unlike `changeRSTwoChord`, it keeps each entry whose beat exists and renames it by its measure.
MusicScoreRender RhythmUtil::changeTwoRSTwoChord(const MusicScoreRender& msRender1, int rhythmIndex1, int rhythmIndex2,
                                                 const ChordNodeInfor& chordNodeInfor1,
                                                 const ChordNodeInfor& chordNodeInfor2) const {
    const auto chordOf = [&](const BeatRender& beat) {
        return beat.measureRenderIndex == 0 ? &chordNodeInfor1 : &chordNodeInfor2;
    };
    MusicScoreRender result = rewritten(msRender1, twoChordsTitle, [&](BeatRender& beat) {
        playWith(beat, *chordOf(beat), measureAt(beat.measureRenderIndex == 0 ? rhythmIndex1 : rhythmIndex2));
    });
    const auto chordsOver = [&](const BeatRender& beat) { return Chords{chordOf(beat)}; };
    setChordEntries(result, replacedEntries(trackOf(msRender1), chordsOver));
    return result;
}

BeatRender RhythmUtil::changeBeatChord(BeatRender beatRender, const List<int>& fretArr) {
    moveToFrets(beatRender, fretArr);
    return beatRender;
}

// Treats every beat alike, without the check for strums that `dealStrokeDirection` makes. The
// chord entries are not replaced, so the result still has those of the source.
MusicScoreRender RhythmUtil::convertToRhythmRender(const MusicScoreRender& msRender1, int rhythmIndex) const {
    return rewritten(msRender1, "改成节奏型的", [&](BeatRender& beat) {
        openAllStrings(beat, trackOf(msRender1).stringNum);
        directStroke(beat, measureAt(rhythmIndex).directionArr, defaultStroke);
    });
}

MusicScoreRender RhythmUtil::getMusicScoreRenderWithRhythm(int rhythmIndex) const {
    return convertToRhythmRender(getMusicScoreRender(rhythmIndex), rhythmIndex);
}

// `prefectMeasureIndex` is written only when another measure is used, so the caller must give it a
// value first. Say a broken chord is asked for at measure 4 and its group first plays the chord at
// measure 9: the index becomes 9 and measure 9 is cut out, but the directions still come from 4.
MusicScoreRender RhythmUtil::getMusicScoreRenderWithChord(int rhythmType, int rhythmIndex,
                                                          const ChordNodeInfor& chordNodeInfor, int chordBeatIndex,
                                                          int& prefectMeasureIndex) const {
    const int measure = rhythmType == brokenChord
                            ? getChordChangeRenderIndex(rhythmType, rhythmIndex, chordNodeInfor, chordBeatIndex)
                            : rhythmIndex;
    if (measure == rhythmIndex)
        return changeRSTypeChord(getMusicScoreRender(rhythmIndex), rhythmIndex, chordNodeInfor);
    prefectMeasureIndex = measure;
    return changeRSTypeChord(cut({measure}), rhythmIndex, chordNodeInfor);
}

// `beatIndex` counts from the start of the measure: with 12 beats before it, beat 3 is beat 15 of
// the track. A beat that is missing or has no frets counts as not playing the chord.
bool RhythmUtil::playsChordAt(int measureIndex, int beatIndex, const ChordNodeInfor& chord) const {
    const int place = measureAt(measureIndex).beatOffsetLength + beatIndex;
    const BeatRender* beat = trackOf(_integralMSRender).beatRenderArr.find(place);
    // A beat has at least six slots, also on an instrument with fewer strings.
    return beat && beat->fretArr &&
           ChordTools::isEqualsFret(List<int>::of(beat->fretArr | std::views::take(_stringNum)), chord.fretArr);
}

// With the same chord and beat given twice, the second test repeats the first, so this looks for
// one chord.
int RhythmUtil::getChordChangeRenderIndex(int rhythmType, int measureIndex, const ChordNodeInfor& chordNodeInfor1,
                                          int chordBeatIndex1) const {
    return getChordChangeRenderIndex(rhythmType, measureIndex, chordNodeInfor1, chordNodeInfor1, chordBeatIndex1,
                                     chordBeatIndex1);
}

// The first measure in the group's order that plays both chords wins. `measureIndex` comes back
// when none does or when it has no group, so getting it back does not prove that it plays the
// chords.
int RhythmUtil::getChordChangeRenderIndex(int rhythmType, int measureIndex, const ChordNodeInfor& chordNodeInfor1,
                                          const ChordNodeInfor& chordNodeInfor2, int chordBeatIndex1,
                                          int chordBeatIndex2) const {
    for (const int measure : getTypeIndexArrWithTypeIndex(rhythmType, measureIndex)) {
        if (playsChordAt(measure, chordBeatIndex1, chordNodeInfor1) &&
            playsChordAt(measure, chordBeatIndex2, chordNodeInfor2))
            return measure;
    }
    return measureIndex;
}

MusicScoreRender RhythmUtil::getChordChangeRender(int rhythmType, int measureIndex,
                                                  const ChordNodeInfor& chordNodeInfor1,
                                                  const ChordNodeInfor& chordNodeInfor2, int chordBeatIndex1,
                                                  int chordBeatIndex2, float& renderWidth, int& p1Index,
                                                  int& p2Index) const {
    MusicScoreRender render;
    renderWidth = getMusicScoreRenderWidth(rhythmType, measureIndex);
    // Chords on the same beat cannot share one measure, so two measures are joined, each looked up
    // for its own chord. If neither is found, both places hold `measureIndex`, and
    // `changeRSTwoChord` still puts the right chords in.
    if (chordBeatIndex1 == chordBeatIndex2) {
        renderWidth = withinLine(2 * renderWidth);
        p1Index = getChordChangeRenderIndex(rhythmType, measureIndex, chordNodeInfor1, chordBeatIndex1);
        p2Index = getChordChangeRenderIndex(rhythmType, measureIndex, chordNodeInfor2, chordBeatIndex1);
        render = cut({p1Index, p2Index}, renderWidth);
    } else {
        // One measure has to play both chords here. `p2Index` is not written on this path.
        p1Index = getChordChangeRenderIndex(rhythmType, measureIndex, chordNodeInfor1, chordNodeInfor2, chordBeatIndex1,
                                            chordBeatIndex2);
        render = cut({p1Index});
    }
    return changeRSTwoChord(render, measureIndex, chordNodeInfor1, chordNodeInfor2, chordBeatIndex1, chordBeatIndex2);
}

MusicScoreRender RhythmUtil::getRSTypeChangeRender(int rhythmType, int index1, int index2, float& renderWidth) const {
    renderWidth =
        withinLine(getMusicScoreRenderWidth(rhythmType, index1) + getMusicScoreRenderWidth(rhythmType, index2));
    const MusicScoreRender render = cut({index1, index2}, renderWidth);
    // The order matters: the directions go into the two measures first, and `chanegStrokeDirction`
    // then reads them from there for the beats. All three calls work through the lists that
    // `render` shares with its copies, which is why it can be const.
    copyDirections(render, 0, index1);
    copyDirections(render, 1, index2);
    chanegStrokeDirction(render, _trackIndex);

    const ChordNodeInfor* first = firstRecordedChord(index1);
    const ChordNodeInfor* second = firstRecordedChord(index2);
    // The chords are replaced only if the record has one for both measures; otherwise the measures
    // keep the chords they were cut with.
    return first && second ? changeTwoRSTwoChord(render, index1, index2, *first, *second) : render;
}

} // namespace app
