/*
 * Turns a scroll position into a run of visible item indexes, found by binary search over
 * ascending offsets, and compares two such runs.
 */
#include "app/native/score/BGTParse.h"

#include <numeric>

namespace app::com::brisolt::BGT {
namespace {

/// The last item that starts at or before `position`, or the first item.
int slotOf(float position, std::span<const float> offsets) {
    if (position <= 0)
        return 0;
    // With offsets 0, 100 and 250, position 120 gives upper bound 2, so slot 1. Before the first
    // offset the -1 is raised to 0.
    return std::max<int>(std::ranges::upper_bound(offsets, position) - offsets.begin() - 1, 0);
}

} // namespace

List<int> BGTParse::reuse_createArr(float offset, std::span<const float> offsetArr, float size) {
    const int first = slotOf(offset, offsetArr);
    const int last = slotOf(offset + size, offsetArr);
    if (offsetArr.empty() || last < first)
        return {};
    auto window = List<int>::ofSize(last - first + 1);
    std::iota(window.begin(), window.end(), first);
    return window;
}

int BGTParse::reuse_calUnionLength(const List<int>& preArr, const List<int>& curArr) {
    if (preArr.empty() || curArr.empty())
        return 0;
    // Needs only the ends, as windows are consecutive: 2..5 and 4..8 share 5 - 4 + 1 = 2. Windows
    // apart give 0.
    return std::max(0, std::min(preArr.back(), curArr.back()) - std::max(preArr.front(), curArr.front()) + 1);
}

bool BGTParse::reuse_isEqual(const List<int>& arr1, const List<int>& arr2) {
    return arr1 && arr1 == arr2;
}

} // namespace app::com::brisolt::BGT
