/*
 * Plays one synthesised sentence at a time: `speak` only records how it began, and `deliverEvents`
 * later turns that into a single finish or error call once the player is quiet.
 */
#include "platform/speech/SynthController.h"

#include "platform/speech/Synthesis.h"

#include <utility>

namespace platform::speech {

SynthController& SynthController::getInstance() {
    static SynthController controller;
    return controller;
}

void SynthController::create(std::shared_ptr<SpeachListener> listener) {
    _listener = std::move(listener);
}

int64_t SynthController::speak(std::string_view text) {
    auto bytes = synthesizeMp3(text);
    _player.setClip(bytes ? engine::AudioClip::fromBytes(std::move(*bytes)) : nullptr);
    _player.play();
    // Without a clip the sentence has failed, but the error waits for `deliverEvents`.
    _state = _player.clip() ? State::Speaking : State::Failed;
    return ++_sentence;
}

void SynthController::stop() {
    _player.stop();
    _state = State::Idle;
}

void SynthController::deliverEvents() {
    if (_state == State::Idle || _player.isPlaying()) {
        return;
    }
    // Idle is set before the callback, so that a listener that calls `speak` keeps the new state.
    const State ended = std::exchange(_state, State::Idle);
    // The listener may be replaced while it runs.
    const auto listener = _listener;
    if (listener && ended == State::Failed) {
        listener->onSpeechError();
    } else if (listener) {
        listener->onSpeechFinish(_sentence);
    }
}

} // namespace platform::speech
