/*
 * Speaks requests one after another from a queue whose front is the one that sounds. `enqueue`
 * adds a request, `startHead` numbers it and hands it to the synthesiser or the audio engine, and
 * `endSound` takes the end back only when type and number fit the front. `speechEndCallBack` then
 * removes the front, runs its callback and starts the next request. `_isPlaying` stays set while
 * that callback runs, so that whatever the callback adds waits its turn.
 */
#include "app/voice/AITTSPlayer.h"

#include "app/native/audio/AudioProcess.h"
#include "app/voice/PromptChain.h"
#include "app/voice/prompts/ChordWords.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "engine/core/Timers.h"
#include "platform/speech/SynthController.h"

using namespace engine;

namespace app::AITTS {
namespace {

using com::brisolt::Audio::AudioProcess;
using platform::speech::SynthController;

constexpr int VoiceTrack = 0;
constexpr const char* speechEventsTag = "AITTSPlayer.speechEvents";

void deliverSpeechEvents() {
    SynthController& synth = SynthController::getInstance();
    synth.deliverEvents();
    // Unless the end of one sentence started the next.
    if (!synth.awaitsEnd())
        Timers::cancel(speechEventsTag);
}

void playMp3Group(const AITTSPlayer::Keys& pathArr, const Action& onEnd) {
    if (!AudioProcess::hasEngine()) {
        // A lesson would wait for this end for ever.
        logWarning("There is no audio engine to speak through");
        // Posted rather than called, because the caption is raised after `startHead` returns. An
        // end reported from within it would clear the caption first and leave it showing.
        MainQueue::post(onEnd);
        return;
    }
    AudioProcess::stopTrack(VoiceTrack);
    AudioProcess::clearAllTracks();
    AudioProcess::addAudioTrackAppendFileNameArr(pathArr, [onEnd](int, float) { onEnd(); });
    AudioProcess::setTrackStartTime(VoiceTrack, 0);
    AudioProcess::playTrack(VoiceTrack);
}

/// The count-in shows its own numbers.
bool isCount(std::string_view caption) {
    return caption == "四" || caption == "三" || caption == "二" || caption == "一";
}

void complainAboutRest(const ChordWordSplit& split) {
    if (!split.rest.empty()) {
        logError("speakChordName 出错了！！！ chordName={}", split.rest);
    }
}

} // namespace

class AITTSPlayer::SpeechSynthesizerListener : public platform::speech::SpeachListener {
public:
    explicit SpeechSynthesizerListener(AITTSPlayer& player) : _player(player) {}

    void onSpeechFinish(int64_t sid) override {
        logInfo("SpeechSynthesizerListener onSpeechFinish:  sid={}", sid);
        endSentence(sid);
    }

    void onPlayMp3Finish() override {
        logInfo("SpeechSynthesizerListener onPlayMp3Finish");
        endSentence({});
    }

    void onSpeechError() override {
        logInfo("SpeechSynthesizerListener onSpeechError");
        endSentence({});
    }

private:
    /// An event without a number is about the last sentence.
    void endSentence(std::optional<int64_t> sid) {
        // The synthesiser shares this listener and may keep it longer than the player lives, hence
        // the check.
        if (_player) {
            _player->endSound(SpeakType::TTS, sid.value_or(_player->_lastSentence));
        }
    }

    Ref<AITTSPlayer> _player;
};

AITTSPlayer::AITTSPlayer() {
    SynthController::getInstance().create(std::make_shared<SpeechSynthesizerListener>(*this));
}

void AITTSPlayer::speak(const std::string& str, Action callback, bool cancelPreSpeak, SpeakType speakType,
                        const FinalPause& appendDuration) {
    if (str.empty()) {
        return;
    }
    if (speakType == SpeakType::TTS) {
        enqueue({.speakType = speakType, .text = str, .callback = std::move(callback), .captionStr = str},
                cancelPreSpeak);
    } else {
        // `SpeakType::MP3` becomes a group of one here, so the queue itself holds only sentences
        // and groups.
        speakGroup({str}, std::move(callback), cancelPreSpeak, appendDuration);
    }
}

void AITTSPlayer::speakGroup(const Keys& pathArr, Action callback, bool cancelPreSpeak,
                             const FinalPause& appendDuration) {
    if (pathArr.empty()) {
        callback();
    } else if (const auto chain = PromptChain::of(pathArr, appendDuration)) {
        // Reached only when all keys were found, so a request with an unknown key neither sounds
        // nor cancels the ones before it.
        enqueue({.speakType = SpeakType::MP3_GROUP,
                 .pathArr = chain->files(),
                 .callback = std::move(callback),
                 .captionStr = chain->caption},
                cancelPreSpeak);
    }
}

void AITTSPlayer::speakMp3(const std::string& mp3Path, Action callback, bool cancelPreSpeak) {
    enqueue({.speakType = SpeakType::MP3_GROUP, .pathArr = {mp3Path}, .callback = std::move(callback)}, cancelPreSpeak);
}

void AITTSPlayer::playData(const Bytes& mp3data) {
    const Path file = dataFolder() / "tts_temp.mp3";
    if (writeFile(file, mp3data)) {
        // This end has no number and goes past `endSound`. With an empty queue it has no effect.
        playMp3Group({file}, bind(&AITTSPlayer::speechEndCallBack));
    }
}

void AITTSPlayer::stopSpeak() {
    SynthController::getInstance().stop();
    dropAll();
}

void AITTSPlayer::cancelSpeak() {
    logInfo("AITTSPlayer cancleSpeak!!!");
    dropAll();
}

void AITTSPlayer::speekDoneAndInvokeCallback() {
    AudioProcess::stopTrack(VoiceTrack);
    // Ends the request without waiting for the engine. If the stopped clips still report an end,
    // their group number no longer fits the front, so the next request is not cut short.
    speechEndCallBack();
}

void AITTSPlayer::speechEndCallBack() {
    logInfo("AITTSPlayer speechEndCallBack 1 speakTaskQueue.Count={}", _speakTaskQueue.size());
    if (_speakTaskQueue.empty()) {
        return;
    }
    // Copied and removed before it runs, because the callback may add to the queue, clear it or
    // release the player.
    const Action callback = _speakTaskQueue.front().callback;
    _speakTaskQueue.pop_front();
    guarded(callback);
    // After a release no member may be touched.
    if (!alive()) {
        return;
    }
    if (_speakTaskQueue.empty()) {
        _isPlaying = false;
        // The callback added nothing and nothing was waiting, so the caption goes with the last
        // request.
        onCaptionCallback(false, "");
    } else if (!_speakTaskQueue.front().soundNumber) {
        // A front that already has a number was started by the callback itself, through a request
        // with `cancelPreSpeak`, and must not start twice. The caption is copied because its
        // listener may change the queue.
        const std::string caption = _speakTaskQueue.front().captionStr;
        startHead();
        if (isCount(caption)) {
            onCaptionCallback(false, "");
        } else if (!caption.empty()) {
            onCaptionCallback(true, caption);
        }
    }
}

AITTSPlayer::Keys AITTSPlayer::getChordKeyList() {
    return {ChordWords.begin(), ChordWords.end()};
}

AITTSPlayer::Keys AITTSPlayer::calChordNamePathArr(std::string_view chordName) {
    const ChordWordSplit split = splitIntoChordWords(chordName);
    complainAboutRest(split);
    return split.words;
}

void AITTSPlayer::speakChordName(std::string_view chordName, Action callback) {
    const ChordWordSplit split = splitIntoChordWords(chordName);
    for (const std::string& word : split.words) {
        // Compares addresses and not texts, since a name may hold the same word twice. Of three
        // words the first two get an empty callback and the third gets the caller's, so it runs
        // once, after the whole name.
        const bool endsName = split.rest.empty() && &word == &split.words.back();
        speak(word, endsName ? callback : Action());
    }
    if (!split.rest.empty()) {
        // With a part that cannot be said, no word carries the callback, so it runs here, while
        // the known words may still be sounding. It may release the player, and nothing below uses
        // a member.
        callback();
    }
    complainAboutRest(split);
}

void AITTSPlayer::enqueue(SpeakTask task, bool cancelPreSpeak) {
    if (cancelPreSpeak) {
        _speakTaskQueue.clear();
        _isPlaying = false;
    }
    // Taken now, because the next line moves the task away.
    const std::string caption = task.captionStr;
    _speakTaskQueue.push_back(std::move(task));
    // Sets the flag and learns its old value in one step. If it was set, `speechEndCallBack`
    // starts this task when its turn comes.
    if (std::exchange(_isPlaying, true)) {
        return;
    }
    startHead();
    if (!caption.empty()) {
        onCaptionCallback(true, caption);
    }
}

// The queue must not be empty. The caller raises the caption.
void AITTSPlayer::startHead() {
    SpeakTask& task = _speakTaskQueue.front();
    if (task.speakType == SpeakType::TTS) {
        logWarning("AITTSPlayer speak tts: {}", task.text);
        task.soundNumber = _lastSentence = SynthController::getInstance().speak(task.text);
        // Looked for at every frame while it speaks; a resting screen then sleeps until the next sentence.
        Timers::every(0, bind([] { deliverSpeechEvents(); }), Clock::Real, speechEventsTag);
        return;
    }
    logWarning("AITTSPlayer speakGroup: {}  pathGroup: {} ", task.captionStr, join(task.pathArr, ","));
    task.soundNumber = ++_lastGroup;
    for (const std::string& path : task.pathArr)
        _startedClips.push_back(Path(path).filename().string());
    // The number is captured by value, so each group's end keeps its own even after later groups
    // have started.
    playMp3Group(task.pathArr, bind([this, number = _lastGroup] { endSound(SpeakType::MP3_GROUP, number); }));
}

// If group 3 is dropped and group 4 starts, a late end of 3 does not fit the front and is ignored.
// The type is compared as well, because sentence numbers come from the synthesiser and could equal
// a group's.
void AITTSPlayer::endSound(SpeakType speakType, int64_t soundNumber) {
    if (!_speakTaskQueue.empty() && _speakTaskQueue.front().speakType == speakType &&
        _speakTaskQueue.front().soundNumber == soundNumber) {
        speechEndCallBack();
    }
}

void AITTSPlayer::dropAll() {
    _speakTaskQueue.clear();
    _isPlaying = false;
    AudioProcess::stopTrack(VoiceTrack);
}

} // namespace app::AITTS
