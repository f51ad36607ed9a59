// The standard tunings of string instruments, and the names under which others are shown.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace app {

/// MIDI notes from the first string; a single 0 for an instrument without a standard.
std::vector<uint8_t> getStandardTuneArr(int instrument, int stringNum);
/// Whether a complete tuning differs from the standard one.
bool needShowTuneArr(std::span<const uint8_t> tuneArr, int instrument, int stringNum);
/// 64 is "E4". Empty below the lowest C.
std::string calTuneName(int note);

} // namespace app
