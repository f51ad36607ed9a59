/*
 * Delivers the messages that the TCP and UDP connections have queued, and shuts both transports
 * down. Each update goes through the TCP connections one by one, first their messages and then
 * their state, and takes the UDP queue last. The queues and the connection list are static or
 * belong to the connections, so this class holds no state here.
 */
#include "app/toolkit/socket/CSocketMessageHandle.h"

#include "app/toolkit/log/Log.h"
#include "app/toolkit/socket/CTcpConnectT2L4.h"
#include "app/toolkit/socket/CUdpConnectT2L0.h"

namespace app::Core_Module::Socket {

using CoreUtils::Log;

namespace {

constexpr const char* tag = "C_102_SocketMessageHandle";

void handOver(std::string_view transport, const auto& handler, const base::Bytes& payload, const auto&... sender) {
    try {
        handler(payload, sender...);
    } catch (const std::exception& error) {
        // The log names the first two payload bytes, with 0 for one that a short payload lacks.
        const auto byte = [&](size_t index) { return index < payload.size() ? payload[index] : 0; };
        Log::EF(tag, "{0}处理消息错误:___{1}-{2}__{3}__{4}_", transport, byte(0), byte(1), error.what(),
                Log::S_GetInfo(error));
    }
}

} // namespace

void CSocketMessageHandle::S_Close() {
    if (CUdpConnectT2L0::instance)
        CUdpConnectT2L0::instance->S_CloseListener();
    // Emptied after the listener is closed, because an open one could fill it again; messages
    // still waiting are dropped unhandled.
    CUdpConnectT2L0::o_TempMessageQueue.takeAll();
    CTcpConnectT2L4::S_CloseListener();
    for (const auto& connection : CTcpConnectT2L4::o_TcpConnectList.takeAll())
        connection->S_Close();
}

void CSocketMessageHandle::update() {
    // Walks a copy, so that a handler may cause connections to be added or removed meanwhile.
    for (const auto& connection : CTcpConnectT2L4::o_TcpConnectList.copy()) {
        for (const base::Bytes& payload : connection->o_TempMessageQueue.takeAll())
            handOver("tcp", connection->parameter.d_TcpMessageHandleEvent, payload);
        // Caught for each connection, so that one failing refresh doesn't keep the others from
        // their messages.
        try {
            connection->S_MainThread_ConnectStateRefresh();
        } catch (const std::exception& error) {
            Log::EF(tag, "tcp状态刷新 出错:___{0}-{1}__", error.what(), Log::S_GetInfo(error));
        }
    }
    for (const auto& [payload, sender] : CUdpConnectT2L0::o_TempMessageQueue.takeAll())
        handOver("Udp", CUdpConnectT2L0::d_UdpMessageHandleEvent, payload, sender);
}

} // namespace app::Core_Module::Socket
