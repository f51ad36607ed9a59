// The spoken explanation of how a measure's beats fall into groups: each group named and its note values counted, the
// groups of one rhythm compared, and attention drawn to equal groups that lie apart.
#pragma once

#include "app/score/rhythm/MeasureAnalysis.h"
#include "engine/core/Callback.h"

#include <functional>
#include <string>

namespace app::explain {

/// What an explanation does on the stave and through the speech player. Every continuation is called at most once.
struct ExplainContext {
    const rhythm::Measure* measure = nullptr;
    const rhythm::MeasureAnalysis* analysis = nullptr;
    const MeasureRender* render = nullptr; ///< Its tuplets.
    std::function<void(const std::string& sentence, std::function<void()> then)> speak;
    /// A short silence.
    std::function<void(std::function<void()> then)> pause;
    /// A shorter one, without the closing pause.
    std::function<void(std::function<void()> then)> pause300;
    std::function<void(int beatIndex, int length, int type)> showBeatHighlight;
    std::function<void(int beatIndex, int length, int rhyType, int tabType)> showTab;
    std::function<void(bool onlyArrow)> clearTag;
    std::function<void()> clearAllBeatHighlight;
    std::function<void(int beatIndex, int length, std::function<void()> then)> playBeatRange;
    /// The explanation is over.
    std::function<void()> done;
};

class GroupExplanation {
public:
    explicit GroupExplanation(ExplainContext context) : _c(std::move(context)) {}

    /// From the group starts when the measure has several, else group by group from their sizes.
    void start();

    /// The range's words, with its box (and, for kinds 1 and 2, its tags).
    std::string getGroupBeatWords(int start, int end, int type, bool needShowBeatHighlight);
    /// The note values of [start, end) as a run list, with arrows.
    void disposeBeatWordsWithRange(int start, int end, std::function<void()> callback);
    void recursionSpeakBeats(size_t index, int start, const std::vector<rhythm::Run>& des, int type,
                             std::function<void()> callback);

    void recursionSpeakGroupBeatsWords(int index);
    void recursionSpeakHalfAndHalfWords(int index, int type, std::function<void()> callback);
    void recursionSpeakAttentionBeatsWords(size_t index);
    void recursionSpeakBeatsWordsOneByOne(int index);
    void recursionSpeakOneByOneAttentionBeatsWords(int index);

private:
    const rhythm::Measure& measure() const { return *_c.measure; }
    int groupEnd(int group) const;
    std::string words(int start, int end) { return getGroupBeatWords(start, end, 0, true); }
    void compareThenGo(const std::string& sentence, int nextGroup);

    ExplainContext _c;
};

} // namespace app::explain
