// The app's one voice: a queue of recorded prompts and synthesised sentences, each with a callback for its end.
#pragma once

#include "app/core/Singleton.h"
#include "base/Files.h"

#include <deque>

namespace app::AITTS {

enum class SpeakType { TTS, MP3, MP3_GROUP };

/// For the UI thread. Clips play on track 0 of the audio engine, and each request clears all its tracks.
///
/// A callback runs once, when its request has sounded or has failed to, and may do anything to the player, even release
/// it. It never runs for a request that is dropped: by a later one with `cancelPreSpeak`, by `stopSpeak` or
/// `cancelSpeak`, or because a key is not in the prompt table.
class AITTSPlayer : public Singleton<AITTSPlayer> {
public:
    using Keys = std::vector<std::string>;
    /// A pause key. None is "empty600", and "empty0" is no pause at all.
    using FinalPause = std::optional<std::string>;
    using OnCaptionCallback = engine::Callback<void(bool isActive, const std::string& caption)>;

    /// The clip writer's speaking rate.
    static constexpr int speed = 7;

    AITTSPlayer();

    /// `str` is a prompt key, or with `SpeakType::TTS` a sentence. An empty one does nothing.
    void speak(const std::string& str, engine::Action callback = {}, bool cancelPreSpeak = false,
               SpeakType speakType = SpeakType::MP3, const FinalPause& appendDuration = {});
    /// Says the prompts as one request. With no keys the callback runs at once.
    void speakGroup(const Keys& pathArr, engine::Action callback = {}, bool cancelPreSpeak = false,
                    const FinalPause& appendDuration = {});
    /// One sound file, with no caption and no pause.
    void speakMp3(const std::string& mp3Path, engine::Action callback = {}, bool cancelPreSpeak = false);
    /// Plays outside the queue; its end ends the request at the head.
    void playData(const base::Bytes& mp3data);

    bool isPlaying() const { return _isPlaying; }
    /// The file names of the clips this player has started, the first first, for checks of what a lesson said.
    const std::vector<std::string>& startedClips() const { return _startedClips; }
    /// Drops every request and silences clips and sentences. The caption stays.
    void stopSpeak();
    /// The same, but a sentence is spoken to its end.
    void cancelSpeak();
    /// Skips the rest of the sounding request: its callback runs and the next one starts.
    void speekDoneAndInvokeCallback();
    /// Counts the sounding request as finished.
    void speechEndCallBack();

    // Chord names. `chordName` is a spoken name from `ChordNameUtils`.

    static Keys getChordKeyList();
    /// The prompt keys that say the name.
    static Keys calChordNamePathArr(std::string_view chordName);
    /// Each word as a request of its own.
    void speakChordName(std::string_view chordName, engine::Action callback);

    // The clip writer, a developer's tool. Each clip is stored among the packaged ones and heard before the callback
    // runs; after a failure, which is logged, it does not run.

    static void writeLocalMp3(const std::string& key, const std::string& text, engine::Action callback);
    static void writeLocalMp3(const std::string& text, engine::Action callback);
    static void writeLocalMp3WithLocalizationConfig(int index, const Keys& fileList, engine::Action callback);
    /// With `isWrite`, makes the clips of the chord words.
    static void initLocalChordMp3(bool isWrite);

    OnCaptionCallback onCaptionCallback;

private:
    class SpeechSynthesizerListener;

    struct SpeakTask {
        SpeakType speakType;
        std::string text;
        Keys pathArr;
        engine::Action callback;
        std::string captionStr;
        /// Given when the task starts, so that an end can be told from that of an earlier sound.
        std::optional<int64_t> soundNumber;
    };

    void enqueue(SpeakTask task, bool cancelPreSpeak);
    void startHead();
    void endSound(SpeakType speakType, int64_t soundNumber);
    void dropAll();

    std::deque<SpeakTask> _speakTaskQueue;
    bool _isPlaying = false;
    int64_t _lastGroup = 0;
    int64_t _lastSentence = 0;
    std::vector<std::string> _startedClips;
};

} // namespace app::AITTS
