// Writes what a beat plays, and how it is engraved, into its record and those of its notes.
#pragma once

#include "platform/score/RawRecords.h"
#include "platform/score/layout/Engraver.h"
#include "platform/score/records/Arena.h"

namespace platform::score {

class BeatRecords {
public:
    BeatRecords(Arena& arena, const Track& track, float spaceHeight)
        : _arena(arena), _track(track), _spaceHeight(spaceHeight) {}

    /// Leaves the beat's indexes, time and place to the caller. `before` is the beat played before it, if any: after
    /// a jump or a cut it may lack the notes that the text ties to.
    void write(raw::BeatRender& record, const Beat& beat, const EngravedBeat& engraved, const Beat* before) const;
    void writeChord(raw::BeatRender& record, const ChordShape& chord) const;

private:
    raw::NoteRender noteRecord(const Note& note, const Head& head, const Beat& beat) const;
    void writeNoteLists(raw::BeatRender& record, const Beat& beat) const;
    void writeGrace(raw::BeatRender& record, const Beat& beat, const EngravedBeat& engraved) const;
    raw::BendRender* bendRecord(Bend bend) const;
    int8_t* stringRow(const std::vector<int>& values) const;

    Arena& _arena;
    const Track& _track;
    float _spaceHeight;
};

/// An enumerator as a record holds it.
template <class Enum>
constexpr auto codeOf(Enum value) {
    return static_cast<std::underlying_type_t<Enum>>(value);
}

} // namespace platform::score
