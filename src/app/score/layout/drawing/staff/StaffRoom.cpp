#include "app/score/layout/drawing/staff/StaffRoom.h"

#include "platform/score/Codes.h"

namespace app::com::brisolt::MusicalNotation {

namespace {

// In staff spaces.
constexpr float staffSpaces = 4, clefOverhang = 1.5f, markRoom = 2.2f, slurRoom = 1.5f;

constexpr float chordNameHeight = 36;

bool hasMark(const NoteRender& note) {
    return note.isLetRing || note.trill || note.isLeftHandVibrato || note.isWideVibrato || note.isAccented ||
           note.isHeavyAccented || note.isStaccato || note.fingerArr;
}

bool hasMark(const BeatRender& beat) {
    return beat.octaveAB || beat.Fermata || beat.isRasguedo || beat.isTapping || beat.isBreath || beat.isTenuto ||
           beat.nTuplet || beat.isTorus || beat.isCrescendo || beat.isDiminendo || beat.isPedalStart ||
           beat.isPedalStop ||
           std::ranges::any_of(beat.noteRenderArr, [](const NoteRender& note) { return hasMark(note); });
}

} // namespace

StaffRoom StaffRoom::ofNotes(Beats beats, float spaceHeight) {
    StaffRoom room{staffSpaces * spaceHeight, 0};
    for (const BeatRender& beat : beats) {
        if (beat.isEmpty)
            continue;
        room.top = std::max({room.top, (beat.maxPositionIndex + 1) * spaceHeight / 2, beat.endY});
        room.bottom = std::min({room.bottom, (beat.minPositionIndex - 1) * spaceHeight / 2, beat.endY});
    }
    return room;
}

StaffRoom StaffRoom::ofTrack(const TrackRender& track, float spaceHeight) {
    StaffRoom room{(staffSpaces + clefOverhang) * spaceHeight, -clefOverhang * spaceHeight};
    int dynamic = static_cast<int>(platform::score::Dynamic::Mf);
    for (const BeatRender& beat : track.beatRenderArr) {
        const auto [top, bottom] = ofNotes({&beat, 1}, spaceHeight);
        const int before =
            beat.noteRenderArr.empty() ? dynamic : std::exchange(dynamic, beat.noteRenderArr.front().dynamic);
        // Which side a mark takes is not worth telling apart here.
        const float marks = hasMark(beat) || dynamic != before ? markRoom * spaceHeight : 0;
        room.top = std::max(room.top, top + marks);
        if (!beat.markName.empty())
            room.top = std::max(room.top, std::max(top + marks, (staffSpaces + 1) * spaceHeight) + chordNameHeight);
        room.bottom = std::min(room.bottom, bottom - marks - (beat.isTorus ? slurRoom * spaceHeight : 0));
    }
    return room;
}

} // namespace app::com::brisolt::MusicalNotation
