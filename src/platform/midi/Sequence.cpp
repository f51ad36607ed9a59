#include "platform/midi/Sequence.h"

#include "base/Span.h"
#include "platform/midi/Phrasing.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace platform::midi {
namespace {

using base::itemsOf;

constexpr Patch WoodBlock{115};
constexpr int FullVolume = 127;

/// The beats of each voice of a track. The main voice is 0, and the extra ones follow.
std::map<int, std::vector<const raw::BeatRender*>> voicesOf(const raw::TrackRender& track) {
    std::map<int, std::vector<const raw::BeatRender*>> voices;
    const auto add = [&voices](int voice, const raw::MeasureRender& measure) {
        for (const raw::BeatRender& beat : itemsOf(measure.beatRenderArr, measure.length)) {
            voices[voice].push_back(&beat);
        }
    };
    for (const raw::MeasureRender& measure : itemsOf(track.measureRenderArr, track.measureRenderLength)) {
        add(0, measure);
        for (int i = 0; measure.voiceArr && i < measure.voiceNum; ++i) {
            add(i + 1, measure.voiceArr[i]);
        }
    }
    return voices;
}

void addTrack(Sequence& sequence, const raw::TrackRender& track) {
    const int index = static_cast<int>(sequence.patches.size());
    sequence.patches.push_back({track.preset, track.bank});
    // Loudness goes with the square of the velocity, and the volume is a share of the loudness.
    const double scale = std::sqrt(std::min<double>(track.volume, FullVolume) / FullVolume);
    for (const auto& [voice, beats] : voicesOf(track)) {
        for (Note& note : phrase(beats)) {
            note.track = index;
            note.voice = voice;
            note.velocity = static_cast<int>(std::lround(note.velocity * scale));
            sequence.notes.push_back(std::move(note));
        }
    }
}

void addClicks(Sequence& sequence, const raw::MeasureRender& measure) {
    constexpr int FirstBeatPitch = 76;
    constexpr int OtherBeatPitch = 71;
    // The click keeps time under the music, not over it: its peaks come a little above the guitar's.
    constexpr int Velocity = 70;
    constexpr double Length = 0.1;
    if (measure.tempo < 1 || measure.denominator < 1) {
        return;
    }
    // A pick-up measure is shorter than its time signature says, and has only the last beats.
    const double period = 60.0 / measure.tempo * 4 / measure.denominator;
    const int count = std::min(static_cast<int>(measure.measureTime / period + 0.01), measure.numerator);
    const double end = measure.measureOffsetTime + measure.measureTime;
    const double first = count < measure.numerator ? end - count * period : measure.measureOffsetTime;
    for (int beat = 0; beat < count; ++beat) {
        const int pitch = beat == 0 && count == measure.numerator ? FirstBeatPitch : OtherBeatPitch;
        sequence.notes.push_back({first + beat * period, Length, pitch, Velocity, sequence.clickTrack()});
    }
}

} // namespace

Sequence sequenceOf(const raw::MusicScoreRender& render) {
    Sequence sequence{.length = render.totalTime};
    std::span<const raw::MeasureRender> measures;
    for (const raw::TrackRender& track : itemsOf(render.trackRenderArr, render.trackNum)) {
        addTrack(sequence, track);
        if (measures.empty()) {
            measures = itemsOf(track.measureRenderArr, track.measureRenderLength);
        }
    }
    sequence.patches.push_back(WoodBlock);
    for (const raw::MeasureRender& measure : measures) {
        addClicks(sequence, measure);
    }
    std::ranges::stable_sort(sequence.notes, {}, &Note::start);
    return sequence;
}

} // namespace platform::midi
