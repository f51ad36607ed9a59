/*
 * Plain functions through which a caller drives two kinds of player. The score functions share one
 * global player, which setMuiscScoreRender creates and release drops; the midiProcess functions
 * work on a handle that their caller holds. Both sets go through a small forwarder that ignores a
 * call when there is no player, so calls before setup or after a failed one do nothing. On the
 * way, raw pointers, counts and integer flags become typed values.
 */
#include "platform/midi/MidiEntries.h"

#include "base/Span.h"
#include "platform/midi/NotePlayer.h"
#include "platform/midi/ScorePlayer.h"

namespace platform::midi {
namespace {

using base::itemsOf;

std::unique_ptr<ScorePlayer> scorePlayer;

// Passes a call on if a score player exists. The arguments must convert to the method's
// parameters, since the method is called through its pointer.
template <class Method, class... Args>
void toScorePlayer(Method method, Args... args) {
    if (scorePlayer) {
        (*scorePlayer.*method)(args...);
    }
}

// The handle must come from midiProcess_new and not be freed yet: the cast can't check that, and
// null is the one bad value caught here.
template <class Method, class... Args>
void toNotePlayer(void* handle, Method method, Args... args) {
    if (handle) {
        (static_cast<NotePlayer*>(handle)->*method)(args...);
    }
}

// Null means that no voice was given, which keeps it apart from voice 0.
std::optional<int> optionalOf(const int32_t* value) {
    return value ? std::optional(*value) : std::nullopt;
}

std::unique_ptr<Synth> openSynth(const char* soundFont) {
    return Synth::open(soundFont ? soundFont : "");
}

} // namespace

// A null render, or a synth that doesn't open, leaves no player at all, not the previous one. A
// new player is complete before the assignment destroys the old, so for a moment both exist.
void setMuiscScoreRender(const score::raw::MusicScoreRender* render, const char* soundFont) {
    auto synth = render ? openSynth(soundFont) : nullptr;
    scorePlayer = synth ? std::make_unique<ScorePlayer>(sequenceOf(*render), std::move(synth)) : nullptr;
}

void start() {
    // No start time is passed, which is not the same call as startAtTime(0).
    toScorePlayer(&ScorePlayer::start, std::nullopt);
}

void startAtTime(float seconds) {
    toScorePlayer(&ScorePlayer::start, seconds);
}

void stop() {
    toScorePlayer(&ScorePlayer::stop);
}

void setEndTime(float seconds) {
    // A negative time removes the end: -1 becomes no value, while 0 is passed on as an end at 0.
    toScorePlayer(&ScorePlayer::setEnd, seconds < 0 ? std::nullopt : std::optional<double>(seconds));
}

void turnOffTrack(int32_t track, const int32_t* voice) {
    // The flag says muted, so turning a track off passes true.
    toScorePlayer(&ScorePlayer::setMuted, track, optionalOf(voice), true);
}

void turnOnTrack(int32_t track, const int32_t* voice) {
    toScorePlayer(&ScorePlayer::setMuted, track, optionalOf(voice), false);
}

void changeSpeed(float factor) {
    toScorePlayer(&ScorePlayer::setSpeed, factor);
}

float getCurrentPlayTime() {
    // Without a player the time reads 0, just as it may at the start of a score.
    return scorePlayer ? static_cast<float>(scorePlayer->time()) : 0;
}

void setTrackInstrument(int32_t track, int32_t instrument, int32_t bank) {
    toScorePlayer(&ScorePlayer::setPatch, track, Patch{instrument, bank});
}

void release() {
    scorePlayer.reset();
}

void* midiProcess_new(const char* soundFont) {
    auto synth = openSynth(soundFont);
    // Ownership passes to the caller, who must give the handle back through midiProcess_free. Null
    // means that the synth didn't open, and the other functions accept it.
    return synth ? new NotePlayer(std::move(synth)) : nullptr;
}

void midiProcess_addTrack(void* handle, int32_t preset, int32_t bank) {
    toNotePlayer(handle, &NotePlayer::addTrack, Patch{preset, bank});
}

void midiProcess_removeTrack(void* handle, int32_t track) {
    toNotePlayer(handle, &NotePlayer::removeTrack, track);
}

void midiProcess_changeTrack(void* handle, int32_t track, int32_t preset, int32_t bank) {
    toNotePlayer(handle, &NotePlayer::changeTrack, track, Patch{preset, bank});
}

void midiProcess_playArpeggio(void* handle, int32_t track, const uint8_t* pitches, const uint8_t* dynamics,
                              int32_t count, float interval, float duration) {
    // One count serves both arrays, so each must hold at least that many bytes.
    toNotePlayer(handle, &NotePlayer::playArpeggio, track, itemsOf(pitches, count), itemsOf(dynamics, count), interval,
                 duration);
}

void midiProcess_playStroke(void* handle, int32_t track, const uint8_t* pitches, int32_t count, int32_t orientation,
                            int32_t cutTrack, int32_t instrument) {
    // An orientation of 0 becomes true and any other value false; for `instrument` it is the
    // reverse, with any nonzero value giving true.
    toNotePlayer(handle, &NotePlayer::playStroke, track, itemsOf(pitches, count), orientation == 0, cutTrack,
                 instrument != 0);
}

// The unnamed array is not read; the pitches alone choose the notes to stop.
void midiProcess_stopNote(void* handle, int32_t track, const uint8_t* pitches, const uint8_t*, int32_t count) {
    toNotePlayer(handle, &NotePlayer::stopNotes, track, itemsOf(pitches, count));
}

void midiProcess_dampTrack(void* handle, int32_t track) {
    toNotePlayer(handle, &NotePlayer::dampTrack, track);
}

int32_t midiProcess_free(void* handle) {
    // Deleting null is harmless. After this the handle is dead and must not be passed to any
    // function here again.
    delete static_cast<NotePlayer*>(handle);
    return 0;
}

} // namespace platform::midi
