/*
 * Splits a voice into runs of consecutive beats, for beams and for tuplets, and sorts such runs by
 * rhythm. The beam units, of a full bar or a pickup, are consumed from left to right while the
 * voice is walked. A group is only a range of indexes, so it holds just as long as the voice's
 * beats keep their places.
 */
#include "platform/score/layout/BeatGroups.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace platform::score {
namespace {

constexpr int eighth = 8;

std::span<const Beat> beatsOf(const Voice& voice, BeatGroup group) {
    return std::span(voice).subspan(group.first, group.count);
}

/// A tuplet of n is complete once its beats add up to n of a plain note value, no shorter than its shortest.
bool isCompleteTuplet(std::span<const Beat> beats) {
    Ticks written = 0;
    Ticks shortest = wholeNote;
    for (const Beat& beat : beats) {
        written += beat.duration.plainTicks();
        shortest = std::min(shortest, wholeNote / beat.duration.value);
    }
    // The caller extends a group only with beats of the same nonzero tuplet number, so the first
    // speaks for all. With a triplet's quarter alone, 2 eighths stand against 6; an eighth more
    // makes it 3 against 3, a quotient of 1, and complete.
    const Ticks smallest = shortest * beats.front().duration.tuplet;
    return written % smallest == 0 && std::has_single_bit(static_cast<uint64_t>(written / smallest));
}

bool soundAlike(const Beat& a, const Beat& b) {
    return a.duration == b.duration && a.isRest() == b.isRest() && a.isHeld() == b.isHeld();
}

} // namespace

std::vector<int> usualBeamUnits(TimeSignature time) {
    if (time.denominator < eighth || time.numerator == 1)
        return std::vector<int>(time.numerator, 1);
    if (time.numerator % 3 == 0)
        return std::vector<int>(time.numerator / 3, 3);
    std::vector<int> units(time.numerator / 2, 2);
    // For 7 the units 2 2 2 become 2 2 3. A numerator of 1 would leave no last unit to lengthen,
    // hence its early return.
    units.back() += time.numerator % 2;
    return units;
}

std::vector<int> pickupBeamUnits(TimeSignature time, TimeSignature nominal) {
    const Ticks start = nominal.ticks() - time.ticks();
    std::vector<int> units;
    Ticks end = 0;
    for (const int unit : usualBeamUnits(nominal)) {
        const Ticks unitStart = end;
        end += unit * nominal.unit();
        if (end <= start)
            continue;
        // A 3/8 pickup to 4/4 starts five eighths in, inside the third quarter, which gives 1 and
        // then 2.
        const Ticks length = end - std::max(start, unitStart);
        if (length % time.unit() != 0)
            return usualBeamUnits(time);
        units.push_back(static_cast<int>(length / time.unit()));
    }
    return units;
}

std::vector<BeatGroup> beamGroups(const Voice& voice, TimeSignature time, std::span<const int> units) {
    std::vector<BeatGroup> groups;
    const auto add = [&](BeatGroup group) {
        // A group of nothing but rests is split into single beats; an empty one, such as the first
        // beat hands over, adds nothing.
        if (withoutOuterRests(voice, group).count > 0)
            return groups.push_back(group);
        for (int index = group.first; index < group.end(); ++index)
            groups.push_back({index, 1});
    };

    BeatGroup open{0, 0};
    Ticks start = 0;
    Ticks unitEnd = 0;
    for (int index = 0; index < std::ssize(voice); start += voice[index++].ticks) {
        // At index 0 the first test holds, so the beat before it is never read.
        if (start >= unitEnd || voice[index].duration.value < eighth || voice[index - 1].duration.value < eighth)
            add(std::exchange(open, {index, 0}));
        ++open.count;
        // A long beat can pass several units at once. When the units run out, each further one is
        // a single unit of the signature.
        for (; start >= unitEnd; units = units.subspan(units.empty() ? 0 : 1))
            unitEnd += time.unit() * (units.empty() ? 1 : std::max(units.front(), 1));
    }
    add(open);
    return groups;
}

BeatGroup withoutOuterRests(const Voice& voice, BeatGroup group) {
    while (group.count > 0 && voice[group.first].isRest())
        group = {group.first + 1, group.count - 1};
    // Rests between sounding beats stay.
    while (group.count > 0 && voice[group.end() - 1].isRest())
        --group.count;
    return group;
}

std::vector<BeatGroup> tupletGroups(const Voice& voice) {
    std::vector<BeatGroup> groups;
    bool isOpen = false;
    for (int index = 0; index < std::ssize(voice); ++index) {
        const int tuplet = voice[index].duration.tuplet;
        if (tuplet != 0 && isOpen && tuplet == voice[index - 1].duration.tuplet)
            ++groups.back().count;
        else if (tuplet != 0)
            groups.push_back({index, 1});
        isOpen = tuplet != 0 && !isCompleteTuplet(beatsOf(voice, groups.back()));
    }
    return groups;
}

std::vector<std::vector<int>> rhythmClasses(const Voice& voice, std::span<const BeatGroup> groups) {
    std::vector<std::vector<int>> classes;
    for (int index = 0; index < std::ssize(groups); ++index) {
        // Comparing with a class's first member is enough, since all its members match that one.
        const auto same = std::ranges::find_if(classes, [&](const std::vector<int>& members) {
            return std::ranges::equal(beatsOf(voice, groups[members.front()]), beatsOf(voice, groups[index]),
                                      soundAlike);
        });
        if (same == classes.end())
            classes.push_back({index});
        else
            same->push_back(index);
    }
    return classes;
}

} // namespace platform::score
