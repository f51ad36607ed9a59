// A library loaded at run time whose threads each keep three pointers, as those of the GL driver's compiler do.
#include <cstddef>
#include <cstdint>

namespace {

thread_local void* slots[3];

} // namespace

extern "C" {

/// The size of the block that the C library makes for each thread, the first time the thread uses the block.
extern const std::size_t threadLocalBlockSize = sizeof(slots);

/// Where the calling thread's block starts.
std::uintptr_t threadLocalBlock() {
    return reinterpret_cast<std::uintptr_t>(slots);
}
}
