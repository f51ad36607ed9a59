// The commands that show whether going somewhere and back leaves anything behind.
#include "base/Numbers.h"
#include "base/Text.h"
#include "devtools/drive/Driver.h"
#include "engine/scene/Node.h"

#include <malloc.h>
#include <unistd.h>

namespace drive {

using namespace engine;

namespace {

struct Footprint {
    int64_t nodes;
    double residentMegabytes;
    double heapMegabytes; ///< In use, without what the allocator keeps for later.
};

std::optional<Footprint> marked;

// The address sanitizer holds freed memory back to catch late uses, so under it only the nodes tell.
#ifdef __SANITIZE_ADDRESS__
constexpr bool memoryTells = false;
#else
constexpr bool memoryTells = true;
#endif

/// Lets the frame end free what was destroyed in it, and hands freed heap back, so that only what is held counts.
Footprint footprint(Driver& driver) {
    driver.frame();
    driver.frame();
    malloc_trim(0);
    const std::vector<std::string> pages = split(readFile("/proc/self/statm").value_or("0 0"), ' ');
    const double resident = static_cast<double>(parseInt64(pages.at(1)).value_or(0) * sysconf(_SC_PAGESIZE));
    const struct mallinfo2 heap = mallinfo2();
    return {Node::liveCount(), resident / (1 << 20), static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20)};
}

void markMemory(Driver& driver, const Step&) {
    marked = footprint(driver);
    fmt::print(stderr, "marked: {} nodes, {:.1f} MB resident, {:.1f} MB of heap\n", marked->nodes,
               marked->residentMegabytes, marked->heapMegabytes);
}

void expectFlatMemory(Driver& driver, const Step& step) {
    if (!marked)
        fail("memory-mark must come first");
    const Footprint now = footprint(driver);
    fmt::print(stderr, "now: {} nodes ({:+}), {:.1f} MB resident ({:+.1f}), {:.1f} MB of heap ({:+.2f})\n", now.nodes,
               now.nodes - marked->nodes, now.residentMegabytes, now.residentMegabytes - marked->residentMegabytes,
               now.heapMegabytes, now.heapMegabytes - marked->heapMegabytes);
    if (now.nodes > marked->nodes + step.integer(0))
        fail("{} nodes were left behind", now.nodes - marked->nodes);
    // The resident size also follows the allocator's own keeping, so the heap decides.
    if (memoryTells && now.heapMegabytes > marked->heapMegabytes + step.number(1))
        fail("the app holds {:.1f} MB more of heap", now.heapMegabytes - marked->heapMegabytes);
}

/// Performs each quoted line in turn, as often as the first argument says.
void repeat(Driver& driver, const Step& step) {
    std::vector<Step> steps;
    for (int index = 1; index < step.size(); ++index)
        steps.push_back(Step::parse(step.text(index), driver.variables));
    for (int round = step.integer(0); round > 0; --round)
        for (const Step& each : steps)
            driver.perform(each);
}

const Commands commands{
    {"memory-mark", markMemory},
    {"memory-flat", expectFlatMemory},
    {"repeat", repeat},
};

} // namespace
} // namespace drive
