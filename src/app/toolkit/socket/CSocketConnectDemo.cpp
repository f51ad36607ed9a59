// The smallest use of the socket module: connects to a port of this machine and ignores the result.
#include "app/toolkit/socket/CTcpConnectT2L4.h"
#include "engine/scene/Component.h"

namespace app::CC_Module {

class CSocketConnectDemo : public engine::Component {
public:
    void onStart() override { Core_Module::Socket::CTcpConnectT2L4::S_BeginConnect({"127.0.0.1", 9001, false}); }
};
REGISTER_COMPONENT(CSocketConnectDemo);

} // namespace app::CC_Module
