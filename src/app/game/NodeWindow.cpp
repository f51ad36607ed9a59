/*
 * Finds, by scanning start positions in ascending order, the item at which a fixed-size window
 * begins, and limits it so that the window stays inside the list.
 */
#include "app/game/NodeWindow.h"

#include <functional>

namespace app::NodeWindow {

namespace {

/// The first i below `count - window` with starts[i + shift] <= x < starts[i + shift + 1]; the last start the window
/// may take when none is found.
template <class T, class Start>
int firstIndex(const List<T>& items, Start start, float x, int window, int shift) {
    const int count = items.size();
    const int latest = count - window;
    // A list no longer than the window fits whole, so it starts at 0.
    if (latest < 1)
        return 0;
    for (int i = 0; i < latest; ++i) {
        if (i + shift + 1 < count && std::invoke(start, items[i + shift]) <= x &&
            x < std::invoke(start, items[i + shift + 1]))
            return i;
    }
    return latest;
}

} // namespace

float beatPrefabRootPosX(float x) {
    // Position 25 gives a left edge of 15; anything below 10 gives 0, so the edge never lies
    // before the track's start.
    return x >= leadIn ? x - leadIn : 0;
}

int firstBeatIndex(const List<float>& beatOffsets, float x, int window) {
    // The size test comes first, as it guarantees that beatOffsets[1] exists. With offsets 0, 4,
    // 8, 12 and x = 9, beat 2 holds x and the shift of 1 starts the window at beat 1.
    if (beatOffsets.size() - window < 1 || x < beatOffsets[1])
        return 0;
    return firstIndex(beatOffsets, std::identity{}, x, window, 1);
}

int firstMeasureIndex(const List<MeasureRender>& measures, float x, int window) {
    return firstIndex(measures, &MeasureRender::measureOffsetWidth, x, window, 0);
}

int firstChordIndex(const List<ChordRender>& chords, float x, int window) {
    return firstIndex(chords, &ChordRender::chordOffsetWidth, x, window, 0);
}

// The fallback also covers an x before the first beat and a list with fewer than two offsets.
int beatAt(const List<float>& beatOffsets, float x, int fallback) {
    for (int i = 0; i + 1 < beatOffsets.size(); ++i) {
        if (beatOffsets[i] <= x && x < beatOffsets[i + 1])
            return i;
    }
    return fallback;
}

} // namespace app::NodeWindow
