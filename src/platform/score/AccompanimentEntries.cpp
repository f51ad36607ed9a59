// The C entries that read a drum or strumming pattern from a small score file, apart from any handle.
#include "base/Log.h"
#include "platform/score/ScoreEntries.h"
#include "platform/score/model/Timeline.h"
#include "platform/score/records/Arena.h"
#include "platform/score/text/ScoreParser.h"

#include <numeric>

namespace platform::score {
namespace {

/// A root record together with the memory that it points into.
template <class Record>
struct Owned : Record {
    // The raw record's pointers lead into this arena, so the two are allocated and destroyed as
    // one object. Callers see only the raw base, which is why the free functions cast back to
    // `Owned` before they delete.
    Arena arena;
};

std::optional<Score> load(const char* path) {
    return path ? loadScore(path) : std::nullopt;
}

// Lays the track's beats end to end in the order of the timeline and writes them as parallel
// arrays: entry i of each array belongs to the same beat, and `noteArrLen` tells how long that
// beat's pitch and velocity rows are.
raw::TrackMidi trackMidiOf(Arena& arena, const Timeline& timeline, int trackIndex) {
    struct TimedBeat {
        const Beat* beat;
        double start, seconds;
    };
    std::vector<TimedBeat> beats;
    for (int index = 0; index < timeline.size(); ++index) {
        // The place is counted in ticks from the start of each measure and turned into seconds
        // only for the record, so rounded seconds never add up from beat to beat.
        Ticks position = timeline[index].start;
        for (const Beat& beat : timeline.measure(trackIndex, index).beats()) {
            beats.push_back({&beat, timeline[index].secondsAt(position), timeline[index].seconds(beat.ticks)});
            position += beat.ticks;
        }
    }

    const Track& track = timeline.score().tracks[trackIndex];
    const auto pitches = [&](const TimedBeat& timed) {
        // Pitch and velocity rows walk the same notes in the same order, so one index serves both.
        // A beat without notes gets a count of 0.
        return arena.copy<int32_t>(timed.beat->notes, [&](const Note& note) { return track.pitchOf(note); });
    };
    const auto velocities = [&](const TimedBeat& timed) {
        return arena.copy<int32_t>(timed.beat->notes, [&](const Note& note) { return timed.beat->velocityOf(note); });
    };
    return {.beatTimeArr = arena.copy<float>(beats, &TimedBeat::seconds),
            .beatTimeOffsetArr = arena.copy<float>(beats, &TimedBeat::start),
            .pitchArrArr = arena.copy<int32_t*>(beats, pitches),
            .dynamicArrArr = arena.copy<int32_t*>(beats, velocities),
            .noteArrLen = arena.copy<int32_t>(beats, [](const TimedBeat& timed) { return timed.beat->notes.size(); }),
            .beatLength = static_cast<int32_t>(beats.size()),
            .instrument = track.instrument};
}

raw::BeatRhythm beatRhythmOf(const Beat& beat, TimeSignature time, int index) {
    // The beat's part of its bar: a quarter note is worth 1/4 of a 4/4 bar, but 1/3 of a 3/4 bar.
    const Fraction share = Fraction::of(beat.ticks, time.ticks());
    const Stroke stroke = beat.effects.stroke;
    return {.duration = beat.duration.value,
            .numerator = share.numerator,
            .denominator = share.denominator,
            .isDotted = beat.duration.dots == 1,
            .isDoubleDotted = beat.duration.dots == 2,
            .nTuplet = beat.duration.tuplet,
            .isEmpty = beat.isRest(),
            .isDead = beat.isDead(),
            .isTied = !beat.isRest() && beat.isHeld(),
            .direction = (stroke == Stroke::Down) - (stroke == Stroke::Up),
            .type = stroke != Stroke::None,
            .beatIndex = index};
}

// Takes bars by their place in `score.bars`, in the order given, and keeps duplicates. The track
// must have been checked by the caller.
raw::StrumRhythm* strumRhythmOf(const Score& score, int track, std::vector<int> bars) {
    // Bars outside the score are dropped, so the result can be shorter than the request: of 0, 5
    // and 2 in a score of four bars, 0 and 2 remain and `measureLength` is 2.
    std::erase_if(bars, [&](int bar) { return bar < 0 || bar >= std::ssize(score.bars); });
    auto* rhythm = new Owned<raw::StrumRhythm>{};
    rhythm->measureLength = std::ssize(bars);
    rhythm->measureRhythmArr = rhythm->arena.copy<raw::MeasureRhythm>(bars, [&](int bar) {
        const TimeSignature time = score.bars[bar].time;
        const Voice& beats = score.tracks[track].measures[bar].beats();
        // Numbers the beats straight through all the bars: after a first bar of four beats, the
        // second starts at 4. The counter ends as the total, so this must run exactly once for
        // each beat, in order.
        const auto convert = [&](const Beat& beat) { return beatRhythmOf(beat, time, rhythm->beatIndexLength++); };
        return raw::MeasureRhythm{time.numerator, time.denominator, rhythm->arena.copy<raw::BeatRhythm>(beats, convert),
                                  static_cast<int32_t>(beats.size())};
    });
    return rhythm;
}

} // namespace

raw::StreamMidi* createStreamMidiWithBgt(const char* path, const int32_t* /*flag*/) {
    const std::optional<Score> score = load(path);
    if (!score)
        return nullptr;
    const Timeline timeline(*score);
    // Made on the heap before it is filled, since the track records are copied into its own arena.
    auto* stream = new Owned<raw::StreamMidi>{};
    stream->trackNum = std::ssize(score->tracks);
    stream->trackMidiArr = stream->arena.copy<raw::TrackMidi>(
        std::views::iota(0, stream->trackNum), [&](int track) { return trackMidiOf(stream->arena, timeline, track); });
    const Bar& first = score->bars.front();
    stream->numerator = first.nominalTime.numerator;
    stream->denominator = first.nominalTime.denominator;
    stream->tempo = first.tempo;
    return stream;
}

void freeStreamMidi(raw::StreamMidi* stream) {
    // Takes only what `createStreamMidiWithBgt` returned, as the cast relies on the object being
    // an `Owned`. Null does nothing.
    delete static_cast<Owned<raw::StreamMidi>*>(stream);
}

void debugStreamMidi(const raw::StreamMidi* stream) {
    if (stream)
        base::logInfo("Stream of {} tracks in {}/{} at {} BPM", stream->trackNum, stream->numerator,
                      stream->denominator, stream->tempo);
}

raw::StrumRhythm* createStrumRhythmWithBgt(const char* path, int32_t track, const int32_t* measures, int32_t count) {
    const std::optional<Score> score = load(path);
    // A count of 0 passes and gives a rhythm without measures; a null list is refused even then.
    if (!score || track < 0 || track >= std::ssize(score->tracks) || !measures || count < 0)
        return nullptr;
    return strumRhythmOf(*score, track, {measures, measures + count});
}

raw::StrumRhythm* createStrumRhythmWithBgt1(const char* path) {
    const std::optional<Score> score = load(path);
    if (!score)
        return nullptr;
    // Lists every bar of the score once, from 0, and reads them from the first track.
    std::vector<int> bars(score->bars.size());
    std::iota(bars.begin(), bars.end(), 0);
    return strumRhythmOf(*score, 0, std::move(bars));
}

void freeStrumRhythm(raw::StrumRhythm* rhythm) {
    // As with the stream, the pointer must come from one of the two create functions above, and
    // null does nothing.
    delete static_cast<Owned<raw::StrumRhythm>*>(rhythm);
}

void debugStrumRhythm(const raw::StrumRhythm* rhythm) {
    if (rhythm)
        base::logInfo("Strum rhythm of {} beats in {} measures", rhythm->beatIndexLength, rhythm->measureLength);
}

} // namespace platform::score
