/*
 * Matches frequencies to strings, records which are in tune and animates the result, leaving the
 * look of the dial to subclasses. updateCursor is the centre: it picks the string, measures the
 * offset, then starts either matchAnim or a fade back to rest. isShowMatch is set for the length
 * of matchAnim and blocks further readings. rightArr holds the finished strings and is cleared
 * whenever the tuning or the instrument changes, since its marks belong to the old pitches.
 */
#include "app/tools/tuner/TunerView.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/native/audio/AudioProcess.h"
#include "app/tools/tuner/PitchUtil.h"
#include "engine/graphics/Image.h"
#include "engine/templates/Templates.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace app {
namespace {

using com::brisolt::Audio::AudioProcess;

constexpr float inTuneDistance = 1; // Hertz.
// The fade runs under this name so that updateCursor can stop it when a new reading arrives.
constexpr std::string_view fadeName = "resetCursorAnmi";

} // namespace

void TunerView::describe(Schema<TunerView> schema) {
    schema.field("cursorObj", &TunerView::cursorObj)
        .field("cursorTextObj", &TunerView::cursorTextObj)
        .field("matchFlgObj", &TunerView::matchFlgObj);
}

void TunerView::setTunerRule(int instrument, TunerRules rules) {
    instrumentIndex = instrument;
    ruleArr = std::move(rules);
    currentIndex = 0;
    isAutoMode = true;
    rightArr.clear();

    if (instrumentModelObj)
        instrumentModelObj->destroy();
    instrumentModelObj = createModel();
    instrumentModelObj->setName("instrumentModel");
    stringNameBtns.clear();
    // Buttons are stored in rule order but report rule.pos, and one index serves for both lists,
    // so each rule's pos must equal its place. The nodes count from 1: pos 0 is StringName1.
    for (const TunerRule& rule : ruleArr) {
        StringButton& button = instrumentModelObj->at<StringButton>(fmt::format("StringName{}", rule.pos + 1));
        button.setStringName(rule.resName);
        button.StringIndex = rule.pos;
        button.stringClick = bind(&TunerView::onStringClick);
        stringNameBtns.emplace_back(button);
    }
}

void TunerView::setTunerInfo(const TunerInfo& info) {
    TunerRules rules = PitchUtil::initSpecialTuner(info);
    if (rules.empty())
        return;
    ruleArr = std::move(rules);
    // A button beyond the end of the new rules gets a blank name.
    for (size_t index = 0; index < stringNameBtns.size(); ++index)
        stringNameBtns[index]->setStringName(index < ruleArr.size() ? ruleArr[index].resName : "");
    clearButtonsStatus();
}

void TunerView::setPracticeRuleArr(PracticeRules rules) {
    practiceRuleArr = std::move(rules);
    // Rules of another length are kept but leave the buttons as they are; an empty list enables
    // them all.
    if (practiceRuleArr.empty() || practiceRuleArr.size() == stringNameBtns.size())
        for (size_t index = 0; index < stringNameBtns.size(); ++index)
            stringNameBtns[index]->setEnable(practiceRuleArr.empty() || practiceRuleArr[index] != 0);
}

void TunerView::startTune() {
    const auto listener = bind([this](float frequency, float /*amplitude*/) { tuneCallBack(frequency); });
    AudioProcess::audioCallBackWith(com::brisolt::Audio::TuneCallBackDelegate(listener), AudioProcess::TunerRecognizer);
    AudioProcess::enableChordCal(0);
    AudioProcess::enableTuneCal(1);
    AudioProcess::setTuneType(0);
}

void TunerView::stopTune() {
    AudioProcess::enableTuneCal(0);
    resetCursor();
}

void TunerView::Hidden() {
    if (!isActiveAndEnabled())
        return;
    setRecognizeEnable(false);
    clearButtonsStatus();
    setPracticeRuleArr({});
    // Besides hiding the flag this lifts isShowMatch, so a match cut short does not block readings
    // at the next showing.
    showMatch(false);
    node().setActive(false);
}

void TunerView::checkString(int index, bool check) {
    if (index < 0 || index >= stringCount())
        return;
    for (int other = 0; other < stringCount(); ++other) {
        // Checking a string unchecks the others, while unchecking touches that string alone.
        if (other != index && !check)
            continue;
        stringNameBtns[other]->check(other == index && check);
        setVisible(instrumentModelObj->find(fmt::format("Head/String{}", other + 1)), other == index && check);
    }
}

void TunerView::clearButtonsStatus() {
    rightArr.clear();
    for (int index = 0; index < stringCount(); ++index) {
        stringNameBtns[index]->setSelect(false);
        checkString(index, false);
    }
}

bool TunerView::checkTunerSuccess() const {
    // A string with rule 0 needs no mark, and one beyond the end of the rules does. With {1, 0, 0,
    // 0, 0, 0} a mark on string 0 is enough.
    for (int index = 0; index < stringCount(); ++index)
        if (!rightArr.contains(index) && (index >= std::ssize(practiceRuleArr) || practiceRuleArr[index] != 0))
            return false;
    return true;
}

std::optional<float> TunerView::filtered(float frequency) {
    if (!isShowMatch)
        return filter.filterToneData(frequency);
    // Readings taken during the animation are dropped, so the next result does not start from the
    // string just finished.
    filter.clear();
    return std::nullopt;
}

void TunerView::testChange(float frequency) {
    if (isShowMatch)
        filter.clear();
    updateCursor(frequency);
}

void TunerView::followString(int index) {
    if (!isAutoMode)
        return;
    currentIndex = index;
    checkString(index, true);
}

float TunerView::getOffset(float frequency) const {
    // The fallback is far outside the in-tune distance, so an index without a rule cannot count as
    // a match.
    return currentIndex >= 0 && currentIndex < std::ssize(ruleArr) ? frequency - ruleArr[currentIndex].fre : -9999;
}

void TunerView::updateCursor(float frequency) {
    // Written as a negation so that NaN is turned away along with zero and negative values.
    if (!(frequency > 0) || isShowMatch)
        return;
    // Of two strings with one pitch, the one that is not done yet is meant.
    int index = getMatchPos(ruleArr, frequency, practiceRuleArr);
    for (const TunerRule& twin : ruleArr)
        if (rightArr.contains(index) && twin.fre == ruleArr[index].fre && !rightArr.contains(twin.pos))
            index = twin.pos;
    // Must come before getOffset, which measures against currentIndex. In manual mode the match is
    // ignored and the user's string stays.
    followString(index);

    const float offset = getOffset(frequency);
    const bool isInTune = std::abs(offset) < inTuneDistance;
    onReading(isInTune);
    // An earlier fade left running would dim this reading and then send the cursor back to the
    // centre.
    stopTask(fadeName);
    showMatch(isInTune);
    if (isInTune) {
        startTask(matchAnim(currentIndex));
        matchOne(currentIndex);
        onInTune();
    } else {
        // The first rule's step scales all strings, so the rules must not be empty here: 3 Hz
        // sharp at a step of 10 gives 30 units.
        showOffset(offset, offset * ruleArr.front().cursorStep);
        startTask(resetCursorAnmi(), std::string(fadeName));
    }
}

void TunerView::updateUIForDragPos(float frequency) {
    if (!(frequency > 0))
        return;
    followString(getMatchPos(ruleArr, frequency));
    if (std::abs(getOffset(frequency)) < inTuneDistance)
        matchOne(currentIndex);
}

void TunerView::showMatch(bool shown) {
    isShowMatch = shown;
    matchFlgObj->setActive(shown);
    cursorObj->setActive(true);
    cursorTextObj->setActive(!shown);
}

void TunerView::matchOne(int index) {
    rightArr.insert(index);
    if (index < stringCount())
        stringNameBtns[index]->setSelect(true);
    // Once all strings are marked, each further match reports success again.
    if (checkTunerSuccess())
        onAllInTune();
}

// Takes about two seconds: 0.5 to grow, 1 of delay and 0.5 to fade. The index is passed in because
// currentIndex may change meanwhile, and onMatchShown must get the string that matched.
Task TunerView::matchAnim(int index) {
    Image& flag = matchFlgObj->require<Image>();
    fadeCursor(1);
    cursorObj->setAnchoredX(0);
    setColorAll(cursorObj, Templates::color("good"));
    flag.setAlpha(1);
    matchFlgObj->setLocalScale(Vec3(0.5f));
    co_await tween(matchFlgObj).scale(Vec3(1.2f), 0.5f).ease(Ease::OutBounce);
    co_await tween(flag).alpha(0, 0.5f).delay(1);
    isShowMatch = false;
    resetCursor();
    onMatchShown(index);
}

Task TunerView::resetCursorAnmi() {
    // The first pass has share 0, which makes the parts opaque again after an earlier fade;
    // halfway, at about 0.8 s, the share is 0.5.
    for (float elapsed = 0; elapsed < fadeSeconds; elapsed += Time::delta()) {
        fadeCursor(elapsed / fadeSeconds);
        co_await nextFrame();
    }
    resetCursor();
}

void TunerView::resetCursor() {
    matchFlgObj->setActive(false);
    for (const Ref<Node>& part : {cursorObj, cursorTextObj}) {
        part->setActive(true);
        part->setAnchoredX(0);
        setColorAll(part, Color::white());
    }
}

Color TunerView::colorOf(float offset) {
    return offset < 0 ? Color::rgb(0xFFD23F) : Templates::color("bad");
}

} // namespace app
