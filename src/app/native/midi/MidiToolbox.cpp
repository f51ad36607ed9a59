/*
 * Keeps one note player behind an untyped pointer and sends the notes, strokes and track changes
 * to it through `call`, which holds the lock and does nothing when there is no player. Lists of
 * numbers are turned into bytes on the way. `create` makes the player with its first track, and
 * `midiToolbox_free` puts pointer and count back to their starting state, so `create` can be used
 * again.
 */
#include "app/native/midi/MidiToolbox.h"

#include "base/Log.h"
#include "platform/midi/MidiEntries.h"

#include <mutex>

namespace app::com::brisolt::Midi {
namespace {

namespace MidiToolbox_Internal = platform::midi;

/// Held over every entry, so that the player is never freed under a thread that plays on it.
std::recursive_mutex toolboxMutex;
void* midiToolboxPtr = nullptr;
// A count, not the highest track number: with tracks 0 to 4, removing track 1 leaves a count of 4
// while number 4 is still in use.
int trackCount = 0;

/// False when there is no note player.
template <class Entry, class... Args>
bool call(Entry entry, Args... args) {
    // The mutex has to be recursive, as callers may hold it already: `create` locks, calls
    // `addTrack`, which locks, and that comes here.
    const std::lock_guard lock(toolboxMutex);
    if (midiToolboxPtr) {
        entry(midiToolboxPtr, args...);
    }
    return midiToolboxPtr;
}

} // namespace

// Bank comes before preset here, but after it in `addTrack` and `midiToolbox_changeTrackPreset`,
// so the two are swapped on the way: bank 0 and preset 25 become `addTrack(25, 0)`. With a player
// already there, `soundPath` is not used.
void MidiToolbox::create(const std::string& soundPath, int bankId, int presetId) {
    const std::lock_guard lock(toolboxMutex);
    if (midiToolboxPtr) {
        midiToolbox_changeTrackPreset(0, presetId, bankId);
        return;
    }
    midiToolboxPtr = MidiToolbox_Internal::midiProcess_new(soundPath.c_str());
    // Set before `addTrack`, which raises it to 1. If no player could be made, `addTrack` leaves
    // it at 0.
    trackCount = 0;
    addTrack(presetId, bankId);
}

void MidiToolbox::midiToolbox_free() {
    // Held over all the steps, so that no other thread can use the pointer between the freeing and
    // its reset.
    const std::lock_guard lock(toolboxMutex);
    call(MidiToolbox_Internal::midiProcess_free);
    midiToolboxPtr = nullptr;
    trackCount = 0;
}

void MidiToolbox::addTrack(int presetId, int bankId) {
    // Adding and counting form one step under this lock, so `midiToolbox_getTrackCount` never sees
    // one without the other.
    const std::lock_guard lock(toolboxMutex);
    if (call(MidiToolbox_Internal::midiProcess_addTrack, presetId, bankId)) {
        ++trackCount;
    }
}

void MidiToolbox::midiToolbox_removeTrack(int trackIndex) {
    const std::lock_guard lock(toolboxMutex);
    if (call(MidiToolbox_Internal::midiProcess_removeTrack, trackIndex)) {
        --trackCount;
    }
}

int MidiToolbox::midiToolbox_getTrackCount() {
    const std::lock_guard lock(toolboxMutex);
    return trackCount;
}

void MidiToolbox::midiToolbox_changeTrackPreset(int trackIndex, int presetId, int bankId) {
    call(MidiToolbox_Internal::midiProcess_changeTrack, trackIndex, presetId, bankId);
}

void MidiToolbox::midiToolbox_playNode(const Numbers& pitchArr, const Numbers& dynamicArr, int trackIndex,
                                       float duration) {
    // Interval 0 leaves no time between the notes, so they sound together as a chord.
    midiToolbox_playArpeggio(pitchArr, dynamicArr, trackIndex, 0, duration);
}

void MidiToolbox::midiToolbox_playArpeggio(const Numbers& pitchArr, const Numbers& dynamicArr, int trackIndex,
                                           float interval, float duration) {
    // The byte lists are temporaries that live until `call` returns. The shorter list sets the
    // count: 3 pitches with 2 dynamics play 2 notes.
    call(MidiToolbox_Internal::midiProcess_playArpeggio, trackIndex, intToByte(pitchArr).data(),
         intToByte(dynamicArr).data(), std::min(pitchArr.size(), dynamicArr.size()), interval, duration);
}

void MidiToolbox::midiToolbox_stopNode(const Numbers& pitchArr, const Numbers& dynamicArr, int trackIndex) {
    // An absent list is logged and ends the call before the player is touched.
    if (!pitchArr || !dynamicArr) {
        base::logInfo("stop pitch is null");
        return;
    }
    call(MidiToolbox_Internal::midiProcess_stopNote, trackIndex, intToByte(pitchArr).data(),
         intToByte(dynamicArr).data(), std::min(pitchArr.size(), dynamicArr.size()));
}

void MidiToolbox::midiToolbox_dampTrack(int trackIndex) {
    call(MidiToolbox_Internal::midiProcess_dampTrack, trackIndex);
}

void MidiToolbox::midiToolbox_playStroke(const Numbers& pitchArr, int strokeOrientation, int trackIndex,
                                         int cutTrackIndex, int instrument) {
    if (pitchArr) {
        call(MidiToolbox_Internal::midiProcess_playStroke, trackIndex, intToByte(pitchArr).data(), pitchArr.size(),
             strokeOrientation, cutTrackIndex, instrument);
    }
}

} // namespace app::com::brisolt::Midi
