/*
 * Cuts the flat list of a score's beats into what is drawn across several of them: the beam groups
 * and tuplets of a measure, and the beams after the first within a group. `beamGroups` and
 * `tuplets` take their pieces through `beatsIn`, so a range that overshoots ends as a shorter or
 * empty view. The spans own nothing and hold only while the beats under them stay in place.
 * `lengthsOf` supplies the bare note values on which `secondaryBeams` works.
 */
#include "app/score/layout/drawing/Rhythm.h"

#include "base/Log.h"

#include <bit>

namespace app {

namespace {

/// A stub points towards the beat that it completes.
BeamPiece::Stub shortSide(std::span<const int> lengths, int index) {
    const bool isLast = index + 1 == std::ssize(lengths);
    // In 8, 16, 8 the neighbours are equal, so the stub of the 16 goes right; in 16, 32, 8 the
    // innermost stub of the 32 goes left, to the 16. The tests before the comparison keep both
    // indices inside the group.
    const bool left = index > 0 && (isLast || lengths[index + 1] < lengths[index - 1]);
    return left ? BeamPiece::Stub::Left : BeamPiece::Stub::Right;
}

} // namespace

Beats beatsIn(Beats beats, int first, int count) {
    const int size = std::ssize(beats);
    if (first < 0 || count < 0 || first + count > size)
        base::logWarning("Beats {} to {} lie outside the {} of the score", first, first + count - 1, size);
    // Both ends are clamped: of 10 beats, 5 from 8 on become beats 8 and 9, and 5 from -2 on
    // become beats 0 to 2.
    const int start = std::clamp(first, 0, size);
    return beats.subspan(start, std::clamp(first + count, start, size) - start);
}

int beamCount(int duration) {
    // 16 / 8 is 2, which takes two bits, hence two beams; a quarter gives 4 / 8 = 0 and none.
    return std::bit_width(static_cast<unsigned>(std::max(duration, 0) / durations::eighth));
}

std::vector<Beats> beamGroups(const MeasureBody& measure, Beats beats) {
    std::vector<Beats> groups;
    int first = measure.beatOffsetLength;
    for (const int count : measure.lineGroupArr | std::views::take(std::max(measure.lineGroupLength, 0))) {
        if (const Beats group = beatsIn(beats, first, count); !group.empty())
            groups.push_back(group);
        // Moves on even when the group was dropped, because the next one is counted from its end.
        first += count;
    }
    return groups;
}

std::vector<Tuplet> tuplets(const MeasureBody& measure, Beats beats) {
    std::vector<Tuplet> found;
    // The lists run in parallel, so the shortest one sets the limit.
    const int count = std::min(
        {measure.tupletLength, measure.tupletArr.size(), measure.tupletIndexArr.size(), measure.tupletCountArr.size()});
    for (int index = 0; index < count; ++index) {
        const int first = measure.beatOffsetLength + measure.tupletIndexArr[index];
        if (const Beats members = beatsIn(beats, first, measure.tupletCountArr[index]); !members.empty())
            found.push_back({members, measure.tupletArr[index]});
    }
    return found;
}

Beats withoutOuterRests(Beats group) {
    while (!group.empty() && group.front().isEmpty)
        group = group.subspan(1);
    while (!group.empty() && group.back().isEmpty)
        group = group.first(group.size() - 1);
    return group;
}

// For 8, 16, 16, 8, 32 level 1 gives a beam over beats 1 to 2 and a left stub on beat 4, and level
// 2 another left stub on beat 4.
std::vector<BeamPiece> secondaryBeams(std::span<const int> lengths) {
    std::vector<BeamPiece> pieces;
    const int count = std::ssize(lengths);
    const int levels = count > 0 ? beamCount(std::ranges::max(lengths)) : 0;
    for (int level = 1; level < levels; ++level) {
        const auto hasLevel = [&](int index) { return index < count && beamCount(lengths[index]) > level; };
        for (int first = 0; first < count; ++first) {
            if (!hasLevel(first))
                continue;
            int last = first;
            while (hasLevel(last + 1))
                ++last;
            pieces.push_back({level, first, last, first == last ? shortSide(lengths, first) : BeamPiece::Stub::None});
            // With the loop's own step this goes on after the run, so no beat gets two pieces on
            // one level.
            first = last;
        }
    }
    return pieces;
}

std::vector<int> lengthsOf(Beats group) {
    const auto lengths = group | std::views::transform(&BeatRender::duration);
    return {lengths.begin(), lengths.end()};
}

std::pair<std::string, std::string> metreOf(const MeasureRender& measure) {
    return {std::to_string(measure.isWeak ? measure.numerator1 : measure.numerator),
            std::to_string(measure.isWeak ? measure.denominator1 : measure.denominator)};
}

const NoteRender* noteOnString(const BeatRender* beat, int string) {
    if (!beat)
        return nullptr;
    const auto found = std::ranges::find(beat->noteRenderArr, string, &NoteRender::index);
    return found != beat->noteRenderArr.end() ? found : nullptr;
}

} // namespace app
