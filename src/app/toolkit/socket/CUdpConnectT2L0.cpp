#include "app/toolkit/socket/CUdpConnectT2L0.h"

#include "app/toolkit/log/Log.h"
#include "app/toolkit/socket/CSocketMessageHandle.h"
#include "app/toolkit/text/CString_Extend.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace app::Core_Module::Socket {

using namespace base;
using namespace CoreUtils;

namespace {

constexpr const char* tag = "C_UdpConnectT2L0";
constexpr int lastPort = 65535;

} // namespace

CUdpConnectT2L0::CUdpConnectT2L0(uint16_t listenerPort) {
    CSocketMessageHandle::GetInstance();
    instance = this;
    if (!bindFrom(listenerPort)) {
        Log::EF(tag, "从端口__{0}__起没有可用的端口", listenerPort);
        return;
    }
    Log::iF(tag, CString_Extend::S_SetLogColor("udp监听端口__{0}", "00ff88"), _port);
    o_receiveThread = std::jthread([this](const std::stop_token& stop) { receive(stop); });
}

bool CUdpConnectT2L0::bindFrom(int firstPort) {
    for (int port = firstPort; port <= lastPort; ++port) {
        try {
            o_udp.emplace(Family::IPv4, Transport::Udp).bind(port);
            _port = o_udp->localPort();
            return true;
        } catch (const std::system_error&) {
            Log::wF(tag, "端口__{0}_被占用，端口++", port + 1);
        }
    }
    return false;
}

void CUdpConnectT2L0::receive(const std::stop_token& stop) const {
    try {
        while (auto datagram = o_udp->receive(stop))
            o_TempMessageQueue.add(std::move(*datagram));
    } catch (const std::system_error& error) {
        Log::Ex(tag, "Udp接收出错", error);
    }
}

void CUdpConnectT2L0::S_SendMessageObs(uint8_t moduleType, uint8_t msgType, std::string_view msg,
                                       const EndPoint& to) const {
    S_SendMessageObs(moduleType, msgType, asBytes(msg), to);
}

void CUdpConnectT2L0::S_SendMessageObs(uint8_t moduleType, uint8_t msgType, ByteView data, const EndPoint& to) const {
    Bytes datagram{moduleType, msgType};
    std::ranges::copy(data, std::back_inserter(datagram));
    _S_SendMessage(datagram, to);
}

void CUdpConnectT2L0::S_SendMessage(std::string_view msg, std::string_view address) const {
    const std::vector<std::string> parts = split(address, ':');
    const int port = parts.size() == 2 ? parseInt(parts[1]).value_or(-1) : -1;
    if (port < 0 || port > lastPort)
        return Log::EF(tag, "Udp发送出错256:{0} is no address with a port", address);
    S_SendMessage(msg, parts[0], port);
}

void CUdpConnectT2L0::_S_SendMessage(ByteView data, const EndPoint& to) const {
    try {
        o_udp.value().sendTo(data, to);
    } catch (const std::exception& error) {
        Log::EF(tag, "Udp发送出错256:{0}", error.what());
    }
}

} // namespace app::Core_Module::Socket
