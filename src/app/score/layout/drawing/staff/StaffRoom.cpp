/*
 * Works out how far a staff's contents reach above and below it. ofNotes measures heads and stems,
 * spanY stacks the lines above them by kind, and ofTrack combines both with rough allowances for
 * marks, so that one result covers the whole track.
 */
#include "app/score/layout/drawing/staff/StaffRoom.h"

#include "platform/score/Codes.h"

namespace app::com::brisolt::MusicalNotation {

namespace {

// In staff spaces.
constexpr float staffSpaces = 4, clefOverhang = 1.5f, markRoom = 2.2f, slurRoom = 1.5f;
constexpr float spanRise = 1.5f, spanStep = 1.4f;

/// From the notes upwards.
constexpr std::array stackedSpans{SpanKind::Trill, SpanKind::Vibrato, SpanKind::OctaveAB, SpanKind::LetRing};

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

// Starts from the bare staff, which is also the answer for no beats or only rests. With spaces of
// 10, a head at position 9 raises the top from 40 to 50.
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

float StaffRoom::spanY(const TrackRender& track, SpanKind kind, const SpanRender& span, float spaceHeight) {
    const int first = span.beatRenderStartIndex, last = span.beatRenderEndIndex;
    float y = ofNotes(beatsIn(track.beatRenderArr, first, last - first + 1), spaceHeight).top + spanRise * spaceHeight;
    for (const SpanKind lower : stackedSpans) {
        if (lower == kind)
            break;
        // The search needs the spans in order of their ends, and the loop's stop needs them in
        // order of their starts. Together they visit just the spans that share a beat with this
        // one.
        const List<SpanRender>& others = track.*infoOf(lower).spans;
        auto other = std::ranges::lower_bound(others, first, {}, &SpanRender::beatRenderEndIndex);
        for (; other != others.end() && other->beatRenderStartIndex <= last; ++other) {
            if (other->value != 0)
                y = std::max(y, spanY(track, lower, *other, spaceHeight) + spanStep * spaceHeight);
        }
    }
    return y;
}

StaffRoom StaffRoom::ofTrack(const TrackRender& track, float spaceHeight) {
    StaffRoom room{(staffSpaces + clefOverhang) * spaceHeight, -clefOverhang * spaceHeight};
    int dynamic = static_cast<int>(platform::score::Dynamic::Mf);
    for (const BeatRender& beat : track.beatRenderArr) {
        const auto [top, bottom] = ofNotes({&beat, 1}, spaceHeight);
        // The exchange stores the beat's dynamic and returns the one before it, so the two differ
        // only on a change. A rest leaves both equal, as in StaffDrawer::newDynamic.
        const int before =
            beat.noteRenderArr.empty() ? dynamic : std::exchange(dynamic, beat.noteRenderArr.front().dynamic);
        // Which side a mark takes is not worth telling apart here.
        const float marks = hasMark(beat) || dynamic != before ? markRoom * spaceHeight : 0;
        // The same allowance is added above and below, which may reserve too much but covers
        // either side.
        room.top = std::max(room.top, top + marks);
        if (!beat.markName.empty())
            room.top = std::max(room.top, std::max(top + marks, (staffSpaces + 1) * spaceHeight) + chordNameHeight);
        room.bottom = std::min(room.bottom, bottom - marks - (beat.isTorus ? slurRoom * spaceHeight : 0));
    }
    for (const SpanKind kind : stackedSpans) {
        for (const SpanRender& span : track.*infoOf(kind).spans) {
            // spanY gives the line's own height, so half a step is added for what reaches above
            // it.
            if (span.value != 0)
                room.top = std::max(room.top, spanY(track, kind, span, spaceHeight) + spanStep / 2 * spaceHeight);
        }
    }
    return room;
}

} // namespace app::com::brisolt::MusicalNotation
