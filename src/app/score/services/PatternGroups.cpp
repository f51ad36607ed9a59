/*
 * Finds the group that holds a measure and answers from it with the group's representative or its
 * members. The two factories choose which analysis arrays to read, and the lookups after that
 * treat types and rhythms alike.
 */
#include "app/score/services/PatternGroups.h"

namespace app {

// The arrays and the count come in separately, so the smallest of the three sets the limit and a
// group below `_count` exists in both lists: a count of 3 with 2 member lists gives 2. `_count`
// has to stay declared after the lists, because it reads their sizes once they are filled.
PatternGroups::PatternGroups(List<int> representatives, List<List<int>> members, int count)
    : _representatives(std::move(representatives)), _members(std::move(members)),
      _count(std::min({count, _representatives.size(), _members.size()})) {}

PatternGroups PatternGroups::types(const TrackRender& excavated, int rsType) {
    if (rsType == 0)
        return {excavated.strokeTypeIndexArr, excavated.strokeTypeIndexArrArr, excavated.strokeTypeLen};
    return {excavated.resolveTypeIndexArr, excavated.resolveTypeIndexArrArr, excavated.resolveTypeLen};
}

PatternGroups PatternGroups::rhythms(const TrackRender& excavated, int rsType) {
    if (rsType == 0)
        return {excavated.strokeRhythmIndexArr, excavated.strokeRhythmIndexArrArr, excavated.strokeRhythmLen};
    return {excavated.resolveRhythmIndexArr, excavated.resolveRhythmIndexArrArr, excavated.resolveRhythmLen};
}

std::optional<int> PatternGroups::representativeOf(int measure) const {
    const auto group = groupOf(measure);
    return group ? std::optional(_representatives[*group]) : std::nullopt;
}

List<int> PatternGroups::membersWith(int measure) const {
    const auto group = groupOf(measure);
    return group ? _members[*group] : List<int>::ofSize(0);
}

List<int> PatternGroups::lastMembers() const {
    return _count > 0 ? _members[_count - 1] : List<int>::ofSize(0);
}

std::optional<int> PatternGroups::groupOf(int measure) const {
    for (int group = 0; group < _count; ++group) {
        if (_members[group].contains(measure))
            return group;
    }
    return std::nullopt;
}

} // namespace app
