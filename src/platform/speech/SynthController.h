// The host's speech plug-in: says one sentence at a time and reports its end.
#pragma once

#include "engine/audio/ClipPlayer.h"

namespace platform::speech {

class SpeachListener {
public:
    virtual ~SpeachListener() = default;
    virtual void onSpeechFinish(int64_t sid) = 0;
    virtual void onPlayMp3Finish() = 0;
    virtual void onSpeechError() = 0;
};

/// All of it is for the UI thread. A sentence gets exactly one finish or error event, unless it is stopped or replaced.
class SynthController {
public:
    static SynthController& getInstance();

    /// Replaces the listener. The voice is offline, so there is no account to name.
    void create(std::shared_ptr<SpeachListener> listener);
    /// Cuts off the sentence before, and gives the number that this one's finish event will carry.
    int64_t speak(std::string_view text);
    void stop();

    /// Reports a sentence that has ended. Call it once a frame while `awaitsEnd`.
    void deliverEvents();
    /// A sentence has yet to report its end.
    bool awaitsEnd() const { return _state != State::Idle; }

private:
    enum class State { Idle, Speaking, Failed };

    std::shared_ptr<SpeachListener> _listener;
    State _state = State::Idle;
    int64_t _sentence = 0;
    engine::ClipPlayer _player;
};

} // namespace platform::speech
