// What both tuner views do: match readings to strings, mark the strings that are in tune, and fade the cursor.
#pragma once

#include "app/tools/tuner/ReadingFilter.h"
#include "app/tools/tuner/Tunings.h"
#include "app/widgets/controls/StringButton.h"

#include <set>

namespace app {

class TunerView : public engine::Component {
public:
    static void describe(engine::Schema<TunerView> schema);

    /// Puts the instrument's built-in rules in force and rebuilds its model.
    void setInstument(int instrument) { setTunerRule(instrument, builtInRules(instrument)); }
    void initDeflautModel() { setInstument(ukuleleIndex); }
    void setTunerRule(int instrument, TunerRules rules);
    /// Keeps the model, and clears its marks.
    virtual void setTunerInfo(const TunerInfo& info);
    virtual void setPracticeRuleArr(PracticeRules rules);
    void setSuccessCallback(engine::Action callback) { successCallback = std::move(callback); }

    virtual void startTune();
    virtual void stopTune();
    virtual void setRecognizeEnable(bool enable) { enable ? startTune() : stopTune(); }
    virtual void Hidden();
    bool isShowing() const { return node().activeSelf(); }

    /// Shows a frequency as if it had passed the filter.
    void testChange(float frequency);
    /// Chooses the string and marks it when in tune, without moving the dial.
    void updateUIForDragPos(float frequency);

    virtual void checkString(int index, bool check);
    /// Whether every string that is asked for has its mark.
    bool checkTunerSuccess() const;
    int stringCount() const { return static_cast<int>(stringNameBtns.size()); }

    engine::Action successCallback;
    int instrumentIndex = guitarIndex;
    int currentIndex = 0;
    bool isAutoMode = true;
    PracticeRules practiceRuleArr;
    ReadingFilter filter;

protected:
    static constexpr float fadeSeconds = 1.601f;
    static constexpr float cursorMargin = 36; ///< From the cursor's farthest place to the end of the dial.

    void onStart() override { resetCursor(); }

    virtual void tuneCallBack(float frequency) = 0;
    virtual engine::Node& createModel() = 0;
    virtual void onStringClick(int index, bool check) = 0;
    /// `offset` is in hertz and `pixels` in dial units; the fade is started afterwards.
    virtual void showOffset(float offset, float pixels) = 0;
    virtual void fadeCursor(float share) = 0;
    virtual void resetCursor();
    virtual void onReading(bool /*isInTune*/) {}
    virtual void onInTune() {}
    virtual void onAllInTune() { successCallback(); }
    virtual void onMatchShown(int index) { checkString(index, false); }

    /// What the filter makes of a reading; none while the match is being shown.
    std::optional<float> filtered(float frequency);
    void updateCursor(float frequency);
    void clearButtonsStatus();
    static base::Color colorOf(float offset);

    std::set<int> rightArr; ///< The strings found in tune under the rules in force.
    std::vector<engine::Ref<StringButton>> stringNameBtns;
    engine::Ref<engine::Node> instrumentModelObj, cursorObj, cursorTextObj, matchFlgObj;

private:
    void followString(int index);
    float getOffset(float frequency) const;
    void showMatch(bool shown);
    void matchOne(int index);
    engine::Task matchAnim(int index);
    engine::Task resetCursorAnmi();

    TunerRules ruleArr = builtInRules(guitarIndex);
    bool isShowMatch = false;
};

} // namespace app
