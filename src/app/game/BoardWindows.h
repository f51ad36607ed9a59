// The ball game's three windows of consecutive beats, measures and chords, each item with the pooled objects that
// show it: filled afresh from any point of the track after a restart or a seek, moved on by at most one item of each
// a frame while the track scrolls, and drawn only where they lie on screen.
#pragma once

#include "app/game/BoardNodes.h"

#include <deque>
#include <span>
#include <vector>

namespace app {

class BoardWindows {
public:
    BoardWindows(NodeObjectPool& pool, BoardNodes& board) : _pool(pool), _board(board) {}

    /// The track whose items the windows hold; it must outlive the next call.
    void setTrack(const DataInfo& data) { _data = &data; }
    /// Fills every window from the items that lie at track position `x`.
    void fillAt(float x);
    /// Gives back the first item of each window once it lies `NodeWindow::recycleMargin` behind `x`, and fills the
    /// item after the window's last in its place.
    void scroll(float x);
    /// Every object back to its pool, and the windows empty.
    void clear();
    /// Shows the beats, bars and diagrams that lie on screen, and hides the others: nothing culls them otherwise.
    /// `trackX` is the track root's position, `cameraX` the camera's.
    void showOnScreen(float trackX, float cameraX);

    /// Every object that stands for beat `index`; empty outside the window.
    std::span<const Ref<Node>> beatObjects(int index) const;

private:
    struct Window {
        int first = 0, next = 0;
        std::deque<std::vector<Ref<Node>>> objects;
    };
    struct Kind;
    static const Kind kinds[];

    void give(std::vector<Ref<Node>>& objects);

    NodeObjectPool& _pool;
    BoardNodes& _board;
    const DataInfo* _data = nullptr;
    Window _beats, _measures, _chords;
};

} // namespace app
