// Where the ball game's fixed windows of beat, measure and chord nodes start over a track, after a seek or while it
// scrolls, so that no node is ever made while playing.
#pragma once

#include "app/native/score/MusicScoreRender.h"

namespace app::NodeWindow {

constexpr int beatPrefabCount = 80, measurePrefabCount = 10, chordPrefabCount = 20;
/// The window starts this far left of the ball, and nodes go back to the pools this far left of the camera.
constexpr float leadIn = 10, recycleMargin = 15;

/// The left edge of the refilled window for the track position `x`.
float beatPrefabRootPosX(float x);
/// The window's first beat: one before the beat that holds x, but never so late that the window runs past the end.
int firstBeatIndex(const List<float>& beatOffsets, float x, int window = beatPrefabCount);
/// The window's first measure, likewise, from the measures' start x.
int firstMeasureIndex(const List<MeasureRender>& measures, float x, int window = measurePrefabCount);
/// The window's first chord, likewise, from the chords' start x.
int firstChordIndex(const List<ChordRender>& chords, float x, int window = chordPrefabCount);
/// The beat under track position x; `fallback` when x lies past the start of the last beat.
int beatAt(const List<float>& beatOffsets, float x, int fallback);

} // namespace app::NodeWindow
