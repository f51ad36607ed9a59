// Unframed UDP messages. A thread of its own reads; the handler runs on the UI thread.
#pragma once

#include "app/toolkit/socket/CBytes.h"
#include "app/toolkit/socket/SharedList.h"
#include "app/toolkit/socket/SocketHandle.h"
#include "engine/core/Object.h"

#include <thread>

namespace app::Core_Module::Socket {

/// Failures are logged, never thrown.
class CUdpConnectT2L0 : public engine::Object {
public:
    /// The last one made.
    static inline engine::Ref<CUdpConnectT2L0> instance;
    static inline engine::Callback<void(const base::Bytes& payload, const EndPoint& sender)> d_UdpMessageHandleEvent;

    /// Takes the first free port from that one up.
    explicit CUdpConnectT2L0(uint16_t listenerPort);

    /// 0 when none was free.
    uint16_t port() const { return _port; }

    void S_SendMessageObs(uint8_t moduleType, uint8_t msgType, std::string_view msg, const EndPoint& to) const;
    void S_SendMessageObs(uint8_t moduleType, uint8_t msgType, CoreUtils::ByteView data, const EndPoint& to) const;
    /// `address` is as "127.0.0.1:9001".
    void S_SendMessage(std::string_view msg, std::string_view address) const;
    void S_SendMessage(std::string_view msg, std::string ip, uint16_t port) const {
        S_SendMessage(msg, EndPoint{std::move(ip), port});
    }
    void S_SendMessage(std::string_view msg, const EndPoint& to) const { _S_SendMessage(base::asBytes(msg), to); }
    void S_SendMessage(CoreUtils::ByteView bytes, const EndPoint& to) const { _S_SendMessage(bytes, to); }
    void _S_SendMessage(CoreUtils::ByteView data, const EndPoint& to) const;
    void S_CloseListener() { o_receiveThread = {}; }

private:
    friend class CSocketMessageHandle;

    bool bindFrom(int firstPort);
    void receive(const std::stop_token& stop) const;

    static inline SharedList<SocketHandle::Received> o_TempMessageQueue;

    std::optional<SocketHandle> o_udp;
    uint16_t _port = 0;
    std::jthread o_receiveThread;
};

} // namespace app::Core_Module::Socket
