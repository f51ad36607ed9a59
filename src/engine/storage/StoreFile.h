// Reading the file behind a store without ever losing a damaged one.
#pragma once

#include "base/Files.h"
#include "base/Json.h"

namespace engine {

using namespace base;

/// The JSON object in the file, or an empty one when there is no file. A file that holds anything else is renamed to
/// "<name>.damaged", with an error line.
Json readStoreFile(const Path& file);

} // namespace engine
