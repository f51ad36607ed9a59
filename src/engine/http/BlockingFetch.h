// A fetch that waits on the calling thread, for the few callers that must have a file before they go on. The clients of
// `HttpCall` move only once a frame, so waiting for one of them on the UI thread would never end.
#pragma once

#include "engine/http/HttpMessage.h"

namespace engine {

/// An http or https URL, a "file://" address or a bare path, read within `timeout` seconds. A file ends with status
/// 200, or in `Error`.
HttpResponse fetchBlocking(const std::string& address, double timeout = 30);

} // namespace engine
