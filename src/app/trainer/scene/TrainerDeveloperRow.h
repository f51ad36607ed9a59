// The trainer scene's developer buttons, drawn only in the app's test mode: skip a chord or a rhythm, step the
// frames, end the prompt being spoken.
#pragma once

#include "engine/ui/DebugGui.h"

namespace app {

class TrainerDeveloperRow : public engine::DebugGui {
public:
    static void describe(engine::Schema<TrainerDeveloperRow>) {}

protected:
    void onGui() override;
};

} // namespace app
