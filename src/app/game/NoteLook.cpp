#include "app/game/NoteLook.h"

#include <algorithm>

namespace app::NoteLook {

std::optional<ChordShape> findPreChord(const List<BeatRender>& beats, int beatIndex) {
    const BeatRender* beat = beats.find(beatIndex);
    if (!beat)
        return std::nullopt;
    if (beat->fretArr)
        return ChordShape{beat->fretArr, beat->fingerArr};
    if (beat->beatInMeasureIndex == 0)
        return std::nullopt;
    // Back to the first beat of the measure, and no further.
    for (int i = beatIndex - 1; i >= 0; --i) {
        const BeatRender& earlier = beats[i];
        if (earlier.measureRenderIndex != beat->measureRenderIndex)
            break;
        if (earlier.fretArr)
            return ChordShape{earlier.fretArr, earlier.fingerArr};
        if (earlier.beatInMeasureIndex == 0)
            break;
    }
    return std::nullopt;
}

bool isChordTone(const List<BeatRender>& beats, int beatIndex, int string, int fret,
                 const std::vector<int>& chordFretMeasures) {
    const BeatRender* beat = beats.find(beatIndex);
    if (!beat || std::ranges::find(chordFretMeasures, beat->measureInforIndex) == chordFretMeasures.end())
        return false;
    const auto shape = findPreChord(beats, beatIndex);
    return shape && shape->frets.hasIndex(string) && shape->frets[string] == fret;
}

Color noteColour(BeatRender& beat, int k, bool chordTone, std::mt19937& random) {
    if (chordTone)
        return chordColorArr[1];
    const NoteRender* note = beat.noteRenderArr.find(k);
    if (!note || note->fret <= 0)
        return fingerColorArr[openString];
    if (!beat.fingerArr) {
        beat.fingerArr = List<int8_t>::ofSize(beat.noteRenderArr.size());
        std::ranges::fill(beat.fingerArr, int8_t{-2});
    }
    int8_t* finger = beat.fingerArr.find(k);
    if (!finger)
        return fingerColorArr[openString];
    if (*finger < 0)
        *finger = static_cast<int8_t>(std::uniform_int_distribution<int>(0, 4)(random));
    return *finger < static_cast<int>(fingerColorArr.size()) ? fingerColorArr[*finger] : fingerColorArr[openString];
}

std::vector<TechniqueLabel> techniqueLabels(const BeatRender& beat, int k, const BeatRender* next) {
    const NoteRender* note = beat.noteRenderArr.find(k);
    if (!note || !next || next->noteRenderArr.empty())
        return {};
    const NoteRender& nextFirst = next->noteRenderArr[0];
    if (nextFirst.index != note->index || nextFirst.fret == note->fret)
        return {};
    // The note that this one moves into stands at the same place among the next beat's notes; without one there is
    // nothing to label.
    const NoteRender* target = next->noteRenderArr.find(k);
    if (!target)
        return {};
    std::vector<TechniqueLabel> labels;
    if (note->isHammerOnOrPullOff)
        labels.push_back({note->fret < target->fret ? TechniqueLabel::hammerOn : TechniqueLabel::pullOff, false});
    if (note->slide)
        labels.push_back({TechniqueLabel::slide, note->fret == target->fret});
    return labels;
}

bool isRolled(const BeatRender& beat) {
    // A stroke value of 1 to 16 asks for a roll; a single note has nothing to roll across.
    const auto rolls = [](int value) { return value >= 1 && value <= 16; };
    return (rolls(beat.upStroke) || rolls(beat.downStroke)) && beat.noteRenderArr.size() > 1;
}

bool beatShown(float trackX, float worldRight, float cameraOffsetWidth) {
    return trackX < 20 && worldRight >= cameraOffsetWidth - 14;
}

} // namespace app::NoteLook
