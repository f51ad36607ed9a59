// A TCP connection that carries framed messages. A thread of its own reads; callbacks run on the UI thread.
#pragma once

#include "app/toolkit/socket/CBytes.h"
#include "app/toolkit/socket/SharedList.h"
#include "app/toolkit/socket/SocketHandle.h"
#include "engine/core/Callback.h"

#include <thread>

namespace app::Core_Module::Socket {

/// Nothing here throws. Any thread may send.
class CTcpConnectT2L4 : public std::enable_shared_from_this<CTcpConnectT2L4> {
public:
    using Pointer = std::shared_ptr<CTcpConnectT2L4>;

    struct CParameter {
        CParameter(std::string ip, uint16_t port, bool IsIPV6) : ip(std::move(ip)), IsIPV6(IsIPV6), port(port) {}

        std::string ip;
        bool IsIPV6;
        uint16_t port;
        /// Milliseconds. An attempt that takes longer is not given up.
        int waitTimeout = 2000;
        /// Gets the connection once it stands, and null, once, when it fails or drops.
        engine::Callback<void(Pointer)> d_ConnectResultCallBack;
        engine::Callback<void(const base::Bytes& payload)> d_TcpMessageHandleEvent;
    };

    enum class E_ConnectState { e01_wait = 1, e02_Success, e03_Fail };

    /// A longer frame is logged, and sent all the same.
    static constexpr size_t lenLimit = 65535;
    static inline SharedList<Pointer> o_TcpConnectList;

    static void S_BeginConnect(CParameter parameter);
    /// Accepted connections join `o_TcpConnectList`; they have no callbacks.
    static void S_StartupTcpListener(uint16_t zPort);
    static void S_CloseListener() { o_ListenerThread = {}; }
    static bool OSSupportsIPv4() { return isSupported(Family::IPv4); }
    static bool OSSupportsIPv6() { return isSupported(Family::IPv6); }

    explicit CTcpConnectT2L4(CParameter request);
    explicit CTcpConnectT2L4(SocketHandle accepted);
    ~CTcpConnectT2L4() { S_Close(); }

    bool S_SendMessageObs(uint8_t moduleType, uint8_t msgType, std::string_view msg);
    bool S_SendMessageObs(uint8_t moduleType, uint8_t msgType, CoreUtils::ByteView bytes);
    bool S_SendMessage(std::string_view msg);
    /// Bytes that are a frame already go as they are.
    bool S_SendMessage(CoreUtils::ByteView bytes);
    bool _S_SendMessage(CoreUtils::ByteView bytes);
    void S_Close();

    void S_AddMsg(base::Bytes payload) { o_TempMessageQueue.add(std::move(payload)); }
    void S_MainThread_ConnectStateRefresh();

    bool isConnected() const { return _isConnected; }
    /// These are known once the connection has been reported.
    const std::string& RemoteIp() const { return _remote.address; }
    uint16_t RemotePort() const { return _remote.port; }
    const SocketHandle& m_tcp() const { return tcpClient.value(); }
    /// The requested address; for an empty one, the setting "socket" of the configuration's hosts.
    std::string O_WebIp() const;

private:
    friend class CSocketMessageHandle;

    void connect(const std::stop_token& stop);
    void S_ReceiveMessage(const std::stop_token& stop);

    static inline std::jthread o_ListenerThread;

    const CParameter parameter;
    std::optional<SocketHandle> tcpClient;
    EndPoint _remote;
    SharedList<base::Bytes> o_TempMessageQueue;
    std::atomic<bool> _isConnected = false;
    std::atomic<E_ConnectState> connectState = E_ConnectState::e01_wait;
    E_ConnectState listenerState = E_ConnectState::e01_wait;
    std::mutex _sending;
    std::jthread o_Thread;
};

} // namespace app::Core_Module::Socket
