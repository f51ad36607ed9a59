// Sounds notes with a sound font. Every note is on its own: there are no channels to run out of or to share a bend.
#pragma once

#include "base/Files.h"
#include "engine/audio/Sound.h"
#include "platform/midi/Voicing.h"

#include <array>
#include <functional>

struct _fluid_synth_t;
struct _fluid_hashtable_t; // the library's settings
struct _fluid_voice_t;

namespace platform::midi {

/// Not thread-safe; its owner locks.
class Synth {
public:
    /// Sound is made in steps of this many frames (1.3 ms), and notes begin and end between steps.
    static constexpr size_t StepFrames = 64;
    static constexpr double StepSeconds = static_cast<double>(StepFrames) / engine::MixRate;

    /// Null, with a line in the log that says why, when the file is missing or is no sound font, or the synthesiser
    /// cannot be made or play from it.
    static std::unique_ptr<Synth> open(const base::Path& soundFont);
    /// Reads the font on a thread of its own, so that the first `open` of it need not wait for the whole of it.
    static void readAhead(const base::Path& soundFont);
    ~Synth();
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    /// The level of all that it sounds, as a factor.
    void setGain(float gain);

    void strike(const Note& note, Patch patch);
    /// Lets the matching notes die away as their instrument does.
    void release(const std::function<bool(const Note&)>& matches);
    /// Silences the matching notes at once, those that are dying away too.
    void damp(const std::function<bool(const Note&)>& matches);
    /// Bends the notes and releases those that have ended by `time`, which is on the clock of their starts.
    void follow(double time);
    /// The notes that were struck and not yet released, oldest first.
    std::vector<Note> heldNotes() const;

    /// Adds to a block of the mixer, and calls `beforeStep` ahead of each step.
    void mix(std::span<float> block, const std::function<void()>& beforeStep);

private:
    struct Sounding {
        unsigned id;
        Note note;
        bool held = true;
        float bend = 0;
    };

    struct SharedFont;

    Synth();
    std::vector<_fluid_voice_t*> voicesOf(unsigned id) const;
    void choke(unsigned id);
    void soften(unsigned id, float level);
    void renderStep();

    /// Outlives the synthesiser, which plays from it.
    std::shared_ptr<const SharedFont> _font;
    std::unique_ptr<_fluid_hashtable_t, void (*)(_fluid_hashtable_t*)> _settings;
    std::unique_ptr<_fluid_synth_t, void (*)(_fluid_synth_t*)> _synth;
    std::vector<Sounding> _sounding;
    unsigned _lastId = 0;
    std::array<float, StepFrames * engine::MixChannels> _step{};
    size_t _stepPosition = _step.size();
    double _tailLeft = 0;
};

} // namespace platform::midi
