// A flag that outlives an object and tells whether it is still there.
#pragma once

#include <atomic>
#include <memory>

namespace engine {

using Lifeline = std::shared_ptr<const std::atomic<bool>>;

} // namespace engine
