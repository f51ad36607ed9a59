#include "platform/midi/Synth.h"

#include "base/Files.h"
#include "base/Log.h"

#include <fluidsynth.h>
#include <malloc.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

// From the instrument-patch library under FluidSynth; its own header would bring all of GLib's.
extern "C" void ipatch_init();

namespace platform::midi {
namespace {

constexpr int Polyphony = 128;
constexpr int HighestMidiValue = 127;
/// Seconds that the reverb rings on after the last voice; after them a step is silence, and is not rendered.
constexpr double ReverbTail = 1.5;
/// In time cents: 2 to the power of -4, seconds.
constexpr float ChokeRelease = -4800;

void logFromLibrary(int, const char* message, void*) {
    base::logInfo("Synthesiser: {}", message);
}

void prepareLibrary() {
    for (const int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO}) {
        fluid_set_log_function(level, logFromLibrary, nullptr);
    }
    // Each synthesiser initialises the patch library and closes it again, and each fresh start of that library leaks
    // its type descriptions: some 2 KB every time a score opens. One start held for the life of the process makes
    // the synthesisers' starts and closes only count.
    ipatch_init();
}

fluid_settings_t* makeSettings() {
    // Once, whichever thread comes first.
    static const bool prepared = (prepareLibrary(), true);
    (void)prepared;
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", engine::MixRate);
    fluid_settings_setnum(settings, "synth.gain", 1.1);
    fluid_settings_setint(settings, "synth.polyphony", Polyphony);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.threadsafe-api", 0);
    return settings;
}

/// A font that lacks a variation plays the plain instrument, or its standard drum kit.
fluid_preset_t* findPreset(fluid_sfont_t* font, Patch patch) {
    if (fluid_preset_t* exact = fluid_sfont_get_preset(font, patch.bank, patch.preset)) {
        return exact;
    }
    return patch.bank == FontSound::PercussionBank ? fluid_sfont_get_preset(font, patch.bank, 0)
                                                   : fluid_sfont_get_preset(font, 0, patch.preset);
}

} // namespace

/// A sound font read once for the process, since reading one takes some 25 ms and wakes a thread on every core. The
/// synthesiser that read it only keeps it, for the others to play from.
struct Synth::SharedFont {
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings{keeperSettings(), delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> keeper{new_fluid_synth(settings.get()),
                                                                    delete_fluid_synth};
    fluid_sfont_t* font = nullptr;

    /// It never sounds, so it needs no room for voices or effects.
    static fluid_settings_t* keeperSettings() {
        fluid_settings_t* settings = makeSettings();
        fluid_settings_setint(settings, "synth.polyphony", 1);
        fluid_settings_setint(settings, "synth.reverb.active", 0);
        return settings;
    }

    struct Known {
        std::mutex guard;
        std::map<base::Path, std::shared_ptr<const SharedFont>> fonts;
    };

    static Known& known() {
        static Known known;
        return known;
    }

    /// Null when the file is no sound font; that is not kept, and said each time. Waits while another thread reads.
    static std::shared_ptr<const SharedFont> read(const base::Path& file) {
        auto& [guard, fonts] = known();
        const std::scoped_lock lock(guard);
        if (const auto found = fonts.find(file); found != fonts.end()) {
            return found->second;
        }
        auto shared = std::make_shared<SharedFont>();
        const int id = shared->keeper && fluid_is_soundfont(file.c_str())
                           ? fluid_synth_sfload(shared->keeper.get(), file.c_str(), 0)
                           : FLUID_FAILED;
        if (id == FLUID_FAILED) {
            return nullptr;
        }
        shared->font = fluid_synth_get_sfont_by_id(shared->keeper.get(), id);
        return fonts[file] = std::move(shared);
    }
};

Synth::Synth()
    : _settings(makeSettings(), delete_fluid_settings), _synth(new_fluid_synth(_settings.get()), delete_fluid_synth) {}

Synth::~Synth() {
    // The keeper frees the font, once no synthesiser plays from it.
    if (_font) {
        fluid_synth_remove_sfont(_synth.get(), _font->font);
    }
}

std::unique_ptr<Synth> Synth::open(const base::Path& soundFont) {
    // The font first: a synthesiser made while another thread reads would race it through the library's first start.
    std::shared_ptr<const SharedFont> font = SharedFont::read(soundFont);
    if (!font) {
        if (!base::fileExists(soundFont))
            base::logError("There is no sound font at \"{}\"", soundFont.string());
        else if (!fluid_is_soundfont(soundFont.c_str()))
            base::logError("\"{}\" is no sound font", soundFont.string());
        else
            base::logError("The sound font \"{}\" cannot be loaded", soundFont.string());
        return nullptr;
    }
    std::unique_ptr<Synth> synth(new Synth);
    if (!synth->_synth) {
        base::logError("No synthesiser can be made");
        return nullptr;
    }
    if (fluid_synth_add_sfont(synth->_synth.get(), font->font) == FLUID_FAILED) {
        base::logError("The synthesiser cannot play from the sound font \"{}\"", soundFont.string());
        return nullptr;
    }
    synth->_font = std::move(font);
    return synth;
}

void Synth::readAhead(const base::Path& soundFont) {
    // Made first, so that the fonts outlive the reader, which the end of the process joins.
    SharedFont::known();
    static std::mutex starting;
    static base::Path started;
    static std::jthread reader;
    const std::scoped_lock lock(starting);
    if (std::exchange(started, soundFont) == soundFont) {
        return;
    }
    if (reader.joinable()) {
        reader.join();
    }
    reader = std::jthread([soundFont] {
        SharedFont::read(soundFont);
        // What reading freed lies in heaps that the screens would not use again; without this, reading here rather
        // than on the screen's own thread would leave the process larger.
        malloc_trim(0);
    });
}

void Synth::setGain(float gain) {
    fluid_synth_set_gain(_synth.get(), gain);
}

void Synth::strike(const Note& note, Patch patch) {
    if (note.pitch < 0 || note.pitch > HighestMidiValue || note.velocity < 1) {
        return;
    }
    // Forget the notes that have died away.
    std::erase_if(_sounding, [this](const Sounding& sounding) { return voicesOf(sounding.id).empty(); });
    for (const FontSound& sound : voicingOf(patch, note.touch, note.pitch)) {
        if (fluid_preset_t* preset = findPreset(_font->font, sound.patch)) {
            const float velocity =
                std::ceil(static_cast<float>(std::min(note.velocity, HighestMidiValue)) * sound.strength);
            fluid_synth_start(_synth.get(), ++_lastId, preset, 0, 0, sound.key, static_cast<int>(velocity));
            _sounding.push_back({_lastId, note});
            if (note.level != 1) {
                soften(_lastId, note.level);
            }
            if (sound.choked) {
                choke(_lastId);
            }
        }
    }
}

void Synth::release(const std::function<bool(const Note&)>& matches) {
    for (Sounding& sounding : _sounding) {
        if (sounding.held && matches(sounding.note)) {
            sounding.held = false;
            fluid_synth_stop(_synth.get(), sounding.id);
        }
    }
}

void Synth::damp(const std::function<bool(const Note&)>& matches) {
    std::erase_if(_sounding, [&](const Sounding& sounding) {
        const bool found = matches(sounding.note);
        if (found) {
            choke(sounding.id);
        }
        return found;
    });
}

void Synth::follow(double time) {
    release([time](const Note& note) { return note.end() <= time; });
    for (Sounding& sounding : _sounding) {
        const float bend = sounding.held ? sounding.note.bendAt(time) : sounding.bend;
        if (bend == sounding.bend) {
            continue;
        }
        for (fluid_voice_t* voice : voicesOf(sounding.id)) {
            fluid_voice_gen_incr(voice, GEN_FINETUNE, (bend - sounding.bend) * 100);
            fluid_voice_update_param(voice, GEN_FINETUNE);
        }
        sounding.bend = bend;
    }
}

std::vector<Note> Synth::heldNotes() const {
    std::vector<Note> notes;
    for (const Sounding& sounding : _sounding) {
        if (sounding.held) {
            notes.push_back(sounding.note);
        }
    }
    return notes;
}

void Synth::mix(std::span<float> block, const std::function<void()>& beforeStep) {
    for (float& sample : block) {
        if (_stepPosition == _step.size()) {
            beforeStep();
            renderStep();
            _stepPosition = 0;
        }
        sample += _step[_stepPosition++];
    }
}

std::vector<fluid_voice_t*> Synth::voicesOf(unsigned id) const {
    constexpr int MostLayers = 16;
    std::array<fluid_voice_t*, MostLayers + 1> voices{};
    fluid_synth_get_voicelist(_synth.get(), voices.data(), MostLayers, static_cast<int>(id));
    return {voices.begin(), std::ranges::find(voices, nullptr)};
}

void Synth::soften(unsigned id, float level) {
    constexpr float Quietest = 1e-4f;
    const float centibels = -200 * std::log10(std::max(level, Quietest));
    for (fluid_voice_t* voice : voicesOf(id)) {
        fluid_voice_gen_incr(voice, GEN_ATTENUATION, centibels);
        fluid_voice_update_param(voice, GEN_ATTENUATION);
    }
}

void Synth::choke(unsigned id) {
    for (fluid_voice_t* voice : voicesOf(id)) {
        fluid_voice_gen_set(voice, GEN_VOLENVRELEASE, ChokeRelease);
        fluid_voice_update_param(voice, GEN_VOLENVRELEASE);
    }
    fluid_synth_stop(_synth.get(), id);
}

void Synth::renderStep() {
    _tailLeft = fluid_synth_get_active_voice_count(_synth.get()) > 0 ? ReverbTail : _tailLeft - StepSeconds;
    if (_tailLeft > 0) {
        fluid_synth_write_float(_synth.get(), StepFrames, _step.data(), 0, 2, _step.data(), 1, 2);
    } else {
        _step.fill(0);
    }
}

} // namespace platform::midi
