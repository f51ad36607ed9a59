// Fetches the device's position once: starts the location service, waits up to 20 seconds for it to come up, hands
// latitude and longitude to a callback and stops the service. (0, 0) means no position.
#pragma once

#include "engine/scene/Component.h"

namespace app::CC_Module {

struct C106GPS {
    static constexpr const char* tag = "C_106_GPS";
    static constexpr int waitSeconds = 20;

    using Reply = engine::Callback<void(float latitude, float longitude)>;

    /// The task runs on `host` and ends with it, without a reply.
    static void S_GetUserPosi(engine::Component& host, Reply callback);
    static engine::Task I_GPS(Reply callback);
};

} // namespace app::CC_Module
