// Writes the right hand's keyframe texts of both instruments into the content folder given.
#include "app/hands/rig/Gestures.h"
#include "base/Files.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-hand-gestures CONTENT_FOLDER\n");
        return 2;
    }
    for (const app::GuitaType type : {app::GuitaType::Guita, app::GuitaType::Ukulele}) {
        const base::Path file = base::Path(argv[1]) / app::gestureFileOf(type);
        const std::string text = app::writeGestureText(app::gestureKeyframes(app::instrumentMetrics(type)));
        if (!base::writeFile(file, text)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
