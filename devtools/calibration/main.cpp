// Writes the sound of the latency test.
#include "platform/audio/LatencyTest.h"

#include <fmt/format.h>

int main(int count, char** arguments) {
    if (count == 2 && engine::writeSound(arguments[1], platform::audio::makeLatencyTestSound())) {
        return 0;
    }
    fmt::print(stderr, "usage: make-calibration-sound WRITABLE_FILE\n");
    return 1;
}
