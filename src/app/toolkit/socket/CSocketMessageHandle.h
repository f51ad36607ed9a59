// Hands what the socket threads have received, and the fate of connections, to the UI thread once a frame.
#pragma once

#include "app/toolkit/tasks/HiddenHost.h"

namespace app::Core_Module::Socket {

class CSocketMessageHandle : public engine::Component {
public:
    static CSocketMessageHandle& GetInstance() {
        return ToolkitUtils::hiddenHost<CSocketMessageHandle>("C_SocketConnect");
    }

    /// Closes every socket and drops what was received; nobody is told.
    static void S_Close();

    void onCreate() override { S_Close(); }
    void update() override;
    /// No socket thread may outlive the app.
    void onDestroy() override { S_Close(); }
};

} // namespace app::Core_Module::Socket
