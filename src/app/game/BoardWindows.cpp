#include "app/game/BoardWindows.h"

#include "app/game/NodeWindow.h"
#include "app/game/NoteLook.h"

namespace app {

namespace {

/// How far to each side of the camera the chord diagrams, behind the board, can be seen.
constexpr float chordViewHalfWidth = 17;
/// The camera's mark on the track lies this far right of the camera.
constexpr float cameraMark = 3;

template <auto list>
int countOf(const DataInfo& data) {
    return (data.*list).size();
}

/// Where item `i` of one of the track's lists ends: its offset on the track and its width.
template <auto list, auto offset, auto width>
float endOf(const DataInfo& data, int i) {
    const auto& item = (data.*list)[i];
    return item.*offset + item.*width;
}

} // namespace

/// What a window needs of its items: how many the window holds, how many the track has, where one starts the window
/// for a track position, where one ends, and how it is filled.
struct BoardWindows::Kind {
    Window BoardWindows::*window;
    int size;
    int (*count)(const DataInfo&);
    int (*firstAt)(const DataInfo&, float x);
    float (*end)(const DataInfo&, int i);
    std::vector<Ref<Node>> (BoardNodes::*fill)(int i);
};

const BoardWindows::Kind BoardWindows::kinds[] = {
    {&BoardWindows::_beats, NodeWindow::beatPrefabCount, countOf<&DataInfo::beatRenderArr>,
     [](const DataInfo& data, float x) { return NodeWindow::firstBeatIndex(data.beatWidthOffsetArr, x); },
     [](const DataInfo& data, int i) { return data.beatWidthOffsetArr[i] + data.beatWidthArr[i]; },
     &BoardNodes::fillBeat},
    {&BoardWindows::_measures, NodeWindow::measurePrefabCount, countOf<&DataInfo::measureRenderArr>,
     [](const DataInfo& data, float x) { return NodeWindow::firstMeasureIndex(data.measureRenderArr, x); },
     endOf<&DataInfo::measureRenderArr, &MeasureRender::measureOffsetWidth, &MeasureRender::measureWidth>,
     &BoardNodes::fillMeasure},
    {&BoardWindows::_chords, NodeWindow::chordPrefabCount, countOf<&DataInfo::chordRenderArr>,
     [](const DataInfo& data, float x) { return NodeWindow::firstChordIndex(data.chordRenderArr, x); },
     endOf<&DataInfo::chordRenderArr, &ChordRender::chordOffsetWidth, &ChordRender::chordWidth>,
     &BoardNodes::fillChord},
};

void BoardWindows::fillAt(float x) {
    clear();
    for (const Kind& kind : kinds) {
        Window& window = this->*kind.window;
        window.first = window.next = std::max(kind.firstAt(*_data, x), 0);
        const int last = std::min(window.first + kind.size, kind.count(*_data));
        while (window.next < last)
            window.objects.push_back((_board.*kind.fill)(window.next++));
    }
}

void BoardWindows::scroll(float x) {
    const float behind = x - NodeWindow::recycleMargin;
    for (const Kind& kind : kinds) {
        Window& window = this->*kind.window;
        const int count = kind.count(*_data);
        if (window.first >= count || window.objects.empty() || kind.end(*_data, window.first) >= behind)
            continue;
        give(window.objects.front());
        window.objects.pop_front();
        ++window.first;
        if (window.next < count)
            window.objects.push_back((_board.*kind.fill)(window.next++));
    }
}

void BoardWindows::give(std::vector<Ref<Node>>& objects) {
    for (const Ref<Node>& object : objects) {
        if (object)
            _pool.give(object->name(), *object);
    }
    objects.clear();
}

void BoardWindows::clear() {
    for (const Kind& kind : kinds) {
        Window& window = this->*kind.window;
        for (auto& objects : window.objects)
            give(objects);
        window = {};
    }
}

void BoardWindows::showOnScreen(float trackX, float cameraX) {
    const float mark = cameraX + cameraMark;
    for (int slot = 0; slot < std::ssize(_beats.objects); ++slot) {
        const int beat = _beats.first + slot;
        const float x = _data->beatWidthOffsetArr[beat] + trackX;
        const bool shown = NoteLook::beatShown(x, x + _data->beatWidthArr[beat] * 0.5f, mark);
        for (const Ref<Node>& object : _beats.objects[slot]) {
            if (object && object->activeSelf() != shown)
                object->setActive(shown);
        }
    }
    // A bar or a diagram shows through its first object; the diagrams stand farther back, where the view is wider.
    const auto showWithin = [trackX](const Window& window, float from, float to) {
        for (const auto& objects : window.objects) {
            const Ref<Node>& first = objects.empty() ? Ref<Node>() : objects.front();
            if (!first)
                continue;
            const float x = first->localPosition().x + trackX;
            if (const bool shown = x >= from && x < to; first->activeSelf() != shown)
                first->setActive(shown);
        }
    };
    showWithin(_measures, mark - 14 - NodeWindow::recycleMargin, 20);
    showWithin(_chords, cameraX - chordViewHalfWidth, cameraX + chordViewHalfWidth);
}

std::span<const Ref<Node>> BoardWindows::beatObjects(int index) const {
    const int slot = index - _beats.first;
    if (slot < 0 || slot >= std::ssize(_beats.objects))
        return {};
    return _beats.objects[slot];
}

} // namespace app
