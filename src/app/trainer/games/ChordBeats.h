// What the chord games tell the audio engine to listen for on one beat: a chord strummed, string by string.
#pragma once

#include "app/native/audio/AudioTypes.h"
#include "app/records/ChordNodeInfor.h"

#include <optional>

namespace app {

struct ChordBeats {
    /// The expected beat of `chord`, heard from now for `duration` seconds. The first beat that a game ever sends says
    /// so, once, through `isFirst`. `fretted` is the chord whose pressed notes stand in for the notes that must not
    /// ring when `chord` presses none, such as the open strings.
    static com::brisolt::Audio::AudioEvent beatOf(const ChordNodeInfor& chord, const List<uint8_t>& tuneArr,
                                                  int stringNum, float duration, int beatIndex, bool& isFirst,
                                                  const ChordNodeInfor* fretted = nullptr);

    /// The frequencies that tell a pressed chord from its open strings. For a chord that presses no string they come
    /// from `fretted`'s pressed notes, leaving out those that the reference or tie lists hold, or octaves of them.
    static List<float> dealValidFreArr(const List<uint8_t>& tuneArr, const List<int>& soundArr, int stringNum, int capo,
                                       const List<float>& referFreArr, const List<float>& tieFreArr,
                                       const ChordNodeInfor* fretted);
};

} // namespace app
