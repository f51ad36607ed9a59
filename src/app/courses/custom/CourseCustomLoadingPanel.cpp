// Closes a customisation: shows the course's chords one by one, then lets the user try two of them. Its argument is
// the action to run at the end. The screen that opens it provides the audio engine.
#include "app/core/ApplicationData.h"
#include "app/core/nodes/TemplateAnimation.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/native/audio/AudioProcess.h"
#include "app/widgets/chord/ChordNodeItem.h"
#include "app/widgets/chord/ChordNodeStyleData.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace app {
namespace {

using com::brisolt::Audio::AudioProcess;

// Runs two timelines side by side: `parade` shows the chords while `update` fills the bar, and
// once that is nearly full `offerTry` brings up the second step. There the recogniser reports to
// `dealChordToneData`, which moves from the first chord to the middle one and then ends. Skip,
// Back, success and the time limit all meet in `finish`, which cancels the waiting calls and
// schedules `complete`. Without chords the panel goes from the bar straight to `complete`, which
// closes the page and runs the caller's action.
constexpr float secondsToTry = 10;

void showCheckMark(ChordNodeItem& diagram, bool isShown) {
    // Relies on the button type that `onStart` sets before any chord is shown.
    diagram.showExtendButton(isShown, diagram.EXTEND_BUTTON_TYPE, isShown);
}

void showChord(ChordNodeItem& diagram, const ChordNodeInfor& chord) {
    diagram.setChordData(chord);
    // The diagram is reused, so the mark left by the previous chord has to go.
    showCheckMark(diagram, false);
}

} // namespace

class CourseCustomLoadingPanel : public BasePanel {
    using Self = CourseCustomLoadingPanel;

public:
    static void describe(Schema<Self> schema) {
        schema.field("step1", &Self::_step1Obj)
            .field("step2", &Self::_step2Obj)
            .field("slider", &Self::_slider)
            .field("workingImage", &Self::_workingImage)
            .field("buttons", &Self::_buttons)
            .handler("onSkipButtonClick", &Self::onSkipButtonClick)
            .handler("onBeginButtonClick", &Self::onBeginButtonClick);
    }

private:
    void onStart() override {
        if (const List<uint8_t>& tuning = ApplicationData::Instance().staveTuneArr)
            ChordNodeStyleData::setTrackStringCount(tuning.size());
        // The panel's own list stays filled after `finish` has emptied the shared one.
        _chords = ApplicationData::Instance().staveChordArr;
        _paradeDiagram = _step1Obj->at("Chord").componentInChildren<ChordNodeItem>();
        _triedDiagram = _step2Obj->at("Chord").componentInChildren<ChordNodeItem>();
        for (const Ref<ChordNodeItem>& diagram : {_paradeDiagram, _triedDiagram}) {
            diagram->EXTEND_BUTTON_TYPE = ChordNodeItem::ExtendButtonType::right;
            diagram->setStyle(ChordNodeStyle::ChordList);
        }
        _step1Obj->at("hiddenPanel").setActive(!_chords.empty());
        // `totalTime` then keeps its initial 5 seconds and no parade is started.
        if (_chords.empty())
            return;
        // The parade takes two seconds a chord and four around them; the bar fills two seconds after it.
        totalTime = 2 * _chords.size() + 6;
        startTask(parade());
    }

    void update() override {
        // The course is made by now, so Back skips the rest of the show.
        if (takeBackKey(*this))
            return finish(0);
        value += Time::delta();
        _slider->setValue(value / totalTime);
        // `isLoad` is only set once the bar is far enough, and then keeps later frames from
        // scheduling again. Three chords make 2 * 3 + 6 = 12 seconds, so this fires at about 11.9
        // and the next step follows a second later.
        if (value / totalTime >= 0.99f && !std::exchange(isLoad, true))
            callAfter(1, _chords.empty() ? &Self::complete : &Self::offerTry);
    }

    Task parade() {
        co_await seconds(2);
        _workingImage->setActive(false);
        _paradeDiagram->node().setActive(true);
        for (const ChordNodeInfor& chord : _chords) {
            showChord(*_paradeDiagram, chord);
            // Each chord stands for one second without the check mark and one with it.
            co_await seconds(1);
            showCheckMark(*_paradeDiagram, true);
            co_await seconds(1);
        }
        co_await seconds(1);
        // The two fades are not awaited, so the diagram disappears while the working image comes
        // back.
        TemplateAnimation::ani_fade(_paradeDiagram->node(), 1, 0, 1);
        _workingImage->setActive(true);
        TemplateAnimation::ani_fade(_workingImage, 0, 1, 1);
    }

    void offerTry() {
        _step1Obj->setActive(false);
        _step2Obj->setActive(true);
        // There is a first chord, because `update` picks this step only when the list is not
        // empty.
        showChord(*_triedDiagram, _chords[0]);
    }

    void onSkipButtonClick() {
        _buttons->setActive(false);
        finish(1);
    }

    void onBeginButtonClick() {
        _buttons->setActive(false);
        _step2Obj->at("Listening").setActive(true);
        // Started before the tuning is checked, so the panel also ends when there is nothing to
        // listen with. The ten seconds cover both chords and do not start again for the second.
        callAfter(secondsToTry, &Self::finishTrying);
        const List<uint8_t>& tuning = ApplicationData::Instance().staveTuneArr;
        if (tuning.empty())
            return;
        // Tuning and callback are in place before `listenForChord` switches recognition on.
        AudioProcess::setChordInfor(tuning, 0, 0);
        AudioProcess::audioCallBackWith(com::brisolt::Audio::ChordCallBackDelegateLocal(bind(&Self::dealChordToneData)),
                                        AudioProcess::ChordRecognizer);
        listenForChord();
        _triedDiagram->changeToChordStatusMode(true);
    }

    void listenForChord() {
        const List<int> notes = AudioProcess::fretArrToDataArr(_chords[_curChordIndex].fretArr, 0, -1);
        // Kept because each result is shown against it, so it has to be renewed for every chord.
        _curChordFreArr = AudioProcess::setChordFreArr(notes, false);
        AudioProcess::enableES(false);
        AudioProcess::enableTuneCal(false);
        AudioProcess::enableChordCal(true);
        AudioProcess::enableCal(true);
        // Raised last, so results are ignored until the new chord is fully set up.
        _isListening = true;
    }

    void stopListening() {
        // The exchange lets `finish` call this again after a chord has already stopped the
        // listening.
        if (std::exchange(_isListening, false))
            AudioProcess::enableChordCal(false);
        showCheckMark(*_triedDiagram, true);
    }

    void dealChordToneData(const List<int>& statusArr, const List<float>& freArr, int status, int, int validStatus) {
        // Results that were already on their way still arrive after the recogniser has been switched off.
        if (!_isListening)
            return;
        // Both values have to fit; any other result just updates the diagram and listening goes
        // on.
        const bool isRight = status == 1 && validStatus == 0;
        _triedDiagram->updateChordStatus(status, statusArr, freArr, _curChordFreArr, validStatus, isRight);
        if (!isRight)
            return;
        // An index above 0 means that the second chord was played. A single chord has no second
        // one to move on to.
        if (_curChordIndex > 0 || _chords.size() == 1)
            return finishTrying();
        stopListening();
        callAfter(1, &Self::trySecondChord);
    }

    void trySecondChord() {
        // Takes the middle of the list: number 1 of two chords, number 2 of five. It cannot be the
        // first again, since a list of one has already finished.
        _curChordIndex = _chords.size() / 2;
        showChord(*_triedDiagram, _chords[_curChordIndex]);
        listenForChord();
    }

    void finishTrying() { finish(2); }

    void finish(float secondsToClose) {
        // Several ways to the end can follow each other, such as Skip and then Back; only the
        // first counts.
        if (std::exchange(_isFinished, true))
            return;
        // Keeps `update` from scheduling the next step after the calls below are cancelled.
        isLoad = true;
        cancelCall(&Self::offerTry);
        // Cancelled before it is scheduled anew at the end, so the caller's action is not run
        // twice.
        cancelCall(&Self::complete);
        cancelCall(&Self::finishTrying);
        cancelCall(&Self::trySecondChord);
        stopListening();
        _step2Obj->at("Listening").setActive(false);
        showToast("课程定制完成");
        ApplicationData::Instance().staveChordArr = {};
        callAfter(secondsToClose, &Self::complete);
    }

    void complete() {
        // Taken out before the page closes, so that running it does not depend on the panel still
        // existing.
        const Action completeCallBack = parameter[0].as<Action>();
        PanelManager::Instance().closePage(node());
        completeCallBack();
    }

    Ref<Node> _step1Obj, _step2Obj, _workingImage, _buttons;
    Ref<Slider> _slider;
    Ref<ChordNodeItem> _paradeDiagram, _triedDiagram;

    List<ChordNodeInfor> _chords;
    float totalTime = 5;
    float value = 0;
    bool isLoad = false;
    // Stays 0 while the first chord is being tried, which `dealChordToneData` uses to tell the two
    // rounds apart.
    int _curChordIndex = 0;
    List<float> _curChordFreArr;
    bool _isListening = false;
    bool _isFinished = false;
};
REGISTER_COMPONENT(CourseCustomLoadingPanel);

} // namespace app
