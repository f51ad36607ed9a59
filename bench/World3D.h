// The 3D view of the benchmarks, drawn in a process of its own.
#pragma once

namespace bench {

/// The argument, followed by "moving" or "still", that makes `bench` draw the 3D view instead of the benchmarks.
inline constexpr const char* world3DArgument = "--world3d";
/// The software rasteriser's threads while it draws: the view's figures are taken as on a computer of four cores.
inline constexpr int world3DRasteriserThreads = 4;

/// Draws the view's frames, turning it round when `moving`, and prints a line for each, "MS DRAWS": its time on the
/// steady clock and the GL draws of its 3D pass. Returns once its output is closed.
int runWorld3D(bool moving);

} // namespace bench
