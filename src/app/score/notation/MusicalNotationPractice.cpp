/*
 * Runs a practice session over the staff view, keeping a MIDI player, a backing audio track, a
 * recognizer and a score in step with its playhead. As the playhead meets beats, the expected
 * notes are remembered under a key and sent to the recognizer. The answer comes back with that
 * key, colours the beats and feeds the score, whose update is passed on to the session's own
 * listener. The staff view has to be laid out with a score before the players are set up, since
 * track indices and times are read from it. The audio callback carries no object, so it finds the
 * session through one shared handle.
 */
#include "app/score/notation/MusicalNotationPractice.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/native/audio/AudioProcess.h"
#include "app/native/midi/MidiPlayer.h"
#include "app/native/midi/SoundFont.h"
#include "app/score/notation/StaffPracticeRules.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/core/Timers.h"
#include "engine/device/Device.h"

#include <cmath>

using namespace engine;

namespace app::com::brisolt::MusicalNotation {

REGISTER_COMPONENT(MusicalNotationPractice);

using Audio::AudioProcess;
using BGT::GameScoreClass;
using Midi::MidiPlayer;

namespace {

constexpr float sampleRate = 32000;
constexpr int audioSessionMode = 12, engineMode = 3;
const List<float> statusValues{20, 40, 60};
const List<List<float>> scoreRules{{1, 5, 30, 40, 70}, {1, 10, 35, 45, 70}};

// True everywhere except in the two desktop editors, where beats are answered at once instead of
// being sent to the recognizer.
bool onDevice() {
    const engine::Platform platform = engine::Device::platform();
    return platform != engine::Platform::WindowsEditor && platform != engine::Platform::MacEditor;
}

} // namespace

// Text fields and slider handlers both come from the mixer table, so a row carries its own names
// and needs no further entry here.
void MusicalNotationPractice::describe(Schema<MusicalNotationPractice> schema) {
    using Self = MusicalNotationPractice;
    schema.field("mnLayer", &Self::mnLayer);
    for (const MixerRow& row : mixerRows())
        schema.field(std::string(row.textField), row.text);
    // The row number is a template argument of the handler, so a plain loop cannot supply it. The
    // pack expands to one registration per row: the row at index 6, for example, ties
    // "onSliderChanged_11" to onMixerSlider<6>.
    [&]<size_t... Rows>(std::index_sequence<Rows...>) {
        (schema.handler(std::string(mixerRows()[Rows].handler), &Self::onMixerSlider<Rows>), ...);
    }
    (std::make_index_sequence<mixerRowCount>());
}

// Life.

void MusicalNotationPractice::onCreate() {
    // Set before the callback is registered below, because audioCallBack reaches the practice only
    // through this handle. A practice created later takes the handle over.
    thisPractice = *this;
    AudioProcess::resetAudioSession(audioSessionMode);
    AudioProcess::create(sampleRate, engineMode, 0);
    AudioProcess::audioInit();
    AudioProcess::audioCallBackWith(Audio::CallBackDelegate(&MusicalNotationPractice::audioCallBack),
                                    AudioProcess::StaveRecognizer);
    AudioProcess::start();
    AudioProcess::debugFree(1);

    GameScoreClass::init(statusValues);
    GameScoreClass::addRule(scoreRules, 0);
    // The listener captures this object, so it must not outlive it; onDestroy clears it.
    GameScoreClass::OnGameScoreUpdate = bind([this](const GameScore& score) { OnGameScoreUpdate(score); });
}

void MusicalNotationPractice::onStart() {
    // The layer is the template's, bound once the scene is built.
    if (!mnLayer) {
        base::logError("MusicalNotationPractice: no staff view to drive");
        return;
    }
    // Beats are taken from the combined event alone, which brings both staves in one batch. The
    // single-beat listener is left empty so that it is skipped.
    mnLayer->onBeatCollisionEvent = {};
    mnLayer->onCombineBeatCollisionEvent = bind(&MusicalNotationPractice::OnBeatCollisionEvent);
    mnLayer->onGameOverEvent = bind(&MusicalNotationPractice::OnGameOverEvent);
    // A run that a tap moves on plays on from there.
    mnLayer->onPlayheadMovedEvent = bind([this] {
        // startSound reads the play time that the tap has just set. While the score is stopped
        // nothing sounds, and the next Play picks up the new place.
        if (mnLayer->IsRun() == 1)
            startSound();
    });
    // The outer listener is looked up at each scroll, so it may be assigned or replaced after this
    // binding.
    mnLayer->onScrollViewChangedEvent = bind([this](float offset, float progress) {
        if (onScrollViewChangedEvent)
            onScrollViewChangedEvent(offset, progress);
    });
    AudioProcess::audioCallBackWith(Audio::CallBackDelegate(&MusicalNotationPractice::audioCallBack),
                                    AudioProcess::StaveRecognizer);
    AudioProcess::enableRecognize(1);
    AudioProcess::enableCal(1);
    resetAudioES();
}

void MusicalNotationPractice::onDestroy() {
    if (engine::Device::platform() == engine::Platform::Android) {
        AudioProcess::setAndroidCallbackNone();
        AudioProcess::enableRecognize(0);
    }
    AudioProcess::stopTrack(audioProcessTrackIndex);
    AudioProcess::pause();
    AudioProcess::free();
    MidiPlayer::stop();
    MidiPlayer::free();
    GameScoreClass::free();
    // A late answer or score must not reach a practice that is gone.
    if (thisPractice.get() == this)
        thisPractice = nullptr;
    GameScoreClass::OnGameScoreUpdate = nullptr;
}

// Set-up.

void MusicalNotationPractice::initUI(float baseNoteWidth, float lineSpaceHeight, float trackSpace, int headMeasureNum,
                                     bool multipleMode, float cursorOffset) {
    mnLayer->initUI(baseNoteWidth, lineSpaceHeight, trackSpace, headMeasureNum, multipleMode, cursorOffset);
}

void MusicalNotationPractice::initData(const std::string& bgtPath) {
    mnLayer->initData(bgtPath);
    // Has to follow the layer's load: the player is built from the laid-out score, and the tracks
    // to switch on are the ones the layer shows. The metronome starts off.
    initMIDIPlayer(false, true);
}

void MusicalNotationPractice::initRender() {
    // A new layout starts the run again, so the music stops with it.
    if (mnLayer->IsRun() == 1)
        stopSound();
    mnLayer->initRender();
}

// Playing.

void MusicalNotationPractice::Play() {
    // Set before the layer starts, as the first beat met uses the flag up. Resuming after a pause
    // therefore marks a first beat again.
    _isFirstBeat = true;
    mnLayer->Play();
    startSound();
}

// Both sources start from the layer's play time, which keeps them together: with the playhead at
// 12.5, each is told 12.5. The layer must already stand at the right place.
void MusicalNotationPractice::startSound() {
    if (enableBackAudioPlay && hasBackAudioFile) {
        AudioProcess::setTrackStartTime(0, mnLayer->CurPlayTime());
        AudioProcess::playTrack(audioProcessTrackIndex);
    }
    if (enableMIDIPlay)
        MidiPlayer::startAtTime(mnLayer->CurPlayTime());
}

// Does not look at the enable flags, so a source switched off in the middle of a run is still
// stopped.
void MusicalNotationPractice::stopSound() {
    if (hasBackAudioFile)
        AudioProcess::stopTrack(audioProcessTrackIndex);
    MidiPlayer::stop();
}

void MusicalNotationPractice::Pause() {
    mnLayer->Pause();
    stopSound();
}

void MusicalNotationPractice::PlayOrPause() {
    if (mnLayer->IsRun() == 1)
        Pause();
    else
        Play();
}

void MusicalNotationPractice::Reset() {
    // A run stopped by a reset is silent too, as a pause leaves it.
    if (mnLayer->IsRun() == 1)
        stopSound();
    // Only the total is cleared in the kept score. The listener is told directly, before the staff
    // goes back to its start.
    _curGameScore.curTotalScore = 0;
    GameScoreClass::resetData();
    if (onGameScoreUpdateEvent)
        onGameScoreUpdateEvent(_curGameScore);
    mnLayer->Reset();
}

// The same factor goes to the music, the backing track and the staff; changing one alone would let
// sound and playhead drift apart.
void MusicalNotationPractice::SetSpeed(float speed) {
    MidiPlayer::setSpeed(speed);
    AudioProcess::setTrackSpeed(audioProcessTrackIndex, speed);
    mnLayer->setSpeed(speed);
}

// MIDI.

void MusicalNotationPractice::initMIDIPlayer(bool metronomeOn, bool curTrackOn) {
    // Made for a score that could not be laid out, the player holds nothing, rather than the music it held before.
    MidiPlayer::createWithMSRender(mnLayer->MusicScoreRenderPtr(), Midi::soundFontPath());
    if (!mnLayer->MusicScoreRenderPtr())
        return base::logWarning("MusicalNotationPractice: no laid-out score to play");
    TurnMidiMetronomeOn(metronomeOn);
    // Everything off first, then the shown tracks on. With three tracks and 0 and 1 shown, 0 to 2
    // go off and 0 and 1 come back; the metronome, at index 3, is outside that loop and keeps the
    // setting just made.
    TurnMidiAllTrackOn(false);
    if (curTrackOn) {
        TurnMidiTrackOn(mnLayer->CurTrackIndex(), true);
        TurnMidiTrackOn(mnLayer->CombineTrackIndex(), true);
    }
}

// An index of -1 stands for no track, as when no second staff is combined, and is ignored. Callers
// can pass the layer's indices unchecked.
void MusicalNotationPractice::TurnMidiTrackOn(int trackIndex, bool isOn) {
    if (trackIndex != -1)
        MidiPlayer::setTrackOn(trackIndex, isOn);
}

void MusicalNotationPractice::TurnMidiAllTrackOn(bool isOn) {
    for (int track = 0; track < mnLayer->TrackNum(); ++track)
        TurnMidiTrackOn(track, isOn);
}

// The metronome is addressed as the track after the score's last one: index 2 for a score with
// tracks 0 and 1.
void MusicalNotationPractice::TurnMidiMetronomeOn(bool isOn) {
    TurnMidiTrackOn(mnLayer->TrackNum(), isOn);
    isMetronomeOn = isOn;
}

// Backing audio.

void MusicalNotationPractice::AddAudioTrackPath(const std::string& filePath) {
    if (base::fileExists(filePath)) {
        base::logInfo("add backAudioPath = {}", filePath);
        hasBackAudioFile = true;
        // Needs a loaded score for its total time, which loses its fraction here: 93.7 becomes 93.
        // The end callback does nothing, as the end of a run is reported by the layer.
        AudioProcess::addAudioTrackFileName(filePath, static_cast<int>(mnLayer->TotalTime()),
                                            Audio::PlayEndCallbackDelegate(bind([](int, float) {})));
    }
    resetAudioES();
}

void MusicalNotationPractice::ClearAudioTracks() {
    hasBackAudioFile = false;
    AudioProcess::stopTrack(audioProcessTrackIndex);
    AudioProcess::clearAllTracks();
}

void MusicalNotationPractice::TurnAudioTrackOn(int trackIndex, bool isOn) {
    if (isOn)
        AudioProcess::resumeSilentTrack(trackIndex);
    else
        AudioProcess::silentTrack(trackIndex);
}

// Playing needs both the wish and a file. Unlike resetAudioES, which passes 1 to enableES in every
// case, this passes 0 when either is lacking.
void MusicalNotationPractice::EnableBackAudioPlay(bool enable) {
    enableBackAudioPlay = enable;
    const bool on = enable && hasBackAudioFile;
    AudioProcess::setPlayType(on);
    AudioProcess::enableES(on);
}

void MusicalNotationPractice::resetAudioES() {
    AudioProcess::setPlayType(enableBackAudioPlay && hasBackAudioFile);
    AudioProcess::enableES(1);
}

// Listening.

void MusicalNotationPractice::OnBeatCollisionEvent(float x, const BeatBatch& batch) {
    // Without expected beats the whole event is dropped: no map entry, no key-down, no dispatch
    // and no outer event. The first-beat flag then stays set for the next batch.
    const std::optional<ExpectedBeats> expected = expectedBeats(batch, x);
    if (!expected)
        return;
    // The key leaves as the event's beatIndex and returns as the callback's reserve, so an answer
    // for 7 finds the beats stored under 7. Store before dispatching, because in an editor the
    // answer is handled within this same call. A repeated key replaces the older entry.
    beatIndexMap[expected->reserve] = expected->beats;
    for (int staff = 0; staff < 2; ++staff)
        if (const auto found = batch.find(staff); found != batch.end() && onKeyDownEvent)
            onKeyDownEvent(staff, found->second.beatRenderIndex, found->second.pitchArr);

    // Tuning and key come from the current track, even when the batch also holds beats of the
    // lower staff.
    const TrackRender& current = mnLayer->getTrackRender(mnLayer->CurTrackIndex());
    Audio::AudioEvent event;
    event.beatIndex = expected->reserve;
    event.duration = expected->duration;
    event.soundArr = expected->soundArr;
    event.timeStamp = AudioProcess::getTimeStamp();
    event._tuneArr = current.tuneArr;
    event._adKey = current._adKey;
    event.sfftFlag = 1;
    // Reads the flag and clears it in one step: the first batch sent after Play carries 1, the
    // following ones 0.
    event.sfft_isFirst = std::exchange(_isFirstBeat, false) ? 1 : 0;
    event.sfft_referFreArr = AudioProcess::convertPitchArrToFreArr(expected->pitchArr);
    event.sfft_validFreArr = List<float>::ofSize(0);
    if (enableAudioProcess) {
        if (onDevice())
            AudioProcess::audioDispatch(event);
        else
            dealAudioCallBack(5, expected->reserve);
    }
    if (OnCombineBeatCollisionEvent)
        OnCombineBeatCollisionEvent(x, batch);
}

void MusicalNotationPractice::audioCallBack(int status, int reserve, int isExistEndPoint, int offsetTime, int, int) {
    base::logInfo("audioCallBack status={0} index={1} isExistEndPoint={2} offsetTime={3}", status, reserve,
                  isExistEndPoint, offsetTime);
    const int graded = AudioProcess::getNewStatus(status, offsetTime);
    // Captures plain values and looks the practice up again when it runs, since a posted call may
    // come after the practice has been destroyed.
    const auto handle = [graded, reserve] {
        if (thisPractice)
            thisPractice->dealAudioCallBack(graded, reserve);
    };
    // On Android the answer waits for the main queue, because handling it changes scene nodes;
    // elsewhere it is handled within the callback.
    if (engine::Device::platform() == engine::Platform::Android)
        engine::MainQueue::post(handle);
    else
        handle();
}

void MusicalNotationPractice::dealAudioCallBack(int status, int reserve) {
    // Uses find, since indexing the map would insert an entry for an unknown key.
    const auto entry = beatIndexMap.find(reserve);
    if (entry == beatIndexMap.end()) {
        base::logWarning("MusicalNotationPractice: an answer for beats never sent ({})", reserve);
        return;
    }
    // A negative beat means that the staff has nothing to colour: 4 and -1 colour beat 4 of the
    // upper staff only. The score is updated once per answer, not once per staff.
    const std::array<int, 2> beats = beatsOfEntry(entry->second);
    for (int staff = 0; staff < 2; ++staff)
        if (beats[staff] >= 0)
            mnLayer->changeBeatNodeColor(status, beats[staff], staff, true);
    GameScoreClass::update(pointsOfStatus(status));
}

// Keeps a copy, which OnGameOverEvent hands out as the final score.
void MusicalNotationPractice::OnGameScoreUpdate(const GameScore& score) {
    _curGameScore = score;
    if (onGameScoreUpdateEvent)
        onGameScoreUpdateEvent(_curGameScore);
}

void MusicalNotationPractice::OnGameOverEvent() {
    base::logInfo("MusicalNotationPractice GameOver");
    if (onGameOverEvent)
        onGameOverEvent(_curGameScore);
}

// The mixer.

std::span<const MusicalNotationPractice::MixerRow, MusicalNotationPractice::mixerRowCount>
MusicalNotationPractice::mixerRows() {
    using Self = MusicalNotationPractice;
    // A row's position is its handler's template argument, and the number of rows must equal
    // mixerRowCount or the returned span does not compile. The table is static because the span
    // only points at it. The last member lists the tracks a slider moves: the first three rows set
    // 0 and 1 together.
    static const MixerRow rows[] = {
        {"onSliderChanged_1", "text1", &Self::text1, MidiPlayer::midi_setMixerAzimuth, {0, 1}},
        {"onSliderChanged_2", "text2", &Self::text2, MidiPlayer::midi_setMixerElevation, {0, 1}},
        {"onSliderChanged_3", "text3", &Self::text3, MidiPlayer::midi_setMixerDistance, {0, 1}},
        {"onSliderChanged_4", "text4", &Self::text4, MidiPlayer::midi_setMixerAzimuth, {1}},
        {"onSliderChanged_5", "text5", &Self::text5, MidiPlayer::midi_setMixerElevation, {1}},
        {"onSliderChanged_6", "text6", &Self::text6, MidiPlayer::midi_setMixerDistance, {1}},
        {"onSliderChanged_11", "text11", &Self::text11, MidiPlayer::midi_setMixerGain, {0}},
        {"onSliderChanged_22", "text22", &Self::text22, MidiPlayer::midi_setMixerPlaybackRate, {0}},
        {"onSliderChanged_33", "text33", &Self::text33, MidiPlayer::midi_setMixerReverbBlend, {0}},
        {"onSliderChanged_44", "text44", &Self::text44, MidiPlayer::midi_setMixerGain, {1}},
        {"onSliderChanged_55", "text55", &Self::text55, MidiPlayer::midi_setMixerPlaybackRate, {1}},
        {"onSliderChanged_66", "text66", &Self::text66, MidiPlayer::midi_setMixerReverbBlend, {1}},
    };
    return rows;
}

// The tracks receive the value as it came; only the text is rounded, so 0.12345 shows as 0.123. A
// row without a bound text still moves its tracks.
void MusicalNotationPractice::mixer(size_t row, float value) {
    const MixerRow& chosen = mixerRows()[row];
    if (const Ref<Node>& text = this->*chosen.text)
        // Three digits say enough of a slider's place, and fit beside it.
        setText(text, fmt::format("{:.3g}", value));
    for (const int track : chosen.tracks)
        chosen.operation(track, value);
}

} // namespace app::com::brisolt::MusicalNotation
