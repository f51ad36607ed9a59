#include "base/Heap.h"

#include <malloc.h>

namespace base {

void keepFreedHeap() {
    // The allocator's own rule raises these two bounds as large blocks are freed, up to 32 MB for a block served
    // apart from the heap and twice that for the free end of the heap. They are set here to those upper ends.
    constexpr int separateBlock = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, separateBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * separateBlock);
}

} // namespace base
