// What the rhythm lesson would say about a pattern's measure, sentence by sentence, when every sentence is spoken at
// once: for checks over the catalogue and for timing the explanation.
#pragma once

#include "app/native/score/MeasureRender.h"

#include <string>
#include <vector>

namespace app::developer {

struct ExplanationPlan {
    /// Every sentence in order, "played" for each range of beats played.
    std::vector<std::string> sentences;
    /// How many of them tell the beat groups; the strums or the broken chord's beats follow.
    size_t groupSentences = 0;
    /// The explanation ran to its end.
    bool done = false;

    /// The beat groups, then the strums and their areas, or the broken chord's beats.
    static ExplanationPlan of(const MeasureRender& pattern, int stringNum, bool resolve);
};

} // namespace app::developer
