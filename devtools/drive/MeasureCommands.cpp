// The commands that measure the app, for the benchmarks.
#include "devtools/drive/Driver.h"

#include <chrono>

namespace drive {

using namespace engine;

namespace {

// frame-time LABEL [FRAMES]: prints "frame-time LABEL MEDIAN P95 SLOWEST", the milliseconds of a frame on this screen
// that is drawn whole, in the phone's own pixels; 60 frames by default.
void frameTime(Driver& driver, const Step& step) {
    const int frames = step.size() > 1 ? step.integer(1) : 60;
    std::vector<double> costs;
    for (int frame = 0; frame < frames; ++frame) {
        // Only the UI thread's share: in the app the server and the workers go on beside it.
        driver.settle();
        const auto start = std::chrono::steady_clock::now();
        driver.step();
        driver.drawWhole();
        costs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(costs);
    const auto share = [&](double part) { return costs[static_cast<size_t>(part * (costs.size() - 1))]; };
    fmt::print("frame-time {} {:.2f} {:.2f} {:.2f}\n", step.text(0), share(0.5), share(0.95), costs.back());
    std::fflush(stdout);
}

const Commands commands{{"frame-time", frameTime}};

} // namespace
} // namespace drive
