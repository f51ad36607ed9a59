// The editorial account and the sample users of content/catalogue/samples.json, with what they have done.
#pragma once

#include "server/Database.h"

namespace server {

/// Adds what is not there yet. A sample work is added once the build has generated its recording.
void addSamples(Database& database, int64_t now);

} // namespace server
