/*
 * Stores by owner the paint calls of the last frame with the steps they took, for `Painter` to
 * replay. `beginFrame` comes first, then `callsOf` for each owner painted, which marks it with
 * this frame, then `endFrame`, which drops the owners left unmarked.
 */
#include "engine/render/KeptGeometry.h"

#include "engine/render/Atlas.h"

namespace engine {

// A call's steps run up to the next call's first, so first steps of 0, 2 and 2 among five steps
// give the calls two, none and three.
std::span<const PaintStep> KeptCalls::stepsOf(size_t call) const {
    const size_t first = calls[call].firstStep;
    const size_t end = call + 1 < calls.size() ? calls[call + 1].firstStep : steps.size();
    return std::span(steps).subspan(first, end - first);
}

void KeptCalls::keepFirst(size_t call) {
    if (call >= calls.size())
        return;
    const size_t firstStep = calls[call].firstStep;
    calls.resize(call);
    if (firstStep < steps.size()) {
        geometry.vertices.resize(steps[firstStep].firstVertex);
        geometry.indices.resize(steps[firstStep].firstIndex);
        steps.resize(firstStep);
    }
}

void KeptCalls::clear() {
    calls.clear();
    steps.clear();
    geometry.clear();
}

void KeptGeometry::beginFrame(PixelSize size) {
    ++_frame;
    _repeated = _painted = 0;
    const int generation = Atlas::shared().generation();
    if (size != _size || generation != _atlasGeneration) {
        // Whole-screen rectangles and atlas pages would be taken for what they no longer are.
        _owners.clear();
        _size = size;
        _atlasGeneration = generation;
    }
}

void KeptGeometry::endFrame() {
    std::erase_if(_owners, [&](const auto& owner) { return owner.second.lastFrame != _frame; });
}

KeptCalls& KeptGeometry::callsOf(const void* owner) {
    KeptCalls& calls = _owners[owner];
    calls.lastFrame = _frame;
    return calls;
}

} // namespace engine
