// Measures how long a known sound takes from the speaker back into the microphone.
#pragma once

#include <optional>
#include <span>

namespace platform::audio {

/// The seconds, up to one, by which `played` lags in `captured`; nothing when it is not heard there. Both start at the
/// same instant. Any sound will do that does not repeat itself exactly.
std::optional<double> findLatency(std::span<const float> played, std::span<const float> captured);

} // namespace platform::audio
