// The spoken walk through a broken-chord pattern: each beat, then the climbing runs of single notes, the beats that
// sound several strings together, and the groups where a single note and a chord alternate.
#pragma once

#include "app/score/rhythm/explain/GroupExplanation.h"

namespace app::explain {

class ResolveExplanation {
public:
    explicit ResolveExplanation(ExplainContext context) : _c(std::move(context)) {}

    /// "下面开始分解讲解。", then the stages in order; each one without data is passed over.
    void start();

    void recursionSpeakAnalyzeWords(int index);
    void recursionSpeakAnalyzeArpeggioWords(size_t index);
    void recursionSpeakAnalyzeArpeggioAttentionWords(size_t index);
    void recursionSpeakAnalyzePolychordWords(size_t index, int type);
    void recursionSpeakAnalyzeAlternateWords(size_t index);

private:
    const rhythm::MeasureAnalysis& analysis() const { return *_c.analysis; }
    /// The first stage from `stage` on that has something to say; 1 arpeggios, 2 their attention, 3 chords,
    /// 4 alternations.
    void stageFrom(int stage);
    void boxBeats(int first, int length, int kind);

    ExplainContext _c;
};

} // namespace app::explain
