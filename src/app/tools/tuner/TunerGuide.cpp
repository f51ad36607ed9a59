/*
 * Answers the tuner's reports with sounds, voices or video, and leads a lesson from string to
 * string. guideMode decides the path of each report: playMatchVoice takes a string that is in
 * tune, calNeedPlayVoice one that is off. When a string is done, stepGuide moves
 * currentGuideIndex, showGuideString passes it to the tuner, and announceString speaks for it. The
 * spoken files come from tunerData, which a lesson may leave empty.
 */
#include "app/tools/tuner/TunerGuide.h"

#include "app/tools/tuner/TunerLand.h"
#include "app/voice/AudioManager.h"

using namespace engine;

namespace app {
namespace {

enum Voice : size_t { TooHigh, TooLow, InTune, Tips };

} // namespace

REGISTER_COMPONENT(TunerGuide);

TunerLand& TunerGuide::tuner() const {
    return node().require<TunerLand>();
}

float TunerGuide::playAudio(const std::string& name) {
    audioSource().stop();
    const AudioClipPtr clip = AudioClip::load("Audios/" + name);
    if (clip)
        audioSource().playOneShot(clip);
    // A clip that did not load counts as 0 seconds, so a caller that waits for its end goes on at
    // once.
    return clip ? clip->length() : 0;
}

void TunerGuide::playVoice(size_t index) const {
    if (index < tunerData.voiceArr.size() && !tunerData.voiceArr[index].empty())
        AudioManager::Instance().PlayMp3(tunerData.voiceArr[index]);
}

void TunerGuide::playStringTipVoice(int string) {
    // The first ukulele string, 0, plays "Tuner/string_u1".
    if (needAudio && !isSpecialTunerMode)
        playAudio(fmt::format("Tuner/string_{}{}", tuner().instrumentIndex == ukuleleIndex ? 'u' : 'g', string + 1));
}

void TunerGuide::playTipsVoice() {
    if (tunerData.voiceArr.size() <= Tips || tunerData.voiceArr[Tips].empty())
        return;
    playVoice(Tips);
    AudioManager::Instance().OnMp3PlayCall = bind([this](const AudioClipPtr& clip) {
        // The clip's length is known only in this callback; recognition comes on 0.1 s before its
        // end.
        if (clip)
            callAfter(clip->length() - 0.1f, [this] { tuner().setRecognizeEnable(true); });
    });
}

Task TunerGuide::announceString() {
    co_await seconds(1);
    // A lesson for six strings needs at least 10 voices here; with fewer, the reference note is
    // played instead. The index is read after the pause, so it is the string current by then.
    if (guideMode == GUIDE_IN_Class_AUDIO && std::ssize(tunerData.voiceArr) >= tuner().stringCount() + 4)
        playVoice(Tips + currentGuideIndex);
    else
        playStringTipVoice(currentGuideIndex);
}

void TunerGuide::playGuide() {
    currentGuideIndex = tuner().stringCount() - 1;
    tuner().setAutoMode(true, currentGuideIndex);
    startTask(announceString());
}

void TunerGuide::playInClassAudioGuide(bool voices) {
    currentGuideIndex = tuner().getMaxStringIndex();
    tuner().leadTo(currentGuideIndex);
    guideMode = voices ? GUIDE_IN_Class_AUDIO : GUIDE_NO_AUDIO;
}

void TunerGuide::onRecognition(bool enabled) {
    if (!enabled)
        audioSource().stop();
    else if (guideMode == GUIDE_IN_Class_AUDIO)
        startTask(announceString());
}

void TunerGuide::reset() {
    tunrOkStringDic.clear();
    guideMode = GUIDE_DEFLAUT;
    isVideoGuiding = false;
    _tips = {};
}

void TunerGuide::playMatchVoice(int string) {
    audioSource().stop();
    if (guideMode == GUIDE_AUDIO)
        return updateAudioGuide();
    if (guideMode == GUIDE_VEDIO) {
        // Further reports are ignored while a video step is under way; reset clears the flag too.
        if (std::exchange(isVideoGuiding, true))
            return;
        AudioManager::Instance().StopMp3();
        playAudio("ok");
        return updateVideoGuide(string);
    }

    // insert succeeds only the first time a string is in tune, so later matches give just the "ok"
    // sound.
    if (!tunerData.voiceArr.empty() && tunrOkStringDic.insert(string).second)
        playVoice(InTune);
    else
        playAudio("ok");
    if (guideMode == GUIDE_IN_Class_AUDIO) {
        // stepGuide runs now, not after the delay, so the index already names the next string when
        // the task shows it.
        startTask(switchStringWithAudio(0.01f, stepGuide()));
    } else if (guideMode == GUIDE_NO_AUDIO) {
        stepGuide();
        showGuideString();
    }
}

void TunerGuide::calNeedPlayVoice(int string, float pixels) {
    constexpr int patience = 4; // Readings.
    constexpr int64_t shortestPause = 3601;
    if (guideMode == GUIDE_VEDIO) {
        if (std::exchange(isVideoGuiding, true))
            return;
        const TuneTipsState tip = _tips.dispatchTunePath(pixels);
        startTask(playVideo(segmentOf(string, tip), tip));
    } else if (guideMode == GUIDE_AUDIO) {
        // Needs four readings and 3601 ms since the last hint. Readings during the pause count
        // too, so the first one after it may bring a hint.
        if (++_curWrongTimes < patience || Time::unixMilliseconds() - lastTick < shortestPause)
            return;
        lastTick = Time::unixMilliseconds();
        _curWrongTimes = 0;
        if (needAudio)
            playAudio(pixels > 0 ? "Tuner/hight" : "Tuner/low");
    } else if (!tunerData.voiceArr.empty() && (++_curWrongTimes > patience || isVideoLesson())) {
        _curWrongTimes = 0;
        playVoice(pixels > 0 ? TooHigh : TooLow);
    }
}

// With six strings, 5 goes to 4 and gives true, while 0 wraps to 5 and gives false, so the string
// that starts a new round is shown but not announced. The next string must be confirmed afresh.
bool TunerGuide::stepGuide() {
    _isConfirmed = false;
    const bool goesOn = currentGuideIndex > 0;
    currentGuideIndex = (goesOn ? currentGuideIndex : tuner().stringCount()) - 1;
    return goesOn;
}

// A string has to match twice: the first match asks for confirmation, the second moves on once the
// praise has played to its end.
void TunerGuide::updateAudioGuide() {
    if (!std::exchange(_isConfirmed, true))
        playAudio("Tuner/confirm");
    else
        startTask(switchStringWithAudio(playAudio("Tuner/correct"), stepGuide()));
}

Task TunerGuide::switchStringWithAudio(float delay, bool voice) {
    co_await seconds(delay);
    showGuideString();
    if (voice)
        co_await announceString();
}

void TunerGuide::showGuideString() {
    tuner().currentIndex = currentGuideIndex;
    tuner().checkString(currentGuideIndex, true);
}

} // namespace app
