// The spoken strum areas of a strummed pattern: which strings each strum covers, whether every beat is a full strum,
// and whether plucked beats sound one string or several; and the sentence that names groups strummed alike.
#pragma once

#include "app/score/rhythm/explain/GroupExplanation.h"

namespace app::explain {

class AreaExplanation {
public:
    AreaExplanation(ExplainContext context, GroupExplanation& groups) : _c(std::move(context)), _groups(groups) {}

    /// Speaks the strum-area words of beats [start, end), with a box and tags, then runs `callback`.
    void getStrokeGroupAreaWords(int start, int end, std::function<void()> callback);
    /// "注意! " "前两拍" "和" "后两拍" "的扫弦弹法相同哦!": the groups, those side by side named together.
    std::string getSameStrokeWords1(const std::string& text, const rhythm::Ranges& sameStrokeGroup);

    // Sequences that no lesson step starts; the developer tools do. Both end with `done` of the context.
    /// "为了进一步弹好这一小节, 我们来看一下它的扫弦区域。", then group by group its name and its strum areas.
    void recursionSpeakStrokeAreaWordsOneByOne(int index);
    /// The groups apart from each other that strike the same strings, set by set.
    void recursionSpeakAttentionStrokeAreaWords(size_t index);
    std::string getSameStrokeAreaWords(const rhythm::Ranges& sameAreaGroup);

    /// A beat of the range sounds more than one string.
    static bool getHasStrokeArea(const rhythm::Measure& measure, int start, int end);
    /// The two halves of the range strike the same strings, beat for beat.
    static bool getIsAreaHalfAndHalf(const rhythm::Measure& measure, int start, int end);
    /// The strings a strum covers, from where it starts: "6弦" "到" "1弦".
    static std::vector<std::string> spanWords(const BeatRender& beat);
    static std::string stringKey(const NoteRender& note);

private:
    const rhythm::Measure& measure() const { return *_c.measure; }

    ExplainContext _c;
    GroupExplanation& _groups;
};

} // namespace app::explain
