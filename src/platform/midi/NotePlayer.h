// Plays notes, arpeggios and strokes on demand, on tracks that each carry one instrument.
#pragma once

#include "engine/audio/AudioConnection.h"
#include "platform/midi/Synth.h"

namespace platform::midi {

/// Any thread may call it. A call for a track that does not exist does nothing.
class NotePlayer {
public:
    explicit NotePlayer(std::unique_ptr<Synth> synth);

    /// The track gets the lowest free number. Removing a track leaves the others their numbers.
    void addTrack(Patch patch);
    void removeTrack(int track);
    void changeTrack(int track, Patch patch);

    /// In the given order. A negative interval or duration is the default one, and duration 0 rings on.
    void playArpeggio(int track, std::span<const uint8_t> pitches, std::span<const uint8_t> velocities, double interval,
                      double duration);
    /// The pitches are those of the strings, thinnest first. It damps what rings on `track` and on `cutTrack`.
    void playStroke(int track, std::span<const uint8_t> pitches, bool fromThickest, int cutTrack, bool isUkulele);
    void stopNotes(int track, std::span<const uint8_t> pitches);
    /// As a hand laid on the strings: what rings on the track stops at once, and what is still to come is not struck.
    void dampTrack(int track);

private:
    std::optional<Patch>* find(int track);
    void schedule(int track, std::span<const uint8_t> pitches, std::span<const uint8_t> velocities, double interval,
                  double length, float level = 1);
    void silence(int track);
    void freeStringFor(const Note& note);
    void step();

    std::mutex _mutex;
    std::unique_ptr<Synth> _synth;
    std::vector<std::optional<Patch>> _tracks;
    std::vector<Note> _waiting;
    double _time = 0;
    engine::AudioConnection _voice;
};

} // namespace platform::midi
