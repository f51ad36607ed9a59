/*
 * Turns a track's bars into raw measure and beat records whose lists are kept in two arenas. The
 * loop at the end reserves the track-wide lists, has a writer produce one measure at a time,
 * copies that measure's values into the lists and reports its beats. Within a measure, beats are
 * placed first, then grouped, beamed and engraved, because later steps read what earlier ones left
 * in the records. The writer carries its beam counter and strum direction from bar to bar, so bars
 * have to be written once each and in order.
 */
#include "platform/score/records/MeasureRecords.h"

#include <array>

namespace platform::score {
namespace {

/// More notes than this are drawn as a strum even without an arrow.
constexpr size_t mostPickedNotes = 4;

/// A measure lists the widths and times of its beats, and the track those of all.
void writeBeatArrays(raw::MeasureRender& record, std::span<const raw::BeatRender> beats, Arena& arena) {
    // These are copies of the beats' fields, so the beats must be placed before this runs, and a
    // later change to a beat does not reach them.
    record.beatWidthArr = arena.copy<float>(beats, &raw::BeatRender::beatWidth);
    record.beatWidthOffsetArr = arena.copy<float>(beats, &raw::BeatRender::beatOffsetWidth);
    record.beatTimeArr = arena.copy<float>(beats, &raw::BeatRender::beatTime);
    record.beatTimeOffsetArr = arena.copy<float>(beats, &raw::BeatRender::beatOffsetTime);
}

void writeBar(raw::MeasureRender& record, const Bar& bar, Arena& arena) {
    record.numerator = bar.time.numerator;
    record.denominator = bar.time.denominator;
    // `time` is what this file measures lengths and splits bars by; `nominalTime` is otherwise
    // used only to find the beam units of a pickup.
    record.numerator1 = bar.nominalTime.numerator;
    record.denominator1 = bar.nominalTime.denominator;
    record.isWeak = bar.isPickup;
    record.tempo = bar.tempo;
    record.key = bar.key.code();
    record.triplet = bar.isShuffled;
    record.isLightLight = bar.hasDoubleLine;
    record.isBeginRepeat = bar.startsRepeat;
    record.endRepeatNum = bar.repeatTimes;
    record.alternateNumArr = arena.copy<uint8_t>(bar.endings);
    record.alternateNumLength = bar.endings.size();
    record.jumpStartArr = arena.copy<uint8_t>(bar.marks);
    record.jumpStartLength = bar.marks.size();
    record.jumpEndArr = arena.copy<uint8_t>(bar.jumps);
    record.jumpEndLength = bar.jumps.size();
}

void writeGroups(raw::MeasureRender& record, const Voice& voice, std::span<const BeatGroup> groups, Arena& arena) {
    // The two lists run in parallel: a group of four beats followed by one of two gives the counts
    // 4, 2 and the starts 0, 4.
    record.lineGroupArr = arena.copy<int32_t>(groups, &BeatGroup::count);
    record.startIndexArr = arena.copy<int32_t>(groups, &BeatGroup::first);
    record.lineGroupLength = record.startIndexLength = std::ssize(groups);

    using Members = std::vector<int>;
    // A class is named by its first member, so none may be empty. The classes {0, 2} and {1} give
    // the types 0 and 1, the index lists {0, 2} and {1}, and the lengths 2 and 1.
    const std::vector<Members> classes = rhythmClasses(voice, groups);
    record.lineGroupTypeArr = arena.copy<int32_t>(classes, [](const Members& members) { return members.front(); });
    record.lineGroupTypeIndexArrArr =
        arena.copy<int32_t*>(classes, [&](const Members& members) { return arena.copy<int32_t>(members); });
    record.lineGroupTypeIndexLenArr = arena.copy<int32_t>(classes, std::ranges::size);
    record.lineGroupTypeLength = std::ssize(classes);

    const std::vector<BeatGroup> tuplets = tupletGroups(voice);
    // The tuplet's number is read from its first beat, which stands for the whole group.
    record.tupletArr =
        arena.copy<int32_t>(tuplets, [&](BeatGroup group) { return voice[group.first].duration.tuplet; });
    record.tupletIndexArr = arena.copy<int32_t>(tuplets, &BeatGroup::first);
    record.tupletCountArr = arena.copy<int32_t>(tuplets, &BeatGroup::count);
    record.tupletLength = std::ssize(tuplets);
}

/// Under a chord, the tablature marks a note that happens to lie on it as one of its tones, unless told otherwise.
void markOwnFrets(std::span<raw::BeatRender> beats) {
    // One such beat anywhere in the measure is enough, even after the chord, so this has to be
    // known before the loop below reaches the beat that states the chord.
    const bool playsFromChord =
        std::ranges::any_of(beats, [](const auto& beat) { return beat._isX || beat._isStroke; });
    // Starts anew with each call, so a chord does not carry over into the next measure. With four
    // plain beats and a chord on beat 1, beat 0 stays unmarked and beats 1, 2 and 3 are marked.
    bool isUnderChord = false;
    for (raw::BeatRender& beat : beats) {
        isUnderChord |= beat.fretArr != nullptr;
        // The mark on the beat that states a chord would hide that chord from the beats after it.
        const bool mustShowChord = beat._isX || beat._isStroke || beat._isTie || (beat.fretArr && playsFromChord);
        if (isUnderChord && !beat.isEmpty && !beat.text && !mustShowChord)
            beat.text = ownFretsText;
    }
}

// Writes one track's measures, and keeps references into the sheet's parts, which must therefore
// outlive it. Lists that belong to a measure, and the beats of extra voices, go into
// `_measureArena`; the details of beats go into `_arena`.
class MeasureWriter {
public:
    MeasureWriter(const Sheet& sheet, int track)
        : _timeline(sheet.timeline), _grid(sheet.grid), _arena(sheet.arena), _measureArena(sheet.measureArena),
          _track(track), _engraver(_timeline.score().tracks[track]),
          _beatRecords(sheet.arena, _timeline.score().tracks[track], sheet.request.spaceHeight) {}

    /// The first voice goes into the track's `beats`, from `firstBeat` on, which are made here.
    raw::MeasureRender write(int bar, raw::BeatRender* beats, int firstBeat) {
        const Measure& measure = _timeline.measure(_track, bar);
        // The caller has only reserved the memory, so the records' lifetimes begin here. Value
        // construction also gives a defined value to fields that no later step sets.
        std::uninitialized_value_construct_n(beats + firstBeat, measure.beats().size());
        raw::MeasureRender record = voiceRecord(bar, 0, beats + firstBeat, firstBeat);
        // Chords are added once the beats are written, and before markOwnFrets, which looks for
        // them in each beat's `fretArr`.
        for (const PlacedChord& chord : measure.chords)
            _beatRecords.writeChord(record.beatRenderArr[chord.beat], chord.shape);
        markOwnFrets({record.beatRenderArr, measure.beats().size()});
        record.directionArr = strumDirections(measure.beats());

        // Counts the voices beyond the first: a measure with three voices gets 2 here, and the
        // indices 0 and 1 below.
        record.voiceNum = measure.voices.size() - 1;
        record.voiceArr = _measureArena.make<raw::MeasureRender>(record.voiceNum);
        record.voiceIndexArr = _measureArena.make<uint8_t>(record.voiceNum);
        for (int extra = 0; extra < record.voiceNum; ++extra) {
            // An extra voice has a beat array of its own and counts from 0, so its beats take no
            // place in the track's beat list or in the lists copied from it.
            auto* ownBeats = _measureArena.make<raw::BeatRender>(measure.voices[extra + 1].size());
            record.voiceArr[extra] = voiceRecord(bar, extra + 1, ownBeats, 0);
            record.voiceIndexArr[extra] = extra;
        }
        return record;
    }

private:
    // Builds the record of one voice in `beatRecords`, which must already be constructed, one for
    // each beat. The order matters: placeBeats reads the length, array and offset set just before
    // it, writeBeatArrays copies what it placed, and the engraver takes the copied offsets. The
    // voice needs at least one beat, since the first is read for `isTie`.
    raw::MeasureRender voiceRecord(int bar, size_t voiceIndex, raw::BeatRender* beatRecords, int firstBeat) {
        const Measure& measure = _timeline.measure(_track, bar);
        const Voice& voice = measure.voices[voiceIndex];
        const Bar& shared = *_timeline[bar].bar;
        const std::span beats(beatRecords, voice.size());
        raw::MeasureRender record = frameRecord(bar);
        record.clef = codeOf(measure.clef);
        record.beatRenderArr = beatRecords;
        record.length = std::ssize(voice);
        record.beatOffsetLength = firstBeat;
        placeBeats(record, voice);
        writeBeatArrays(record, beats, _measureArena);

        // Units set for the measure itself apply to its first voice alone. Other voices, and
        // measures that set none, take theirs from the bar's time signature.
        const bool hasOwnUnits = voiceIndex == 0 && !measure.beamUnits.empty();
        const std::vector<int> units = hasOwnUnits       ? measure.beamUnits
                                       : shared.isPickup ? pickupBeamUnits(shared.time, shared.nominalTime)
                                                         : usualBeamUnits(shared.time);
        const std::vector<BeatGroup> groups = beamGroups(voice, shared.time, units);
        record.standGroupArr = _measureArena.copy<int32_t>(units);
        record.standGroupLength = std::ssize(units);
        writeGroups(record, voice, groups, _measureArena);
        numberBeams(beats, voice, groups);

        const std::vector<EngravedBeat> engraved =
            _engraver.engrave(measure, voiceIndex, shared.key, groups, {record.beatWidthOffsetArr, voice.size()});
        // Null where no beat precedes. The loop's last clause takes the address of the beat just
        // written and then moves on, so the beat at index 2 is written with the one at index 1
        // before it.
        const Beat* before = lastBeatBefore(bar, voiceIndex);
        for (size_t index = 0; index < voice.size(); before = &voice[index++])
            _beatRecords.write(beats[index], voice[index], engraved[index], before);

        // placeBeats does not set these fields, so they are copied only now that the beats are
        // fully written.
        record.numArr = _measureArena.copy<int32_t>(beats, &raw::BeatRender::numerator);
        record.denArr = _measureArena.copy<int32_t>(beats, &raw::BeatRender::denominator);
        record.durationArr = _measureArena.copy<int32_t>(beats, &raw::BeatRender::duration);
        // Counts the beats whose `isEmpty` is 0: one empty beat among four leaves 3, and the
        // measure itself is empty only when nothing is left.
        record.validLength = std::ranges::count(beats, 0, &raw::BeatRender::isEmpty);
        record.isEmpty = record.validLength == 0;
        record.isTie = beats.front()._isTie;
        return record;
    }

    /// All that does not depend on the beats.
    raw::MeasureRender frameRecord(int bar) const {
        const Timeline::Entry& entry = _timeline[bar];
        const TimeSignature time = entry.bar->time;
        const auto [x, width] = _grid.extent(bar);
        // The first index is the bar in the score, the second its place in played order. If the
        // score's first bar is played twice in a row, both records have 0 as the first index, but
        // 0 and 1 as the second.
        raw::MeasureRender record{.measureInforIndex = entry.played.bar,
                                  .measureRenderIndex = bar,
                                  .point = {x, 0},
                                  .scaleX = 1,
                                  .scaleY = 1,
                                  .alterSplitPointArr = _measureArena.make<raw::BGTPoint>(time.numerator - 1),
                                  .borderSplitPointArr = _measureArena.make<raw::BGTPoint>(2),
                                  .measureWidth = width,
                                  .measureOffsetWidth = x,
                                  .measureTime = static_cast<float>(entry.seconds(time.ticks())),
                                  .measureOffsetTime = static_cast<float>(entry.startSeconds)};
        record.borderSplitPointArr[0].x = x;
        record.borderSplitPointArr[1].x = x + width;
        // Marks the borders between units inside the bar, its outer two being set above. A 4/4 bar
        // has three of them, for units 1 to 3, stored at 0 to 2; a numerator of 1 leaves none.
        for (int unit = 1; unit < time.numerator; ++unit)
            record.alterSplitPointArr[unit - 1].x = _grid.extent(bar, unit * time.unit(), 0).x;
        writeBar(record, *entry.bar, _measureArena);
        return record;
    }

    void placeBeats(raw::MeasureRender& measure, const Voice& voice) const {
        const int bar = measure.measureRenderIndex;
        const Timeline::Entry& entry = _timeline[bar];
        Ticks start = 0;
        // `start` counts ticks from the start of the bar, and takes in the current beat's length
        // before the index moves on. Beats of 480, 240 and 240 ticks start at 0, 480 and 720.
        for (int index = 0; index < measure.length; start += voice[index++].ticks) {
            raw::BeatRender& beat = measure.beatRenderArr[index];
            const auto [x, width] = _grid.extent(bar, start, voice[index].ticks);
            beat.measureInforIndex = measure.measureInforIndex;
            beat.measureRenderIndex = bar;
            beat.beatInMeasureIndex = index;
            // In the first voice this is the place in the whole track: the third beat of a measure
            // that begins at offset 10 gets 12.
            beat.beatRenderIndex = measure.beatOffsetLength + index;
            beat.beatTime = entry.seconds(voice[index].ticks);
            // Reckoned from the bar's start rather than from the beat before, so that rounding
            // does not add up along the measure.
            beat.beatOffsetTime = entry.startSeconds + entry.seconds(start);
            beat.point = {x, 0};
            beat.beatWidth = width;
            beat.beatOffsetWidth = x;
            // The same x, but from the measure's left border: 130 in a measure that begins at 100
            // gives 30.
            beat.beatOffsetMeasureWidth = x - measure.measureOffsetWidth;
            beat.lyrics = _arena.text(_timeline.syllable(_track, voice[index], bar));
        }
    }

    /// Beats under one beam share a number; a rest that the beam does not reach has its own.
    void numberBeams(std::span<raw::BeatRender> beats, const Voice& voice, std::span<const BeatGroup> groups) {
        // `_beamCount` is not reset between measures or voices, so a number is not used again
        // later in the track.
        for (const BeatGroup group : groups) {
            const BeatGroup beamed = withoutOuterRests(voice, group);
            for (int index = group.first; index < group.end(); ++index) {
                const bool joinsPrevious = index > beamed.first && index < beamed.end();
                // Only beats after the first beamed one join their neighbour. In a group of four
                // with a rest at each end, and the counter at 5, the beats get 5, 6, 6 and 7.
                beats[index].groupNum = joinsPrevious ? beats[index - 1].groupNum : _beamCount++;
                // Goes by the whole group, so an outer rest with a number of its own is still
                // marked when its group has other beats.
                beats[index]._isGroup = group.count > 1;
            }
        }
    }

    // Looks no further back than the bar played just before. If that bar lacks this voice the
    // result is null, even if an earlier one has it. The pointer leads into the timeline's own
    // measure.
    const Beat* lastBeatBefore(int bar, size_t voiceIndex) const {
        if (bar == 0 || voiceIndex >= _timeline.measure(_track, bar - 1).voices.size())
            return nullptr;
        return &_timeline.measure(_track, bar - 1).voices[voiceIndex].back();
    }

    /// The arrow of each beat, 1 up the page and -1 down, which a held strum keeps. Null when there is none.
    int32_t* strumDirections(const Voice& voice) {
        std::vector<int> directions;
        for (const Beat& beat : voice) {
            // A stroke decides first. Without one, a newly struck beat of five notes gets 1 and
            // one of four gets 0. A held beat enters neither branch, and because `_direction`
            // outlives the call, it keeps its arrow across a barline too.
            if (beat.effects.stroke != Stroke::None)
                _direction = beat.effects.stroke == Stroke::Down ? 1 : -1;
            else if (!beat.isHeld())
                _direction = beat.notes.size() > mostPickedNotes ? 1 : 0;
            directions.push_back(_direction);
        }
        return std::ranges::count(directions, 0) == std::ssize(voice) ? nullptr
                                                                      : _measureArena.copy<int32_t>(directions);
    }

    // Members are initialised in the order of their declaration, and the constructor builds the
    // last two objects through `_timeline` and `_track`, so these have to stay above them.
    const Timeline& _timeline;
    const Grid& _grid;
    Arena& _arena;
    Arena& _measureArena;
    int _track;
    Engraver _engraver;
    BeatRecords _beatRecords;
    int _beamCount = 0;
    int _direction = 0;
};

} // namespace

// `beatRenderLength` is added to and `minUnitDuration` only ever raised, so the record must come
// in with both at their starting values.
void writeMeasures(raw::TrackRender& record, const Sheet& sheet, int track,
                   const std::function<void(std::span<const raw::BeatRender>)>& written) {
    Arena& arena = sheet.arena;
    record.measureRenderLength = sheet.timeline.size();
    for (int bar = 0; bar < record.measureRenderLength; ++bar)
        record.beatRenderLength += std::ssize(sheet.timeline.measure(track, bar).beats());
    // Each measure makes its records as it writes them, and the track's lists take their share of them at once, while
    // they are in the cache: a long score's beats are too many to stay there for another pass.
    const int beatCount = record.beatRenderLength, barCount = record.measureRenderLength;
    // The lists get their final size at once, because each measure's record points into the beat
    // list, which therefore must not move while later measures are written.
    record.beatRenderArr = arena.room<raw::BeatRender>(beatCount);
    record.measureRenderArr = arena.room<raw::MeasureRender>(barCount);
    record.measureWidthArr = arena.room<float>(barCount);
    record.measureWidthOffsetArr = arena.room<float>(barCount);
    record.data1 = arena.room<int32_t>(beatCount);
    // Pairs each measure list with the track list that gathers it, so that reserving and copying
    // cover the same lists.
    constexpr std::array beatLists{
        std::pair{&raw::MeasureRender::beatWidthArr, &raw::TrackRender::beatWidthArr},
        std::pair{&raw::MeasureRender::beatWidthOffsetArr, &raw::TrackRender::beatWidthOffsetArr},
        std::pair{&raw::MeasureRender::beatTimeArr, &raw::TrackRender::beatTimeArr},
        std::pair{&raw::MeasureRender::beatTimeOffsetArr, &raw::TrackRender::beatTimeOffsetArr}};
    for (const auto& [_, trackList] : beatLists)
        record.*trackList = arena.room<float>(beatCount);

    MeasureWriter writer(sheet, track);
    for (int bar = 0, firstBeat = 0; bar < barCount; ++bar) {
        const raw::MeasureRender& measure =
            *std::construct_at(record.measureRenderArr + bar, writer.write(bar, record.beatRenderArr, firstBeat));
        record.measureWidthArr[bar] = measure.measureWidth;
        record.measureWidthOffsetArr[bar] = measure.measureOffsetWidth;
        for (const auto& [measureList, trackList] : beatLists)
            std::ranges::copy_n(measure.*measureList, measure.length, record.*trackList + firstBeat);
        // Tells for each beat which played bar it lies in: measures of three and two beats give 0,
        // 0, 0, 1, 1.
        std::ranges::fill_n(record.data1 + firstBeat, measure.length, bar);
        // Keeps the greatest `duration` among the first voices' beats: 4, 16 and 8 give 16.
        for (const int32_t duration : std::span(measure.durationArr, measure.length))
            record.minUnitDuration = std::max(record.minUnitDuration, duration);
        // At this point the records of later measures are not yet constructed, so the callee has
        // to keep to the span it is given.
        if (written)
            written({record.beatRenderArr + firstBeat, static_cast<size_t>(measure.length)});
        firstBeat += measure.length;
    }
}

} // namespace platform::score
