/*
 * Turns audio frequencies into movement of the cursor, its text and its tails, and keeps a
 * TunerGuide in step with them. tuneCallBack passes a reading through the filter to updateCursor
 * in TunerView, which calls back into the overrides here, such as onReading and showOffset.
 * isDoTunering gates that path: startTune opens it, while stopTune, a video answer or, outside the
 * tuner scene, a completed tuning closes it. The choice of string lives in currentIndex and
 * isAutoMode, which setAutoMode changes together with the toggle and the guide's mode.
 */
#include "app/tools/tuner/TunerLand.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/core/pages/Alerts.h"
#include "app/native/audio/AudioProcess.h"
#include "base/Numbers.h"
#include "engine/render/Screen.h"
#include "engine/templates/Templates.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(TunerLand);

void TunerLand::describe(Schema<TunerLand> schema) {
    TunerView::describe(schema);
    schema.field("guide", &TunerLand::_guide)
        .field("toggle", &TunerLand::toggle)
        .field("titleText", &TunerLand::titleText)
        .field("coverObj", &TunerLand::coverObj)
        .field("instrumentModelContainerObj", &TunerLand::instrumentModelContainerObj)
        .field("leftTailObj", &TunerLand::leftTailObj)
        .field("rightTailObj", &TunerLand::rightTailObj)
        .handler("onCoverClick", &TunerLand::onCoverClick);
}

TunerLand& TunerLand::Create() {
    Node& node = Templates::instantiate("Prefabs/Tuner/TunerH");
    node.setActive(false);
    return node.require<TunerLand>();
}

void TunerLand::onCreate() {
    // The one-argument overload passes currentIndex on, so the switch changes the mode but not the
    // string.
    toggle->setCallBack(bind([this](bool isAuto) { setAutoMode(isAuto); }));
    if (Screen::isLandscape())
        return;
    node().fillParent();
    node().setOffsetMax({0, -132});
    instrumentModelContainerObj->setLocalScale(Vec3(1));
    instrumentModelContainerObj->setOffsets({-50, 40}, {50, -430});
}

Node& TunerLand::createModel() {
    // setTunerRule stores instrumentIndex before it calls this, so the prefab is that of the new
    // instrument.
    Node& model = Templates::instantiate(instrumentIndex == ukuleleIndex ? "Prefabs/Tuner/UkuleleLandModel"
                                                                         : "Prefabs/Tuner/GuitarLandModel",
                                         instrumentModelContainerObj);
    if (!Screen::isLandscape()) {
        model.setPivot(Vec2(0.5f));
        model.fillParent();
        model.setLocalScale(Vec3(1.25f));
    }
    return model;
}

void TunerLand::setTunerInfo(const TunerInfo& info) {
    TunerView::setTunerInfo(info);
    if (!info.name.empty())
        titleText->setText(info.name);
}

void TunerLand::setPracticeRuleArr(PracticeRules rules) {
    TunerView::setPracticeRuleArr(std::move(rules));
    // The rules were moved into the member, so it is read from here on. The toggle is hidden only
    // when the rules cover every string and leave one out, as {1, 0, 0, 0, 0, 0} does on six
    // strings.
    const bool fits = std::ssize(practiceRuleArr) == stringCount();
    toggle->node().setActive(!fits || std::ranges::count(practiceRuleArr, 0) == 0);
    if (fits && getMaxStringIndex() >= 0) {
        currentIndex = getMaxStringIndex();
        checkString(currentIndex, true);
    }
}

int TunerLand::getMaxStringIndex() const {
    if (practiceRuleArr.empty())
        return std::ssize(builtInRules(instrumentIndex)) - 1;
    // Searching from the back finds the last 1: in {1, 0, 0, 1, 0, 0} the distance to rend() is 4,
    // giving index 3. Without a 1 the distance is 0 and the result -1.
    return practiceRuleArr.rend() - std::find(practiceRuleArr.rbegin(), practiceRuleArr.rend(), 1) - 1;
}

void TunerLand::setAutoMode(bool isAuto, int index) {
    isAutoMode = isAuto;
    currentIndex = index;
    _guide->guideMode = TunerGuide::GUIDE_DEFLAUT;
    toggle->setTurnOn(isAuto);
    // Manual mode marks this string and unmarks the others; automatic mode only takes the mark off
    // this one, and the next reading sets it again.
    checkString(index, !isAuto);
}

void TunerLand::leadTo(int index) {
    setAutoMode(false, index);
    toggle->node().setActive(false);
}

void TunerLand::onStringClick(int index, bool check) {
    setAutoMode(!check, index);
    if (check)
        _guide->playStringTipVoice(index);
}

void TunerLand::startTune() {
    TunerView::startTune();
    com::brisolt::Audio::AudioProcess::enableCal(1);
    isDoTunering = true;
}

void TunerLand::stopTune() {
    TunerView::stopTune();
    isDoTunering = false;
}

void TunerLand::setRecognizeEnable(bool enable) {
    holdUpClick(!enable);
    TunerView::setRecognizeEnable(enable);
    _guide->onRecognition(enable);
}

void TunerLand::Hidden() {
    // The guide is reset before the base call, which deactivates the node and would make this test
    // fail.
    if (isActiveAndEnabled())
        _guide->reset();
    TunerView::Hidden();
}

void TunerLand::onCoverClick() {
    showToast("请等待老师讲完...", node());
}

bool TunerLand::isAllRight() const {
    const int practised = practiceStringCount();
    // With three practised strings, three marks are enough; a count of 0 asks for a mark on each
    // string of the model.
    return std::ssize(rightArr) == (practised > 0 ? practised : stringCount());
}

void TunerLand::tuneCallBack(float frequency) {
    // While isDoTunering is off the reading does not even reach the filter.
    if (const std::optional<float> agreed = isDoTunering ? filtered(frequency) : std::nullopt)
        updateCursor(*agreed);
}

// A video guide answers each reading with a segment, and listens again when that is over.
void TunerLand::onReading(bool isInTune) {
    if (isAutoMode)
        _guide->currentGuideIndex = currentIndex;
    // updateCursor calls this before it marks the string, so onAllInTune already sees the video
    // mode chosen here.
    if (isInTune && _guide->isVideoLesson())
        _guide->guideMode = TunerGuide::GUIDE_VEDIO;
    if (_guide->guideMode == TunerGuide::GUIDE_VEDIO)
        isDoTunering = false;
}

void TunerLand::showOffset(float offset, float pixels) {
    constexpr float cursorBgWidth = 788, smallestMove = 16;
    const int hertz = std::clamp(truncateToInt(offset), -999, 999);
    cursorTextObj->require<Text>().setText(hertz > 0 ? fmt::format("+{}", hertz) : toText(hertz));

    // 788 / 2 - 36 puts the cursor at most 358 units from the centre.
    const float limit = cursorBgWidth / 2 - cursorMargin;
    const float x = std::clamp(pixels, -limit, limit);
    // Moves of up to 16 units are ignored to keep the cursor steady: from 100, a reading at 110
    // changes only the number, one at 120 moves the dial. A cursor at the centre, or a target
    // there, skips this threshold.
    if (const float shown = cursorObj->anchoredPosition().x; x * shown == 0 || std::abs(x - shown) > smallestMove) {
        // The dial is wider than a portrait screen: the offset keeps to the screen, or its sign would be cut off.
        const float textLimit = std::max(node().size().x - cursorTextObj->size().x, 0.0f) / 2;
        cursorObj->setAnchoredX(x);
        cursorTextObj->setAnchoredX(std::clamp(x, -textLimit, textLimit));
        for (const Ref<Node>& part : {cursorObj, cursorTextObj})
            setColorAll(part, colorOf(x));
        leftTailObj->setWidth(std::max(-x, 0.0f));
        rightTailObj->setWidth(std::max(x, 0.0f));
    }
    // The guide gets the unclamped distance, and gets it even when the cursor stayed where it was.
    _guide->calNeedPlayVoice(currentIndex, pixels);
}

void TunerLand::fadeCursor(float share) {
    for (const Ref<Node>& part : {cursorObj, cursorTextObj, leftTailObj, rightTailObj})
        setAlphaAll(part, 1 - share);
}

void TunerLand::resetCursor() {
    TunerView::resetCursor();
    cursorTextObj->require<Text>().setText("0");
    leftTailObj->setWidth(0);
    rightTailObj->setWidth(0);
}

void TunerLand::onAllInTune() {
    if (!isInTunerScene)
        isDoTunering = false;
    // The video guide reports the success itself, after its last segment.
    if (_guide->guideMode != TunerGuide::GUIDE_VEDIO)
        successCallback();
}

void TunerLand::onMatchShown(int index) {
    // In manual mode the chosen string keeps its mark after the match, as the user is still on it.
    if (isAutoMode)
        checkString(index, false);
}

} // namespace app
