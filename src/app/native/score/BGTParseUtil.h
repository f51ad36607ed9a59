// Works out a score's chord-grade document on the device, as the server would.
#pragma once

#include <string>

namespace app {

struct BGTParseUtil {
    /// The document's text, envelope and all. Its "error" is not 0 when the file has no such track to read.
    static std::string generateChordGrade(const std::string& bgtPath, int chordTrackIndex);
};

} // namespace app
