// The MIDI library's entries: the process's one score player, and note players by handle.
#pragma once

#include <cstdint>

namespace platform::score::raw {
struct MusicScoreRender;
}

namespace platform::midi {

// Whatever a pointer argument points to is read only during the call.
extern "C" {

// The score player is for the UI thread. Its click track comes after the score's tracks, and is off at first.

/// Replaces the player. With no render or no readable font there is none, and the other entries do nothing.
void setMuiscScoreRender(const score::raw::MusicScoreRender* render, const char* soundFont);
void start();
void startAtTime(float seconds);
void stop();
/// No note from this time of the score on is struck, until the player is started again; a negative time lifts the end.
void setEndTime(float seconds);
/// A null voice is the whole track.
void turnOffTrack(int32_t track, const int32_t* voice);
void turnOnTrack(int32_t track, const int32_t* voice);
void changeSpeed(float factor);
float getCurrentPlayTime();
void setTrackInstrument(int32_t track, int32_t instrument, int32_t bank);
void release();

// Any thread may play on a note player, but none while it is being freed.

/// Null when the font cannot be read.
void* midiProcess_new(const char* soundFont);
void midiProcess_addTrack(void* handle, int32_t preset, int32_t bank);
void midiProcess_removeTrack(void* handle, int32_t track);
void midiProcess_changeTrack(void* handle, int32_t track, int32_t preset, int32_t bank);
/// Seconds; -1 is the default interval or duration, and duration 0 rings on.
void midiProcess_playArpeggio(void* handle, int32_t track, const uint8_t* pitches, const uint8_t* dynamics,
                              int32_t count, float interval, float duration);
/// Pitches from string 1. The orientation is the tablature's arrow: 1 (down) begins on string 1 and 0 (up) ends there.
/// Instrument 0 is the guitar, any other the ukulele.
void midiProcess_playStroke(void* handle, int32_t track, const uint8_t* pitches, int32_t count, int32_t orientation,
                            int32_t cutTrack, int32_t instrument);
void midiProcess_stopNote(void* handle, int32_t track, const uint8_t* pitches, const uint8_t* dynamics, int32_t count);
/// Silences the track at once, where a stop lets each note fade as the instrument does.
void midiProcess_dampTrack(void* handle, int32_t track);
int32_t midiProcess_free(void* handle);
}

} // namespace platform::midi
