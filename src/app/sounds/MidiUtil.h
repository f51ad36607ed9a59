// The single sounds of lessons: a chord shape, one beat as the score marks it, a click, the spoken name of a beat.
#pragma once

#include "app/core/Singleton.h"
#include "app/native/score/MeasureRender.h"
#include "app/records/ChordNodeInfor.h"

#include <mutex>

namespace app {

/// Notes and clicks may be played from any thread, and are silent until `InitMidi`. Frets count from the capo.
class MidiUtil : public Singleton<MidiUtil> {
public:
    using BeatRender = com::brisolt::BGT::structs::BeatRender;

    /// Takes the instrument's open strings, string 1 first, and makes the note player.
    void InitMidi(const List<uint8_t>& tuneArr, int capo, int tempo);
    void createMidiToolbox();
    void freeMidiToolbox();
    void Release() override;

    /// From the thickest string: all at once with `foucsStroke` or where it cannot be strummed, else as an arpeggio.
    void PlayChordInfor(const ChordNodeInfor& chordNodeInfor, bool foucsStroke = false);
    void PlayChordInforInterval(const ChordNodeInfor& chordNodeInfor, float interval);
    /// Lays a hand on the strings: the chords that ring on stop at once.
    void StopChords();
    void PlayMidiBeat(const BeatRender& beatRender);
    /// A click, whatever the beat holds.
    void PlayRhythmBeat(const BeatRender& beatRender);
    /// A metronome click; 0 is the first beat of the bar.
    void PlayTempo(int tempoIndex);

    // For the UI thread. These cut off whatever is being said.

    void PlayTTSBeat(const BeatRender& beatRender);
    void playLocalMp3(const std::string& name);

    /// The prompt that `PlayTTSBeat` says.
    static std::string spokenKeyOf(const BeatRender& beatRender);
    static List<int> generateDynamicArr(int length, int dynamic) { return List<int>::filled(length, dynamic); }

private:
    List<uint8_t> tuning() const;

    mutable std::mutex _mutex;
    List<uint8_t> _tuneArr; ///< With the capo on.
};

} // namespace app
