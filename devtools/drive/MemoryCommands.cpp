// The commands that show whether going somewhere and back leaves anything behind.
#include "base/Numbers.h"
#include "base/Text.h"
#include "devtools/drive/Driver.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Task.h"
#include "engine/core/Timers.h"
#include "engine/http/HttpCall.h"
#include "engine/render/GlObjects.h"
#include "engine/scene/Node.h"

#include <filesystem>
#include <malloc.h>
#include <unistd.h>

namespace drive {

using namespace engine;

namespace {

/// What a screen may hold and must give back when it goes: counted, each of them, and never more after a visit.
struct Holdings {
    std::vector<std::pair<std::string, int64_t>> counts;
};

int64_t entriesIn(const std::filesystem::path& folder) {
    std::error_code error;
    return std::distance(std::filesystem::directory_iterator(folder, error), std::filesystem::directory_iterator());
}

Holdings holdings() {
    const AudioSystem::Connections sound = audioSystem().connections();
    return {{
        {"buffers", gl::liveCount(gl::Kind::Buffer)},
        {"vertex arrays", gl::liveCount(gl::Kind::VertexArray)},
        {"textures", gl::liveCount(gl::Kind::Texture)},
        {"renderbuffers", gl::liveCount(gl::Kind::Renderbuffer)},
        {"framebuffers", gl::liveCount(gl::Kind::Framebuffer)},
        {"programs", gl::liveCount(gl::Kind::Program)},
        {"voices", static_cast<int64_t>(sound.voices)},
        {"taps", static_cast<int64_t>(sound.taps)},
        {"listeners", static_cast<int64_t>(sound.listeners)},
        {"timers", Timers::pendingCount()},
        {"tasks", runningTaskCount()},
        {"requests", HttpClient::callCount()},
        {"files", entriesIn("/proc/self/fd")},
        {"threads", entriesIn("/proc/self/task")},
    }};
}

std::string describe(const Holdings& holdings) {
    std::string text;
    for (const auto& [name, count] : holdings.counts)
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", count, name);
    return text;
}

struct Footprint {
    int64_t nodes;
    double residentMegabytes;
    double heapMegabytes; ///< In use, without what the allocator keeps for later.
    Holdings held;
};

std::optional<Footprint> marked;
constexpr double settlingSeconds = 5;

// The address sanitizer holds freed memory back to catch late uses, so under it only the nodes tell.
#ifdef __SANITIZE_ADDRESS__
constexpr bool memoryTells = false;
#else
constexpr bool memoryTells = true;
#endif

/// Lets the frame end free what was destroyed in it, and a drawing let go of what its device kept for the meshes and
/// textures that went, and hands freed heap back, so that only what is held counts.
Footprint footprint(Driver& driver) {
    driver.frame();
    driver.frame();
    if (driver.draws())
        driver.drawWhole();
    malloc_trim(0);
    const std::vector<std::string> pages = split(readFile("/proc/self/statm").value_or("0 0"), ' ');
    const double resident = static_cast<double>(parseInt64(pages.at(1)).value_or(0) * sysconf(_SC_PAGESIZE));
    const struct mallinfo2 heap = mallinfo2();
    return {Node::liveCount(), resident / (1 << 20), static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20),
            holdings()};
}

void markMemory(Driver& driver, const Step&) {
    marked = footprint(driver);
    fmt::print(stderr, "marked: {} nodes, {:.1f} MB resident, {:.1f} MB of heap\n  {}\n", marked->nodes,
               marked->residentMegabytes, marked->heapMegabytes, describe(marked->held));
}

/// The first of the holdings that is above the mark's, if any.
std::optional<size_t> firstAboveMark(const Holdings& now) {
    for (size_t index = 0; index < now.counts.size(); ++index)
        if (now.counts[index].second > marked->held.counts[index].second)
            return index;
    return std::nullopt;
}

void expectFlatMemory(Driver& driver, const Step& step) {
    if (!marked)
        fail("memory-mark must come first");
    // A page that has just gone may still be ending: a fade, a last short timer, a reply on its way.
    driver.waitUntil([] { return !firstAboveMark(holdings()); }, settlingSeconds);
    const Footprint now = footprint(driver);
    fmt::print(stderr, "now: {} nodes ({:+}), {:.1f} MB resident ({:+.1f}), {:.1f} MB of heap ({:+.2f})\n", now.nodes,
               now.nodes - marked->nodes, now.residentMegabytes, now.residentMegabytes - marked->residentMegabytes,
               now.heapMegabytes, now.heapMegabytes - marked->heapMegabytes);
    fmt::print(stderr, "  {}\n", describe(now.held));
    if (const auto index = firstAboveMark(now.held)) {
        const auto& [name, count] = now.held.counts[*index];
        fail("{} more {} are held than at the mark, {} s after", count - marked->held.counts[*index].second, name,
             settlingSeconds);
    }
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
