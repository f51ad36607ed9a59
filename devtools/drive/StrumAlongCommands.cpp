// The commands that strum recorded chords into the microphone on the beats of a graded run, and check their grades.
#include "app/score/practice/MultiScorePractice.h"
#include "base/Text.h"
#include "devtools/drive/Driver.h"
#include "devtools/takes/Sounds.h"
#include "devtools/takes/VariedStrums.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundFile.h"
#include "platform/audio/analysis/Signal.h"

#include <map>

namespace drive {

using namespace engine;

namespace {

using app::MultiScorePractice;

/// A beat is strummed when it strikes this many strings.
constexpr std::ptrdiff_t StrummedStrings = 3;
/// A recording starts this long before its attack, with the strings that lead it. It starts on the beat, as the
/// practice tells of each beat when it comes due, so its attack comes this long after it: about one 25 ms step
/// late, well within on time.
constexpr double LeadIn = 0.03;

/// The name of the usual shape that frets every string the beat strikes as it does; empty for none. `sounds` are
/// (string from 1, fret) pairs.
std::string_view shapeOf(std::span<const int> sounds) {
    const auto holds = [&](const takes::GuitarChord& chord) {
        for (size_t pair = 0; pair + 1 < sounds.size(); pair += 2) {
            const int string = sounds[pair];
            if (string < 1 || string > std::ssize(chord.frets) || chord.frets[string - 1] != sounds[pair + 1])
                return false;
        }
        return true;
    };
    const std::vector<takes::GuitarChord>& chords = takes::usualChords();
    const auto found = std::ranges::find_if(chords, holds);
    return found == chords.end() ? std::string_view() : std::string_view(found->name);
}

struct StrumAlong {
    std::string pattern;
    /// From 1; 0 for none.
    int leftOut = 0;
    int strums = 0;
    /// The micro-beat of each strummed beat, and whether it was played.
    std::map<int, bool> played;
    std::map<int, int> grades;
    std::map<std::string, takes::Sound> recordings;
    Ref<MultiScorePractice> practice;

    /// What went wrong while the run played, to be told by `strums-graded`: the practice calls in the middle of a
    /// frame.
    std::string fault;

    /// The recording of `chord`, from just before its attack on; empty when there is none.
    const takes::Sound& recordingOf(std::string_view chord) {
        const std::string path = replaceAll(pattern, "{}", std::string(chord));
        auto [found, added] = recordings.try_emplace(path);
        if (added) {
            std::optional<Sound> sound = readSound(path, platform::audio::AnalysisRate, 1);
            if (!sound || sound->samples.empty()) {
                fault = fmt::format("{} holds no sound", path);
                return found->second;
            }
            const auto start = platform::audio::samplesIn(std::max(0.0, takes::attackOf(sound->samples) - LeadIn));
            found->second.assign(sound->samples.begin() + start, sound->samples.end());
        }
        return found->second;
    }

    void strum(const app::ExpectedNotes::AudioEvent& event) {
        if (std::ssize(event.soundArr) < 2 * StrummedStrings || !fault.empty())
            return;
        const std::string_view chord = shapeOf(event.soundArr);
        if (chord.empty()) {
            fault = fmt::format("no recorded chord frets the strings of beat {}", event.beatIndex);
            return;
        }
        ++strums;
        const bool leave = strums == leftOut;
        played[event.beatIndex] = !leave;
        if (leave)
            return;
        // The hand stops the strings as it strikes them again, but not when it leaves the next strum out.
        const double rings = strums + 1 == leftOut ? 2 * event.duration : event.duration;
        const takes::Sound& recording = recordingOf(chord);
        if (recording.empty())
            return;
        takes::Sound sound = takes::damped(recording, LeadIn + rings);
        audioSystem().room().play(Sound{.rate = platform::audio::AnalysisRate, .samples = std::move(sound)});
    }
};

// Never destroyed, as the practice may still call it while the program ends.
StrumAlong& along = *new StrumAlong;

MultiScorePractice& runningPractice() {
    if (!MultiScorePractice::msPractice)
        fail("no score is being practised");
    return *MultiScorePractice::msPractice;
}

// strum-along FILE [LEFT-OUT]
void strumAlong(Driver&, const Step& step) {
    if (!contains(step.text(0), "{}"))
        fail("strum-along takes a file name with {{}} for the chord's name, not {}", step.text(0));
    along = StrumAlong{.pattern = step.text(0), .leftOut = step.size() > 1 ? step.integer(1) : 0};
    MultiScorePractice& practice = runningPractice();
    along.practice = practice;
    practice.onExpectedBeatDelegate = [](const app::ExpectedNotes::AudioEvent& event) { along.strum(event); };
    practice.onAudioCallbackDelegate = [](int microBeat, int status) { along.grades[microBeat] = status; };
}

// strums-graded
void strumsGraded(Driver&, const Step&) {
    constexpr int Missed = 0, OnTime = 5;
    if (along.played.empty() && along.fault.empty())
        fail("no strum was played along");
    std::vector<std::string> wrong;
    for (const auto& [microBeat, played] : along.played) {
        const auto grade = along.grades.find(microBeat);
        if (grade == along.grades.end())
            wrong.push_back(fmt::format("beat {} got no grade", microBeat));
        else if (grade->second != (played ? OnTime : Missed))
            wrong.push_back(
                fmt::format("beat {}, {}, was graded {}", microBeat, played ? "played" : "left out", grade->second));
    }
    if (along.practice) {
        along.practice->onExpectedBeatDelegate = nullptr;
        along.practice->onAudioCallbackDelegate = nullptr;
    }
    if (!along.fault.empty())
        fail("{}", along.fault);
    if (!wrong.empty())
        fail("of {} strums, {}", along.played.size(), join(wrong, "; "));
}

const Commands commands{{"strum-along", strumAlong}, {"strums-graded", strumsGraded}};

} // namespace
} // namespace drive
