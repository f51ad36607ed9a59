/*
 * Holds the staff view's calculations apart from its nodes: picking clefs and tracks, dealing a
 * track out into wrapped lines, and moving the playhead's indices. `collideStrip` and
 * `collideLines` take the distance reached, step the caller's `PlayheadIndices` by at most one
 * element of a kind per call, and report each step through the events. The speed tables link width
 * and time: the layer uses them to move, and `playTime` to turn a position back into a time. The
 * searches at the end find elements from a position or time and need offsets in rising order. No
 * state is kept between calls.
 */
#include "app/score/notation/StaffRules.h"

#include "base/Log.h"

#include <algorithm>

namespace app::com::brisolt::MusicalNotation {

namespace {

/// Programs whose tracks read in another clef when they have that many strings.
struct ClefRule {
    // Both ranges include their ends.
    int firstProgram, lastProgram, fewestStrings, mostStrings, clef;
};
constexpr ClefRule clefRules[] = {
    {32, 39, 4, 7, clefs::bass}, // the basses
    {41, 41, 4, 4, clefs::alto}, // viola
    {42, 43, 4, 4, clefs::bass}, // cello and contrabass
};

// Instruments up to this number count as piano when `pickTracks` looks for staves to show.
constexpr int lastPianoProgram = 7;

/// The six kinds of span, each with its list in the track and in a line record.
struct SpanKind {
    // Member pointers let `placeSpans` treat the kinds in one loop. In a line's `lists`, entries 0
    // and 1 hold the spans shown for each staff, and entries 2 and 3 those that run on to the next
    // line.
    List<SpanRender> TrackRender::*spans;
    int TrackRender::*has;
    MultipleLineRender::SpanLists MultipleLineRender::*lists;
};
constexpr SpanKind spanKinds[] = {
    {&TrackRender::octaveABRenderArr, &TrackRender::hasOctaveAB, &MultipleLineRender::octaveABRenderListArr},
    {&TrackRender::crescendoRenderArr, &TrackRender::hasCrescendo, &MultipleLineRender::crescendoRenderListArr},
    {&TrackRender::letRingRenderArr, &TrackRender::hasLetRing, &MultipleLineRender::letRingRenderListArr},
    {&TrackRender::vibratoRenderArr, &TrackRender::hasLetVibrato, &MultipleLineRender::vibratoRenderListArr},
    {&TrackRender::trillRenderArr, &TrackRender::hasTrill, &MultipleLineRender::trillRenderListArr},
    {&TrackRender::torusRenderArr, &TrackRender::hasTorus, &MultipleLineRender::torusRenderListArr},
};

/// Where one staff's walk over the lines has got to.
struct StaffCursor {
    // The first beat not yet dealt to a line; `spans` holds the same for each kind, in the order
    // of `spanKinds`.
    int beat = 0;
    std::array<int, std::size(spanKinds)> spans{};
};

// Takes beats from the cursor on while their measure belongs to the line, so beats must be sorted
// by measure. If beats 8 to 11 fit, the range is 8 to 11 and the cursor stops at 12. If none fits,
// the end stays one below the start, which marks an empty range.
void placeBeats(const TrackRender& track, int lastMeasure, int staff, StaffCursor& cursor, MultipleLineRender& line) {
    const int count = track.beatRenderArr.size();
    line.beatStartIndexArr[staff] = cursor.beat;
    line.beatEndIndexArr[staff] = cursor.beat - 1;
    for (; cursor.beat < count && track.beatRenderArr[cursor.beat].measureRenderIndex <= lastMeasure; ++cursor.beat)
        line.beatEndIndexArr[staff] = cursor.beat;
}

// Needs the line's beat range, so `placeBeats` must have run for the same staff and line.
void placeSpans(const TrackRender& track, int staff, float multipleWidth, StaffCursor& cursor,
                MultipleLineRender* previous, MultipleLineRender& line) {
    const int first = line.beatStartIndexArr[staff], last = line.beatEndIndexArr[staff];
    for (std::size_t kind = 0; kind < std::size(spanKinds); ++kind) {
        const SpanKind& spanKind = spanKinds[kind];
        if (!(track.*spanKind.has))
            continue;
        std::vector<SpanRender>& here = (line.*spanKind.lists)[staff];
        // Takes over what the previous line left to run on, then empties that list, so that a span
        // is handed on once.
        if (previous) {
            std::vector<SpanRender>& carried = (previous->*spanKind.lists)[staff + 2];
            here.insert(here.end(), carried.begin(), carried.end());
            carried.clear();
        }
        const List<SpanRender>& spans = track.*spanKind.spans;
        // Spans of one kind may overlap, as the ties of a chord do: all that start on the line are placed, each
        // that runs on is carried, and one that starts before the line (which only a faulty record can) is passed.
        for (int& next = cursor.spans[kind]; next < spans.size(); ++next) {
            const SpanRender& span = spans[next];
            // Spans are sorted by their first beat, so the rest start later too. `next` stays on
            // this one for the following line.
            if (span.beatRenderStartIndex > last)
                break;
            if (span.beatRenderStartIndex < first)
                continue;
            here.push_back(span);
            if (span.beatRenderEndIndex > last) {
                SpanRender runOn = span;
                runOn.offsetWidth -= multipleWidth;
                (line.*spanKind.lists)[staff + 2].push_back(runOn);
            }
        }
    }
}

/// The reach at which a counter's element ends.
float endOf(const List<float>& offsets, const List<float>& widths, int index) {
    // An index missing from either list ends at 0, so a positive reach counts as past it.
    return offsets.hasIndex(index) && widths.hasIndex(index) ? offsets[index] + widths[index] : 0;
}

/// Whether the staff passed its current beat; `last` tells whether that beat is its last.
bool passesBeat(const TrackRender& track, int beat, float reach, bool& last) {
    // Set even when the beat is not passed, so callers should read it only after a true result.
    last = beat + 1 >= track.beatRenderArr.size();
    return track.beatRenderArr.hasIndex(beat) && reach > endOf(track.beatWidthOffsetArr, track.beatWidthArr, beat);
}

/// Each staff in turn; true when a staff's last beat was passed.
bool collideBeats(const Staves& staves, PlayheadIndices& indices, float reach, BeatBatch& batch,
                  const CollisionEvents& events, bool endsAtLastBeat) {
    // A staff enters at most one beat per call; after a long frame the playhead catches up over
    // the next ones.
    for (int staff = 0; staff < 2; ++staff) {
        const TrackRender* track = staves.tracks[staff];
        if (!track)
            continue;
        const int beat = indices.curBeat[staff];
        bool last = false;
        if (!passesBeat(*track, beat, reach, last))
            continue;
        // On wrapped lines this ends the run. On the strip the staff just stays on its last beat,
        // while the other one may go on.
        if (last) {
            if (endsAtLastBeat)
                return true;
            continue;
        }
        const BeatRender& entered = track->beatRenderArr[beat + 1];
        // A beat marked empty is left out of the batch but still raises its event and moves the
        // indices.
        if (entered.isEmpty != 1)
            batch.emplace(staff, entered);
        // Raised before the indices move, so a handler that asks for the current beat still gets
        // the one before; measures and tempos move first.
        if (events.beat)
            events.beat(staff, beat + 1);
        indices.curBeat[staff] = beat + 1;
        indices.nextBeat[staff] = beat + 2;
    }
    return false;
}

void collideMeasure(const TrackRender& track, PlayheadIndices& indices, float reach, const CollisionEvents& events) {
    const int measure = indices.curMeasure;
    // The last measure is not left, since there is none to enter after it.
    if (measure + 1 < track.measureRenderArr.size() &&
        reach > endOf(track.measureWidthOffsetArr, track.measureWidthArr, measure)) {
        indices.curMeasure = measure + 1;
        if (events.measure)
            events.measure(measure + 1);
    }
}

/// Tempo offsets are score-wide, so the current track's serve; on lines a next section at 0 lies a line further.
void collideTempo(const TrackRender& track, PlayheadIndices& indices, float reach, float zeroAs,
                  const CollisionEvents& events) {
    const int tempo = indices.curTempo;
    if (!track.tempoWidthOffsetArr.hasIndex(tempo + 1))
        return;
    float limit = track.tempoWidthOffsetArr[tempo + 1];
    if (limit == 0)
        limit = zeroAs;
    if (reach > limit) {
        indices.curTempo = tempo + 1;
        if (events.tempo)
            events.tempo(tempo + 1);
    }
}

// Beats that both staves enter in one frame go out as a single event, and an empty batch raises
// none.
void sendBatch(BeatBatch& batch, const CollisionEvents& events) {
    if (!batch.empty() && events.batch)
        events.batch(batch);
    batch.clear();
}

// The current index takes over the next one instead of counting by itself, so whoever sets one
// must set both.
void advanceMicroBeat(PlayheadIndices& indices) {
    indices.curMicroBeat = indices.nextMicroBeat;
    ++indices.nextMicroBeat;
}

} // namespace

// The instrument picks the row and the string count confirms it: instrument 33 with 4 strings
// reads in the bass clef, with 8 in the treble.
int clefCode(int instrument, int stringNum) {
    const auto rule = std::ranges::find_if(clefRules, [&](const ClefRule& rule) {
        return instrument >= rule.firstProgram && instrument <= rule.lastProgram;
    });
    if (rule == std::end(clefRules))
        return clefs::treble;
    return stringNum >= rule->fewestStrings && stringNum <= rule->mostStrings ? rule->clef : clefs::treble;
}

// The clef of the first measure wins; 0 there means that none is given, and the instrument
// decides.
int clefOf(const TrackRender& track) {
    const MeasureRender* first = track.measureRenderArr.find(0);
    return first && first->clef != 0 ? first->clef : clefCode(track.instrument, track.stringNum);
}

// Looks for the first two piano tracks and passes over further ones. Instruments 40, 0 and 0 give
// track 1 as current and track 2 as combined, a grand staff. With fewer than two tracks the
// default pick stands.
TrackPick pickTracks(const MusicScoreRender& render) {
    TrackPick pick;
    if (render.trackRenderArr.size() < 2)
        return pick;
    // Marks that no piano track has been found yet; it is replaced by 0 below if none turns up.
    pick.curTrackIndex = -1;
    for (int track = 0; track < render.trackRenderArr.size(); ++track) {
        if (render.trackRenderArr[track].instrument > lastPianoProgram)
            continue;
        if (pick.curTrackIndex == -1)
            pick.curTrackIndex = track;
        else if (pick.combineTrackIndex == -1)
            pick.combineTrackIndex = track;
    }
    if (pick.curTrackIndex == -1)
        pick.curTrackIndex = 0;
    else
        pick.change = pick.combineTrackIndex == -1 ? TrackPick::Change::OneTrack : TrackPick::Change::GrandStaff;
    return pick;
}

// The current track alone decides where lines break, and the combined one is cut at the same
// measures. Lines must be dealt in order, because the cursors and run-on spans pass from one to
// the next. An unknown current track gives no lines, and a missing combined track leaves the
// second staff's entries untouched.
std::vector<MultipleLineRender> dealLineRender(const MusicScoreRender& render, int cur, int combine, float lineHeight,
                                               float multipleWidth) {
    std::vector<MultipleLineRender> lines;
    const TrackRender* main = render.trackRenderArr.find(cur);
    if (!main)
        return lines;
    const std::array<const TrackRender*, 2> staves{main, render.trackRenderArr.find(combine)};
    const int lineCount = std::min(main->multipleLength, main->multipleIndexArr.size());
    if (lineCount < main->multipleLength)
        base::logWarning("MusicalNotationLayer: {} lines, but the first measures of only {}", main->multipleLength,
                         lineCount);
    std::array<StaffCursor, 2> cursors{};
    lines.reserve(lineCount);
    for (int index = 0; index < lineCount; ++index) {
        MultipleLineRender& line = lines.emplace_back();
        line.index = index;
        line.lineHeight = lineHeight;
        line.lineOffsetHeight = lineHeight * index;
        line.measureStartIndex = main->multipleIndexArr[index];
        // A line ends just before the next one's first measure, and the last line takes the rest.
        // First measures 0, 4 and 8 of 10 give 0 to 3, 4 to 7 and 8 to 9.
        line.measureEndIndex =
            index + 1 < lineCount ? main->multipleIndexArr[index + 1] - 1 : main->measureRenderArr.size() - 1;
        // Taken after `emplace_back`, which could move the lines and leave an older pointer
        // dangling.
        MultipleLineRender* previous = index > 0 ? &lines[index - 1] : nullptr;
        for (int staff = 0; staff < 2; ++staff) {
            if (!staves[staff])
                continue;
            placeBeats(*staves[staff], line.measureEndIndex, staff, cursors[staff], line);
            placeSpans(*staves[staff], staff, multipleWidth, cursors[staff], previous, line);
        }
    }
    return lines;
}

// Takes the larger x of the two staves, so that both split the measure at the same place.
float splitX(const TrackRender& upper, const TrackRender* lower, int measure, const BarRoom& room) {
    const float x = MultiScore::calSplitX(upper, measure, room);
    return lower ? std::max(x, MultiScore::calSplitX(*lower, measure, room)) : x;
}

// The larger x serves both staves here too, which keeps their time signatures in one column.
float timeSignatureX(const TrackRender& upper, const TrackRender* lower, int measure, float firstMeasureX,
                     const BarRoom& room) {
    const float x = MultiScore::calTimeSignatureX(upper, measure, firstMeasureX, room);
    return lower ? std::max(x, MultiScore::calTimeSignatureX(*lower, measure, firstMeasureX, room)) : x;
}

// Offsets count from the start of the whole strip, so they keep rising and the next micro-beat's
// start can be tested directly. Here the batch goes out before the measure and tempo events;
// `collideLines` sends it after them.
void collideStrip(const Staves& staves, PlayheadIndices& indices, float reach, const CollisionEvents& events) {
    const TrackRender& track = staves.current();
    BeatBatch batch;
    collideBeats(staves, indices, reach, batch, events, false);
    sendBatch(batch, events);
    collideMeasure(track, indices, reach, events);
    collideTempo(track, indices, reach, 0, events);
    if (track.microBeatWidthOffsetArr.hasIndex(indices.nextMicroBeat) &&
        reach > track.microBeatWidthOffsetArr[indices.nextMicroBeat])
        advanceMicroBeat(indices);
}

// False means that a staff has passed its last beat and the run is over; measure and tempo may
// have moved by then.
bool collideLines(const Staves& staves, PlayheadIndices& indices, float reach, float multipleWidth,
                  const CollisionEvents& events) {
    const TrackRender& track = staves.current();
    collideMeasure(track, indices, reach, events);
    collideTempo(track, indices, reach, multipleWidth, events);
    BeatBatch batch;
    if (collideBeats(staves, indices, reach, batch, events, true))
        return false;
    // Runs once the beat indices have moved and before the batch is sent, so a jump to the next
    // line is already made when the batch's listeners are called.
    if (events.afterBeats)
        events.afterBeats();
    sendBatch(batch, events);
    // Tests the end of the current micro-beat, because the next one may start a new line, where
    // its offset falls back towards 0.
    if (track.microBeatWidthOffsetArr.hasIndex(indices.nextMicroBeat) &&
        reach > endOf(track.microBeatWidthOffsetArr, track.microBeatWidthArr, indices.curMicroBeat))
        advanceMicroBeat(indices);
    return true;
}

// An index outside the table gets the speed at its nearer end. The empty table must be caught
// first, as `size() - 1` would wrap around.
float speedAt(std::span<const float> speeds, int index) {
    if (speeds.empty())
        return 0;
    return speeds[std::clamp<std::size_t>(index < 0 ? 0 : index, 0, speeds.size() - 1)];
}

namespace {

// As long as the shorter list; an element without a duration gets speed 0 instead of a division by
// zero.
std::vector<float> speedsOf(const List<float>& widths, const List<float>& times) {
    std::vector<float> speeds(std::min(widths.size(), times.size()));
    for (std::size_t i = 0; i < speeds.size(); ++i)
        speeds[i] = times[i] > 0 ? widths[i] / times[i] : 0;
    return speeds;
}

} // namespace

// One entry per beat record, so the beat index serves for both. A beat 60 wide that lasts 0.5 s
// gives 120 per second.
std::vector<float> beatSpeeds(const TrackRender& track) {
    std::vector<float> speeds(track.beatRenderArr.size());
    for (std::size_t i = 0; i < speeds.size(); ++i) {
        const BeatRender& beat = track.beatRenderArr[i];
        speeds[i] = beat.beatTime > 0 ? beat.beatWidth / beat.beatTime : 0;
    }
    return speeds;
}

std::vector<float> microBeatSpeeds(const TrackRender& track) {
    return speedsOf(track.microBeatWidthArr, track.microBeatTimeArr);
}

// Adds the time spent inside the beat to its start: for a beat at 2 s and offset 240, with speed
// 120, a reach of 300 gives 2.5 s. At speed 0 the time stays at the beat's start, and an unknown
// beat gives 0.
float playTime(const TrackRender& track, std::span<const float> speeds, int beat, float reach) {
    const BeatRender* record = track.beatRenderArr.find(beat);
    if (!record)
        return 0;
    const float speed = speedAt(speeds, beat);
    return record->beatOffsetTime + (speed > 0 ? (reach - record->beatOffsetWidth) / speed : 0);
}

// Returns the element under the reach and the one after it in the window. With offsets 0, 100 and
// 200, a reach of 100 gives 0 and 1, as a tie stays with the earlier element; 150 gives 1 and 2,
// and 250 gives 2 twice. Before the first offset, or with an empty window, there is no result.
std::optional<std::pair<int, int>> entryAt(std::span<const int> window, std::span<const float> offsets, float reach) {
    const auto offsetOf = [&](int element) {
        return element >= 0 && element < std::ssize(offsets) ? offsets[element] : std::numeric_limits<float>::max();
    };
    for (std::size_t entry = 0; entry < window.size(); ++entry) {
        if (offsetOf(window[entry]) > reach)
            continue;
        if (entry + 1 == window.size())
            return std::pair{window[entry], window[entry]};
        if (reach <= offsetOf(window[entry + 1]))
            return std::pair{window[entry], window[entry + 1]};
    }
    return std::nullopt;
}

// A tie goes to the earlier beat: between offsets 100 and 200, 150 picks the first and 160 the
// second. Past the window's last beat both candidates are that beat.
int nearestBeat(std::span<const int> window, std::span<const float> offsets, float x) {
    const auto found = entryAt(window, offsets, x);
    if (!found)
        return -1;
    const auto [before, after] = *found;
    return x - offsets[before] <= offsets[after] - x ? before : after;
}

// Searches only the beats from `first` to `last`, because offsets on wrapped lines start again
// with each line and are sorted only within one. An empty range or an x before the first beat
// gives -1, and an x past the last start gives the last beat.
int beatUnderX(std::span<const float> offsets, int first, int last, float x) {
    last = std::min<int>(last, std::ssize(offsets) - 1);
    if (first < 0 || last < first || x < offsets[first])
        return -1;
    const auto after = std::upper_bound(offsets.begin() + first, offsets.begin() + last + 1, x);
    return static_cast<int>(after - offsets.begin()) - 1;
}

// Finds the last element that has started, or 0 before the first and for an empty list. With
// starts 0, 0.5 and 1, a time of 0.49995 already gives element 1.
int elementAt(std::span<const float> starts, float seconds) {
    // Times of one moment come from sums in different orders.
    constexpr float sameMoment = 1e-4f;
    const auto after = std::upper_bound(starts.begin(), starts.end(), seconds + sameMoment);
    return std::max(0, static_cast<int>(after - starts.begin()) - 1);
}

// A y on a line's top belongs to that line. With tops 0, 300 and 600, 300 gives 1 and -5 gives -1.
// A y below the last line still gives the last index, since the bottom is not known here.
int lineOfY(std::span<const float> tops, float y) {
    return static_cast<int>(std::upper_bound(tops.begin(), tops.end(), y) - tops.begin()) - 1;
}

} // namespace app::com::brisolt::MusicalNotation
