#include "platform/midi/NotePlayer.h"

#include "engine/audio/AudioSystem.h"
#include "platform/midi/Phrasing.h"

#include <ranges>

namespace platform::midi {
namespace {

constexpr double DefaultDuration = 1;
constexpr double RingOn = std::numeric_limits<double>::infinity();
constexpr int StringCount = 6;
/// The strings of a chord, strummed or struck at once or in turn. At the level of their velocities six strummed
/// strings peaked at two thirds of full scale and six struck at once at nearly all of it, 4 to 5 dB louder than a
/// score, the voice and the games' sounds; with the beat's name that a lesson says over each strum they reached the
/// mix's limit. 4 dB down they are as loud as the rest. A single note, a click or a melody's, keeps its level.
constexpr float ChordLevel = 0.63f;
/// The hand comes back over the strings more lightly than it goes down them from the thickest.
constexpr uint8_t FromThickestVelocity = 110;
constexpr uint8_t FromThinnestVelocity = 96;
/// A ukulele's four strings are crossed in the time of a guitar's six.
constexpr double UkuleleStrumSpacing = StrumSpacing * 1.5;

} // namespace

NotePlayer::NotePlayer(std::unique_ptr<Synth> synth)
    : _synth(std::move(synth)), _voice(engine::audioSystem().addVoice([this](std::span<float> block, double) {
          const std::lock_guard lock(_mutex);
          _synth->mix(block, [this] { step(); });
      })) {}

void NotePlayer::addTrack(Patch patch) {
    const std::lock_guard lock(_mutex);
    const auto free = std::ranges::find_if(_tracks, std::logical_not());
    (free == _tracks.end() ? _tracks.emplace_back() : *free) = patch;
}

void NotePlayer::removeTrack(int track) {
    const std::lock_guard lock(_mutex);
    if (auto* patch = find(track)) {
        silence(track);
        patch->reset();
    }
}

void NotePlayer::changeTrack(int track, Patch patch) {
    const std::lock_guard lock(_mutex);
    if (auto* current = find(track)) {
        *current = patch;
    }
}

void NotePlayer::playArpeggio(int track, std::span<const uint8_t> pitches, std::span<const uint8_t> velocities,
                              double interval, double duration) {
    const double length = duration == 0 ? RingOn : duration;
    const std::lock_guard lock(_mutex);
    schedule(track, pitches, velocities, interval >= 0 ? interval : ArpeggioSpacing,
             length > 0 ? length : DefaultDuration, pitches.size() > 1 ? ChordLevel : 1);
}

void NotePlayer::playStroke(int track, std::span<const uint8_t> pitches, bool fromThickest, int cutTrack,
                            bool isUkulele) {
    const std::vector<uint8_t> velocities(pitches.size(), fromThickest ? FromThickestVelocity : FromThinnestVelocity);
    const double spacing = isUkulele ? UkuleleStrumSpacing : StrumSpacing;
    std::vector<uint8_t> order(pitches.begin(), pitches.end());
    if (fromThickest) {
        std::ranges::reverse(order);
    }
    const std::lock_guard lock(_mutex);
    silence(track);
    silence(cutTrack);
    schedule(track, order, velocities, spacing, RingOn, ChordLevel);
}

void NotePlayer::dampTrack(int track) {
    const std::lock_guard lock(_mutex);
    silence(track);
}

void NotePlayer::stopNotes(int track, std::span<const uint8_t> pitches) {
    const auto matches = [&](const Note& note) {
        return note.track == track && std::ranges::find(pitches, note.pitch) != pitches.end();
    };
    const std::lock_guard lock(_mutex);
    // A note that is due but has not been mixed yet is still struck, or a short drum beat would go unheard.
    std::erase_if(_waiting, [&](const Note& note) { return matches(note) && note.start > _time; });
    for (Note& note : _waiting | std::views::filter(matches)) {
        note.length = 0;
    }
    _synth->release(matches);
}

std::optional<Patch>* NotePlayer::find(int track) {
    return track >= 0 && track < std::ssize(_tracks) && _tracks[track] ? &_tracks[track] : nullptr;
}

void NotePlayer::schedule(int track, std::span<const uint8_t> pitches, std::span<const uint8_t> velocities,
                          double interval, double length, float level) {
    if (!find(track)) {
        return;
    }
    for (size_t i = 0; i < std::min(pitches.size(), velocities.size()); ++i) {
        Note note{_time + static_cast<double>(i) * interval, length, pitches[i], velocities[i], track};
        note.level = level;
        _waiting.push_back(std::move(note));
    }
}

void NotePlayer::silence(int track) {
    const auto onTrack = [track](const Note& note) { return note.track == track; };
    std::erase_if(_waiting, onTrack);
    _synth->damp(onTrack);
}

/// Notes that ring on would pile up; as on a guitar, a new one takes the string of its own pitch or of the oldest.
void NotePlayer::freeStringFor(const Note& note) {
    std::vector<Note> held = _synth->heldNotes();
    std::erase_if(held, [&](const Note& other) { return other.track != note.track; });
    const bool needsOldest = std::ssize(held) >= StringCount && !std::ranges::count(held, note.pitch, &Note::pitch);
    const int pitch = needsOldest ? held.front().pitch : note.pitch;
    _synth->release([&](const Note& other) { return other.track == note.track && other.pitch == pitch; });
}

void NotePlayer::step() {
    std::erase_if(_waiting, [this](const Note& note) {
        const bool due = note.start < _time + Synth::StepSeconds / 2;
        if (due) {
            freeStringFor(note);
            _synth->strike(note, *_tracks[note.track]);
        }
        return due;
    });
    _synth->follow(_time);
    _time += Synth::StepSeconds;
}

} // namespace platform::midi
