/*
 * Gives beats a loudness from their place in the bar, with some chance in it. DynamicProcess walks
 * a track while adding up note lengths, and picks heavy, general or light levels by accent, metre
 * and unit. The bar's first unit goes to DealWithStrongBeat, which may settle several beats at
 * once and reports how many more to step over. DealWithDynamicValue then shifts the levels by
 * stroke direction and place in a run, and RandomDynamic draws the velocity.
 */
#include "app/score/services/DynamicUtil.h"

#include "app/native/score/ConvertUtil.h"
#include "base/Log.h"
#include "base/Random.h"

namespace app::Common {
namespace {

struct Levels {
    float start, end;

    Levels shifted(float by) const { return {start + by, end + by}; }
    int draw() const { return DynamicUtil::RandomDynamic(start, end); }
};

constexpr Levels light{DynamicUtil::LIGHT_DYNAMIC_START_VALUE, DynamicUtil::LIGHT_DYNAMIC_END_VALUE};
constexpr Levels general{DynamicUtil::GENERAL_DYNAMIC_START_VALUE, DynamicUtil::GENERAL_DYNAMIC_END_VALUE};
constexpr Levels heavy{DynamicUtil::HEAVY_DYNAMIC_START_VALUE, DynamicUtil::HEAVY_DYNAMIC_END_VALUE};

/// How the two ends of a range move, in halves of its width, by place in a run and then for down and up.
constexpr Levels strokeShifts[3][2] = {{{0, -1}, {1, 0}}, {{-1, -1}, {1, 1}}, {{-2, -2}, {0, 0}}};

struct Metre {
    int numerator, denominator;
    int middleUnit; ///< The one of medium stress; 0 for none.
};
// Units count from 0, so 2 in 4/4 is the third quarter and 3 in 6/8 the fourth eighth. In a metre
// not listed, only accented beats get a new loudness.
constexpr Metre metres[] = {{4, 4, 2}, {3, 4, 0}, {2, 4, 0}, {6, 8, 3}};

const Metre* metreOf(const MeasureRender& measure) {
    const auto found = std::ranges::find_if(metres, [&](const Metre& metre) {
        return metre.numerator == measure.numerator && metre.denominator == measure.denominator;
    });
    return found != std::end(metres) ? found : nullptr;
}

/// In units of the bar, without dots and tuplets.
float lengthOf(const BeatRender& beat, float denominator) {
    // duration is the note's denominator: in 4/4 a quarter is 1 and an eighth 0.5. A duration of 0
    // takes no time, which avoids dividing by it.
    return beat.duration > 0 ? denominator / beat.duration : 0;
}

bool isBass(const NoteRender& note) {
    return note.index >= 3;
}

bool isAccent(const NoteRender& note) {
    return note.isAccented == 1 && !note.isStaccato;
}

/// -1 for a stroke mostly on the bass strings, 1 for one mostly on the trebles.
int leanOf(const List<NoteRender>& notes) {
    const auto basses = std::ranges::count_if(notes, isBass);
    const auto trebles = notes.size() - basses;
    // With five or more notes a stroke has no lean. Below that, three basses and one treble give
    // -1, and two of each give 0.
    if (notes.size() > 4)
        return 0;
    if (basses > 2 || trebles == 0)
        return -1;
    return trebles > 2 || basses == 0 ? 1 : 0;
}

void play(TrackRender& track, int index, Levels levels, DynamicUtil::Mode mode, DynamicUtil::StrokeMode strokeMode) {
    const bool isGuitar = track.instrument == 25 || track.instrument == 26;
    DynamicUtil::DealWithDynamicValue(track.beatRenderArr[index], levels.start, levels.end, mode, strokeMode, isGuitar);
}

/// The beats that sound from one of a bar's first unit to the end of that unit.
struct FirstUnit {
    std::vector<float> lengths;
    int longest = 0; ///< A beat of the track; one that reaches past the unit does not count.
};

FirstUnit firstUnitFrom(const TrackRender& track, int first, float denominator, float position) {
    FirstUnit unit;
    float longestLength = 0;
    // A rest ends the unit early. A beat that crosses the unit's end is still listed in lengths,
    // since it sounds there.
    for (int index = first; track.beatRenderArr.hasIndex(index) && !track.beatRenderArr[index].isEmpty; ++index) {
        const float length = unit.lengths.emplace_back(lengthOf(track.beatRenderArr[index], denominator));
        position += length;
        // The strict comparison lets the first of equally long beats win.
        if (position <= 1 && length > longestLength) {
            unit.longest = index;
            longestLength = length;
        }
        if (position >= 1)
            break;
    }
    return unit;
}

} // namespace

void DynamicUtil::DynamicProcess(MusicScoreRender musicScoreRender, int calTrackIndex) {
    if (!musicScoreRender.trackRenderArr.hasIndex(calTrackIndex))
        return base::logError("DynamicProcess: the score has no track {}", calTrackIndex);
    currTrackIndex = calTrackIndex;
    TrackRender& track = musicScoreRender.trackRenderArr[calTrackIndex];

    float position = 0;
    // Keeps the value of the last stroked beat; a beat without a stroke does not use it.
    StrokeMode strokeMode = NoRun;
    for (int index = 0; index < track.beatRenderArr.size();) {
        BeatRender& beat = track.beatRenderArr[index];
        const MeasureRender& measure = track.measureRenderArr[beat.measureRenderIndex];
        const Mode mode = CalBeatMode(beat);
        if (beat.beatInMeasureIndex == 0)
            position = 0;

        int last = index;
        // An accent outranks the metre and is heavy wherever it stands in the bar.
        if (std::ranges::any_of(beat.noteRenderArr, isAccent)) {
            SetDynamicValue(beat, RandomHeavyDynamic(mode));
        } else if (const Metre* metre = metreOf(measure); metre && !beat.isEmpty) {
            if (mode != NoStroke)
                strokeMode = IsContinuousStroke(track, index);
            // position is cut to a whole unit, so in 4/4 a beat at 2.5 still belongs to the middle
            // unit and is general. A middleUnit of 0 cannot match here, as positions below 1 went
            // to the strong beat.
            if (position < 1)
                last += DealWithStrongBeat(track, index, measure.denominator, mode, strokeMode, position);
            else
                play(track, index, static_cast<int>(position) == metre->middleUnit ? general : light, mode, strokeMode);
        }
        // Steps over the beats already settled and adds their lengths, so position stays in line
        // with index. Rests get no loudness but still take up their time.
        for (; index <= last; ++index)
            position += lengthOf(track.beatRenderArr[index], measure.denominator);
    }
}

int DynamicUtil::DealWithStrongBeat(TrackRender& trackRender, int currBeatIndex, float denominator, Mode mode,
                                    StrokeMode strokeMode, float startDuration) {
    const auto [lengths, longest] = firstUnitFrom(trackRender, currBeatIndex, denominator, startDuration);
    const auto modeAt = [&](int step) { return CalBeatMode(trackRender.beatRenderArr[currBeatIndex + step]); };
    // The place in a run is worked out anew for each step, because neighbouring beats can differ
    // in it.
    const auto playAt = [&](int step, Levels levels, Mode direction) {
        play(trackRender, currBeatIndex + step, levels, direction,
             IsContinuousStroke(trackRender, currBeatIndex + step));
    };

    // A beat as long as a whole unit takes the stress alone.
    if (!lengths.empty() && lengths[0] >= 1) {
        play(trackRender, currBeatIndex, heavy, mode, strokeMode);
        return 0;
    }
    // Short, long, short: lengths 0.25, 0.5, 0.25 put the stress on the middle beat. All three are
    // settled here, so the return value 2 steps over the other two.
    const bool isSyncopated = lengths.size() >= 3 && lengths[1] == lengths[0] + lengths[2] && 2 * lengths[1] >= 1;
    if (isSyncopated) {
        play(trackRender, currBeatIndex, light, mode, strokeMode);
        playAt(1, heavy, modeAt(1));
        playAt(2, light, modeAt(1));
        return 2;
    }
    const int count = static_cast<int>(lengths.size());
    // Beats before the longest are light and the walk stops at the longest: 0.25, 0.25, 0.5 gives
    // light, light, heavy and returns 2. Later beats are left to the next call.
    for (int step = 0; step < count; ++step) {
        const bool isLongest = currBeatIndex + step == longest;
        playAt(step, isLongest ? heavy : light, modeAt(step));
        if (isLongest)
            return step;
    }
    // Reached when no beat fits in the unit, as with an eighth at 0.75 in 4/4, which stays light.
    // DynamicProcess calls only for beats that sound, so count is at least 1; a result of -1 would
    // keep its loop from moving on.
    return count - 1;
}

void DynamicUtil::DealWithDynamicValue(BeatRender& beatRender, float startValue, float endValue, Mode mode,
                                       StrokeMode strokeMode, bool isGuitar) {
    // Without a stroke the range is used unshifted and one draw serves all notes.
    if (mode == NoStroke)
        return SetDynamicValue(beatRender, RandomDynamic(startValue, endValue));

    const float half = (endValue - startValue) / 2;
    const Levels shift = strokeShifts[strokeMode][mode - Down];
    Levels levels{startValue + shift.start * half, endValue + shift.end * half};
    if (isGuitar)
        levels = levels.shifted(leanOf(beatRender.noteRenderArr) * half);
    // Only a guitar stroke inside a run gets a separate draw for each note, below.
    if (!isGuitar || strokeMode == NoRun)
        return SetDynamicValue(beatRender, levels.draw());

    // Basses are drawn half a width lower and trebles half a width higher. Values are written into
    // the existing list, so a note without an entry there gets none.
    for (int i = 0; i < std::min(beatRender.noteRenderArr.size(), beatRender.dynamicArr.size()); ++i)
        beatRender.dynamicArr[i] = levels.shifted(isBass(beatRender.noteRenderArr[i]) ? -half : half).draw();
}

DynamicUtil::StrokeMode DynamicUtil::IsContinuousStroke(const TrackRender& trackRender, int index) {
    constexpr int sixteenth = 16;
    const BeatRender& beat = trackRender.beatRenderArr[index];
    const auto continuesRun = [&](int neighbour) {
        const BeatRender* other = trackRender.beatRenderArr.find(neighbour);
        // Neighbours must be sixteenths or shorter and in the same group. Any nonzero stroke value
        // counts here, whereas CalBeatMode asks for more than 16.
        return other && !other->isEmpty && other->duration >= sixteenth && other->groupNum == beat.groupNum &&
               (other->upStroke || other->downStroke);
    };
    if (beat.duration < sixteenth)
        return NoRun;
    // The beat before is asked first, so one with strokes on both sides is a later one and not the
    // first.
    if (continuesRun(index - 1))
        return LaterInRun;
    return continuesRun(index + 1) ? FirstOfRun : NoRun;
}

DynamicUtil::Mode DynamicUtil::CalBeatMode(const BeatRender& beatRender) {
    constexpr int slowStroke = 16;
    if (beatRender.upStroke > slowStroke)
        return Up;
    return beatRender.downStroke > slowStroke ? Down : NoStroke;
}

int DynamicUtil::RandomHeavyDynamic(Mode mode) {
    // Splits the heavy range as for a lone stroke: down draws from the lower half, up from the
    // upper, and a beat without a stroke from all of it.
    constexpr float middle = (heavy.start + heavy.end) / 2;
    return RandomDynamic(mode == Up ? middle : heavy.start, mode == Down ? middle : heavy.end);
}

int DynamicUtil::RandomDynamic(float startDynamic, float endDynamic) {
    // Each level spans 16 velocities from 15 at level 1, so 4 gives 63 and 4.5 gives 71. Fractions
    // are cut off after scaling, which keeps half levels distinct.
    const auto velocityOf = [](float level) { return static_cast<int>((level - 1) * 16 + 15); };
    return random_with_range(velocityOf(startDynamic), velocityOf(endDynamic));
}

int DynamicUtil::random_with_range(int start, int end) {
    return base::Random::shared().range(start, end);
}

void DynamicUtil::SetDynamicValue(BeatRender& beatRender, int value) {
    // One value is repeated for each of the beat's notes, so length must be right before this
    // call.
    SetDynamicValue(beatRender, List<int>::filled(beatRender.length, value));
}

void DynamicUtil::SetDynamicValue(BeatRender& beatRender, const List<int>& dynamicArr) {
    base::logError("set_dynamic_value trackIndex={} beatRenderIndex={} dynamicArr={}", currTrackIndex,
                   beatRender.beatRenderIndex, ConvertUtil::arrToString(dynamicArr));
    beatRender.dynamicArr = dynamicArr;
}

} // namespace app::Common
