// Hands out many short lists cut from a few large blocks, for records made by the thousand.
#pragma once

#include "base/List.h"

namespace base {

/// One allocation serves many lists, and they lie side by side in memory; a block goes once the last list cut from it
/// goes. The lists are present, their items start as `T{}`, and they share as any list does (see `List::slice`).
/// Blocks grow from small to `largestBlock` bytes, so that a few lists waste little and many waste at most a block.
template <class T>
class ListPool {
public:
    static constexpr int smallestBlock = 16, largestBlock = 64 * 1024;

    List<T> take(int size) {
        size = std::max(size, 0);
        if (size > blockItems(largestBlock))
            return List<T>::ofSize(size);
        if (!_block || _used + size > _block.size()) {
            _blockBytes = std::min(_blockBytes * 2, largestBlock);
            _block = List<T>::ofSize(std::max(size, blockItems(_blockBytes)));
            _used = 0;
        }
        _used += size;
        return _block.slice(_used - size, size);
    }

private:
    static int blockItems(int bytes) { return std::max(bytes / static_cast<int>(sizeof(T)), 1); }

    List<T> _block;
    int _used = 0;
    int _blockBytes = smallestBlock * static_cast<int>(sizeof(T)) / 2;
};

} // namespace base
