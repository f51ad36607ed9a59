#include "devtools/takes/Figures.h"

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <stdexcept>

#include "platform/audio/analysis/PitchTracker.h"

namespace takes {

using namespace platform::audio;
using enum Figure::Goal;

namespace {

struct TunerRun {
    Share right;
    double slowestMilliseconds = 0;

    void listenTo(const Sound& sound, int pitch, double attack) {
        double firstRight = secondsIn(std::ssize(sound));
        for (const PitchReading& reading : PitchTracker().feed(sound)) {
            if (reading.frequency > 0) {
                const bool near =
                    std::abs(centsAbove(frequencyOfPitch(static_cast<float>(pitch)), reading.frequency)) <= 50;
                right.count(near);
                firstRight = near ? std::min(firstRight, reading.seconds) : firstRight;
            }
        }
        slowestMilliseconds = std::max(slowestMilliseconds, 1000 * (firstRight - attack));
    }
};

double worstSteadyError() {
    float worst = 0;
    for (float frequency = 55; frequency <= 1400; frequency *= 1.037f) {
        const std::vector<PitchReading> readings = PitchTracker().feed(steadyTone(frequency, 0.5));
        for (const PitchReading& reading : std::span(readings).subspan(4)) {
            worst = std::max(worst, std::abs(centsAbove(frequency, reading.frequency)));
        }
    }
    return worst;
}

/// How a take is spliced from recordings.
struct Playing {
    double spacing = 0;
    /// How long each sound rings.
    double ring = 0;
    /// How many beats in a row have the same notes.
    size_t repeats = 1;
};

/// `SkippedRinging` leaves a beat out as `Skipped` does, but lets the beat before it ring on through it, as a hand that
/// does not strike does not damp either.
enum class Slip { None, Semitones, OtherNotes, Skipped, SkippedRinging, Timing };

/// The recordings each cut to its strum alone (see `strumOf`), and whether it rings for `seconds` after its attack
/// before a second strike cuts it short. A take is spliced from single strums: a sound that the hand strikes again
/// while it rings would sound a stroke that no beat accounts for.
std::vector<std::optional<Recording>> singleStrums(Recordings recordings, double seconds) {
    std::vector<std::optional<Recording>> strums;
    for (const Recording& recording : recordings) {
        Sound strum = strumOf(recording.sound);
        const bool ringsOn = secondsIn(std::ssize(strum)) - attackOf(strum) >= seconds;
        strums.push_back(ringsOn ? std::optional<Recording>({recording.pitches, std::move(strum), recording.take})
                                 : std::nullopt);
    }
    if (std::ranges::none_of(strums, [](const std::optional<Recording>& strum) { return strum.has_value(); })) {
        throw std::runtime_error("no recording rings as one strum for " + std::to_string(seconds) + " s");
    }
    return strums;
}

constexpr double TimingSlip = 0.16;

/// Whether beat `index` has the slip: every third beat, so that it lies among right notes that ring on.
bool slips(Slip slip, size_t index) {
    return slip == Slip::None || index % 3 == 2;
}

/// How far from its beat the sound of beat `index` is played: early and late in turn where the slip is in timing.
double shiftOf(Slip slip, size_t index) {
    return slip != Slip::Timing || !slips(slip, index) ? 0 : index % 2 ? TimingSlip : -TimingSlip;
}

struct Take {
    Sound sound;
    std::vector<ExpectedBeat> beats;
};

/// Beats played as `playing` says, on recordings drawn at random, with `slip` on every third.
Take splicedTake(Recordings recordings, const Playing& playing, Slip slip) {
    constexpr size_t Beats = 240;
    constexpr std::array Semitones{-2, -1, 1, 2};
    const double longestRing =
        playing.ring + (slip == Slip::Timing ? TimingSlip : 0) + (slip == Slip::SkippedRinging ? playing.spacing : 0);
    const std::vector<std::optional<Recording>> strums = singleStrums(recordings, longestRing);
    std::mt19937 random(7);
    // Drawn from all the recordings, so that leaving some out does not change which the others are.
    const auto pick = [&] {
        const std::optional<Recording>* strum = nullptr;
        while (!strum || !*strum) {
            strum = &strums[random() % strums.size()];
        }
        return &**strum;
    };

    Take take;
    const Recording* played = nullptr;
    for (size_t index = 0; index < Beats; ++index) {
        played = index % playing.repeats == 0 ? pick() : played;
        ExpectedBeat beat{static_cast<int>(index), 2 + playing.spacing * static_cast<double>(index), playing.spacing,
                          played->pitches};
        if (slips(slip, index) && slip == Slip::Semitones) {
            for (int& pitch : beat.pitches) {
                pitch += Semitones[index % Semitones.size()];
            }
        }
        for (size_t tries = 0;
             slips(slip, index) && slip == Slip::OtherNotes && beat.pitches == played->pitches && tries < Beats;
             ++tries) {
            beat.pitches = pick()->pitches;
        }
        const bool skipped = slip == Slip::Skipped || slip == Slip::SkippedRinging;
        if (!slips(slip, index) || !skipped) {
            const double attack = attackOf(played->sound);
            const double ringOn = slip == Slip::SkippedRinging && slips(slip, index + 1) ? playing.spacing : 0;
            const double ring = playing.ring + shiftOf(slip, index + 1) - shiftOf(slip, index) + ringOn;
            const float level = 0.3f * amplitudeOfDecibels(-static_cast<float>(random() % 7));
            const auto unevenness = static_cast<double>(random() % 200) / 10000 - 0.01;
            mix(take.sound, damped(played->sound, attack + ring),
                beat.seconds + shiftOf(slip, index) + unevenness - attack, level / peakOf(played->sound));
        }
        take.beats.push_back(std::move(beat));
    }
    return take;
}

/// The share of the beats with `slip` that are graded as played (for `None` and `Timing`) or accepted (for the others).
double gradedShare(Recordings recordings, const Playing& playing, Slip slip) {
    Take take = splicedTake(recordings, playing, slip);
    Share share;
    for (const BeatResult& result : gradeTake(std::move(take.sound), take.beats)) {
        const auto index = static_cast<size_t>(result.index);
        const bool onTime = std::abs(result.offsetSteps) <= BeatResult::OnTimeSteps;
        const bool timed = slip == Slip::Timing ? !onTime && result.offsetSteps * shiftOf(slip, index) > 0
                                                : onTime || slip != Slip::None;
        if (slips(slip, index)) {
            share.count(result.heard && timed);
        }
    }
    return share.percent();
}

/// The chords of `chords`, each swept by a slow hand over 60 to 120 ms.
std::vector<Recording> slowSweeps(Recordings chords) {
    std::mt19937 random(11);
    std::vector<Recording> sweeps;
    for (const std::vector<int>& shape : shapesOf(chords)) {
        for (unsigned take = 1; take <= 4; ++take) {
            const double seconds = 0.06 + 0.06 * static_cast<double>(random() % 101) / 100;
            sweeps.push_back({shape, sweep(shape, seconds, take)});
        }
    }
    return sweeps;
}

} // namespace

std::set<std::vector<int>> shapesOf(Recordings recordings) {
    std::set<std::vector<int>> shapes;
    for (const Recording& recording : recordings) {
        shapes.insert(recording.pitches);
    }
    return shapes;
}

std::vector<Figure> tunerFigures(Recordings notes) {
    TunerRun whole;
    TunerRun thin;
    for (const Recording& note : notes) {
        whole.listenTo(note.sound, note.pitches.front(), attackOf(note.sound));
        thin.listenTo(withoutBass(note.sound, 200), note.pitches.front(), attackOf(note.sound));
    }
    return {{"tuner: readings within 50 cents, %", whole.right.percent(), AtLeast, 99.5},
            {"tuner: the same with nothing under 200 Hz, %", thin.right.percent(), AtLeast, 99.5},
            {"tuner: slowest first right reading, ms", whole.slowestMilliseconds, AtMost, 150},
            {"tuner: worst error on steady tones, cents", worstSteadyError(), AtMost, 1}};
}

std::vector<Figure> beatFigures(Recordings notes, Recordings chords) {
    struct Style {
        std::string name;
        Recordings recordings;
        Playing playing;
        double minRight;
        double maxWrong;
        double minTimed;
    };
    const Style styles[] = {{"notes", notes, {0.6, 0.55}, 97, 2, 90},
                            {"ringing notes", notes, {0.35, 1.5}, 95, 3, 90},
                            {"strums", chords, {0.8, 0.78}, 95, 3, 95},
                            {"repeated strums", chords, {0.375, 0.375, 4}, 97, 3, 85}};
    std::vector<Figure> figures;
    for (const Style& style : styles) {
        const auto add = [&](const char* what, Slip slip, Figure::Goal goal, double limit) {
            figures.push_back(
                {style.name + ": " + what + ", %", gradedShare(style.recordings, style.playing, slip), goal, limit});
        };
        add("graded on time", Slip::None, AtLeast, style.minRight);
        add("one or two semitones off accepted", Slip::Semitones, AtMost, style.maxWrong);
        add("any other accepted", Slip::OtherNotes, AtMost, style.maxWrong);
        add("left out accepted", Slip::Skipped, AtMost, style.maxWrong);
        add("160 ms off graded early or late", Slip::Timing, AtLeast, style.minTimed);
        if (style.playing.repeats > 1) {
            add("left out while ringing accepted", Slip::SkippedRinging, AtMost, style.maxWrong);
        }
    }
    const std::vector<Recording> sweeps = slowSweeps(chords);
    figures.push_back(
        {"slow sweeps: graded on time, %", gradedShare(sweeps, styles[2].playing, Slip::None), AtLeast, 95});
    return figures;
}

std::vector<BeatResult> gradeTake(Sound take, std::span<const ExpectedBeat> beats) {
    constexpr size_t Block = 320;
    if (!beats.empty()) {
        mix(take, silence(0.3), beats.back().seconds);
    }
    BeatGrader grader;
    std::vector<BeatResult> results;
    for (size_t start = 0; start < take.size(); start += Block) {
        for (; !beats.empty() && beats.front().seconds <= grader.now(); beats = beats.subspan(1)) {
            grader.expect(beats.front());
        }
        const auto block = std::span(take).subspan(start, std::min(Block, take.size() - start));
        std::ranges::copy(grader.feed(block), std::back_inserter(results));
    }
    return results;
}

} // namespace takes
