// Writes the right hand's keyframe texts and the left hand's fitted wrist poses of both instruments into the content
// folder given.
#include "app/hands/rig/Gestures.h"
#include "app/hands/rig/WristPoses.h"
#include "base/Files.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-hand-gestures CONTENT_FOLDER\n");
        return 2;
    }
    for (const app::GuitaType type : {app::GuitaType::Guita, app::GuitaType::Ukulele}) {
        const app::InstrumentMetrics& metrics = app::instrumentMetrics(type);
        const std::pair<const char*, std::string> outputs[] = {
            {app::gestureFileOf(type), app::writeGestureText(app::gestureKeyframes(metrics))},
            {app::WristPoses::fileOf(type), app::WristPoses::write(app::WristPoses::fitted(metrics))}};
        for (const auto& [name, text] : outputs) {
            const base::Path file = base::Path(argv[1]) / name;
            if (!base::writeFile(file, text)) {
                std::fprintf(stderr, "cannot write %s\n", file.c_str());
                return 1;
            }
        }
    }
    return 0;
}
