/*
 * Turns chord shapes and score beats into calls on the note player, the click and the speech
 * player. Initialisation stores the tuning with the capo applied and then creates the player;
 * later calls fetch the tuning, derive pitches from it and choose a track, interval and duration
 * from the beat's marks. The tuning is the state kept here, and a mutex guards it. Spoken beats
 * take a separate path, from marks to a prompt key to speech.
 */
#include "app/sounds/MidiUtil.h"

#include "app/core/util/SoundUtil.h"
#include "app/native/midi/LessonTracks.h"
#include "app/sounds/BeatMarks.h"
#include "app/voice/AITTSPlayer.h"
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "base/Log.h"

namespace app {
namespace {

using com::brisolt::common::SoundUtil;
using com::brisolt::Midi::LessonTracks;
using com::brisolt::Midi::MidiToolbox;

constexpr int ChordDynamic = 126;
constexpr float DefaultInterval = -1;
constexpr float RingOn = 0;
constexpr float StaccatoLength = 0.05f;

} // namespace

// The third argument, the tempo, is ignored.
void MidiUtil::InitMidi(const List<uint8_t>& tuneArr, int capo, int) {
    {
        // The inner block releases the lock before the player is created, so threads asking for
        // the tuning need not wait for that.
        const std::lock_guard lock(_mutex);
        _tuneArr = SoundUtil::withCapo(tuneArr, capo);
    }
    createMidiToolbox();
}

void MidiUtil::createMidiToolbox() {
    LessonTracks::create();
}

void MidiUtil::freeMidiToolbox() {
    base::logInfo("MIdiUtil midiToolbox_free");
    MidiToolbox::midiToolbox_free();
}

void MidiUtil::Release() {
    freeMidiToolbox();
    Singleton::Release();
}

void MidiUtil::PlayChordInfor(const ChordNodeInfor& chordNodeInfor, bool foucsStroke) {
    const bool atOnce = foucsStroke || !BeatMarks::canStroke(chordNodeInfor.fretArr);
    PlayChordInforInterval(chordNodeInfor, atOnce ? 0 : DefaultInterval);
}

void MidiUtil::PlayChordInforInterval(const ChordNodeInfor& chordNodeInfor, float interval) {
    List<int> pitches = SoundUtil::convertFretArrToPitchArr(tuning(), chordNodeInfor.fretArr, 0);
    // Puts the thickest string first. Every note gets the same dynamic, so reversing the pitches
    // cannot mismatch the two lists.
    std::ranges::reverse(pitches);
    MidiToolbox::midiToolbox_playArpeggio(pitches, generateDynamicArr(pitches.size(), ChordDynamic),
                                          LessonTracks::Guitar, interval, RingOn);
}

void MidiUtil::StopChords() {
    MidiToolbox::midiToolbox_dampTrack(LessonTracks::Guitar);
}

void MidiUtil::PlayMidiBeat(const BeatRender& beatRender) {
    // One tied note is enough to keep the whole beat from being struck.
    if (beatRender.isEmpty || BeatMarks::isTieBeat(beatRender)) {
        return;
    }
    const List<uint8_t> strings = tuning();
    List<int> pitches = SoundUtil::convertSoundArrToPitchArr(strings, beatRender.soundArr, 0);
    const bool isUp = beatRender.upArpeggio || beatRender.upStroke;
    // Captures `pitches` by reference, so a reversal made before the call is what gets played.
    const auto play = [&](int track, float interval, float duration) {
        MidiToolbox::midiToolbox_playArpeggio(pitches, beatRender.dynamicArr, track, interval, duration);
    };

    // The first matching branch wins, so the order matters: a beat that is both dead and an
    // arpeggio goes to the dead track with interval 0, not to the arpeggio branch.
    if (!BeatMarks::isStrokeOrArpeggio(beatRender)) {
        play(LessonTracks::Guitar, 0, RingOn);
    } else if (BeatMarks::isStaccatoBeat(beatRender)) {
        play(LessonTracks::Guitar, 0, StaccatoLength);
    } else if (BeatMarks::isDeadBeat(beatRender)) {
        play(LessonTracks::Dead, 0, RingOn);
    } else if (BeatMarks::isSlapping(beatRender)) {
        play(LessonTracks::Slap, 0, RingOn);
    } else if (BeatMarks::isArpeggio(beatRender)) {
        if (isUp) {
            std::ranges::reverse(pitches);
        }
        play(LessonTracks::Guitar, DefaultInterval, RingOn);
    } else {
        // Six strings select instrument 0, and any other count selects 1.
        const int instrument = strings.size() == 6 ? 0 : 1;
        MidiToolbox::midiToolbox_playStroke(pitches, isUp ? 0 : 1, LessonTracks::Guitar, LessonTracks::Dead,
                                            instrument);
    }
}

void MidiUtil::PlayRhythmBeat(const BeatRender&) {
    // The same click that `PlayTempo` gives for index 0.
    LessonTracks::playClick(true);
}

void MidiUtil::PlayTempo(int tempoIndex) {
    LessonTracks::playClick(tempoIndex == 0);
}

void MidiUtil::PlayTTSBeat(const BeatRender& beatRender) {
    playLocalMp3(spokenKeyOf(beatRender));
}

void MidiUtil::playLocalMp3(const std::string& name) {
    AITTS::AITTSPlayer::Instance().speak(name, {}, true);
}

std::string MidiUtil::spokenKeyOf(const BeatRender& beatRender) {
    using Prompts = AITLocalizationConfig;
    // Earlier tests take precedence: a beat with both tied and staccato notes is announced as
    // tied.
    if (beatRender.isEmpty) {
        return Prompts::empty.key;
    }
    if (BeatMarks::isTieBeat(beatRender)) {
        return Prompts::tied.key;
    }
    if (BeatMarks::isStaccatoBeat(beatRender)) {
        return Prompts::statcato.key;
    }
    if (BeatMarks::isDeadBeat(beatRender)) {
        return Prompts::dead.key;
    }
    if (BeatMarks::isStrokeOrArpeggio(beatRender)) {
        // The flags name the tablature's arrow, and the words the way the hand moves.
        return beatRender.downArpeggio || beatRender.downStroke ? Prompts::strokeUp.key : Prompts::strokeDown.key;
    }
    if (beatRender.noteRenderArr.size() == 1) {
        // `index` counts from zero and the spoken number from one, so index 0 asks for the key of
        // "1".
        return Prompts::GetNumberKey(std::to_string(beatRender.noteRenderArr[0].index + 1));
    }
    return Prompts::more.key;
}

List<uint8_t> MidiUtil::tuning() const {
    // Returns a copy made under the lock, so callers can go on using it while `InitMidi` replaces
    // the member.
    const std::lock_guard lock(_mutex);
    return _tuneArr;
}

} // namespace app
