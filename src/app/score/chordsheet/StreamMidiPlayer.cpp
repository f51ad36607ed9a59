/*
 * Keeps a drum loop going against a clock and strikes a chord over it at each strum step that is
 * not a rest. The loop calls `pass` about every 10 ms, which turns the time since `Play` into
 * score time and strikes what has come due, so a late pass delays a note without shifting those
 * after it. Setters and loop share one mutex. It is not recursive, so `rewind` and the helpers of
 * `pass` expect it to be held already.
 */
#include "app/score/chordsheet/StreamMidiPlayer.h"

#include "app/native/midi/MidiToolbox.h"
#include "app/native/midi/SoundFont.h"
#include "base/Log.h"

using namespace engine;

namespace app {
namespace {

using com::brisolt::Midi::MidiToolbox;

constexpr std::chrono::duration<float> passInterval(0.01f);
constexpr int drumBank = 126, drumVolume = 100;
/// For the first track of a note player that nobody has made yet.
constexpr int firstTrackPreset = 126;

} // namespace

StreamMidiPlayer::StreamMidiPlayer(const BGTSubset::StreamMidi& midi) {
    changeStreamMidi(midi);
    addDrumTracks();
    startLoop();
}

void StreamMidiPlayer::addDrumTracks() {
    if (MidiToolbox::midiToolbox_getTrackCount() == 0)
        MidiToolbox::create(com::brisolt::Midi::soundFontPath(), 0, firstTrackPreset);
    _firstTrack = MidiToolbox::midiToolbox_getTrackCount();
    for (int track = 0; track < _streamMidi.trackMidiArr.size(); ++track) {
        MidiToolbox::addTrack(0, drumBank);
        MidiToolbox::midiToolbox_setTrackVolume(_firstTrack + track, drumVolume);
    }
    _addedTracks = MidiToolbox::midiToolbox_getTrackCount() - _firstTrack;
}

void StreamMidiPlayer::startLoop() {
    // A clock that moves only with the frames would run away from a thread that sleeps.
    if (Time::isVirtual())
        return Timers::every(passInterval.count(), bind(&StreamMidiPlayer::pass), Clock::Real);
    // The sleep need not be exact, since `pass` reads the clock instead of counting its calls.
    _midiThread = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pass();
            std::this_thread::sleep_for(passInterval);
        }
    });
}

void StreamMidiPlayer::changeStreamMidi(const BGTSubset::StreamMidi& midi) {
    const std::lock_guard lock(_mutex);
    _streamMidi = midi;
    rewind();
}

void StreamMidiPlayer::setStrumRhythm(const BGTSubset::StrumRhythm& strumRhythm,
                                      const List<ChordNodeInfor>& chordInfors) {
    const std::lock_guard lock(_mutex);
    _playChords = chordInfors;
    _steps.clear();
    for (const auto& measure : strumRhythm.measureRhythmArr) {
        for (const auto& beat : measure.beatRhythmArr) {
            // The length in beats: with 4 in the measure, a 1/8 lasts 4 * 1 / 8 = 0.5. The leading
            // 1.0 keeps the arithmetic in floating point, and an entry with a denominator of 0 is
            // dropped before it can divide.
            if (beat.denominator > 0)
                _steps.push_back({1.0 * measure.numerator * beat.numerator / beat.denominator, beat.isEmpty == 1});
        }
    }
}

void StreamMidiPlayer::setChords(const List<ChordNodeInfor>& chordInfors) {
    const std::lock_guard lock(_mutex);
    _playChords = chordInfors;
}

void StreamMidiPlayer::SetPlayTempo(int tempo) {
    if (tempo <= 0)
        return base::logError("The accompaniment cannot play at tempo {}", tempo);
    const std::lock_guard lock(_mutex);
    _playTempo = tempo;
}

void StreamMidiPlayer::SetPlaySpeed(float speed) {
    if (speed <= 0)
        return base::logError("The accompaniment cannot play at speed {}", speed);
    const std::lock_guard lock(_mutex);
    _playSpeed = speed;
}

void StreamMidiPlayer::Play() {
    const std::lock_guard lock(_mutex);
    if (_isRunning || _isStopped)
        return;
    _sounds = MidiUtil::Instance();
    _beginTime = GetTimeStamp();
    _isRunning = true;
}

void StreamMidiPlayer::Pause() {
    const std::lock_guard lock(_mutex);
    if (!std::exchange(_isRunning, false))
        return;
    // The stretch just played is added up here and `Play` takes a new begin time, so the pause
    // itself does not count as score time.
    _playedTime += GetTimeStamp() - _beginTime;
    // What was struck last would ring on for its whole decay, after the song has stopped.
    for (int track = 0; track < _addedTracks; ++track)
        MidiToolbox::midiToolbox_dampTrack(_firstTrack + track);
    if (MidiUtil* sounds = _sounds.get(); sounds && std::exchange(_chordsStruckSincePlay, false))
        sounds->StopChords();
}

void StreamMidiPlayer::Reset() {
    const std::lock_guard lock(_mutex);
    _isRunning = false;
    _chordsStruck = 0;
    rewind();
}

// Makes one place for each track of the current stream, which keeps `playDrums` within the list.
// `_chordsStruck` is left alone, so after a change of stream the next chord follows on; only
// `Reset` returns to the first.
void StreamMidiPlayer::rewind() {
    _playedTime = _nextStepTime = 0;
    _stepsPlayed = 0;
    _drumPlaces.assign(_streamMidi.trackMidiArr.size(), {});
}

void StreamMidiPlayer::Stop() {
    if (std::exchange(_isStopped, true))
        return;
    Pause();
    // Assigning an empty thread asks the old one to stop and joins it. The mutex must be free
    // here, or a pass waiting for it would never end. The tracks go after this, when the thread
    // can no longer strike them.
    _midiThread = {};
    while (_addedTracks > 0)
        MidiToolbox::midiToolbox_removeTrack(_firstTrack + --_addedTracks);
    base::logInfo("MidiPlayer Stop");
}

void StreamMidiPlayer::pass() {
    const std::lock_guard lock(_mutex);
    if (!_isRunning)
        return;
    // A speed of 2 stretches time: 10 s of playing make 5 s of score.
    const double now = (GetTimeStamp() - _beginTime + _playedTime) / _playSpeed;
    for (int track = 0; track < std::min(_addedTracks, _streamMidi.trackMidiArr.size()); ++track)
        playDrums(track, now);
    playBeatRhythm(now);
}

void StreamMidiPlayer::playDrums(int track, double now) {
    const BGTSubset::TrackMidi& drums = _streamMidi.trackMidiArr[track];
    DrumPlace& place = _drumPlaces[track];
    const int beat = place.beatIndex;
    if (beat >= drums.beatLength)
        return;
    // Offsets are given at the stream's own tempo: written at 120 and played at 60, the scale is 2
    // and an offset of 0.5 falls at 1.0.
    const double playScale = 1.0 * _streamMidi.tempo / _playTempo;
    const double start = place.cycleStart + drums.beatTimeOffsetArr[beat] * playScale;
    if (now <= start)
        return;

    const int voice = _firstTrack + track;
    if (beat > 0)
        MidiToolbox::midiToolbox_stopNode(drums.pitchArrArr[beat - 1], drums.dynamicArrArr[beat - 1], voice);
    MidiToolbox::midiToolbox_playNode(drums.pitchArrArr[beat], drums.dynamicArrArr[beat], voice, 0);
    // The next round is counted from when this beat was due, not from `now`, so lateness does not
    // add up from round to round.
    if (++place.beatIndex == drums.beatLength)
        place = {.cycleStart = start + drums.beatTimeArr[beat] * playScale};
}

void StreamMidiPlayer::playBeatRhythm(double now) {
    if (_steps.empty() || now < _nextStepTime)
        return;
    const Step& step = _steps[_stepsPlayed++ % _steps.size()];
    // Moved on before the check for a rest, so that a rest takes its time without using up a
    // chord. At tempo 120 a step of 1 beat adds 0.5 s.
    _nextStepTime += step.beats * 60 / _playTempo;
    MidiUtil* sounds = _sounds.get();
    if (step.isRest || _playChords.empty() || !sounds)
        return;
    const int chordIndex = _chordsStruck++ % _playChords.size();
    sounds->PlayChordInfor(_playChords[chordIndex]);
    _chordsStruckSincePlay = true;
    chordPlayCallback(chordIndex);
}

} // namespace app
