// The one place that connects the callbacks which lower folders offer to the higher ones that answer them.
#pragma once

namespace app {

void connectFeatures();

} // namespace app
