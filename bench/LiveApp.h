// The app in its own window and frame loop, as `strumbook` runs it, with a probe that uses it and says how it went.
#pragma once

namespace bench {

/// The argument that makes `bench` run the app instead of the benchmarks.
inline constexpr const char* liveAppArgument = "--live-app";

/// In the data folder that STRUMBOOK_DATA names, whose user has signed in and downloaded the probe's song. Prints a
/// line a figure, "NAME VALUE", with times on the steady clock, and returns when the probe is done.
int runLiveApp();

} // namespace bench
