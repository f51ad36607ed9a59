// Reads the recordings of real guitars, which are kept outside the project.
#pragma once

#include "devtools/takes/Figures.h"

#include <optional>

namespace takes {

struct RecordedGuitars {
    std::vector<Recording> notes;
    std::vector<Recording> chords;
};

/// From the folder that STRUMBOOK_RECORDINGS names: `notes/Cs3.flac` and `chords/Am-anything.flac`, in the usual
/// shapes. Nothing when the variable is not set; throws when the folder lacks either kind or a file cannot be read.
std::optional<RecordedGuitars> readRecordings();

} // namespace takes
