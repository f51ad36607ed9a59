// Sets the pace of the app.
#pragma once

#include "app/core/Singleton.h"
#include "engine/runtime/Application.h"

namespace app {

class AppManager : public SceneSingleton<AppManager> {
public:
    void ApplicationDidFinishLaunching() { engine::Application::setTargetFrameRate(60); }
};

} // namespace app
