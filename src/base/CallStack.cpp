/*
 * Turns the current call stack into text through backtrace(), one line a frame.
 */
#include "base/CallStack.h"

#include <array>
#include <execinfo.h>
#include <memory>

namespace base {

std::string captureStack() {
    // Leaves out this function and its caller, so 24 captured frames give at most 22 lines.
    constexpr int ownFrames = 2;
    std::array<void*, 24> frames;
    const int count = backtrace(frames.data(), frames.size());
    // One free() releases the array and its strings together; a null result gives an empty text.
    const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);

    std::string stack;
    for (int i = ownFrames; names && i < count; ++i)
        stack.append(names[i]).push_back('\n');
    return stack;
}

} // namespace base
