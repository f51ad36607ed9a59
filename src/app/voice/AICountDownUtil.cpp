/*
 * Counts down in beats, then calls back. Begin works out the number and length of the counts and
 * hands over to Resume, which starts the task that shows, reports and sounds each one. Pause stops
 * that task; Cancel also hides the node.
 */
#include "app/voice/AICountDownUtil.h"

#include "app/native/midi/LessonTracks.h"
#include "app/voice/AITTSPlayer.h"
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "base/Log.h"
#include "engine/graphics/Text.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(AICountDownUtil);

void AICountDownUtil::describe(Schema<AICountDownUtil> schema) {
    schema.field("countDownText", &AICountDownUtil::_countDownText);
}

void AICountDownUtil::Begin(int tempo, int numerator, int denominator, Action doneCallback,
                            CountDownDelegate updateCallback, bool isSpeak, bool isMidi) {
    node().setActive(true);
    node().setAsLastSibling();
    _doneCallback = std::move(doneCallback);
    _updateCallback = std::move(updateCallback);
    _isSpeak = isSpeak;
    _isMidi = isMidi;
    // 12 beats are counted as 6, and short bars get at least 4: 3/4 counts from 4.
    _countDownTimes = numerator == 12 ? 6 : std::max(numerator, 4);
    if (tempo > 0 && denominator > 0) {
        // `tempo` is in quarter notes a minute: at 120, a count lasts 0.5 seconds over 4 and 0.25
        // over 8.
        _perTempoTime = 60.0f / static_cast<float>(tempo) * 4 / static_cast<float>(denominator);
    } else {
        logError("There is no count-in at tempo {} in {}/{}", tempo, numerator, denominator);
        // With no counts the task goes straight to the done callback, so the caller is not left
        // waiting.
        _countDownTimes = 0;
    }
    logWarning("Countdown with tempo = {} _perTempoTime={} ", tempo, _perTempoTime);
    Resume();
}

void AICountDownUtil::Cancel() {
    Pause();
    node().setActive(false);
}

void AICountDownUtil::Pause() {
    _isCounting = false;
    stopAllTasks();
}

// Starts again from the full count, as the number reached is not kept. Stopping first prevents two
// counts at once.
void AICountDownUtil::Resume() {
    stopAllTasks();
    _isCounting = node().activeInHierarchy();
    startTask(beginCountDown());
}

Task AICountDownUtil::beginCountDown() {
    // Each count is timed from the first, so that the frames' rounding does not add up.
    double due = Time::now();
    for (int count = _countDownTimes; count > 0; --count) {
        if (_countDownText) {
            _countDownText->setText(std::to_string(count));
        }
        _updateCallback(count, _perTempoTime);
        sound(count);
        due += _perTempoTime;
        co_await until([&due] { return Time::reached(due); });
    }
    _isCounting = false;
    if (_doneCallback) {
        // Hidden before the callback, which may call Begin and show the node again.
        node().setActive(false);
        _doneCallback();
    }
}

void AICountDownUtil::sound(int count) const {
    if (_isSpeak || _isMidi) {
        // True for the first count alone. Speech comes on top of the click.
        com::brisolt::Midi::LessonTracks::playClick(count == _countDownTimes);
    }
    if (_isSpeak) {
        AITTS::AITTSPlayer::Instance().speak(AITLocalizationConfig::GetNumberKey(std::to_string(count)), {}, true);
    }
}

} // namespace app
