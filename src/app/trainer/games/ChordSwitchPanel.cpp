/*
 * Runs the lesson on changing between two chords as a chain of spoken clips, where the end of one
 * clip starts the next step. Begain names both chords, explains the fingers, demonstrates the
 * change and has the learner press along; StartPractice alternates the chords, sends them to the
 * audio engine and counts the grades that come back. Both end in finish, which reports a share. A
 * queued step checks _run and _running, so raising _run silences whatever still waits.
 * ResetTemplate and SetData come before either run, as they place the diagrams and fill in the
 * chords.
 */
#include "app/trainer/games/ChordSwitchPanel.h"

#include "app/core/ApplicationData.h"
#include "app/core/nodes/TemplateAnimation.h"
#include "app/native/audio/AudioProcess.h"
#include "app/native/score/ChordUtils.h"
#include "app/sounds/MidiUtil.h"
#include "app/trainer/games/ChordBeats.h"
#include "app/trainer/games/ChordPoses.h"
#include "app/trainer/games/Listening.h"
#include "app/trainer/games/SwitchWords.h"
#include "app/voice/AITTSPlayer.h"
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "app/voice/prompts/ChordNameUtils.h"
#include "app/widgets/chord/ChordNodeItem.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/input/Input.h"
#include "engine/templates/Templates.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace app {

using AITTS::AITTSPlayer;
using com::brisolt::Audio::AudioProcess;
using Config = AITLocalizationConfig;

namespace {

constexpr float diagramScale = 1.4f, faded = 0.8f, focusSeconds = 0.25f, demonstrationFade = 2;
constexpr int pressAlongNames = 6;
const Color red{1, 0, 0, 1};

AITTSPlayer& voice() {
    return AITTSPlayer::Instance();
}

} // namespace

REGISTER_COMPONENT(ChordSwitchPanel);

Ref<ChordSwitchPanel> ChordSwitchPanel::instance;

void ChordSwitchPanel::describe(Schema<ChordSwitchPanel>) {}

void ChordSwitchPanel::onCreate() {
    instance = *this;
}

void ChordSwitchPanel::onDestroy() {
    // Another panel may have taken the slot since, and its results must keep arriving.
    if (instance.get() == this)
        instance = nullptr;
}

void ChordSwitchPanel::findParts() {
    // ResetTemplate, SetData and both runs call this, so a row already found ends the search at
    // once; a missing row is looked for again next time.
    if (chords)
        return;
    chords = node().find("chords");
    image3d = node().componentInChildren<RawImage>();
    if (!chords) {
        logError("the chord switch panel has no chords row");
        return;
    }
    for (auto [field, name] : {std::pair(&item0, "item0"), std::pair(&item1, "item1")}) {
        const Ref<Node> found = chords->find(name);
        *field = found ? found->component<ChordNodeItem>() : Ref<ChordNodeItem>();
        if (!*field) {
            logError("the chord switch panel has no diagram {}", name);
            continue;
        }
        (*field)->setStyle(ChordNodeStyle::LearnChord);
        (*field)->setScale(diagramScale, 0.5f, 0.5f);
        (*field)->BORDER_LIGHT_COLOR = Templates::color("accent");
    }
    if (item0)
        _rowSpacing = item0->BORDER_MARGIN_LEFT * diagramScale * 2 + item0->BORDER_MARGIN_LEFT;
}

// With a row 800 wide and a spacing of 38 this is 200 + 9.5 = 209.5, so the diagrams stand at
// -209.5 and 209.5.
float ChordSwitchPanel::sideX() const {
    return chords ? chords->size().x * 0.25f + _rowSpacing * 0.25f : 0;
}

// Puts the panel back to its opening state: the first diagram centred and transparent, the second
// hidden at its place on the right. Begain counts on this, since it moves only the first diagram.
// The new _run number comes early, so steps queued by an earlier run lapse.
void ChordSwitchPanel::ResetTemplate() {
    findParts();
    ++_run;
    _running = false;
    GAME_REPEAT_TIMES = 8;
    resultArr.clear();
    practiceCount = 0;
    if (item0) {
        killTweens(item0->node());
        item0->node().setActive(true);
        item0->node().setLocalPosition({0, item0->node().localPosition().y, 0});
        item0->showOutLine(false);
        Fade(item0->node(), 0, 0, 0);
    }
    if (image3d)
        Fade(image3d->node(), 0, 0, 0);
    showHandCard(false);
    if (item1) {
        item1->showOutLine(false);
        item1->node().setLocalPosition({sideX(), item1->node().localPosition().y, 0});
        item1->node().setActive(false);
    }
}

void ChordSwitchPanel::SetData(const List<ChordNodeInfor>& infos, int curStringNum, const List<uint8_t>& tuneArr,
                               const MusicScoreRender& msRender, const Ref<HandCtr>& image3dHandCtrl,
                               float timePerSwitch, ChordSwitchCallback callback) {
    findParts();
    _infos = infos;
    _curStringNum = curStringNum;
    _tuneArr = tuneArr;
    _msRender = msRender;
    _image3dHandCtrl = image3dHandCtrl;
    _timePerSwitch = timePerSwitch;
    // How long the engine listens for each beat; the time given to StartPractice doesn't alter it.
    _beatDuration = timePerSwitch;
    switchCallback = std::move(callback);
    if (image3d && _image3dHandCtrl)
        image3d->setTexture(_image3dHandCtrl->GetLeftHandTexture().texture());
    if (_infos.size() < 2) {
        logError("the chord switch panel needs two chords, not {}", _infos.size());
        return;
    }
    if (item0)
        item0->setChordData(_infos[0]);
    if (item1)
        item1->setChordData(_infos[1]);
}

void ChordSwitchPanel::Fade(const Ref<Node>& target, float startValue, float endValue, float duration) {
    const Ref<CanvasGroup> group = target ? target->component<CanvasGroup>() : Ref<CanvasGroup>();
    if (!group)
        return;
    // An older fade would go on writing the alpha against the new one.
    killTweens(*group);
    group->setAlpha(startValue);
    if (duration > 0)
        tween(*group).alpha(endValue, duration);
    else
        group->setAlpha(endValue);
}

// The hand's card comes with the hand as it fades in: an empty card beside the diagrams, while the names are spoken,
// reads as a picture that failed to load.
void ChordSwitchPanel::showHandCard(bool shown) {
    if (!image3d)
        return;
    // When the picture hangs directly on the panel, hiding its parent would hide the whole panel
    // and its diagrams.
    if (Node* card = image3d->node().parent(); card && card != &node())
        card->setActive(shown);
}

// The run number is taken when the step is bound, not when it fires. A step bound in run 3 does
// nothing once _run is 4, even if run 4 is under way; _running covers the time after a run has
// ended.
Action ChordSwitchPanel::step(std::function<void()> action) {
    return bind([this, run = _run, action = std::move(action)] {
        if (run == _run && _running)
            action();
    });
}

// An index outside the list gives no keys. A lone key is kept even without the word for chord, so
// that dropping the last one can't empty the name.
std::vector<std::string> ChordSwitchPanel::nameKeys(int chord, bool withWordChord) const {
    std::vector<std::string> keys;
    if (_infos.hasIndex(chord))
        keys = AITTSPlayer::calChordNamePathArr(AITTS::ChordNameUtils::calChordSpeakName(_infos[chord].name));
    // The spoken name ends with the word for chord, which a call to press leaves out.
    if (!withWordChord && keys.size() > 1)
        keys.pop_back();
    return keys;
}

void ChordSwitchPanel::show3dImage(const ChordNodeInfor& chord, float time) {
    if (_image3dHandCtrl)
        _image3dHandCtrl->SetFinger(toChordInfor(chord), time);
}

void ChordSwitchPanel::DownSingleFinger(const ChordNodeInfor& chord, int downFinger) {
    std::vector<int> strings;
    for (int string = 0; string < chord.fingerArr.size(); ++string)
        if (chord.fingerArr[string] == downFinger)
            strings.push_back(string);
    holdFingers(chord, strings);
}

// The hands lift every finger when asked to lift some, so the fingers that stay are posed rather than the others
// lifted: the hand keeps down what the words say stays.
void ChordSwitchPanel::holdFingers(const ChordNodeInfor& chord, const std::vector<int>& strings) {
    if (_image3dHandCtrl)
        _image3dHandCtrl->SetFinger(heldFingers(chord, strings), 0);
}

// The explanation run.

void ChordSwitchPanel::Begain() {
    findParts();
    if (_infos.size() < 2 || !item0 || !item1) {
        logError("the chord switch panel has nothing to explain");
        return;
    }
    ++_run;
    _running = true;
    if (image3d)
        image3d->node().setActive(true);
    Fade(item0->node(), 0, 1, focusSeconds);
    // The clips are nested: the first diagram moves left only after the opening words, and the
    // second appears only once the first chord has been named.
    voice().speak("chord_start_practise_now", step([this] {
                      const Vec3 at = item0->node().localPosition();
                      TemplateAnimation::ani_fly_to(item0->node(), Vec3(-sideX(), at.y, at.z), item0->getScale(),
                                                    focusSeconds);
                      voice().speakGroup(nameKeys(0), step([this] {
                                             item1->node().setActive(true);
                                             Fade(item1->node(), 0, 1, focusSeconds);
                                             std::vector<std::string> keys{"with"};
                                             for (std::string& key : nameKeys(1))
                                                 keys.push_back(std::move(key));
                                             keys.push_back("chord_switch_connection1");
                                             voice().speakGroup(keys, step([this] { explainFingers(); }));
                                         }),
                                         false, Config::empty400);
                  }),
                  false, AITTS::SpeakType::MP3, Config::empty200);
}

// Plays, in order, the opening sentence, the finger-by-finger words with the hand holding just
// those fingers, a demonstration, and the invitation to press along. Shapes with nothing to say
// about each other go straight to the invitation.
void ChordSwitchPanel::explainFingers() {
    const ChordNodeInfor& first = _infos[0];
    const ChordNodeInfor& second = _infos[1];
    show3dImage(first, 0);
    showHandCard(true);
    if (image3d)
        Fade(image3d->node(), 0, 1, 0.3f);
    const HandChange change =
        ChordUtils::calHandChange(first.fretArr, first.fingerArr, second.fretArr, second.fingerArr);
    const HandCompare compare =
        ChordUtils::isEqualHandModel(first.fretArr, first.fingerArr, second.fretArr, second.fingerArr);
    const SwitchWords words = SwitchWords::of(change, compare, first, _curStringNum);
    if (!words.markedStrings.empty())
        for (const Ref<ChordNodeItem>& item : {item0, item1})
            item->highlight_fingerPoint(words.markedStrings, red, true, true);

    const auto tryIt = [this](const AITTSPlayer::FinalPause& pause) {
        // This ends the demonstration: its pending step finds the flag down and doesn't alternate
        // again. The counter starts from zero so that the press-along gets its full six names.
        startSwitchAnimation = false;
        _pressChordTimes = 0;
        voice().speak("chord_try_alternate_practise", step([this] { pressChordChange(0); }), false,
                      AITTS::SpeakType::MP3, pause);
    };
    if (words.explanation.empty())
        return tryIt(Config::empty1000);
    // These steps run after this function has returned, so words and tryIt are captured by copy
    // and the chord is read again from _infos.
    voice().speakGroup(words.explanation, step([this, words, tryIt] {
                           holdFingers(_infos[0], words.markedStrings);
                           voice().speakGroup(words.fingers, step([this, tryIt] {
                                                  chordSwitchAnimation(0, false, demonstrationFade);
                                                  voice().speak("chord_switch_connection10",
                                                                step([tryIt] { tryIt({}); }), false,
                                                                AITTS::SpeakType::MP3, Config::empty1000);
                                              }));
                       }));
}

void ChordSwitchPanel::focusDiagram(int chord, float duration) {
    const Ref<ChordNodeItem>& focused = chord == 0 ? item0 : item1;
    const Ref<ChordNodeItem>& other = chord == 0 ? item1 : item0;
    // The start values assume the previous turn, in which the other diagram was the focused one.
    Fade(other->node(), 1, faded, duration);
    Fade(focused->node(), faded, 1, duration);
    focused->showOutLine(true);
    other->showOutLine(false);
}

// Comes back through the voice with the other chord, 1 - chord, so the order is 0, 1, 0, 1, 0, 1.
// The count goes up before the test, so after the sixth name it is 6, the closing words are spoken
// and the run finishes with 1.
void ChordSwitchPanel::pressChordChange(int chord) {
    focusDiagram(chord, focusSeconds);
    show3dImage(_infos[chord], 0.02f);
    voice().speakGroup(nameKeys(chord, false), {}, true);
    ++_pressChordTimes;
    voice().speakGroup({Config::empty1000}, step([this, chord] {
                           if (_pressChordTimes < pressAlongNames)
                               return pressChordChange(1 - chord);
                           voice().speak("chord_follow_rhythn_alternate", step([this] {
                                             for (const Ref<ChordNodeItem>& item : {item0, item1}) {
                                                 Fade(item->node(), faded, 1, focusSeconds);
                                                 item->showOutLine(false);
                                             }
                                             finish(1);
                                         }));
                       }),
                       false, Config::empty100);
}

// One beat of the alternation, which comes back with the other chord for as long as
// startSwitchAnimation stays up. The demonstration only moves the hand and the diagrams, and tryIt
// ends it; a practice beat also sends the chord, speaks its number and plays the tempo, and
// DoResult ends it.
void ChordSwitchPanel::chordSwitchAnimation(int chord, bool isPractice, float timePerSwitch) {
    startSwitchAnimation = true;
    show3dImage(_infos[chord], 0.02f);
    if (isPractice) {
        // The check comes before the count, so the last chord still has its beat to be heard: with
        // 8 changes, it is the ninth call that ends the run.
        if (DoResult(false))
            return;
        ++practiceCount;
        dispatchAudioEvent(chord);
        voice().speak(Config::GetNumberKey(std::to_string(chord + 1)), {}, true);
        MidiUtil::Instance().PlayTempo(chord);
    }
    focusDiagram(chord, timePerSwitch);
    // The silent clip sets the pace; the fades only follow it.
    voice().speakGroup({Config::empty1000}, step([this, chord, isPractice, timePerSwitch] {
                           if (startSwitchAnimation)
                               chordSwitchAnimation(1 - chord, isPractice, timePerSwitch);
                       }),
                       false, Config::empty100);
}

// The practice run.

void ChordSwitchPanel::StartPractice(int practiceRepeatCount, float timePerSwitch) {
    findParts();
    if (_infos.size() < 2 || !item0 || !item1) {
        logError("the chord switch panel has nothing to practise");
        return;
    }
    ++_run;
    _running = true;
    _timePerSwitch = timePerSwitch;
    Fade(item0->node(), 0, 1, focusSeconds);
    item1->node().setActive(true);
    Fade(item1->node(), 0, 1, focusSeconds);
    GAME_REPEAT_TIMES = practiceRepeatCount;
    // The practice listens for itself: whatever listened before gives way to it.
    initAudioCallback();
    if (image3d)
        image3d->node().setActive(false);
    showHandCard(false);
    resultArr.clear();
    practiceCount = 0;
    voice().speak("chord_ready", step([this, timePerSwitch] { chordSwitchAnimation(0, true, timePerSwitch); }), false,
                  AITTS::SpeakType::MP3, Config::empty1000);
}

bool ChordSwitchPanel::DoResult(bool isPass) {
    if (practiceCount != GAME_REPEAT_TIMES && !isPass)
        return false;
    // Hits and sent are taken before stopSwitchAnimation clears their sources. With 6 grades of 1
    // or more out of 8 sent the share is 0.75; with none sent it is 0 rather than a division by
    // zero, and a pass is 1 whatever was heard.
    const auto hits = std::ranges::count_if(resultArr, [](int status) { return status >= 1; });
    const int sent = practiceCount;
    logInfo("chord switch practice heard {} of {}", hits, sent);
    stopSwitchAnimation();
    const float persent = isPass ? 1 : sent > 0 ? static_cast<float>(hits) / static_cast<float>(sent) : 0;
    return finish(persent);
}

bool ChordSwitchPanel::finish(float persent) {
    // A run ends once: the steps it still has queued lapse.
    ++_run;
    _running = false;
    if (!switchCallback)
        return false;
    // The callback is copied to a local and called last, so it may call SetData or start a new
    // run: the old run is closed by then.
    const ChordSwitchCallback callback = switchCallback;
    callback(persent);
    return true;
}

void ChordSwitchPanel::stopSwitchAnimation() {
    for (const Ref<ChordNodeItem>& item : {item0, item1})
        if (item)
            item->showOutLine(false);
    GAME_REPEAT_TIMES = 8;
    startSwitchAnimation = false;
    practiceCount = 0;
    _pressChordTimes = 0;
    resultArr.clear();
}

void ChordSwitchPanel::StopPractice() {
    stopSwitchAnimation();
    ResetTemplate();
}

void ChordSwitchPanel::dispatchAudioEvent(int chord) {
    if (!_infos.hasIndex(chord))
        return;
    // The beat index is the chord's place, 0 or 1, not a running count. _isFirst isn't reset
    // between runs, so a second practice on the same panel doesn't announce a first beat again.
    AudioProcess::audioDispatch(
        ChordBeats::beatOf(_infos[chord], _tuneArr, _curStringNum, _beatDuration, chord, _isFirst));
}

void ChordSwitchPanel::initAudioCallback() {
    listening::installStave(com::brisolt::Audio::CallBackDelegate(&ChordSwitchPanel::audioCallBack));
}

void ChordSwitchPanel::freeAudioProcess() {
    AudioProcess::enableCal(0);
    AudioProcess::pause();
    AudioProcess::free();
}

// Static, so it reaches the panel through instance; a grade that comes after the panel is gone is
// logged but not stored. DoResult later counts each stored status of 1 or more as a hit, without
// matching the index to a beat.
void ChordSwitchPanel::audioCallBack(int status, int index, int isExistEndPoint, int offsetTime, int, int) {
    logInfo("audioCallBack status={0} index={1} isExistEndPoint={2} offsetTime={3}", status, index, isExistEndPoint,
            offsetTime);
    if (ApplicationData::Instance().sfftFlag)
        status = AudioProcess::getNewStatus(status, offsetTime);
    if (instance)
        instance->resultArr.push_back(status);
}

// A held key would come through on each frame; DoResult(true) leads to finish, which clears
// _running, so later frames do nothing until another run starts.
void ChordSwitchPanel::update() {
    // The desktop's pass key: it stands in for a good run, once.
    if (ApplicationData::isTestMode && _running && (Input::keyDown(Key::Q) || Input::keyHeld(Key::Q)))
        DoResult(true);
}

} // namespace app
