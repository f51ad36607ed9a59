// The spoken walk through how a strummed pattern's groups are strummed: a group named and played, the later groups
// strummed alike named with it, and the strum area of each group; a measure of like groups is told in short.
#pragma once

#include "app/score/rhythm/explain/AreaExplanation.h"

namespace app::explain {

class StrumExplanation {
public:
    StrumExplanation(ExplainContext context, GroupExplanation& groups)
        : _c(context), _groups(groups), _areas(std::move(context), groups) {}

    /// By the group starts when the measure has several, else group by group from their sizes.
    void start();
    void recursionSpeakSameStrokesGroupWords(int index, bool isOnlySpeakArea);
    void recursionSpeakStrokesWordsOneByOne(int index);
    void recursionSpeakAttentionStrokesWords(size_t index);

    /// Every group has the rhythm, length and playing of the first, beat for beat.
    bool isUniformMeasure() const;

private:
    const rhythm::Measure& measure() const { return *_c.measure; }
    const rhythm::MeasureAnalysis& analysis() const { return *_c.analysis; }
    int groupCount() const { return measure().startIndexArr.size(); }
    int groupStart(int group) const;
    int groupEnd(int group) const;
    std::string words(int start, int end, int kind) { return _groups.getGroupBeatWords(start, end, kind, true); }
    std::string words(const rhythm::BeatRange& range, int kind) { return words(range.start, range.end, kind); }
    /// The later groups of the run, then "与" and its first.
    std::string rangeWords(const rhythm::Ranges& run);
    /// The groups of the run after its first, joined by "和".
    std::string laterWords(const rhythm::Ranges& run);
    /// The number of group starts before the end of the run.
    int nextGroup(const rhythm::Ranges& run) const;
    void area(int start, int end, std::function<void()> then) {
        _areas.getStrokeGroupAreaWords(start, end, std::move(then));
    }
    void say(const std::string& sentence, std::function<void()> then) { _c.speak(sentence, std::move(then)); }
    void sayNoWait(const std::string& sentence) { _c.speak(sentence, nullptr); }
    std::function<void()> step(int group, bool onlyArea = false) {
        return [this, group, onlyArea] { recursionSpeakSameStrokesGroupWords(group, onlyArea); };
    }

    void uniform(int k, bool isOnlySpeakArea);
    void uniformArea(int k);
    void run(const rhythm::Ranges& run, int k);
    void halvesRun(const rhythm::Ranges& run, int k);
    void single(int k);
    void halvesSingle(int k);

    ExplainContext _c;
    GroupExplanation& _groups;
    AreaExplanation _areas;
};

} // namespace app::explain
