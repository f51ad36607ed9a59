#include "app/toolkit/socket/CTcpConnectT2L4.h"

#include "app/toolkit/log/Log.h"
#include "app/toolkit/socket/CSocketMessageHandle.h"
#include "base/Config.h"

namespace app::Core_Module::Socket {

using namespace base;
using namespace CoreUtils;
using enum CTcpConnectT2L4::E_ConnectState;

namespace {

constexpr const char* tag = "CTcpConnectT2L4";

void acceptClients(const std::stop_token& stop, const SocketHandle& listener) {
    try {
        while (std::optional<SocketHandle> client = listener.accept(stop))
            CTcpConnectT2L4::o_TcpConnectList.add(std::make_shared<CTcpConnectT2L4>(std::move(*client)));
    } catch (const std::exception& error) {
        Log::iF(tag, "端口出错uuuuuuuuuuuuuuuuu：{0}", error.what());
    }
}

} // namespace

void CTcpConnectT2L4::S_BeginConnect(CParameter parameter) {
    CSocketMessageHandle::GetInstance();
    o_TcpConnectList.add(std::make_shared<CTcpConnectT2L4>(std::move(parameter)));
}

void CTcpConnectT2L4::S_StartupTcpListener(uint16_t zPort) {
    CSocketMessageHandle::GetInstance();
    S_CloseListener();
    try {
        SocketHandle listener(Family::IPv4, Transport::Tcp);
        listener.listen(zPort);
        o_ListenerThread = std::jthread(acceptClients, std::move(listener));
    } catch (const std::exception& error) {
        Log::iF(tag, "出错458：{0}", error.what());
    }
}

CTcpConnectT2L4::CTcpConnectT2L4(CParameter request) : parameter(std::move(request)) {
    try {
        tcpClient.emplace(parameter.IsIPV6 ? Family::IPv6 : Family::IPv4, Transport::Tcp);
        o_Thread = std::jthread([this](const std::stop_token& stop) { connect(stop); });
    } catch (const std::system_error& error) {
        Log::iF(tag, "出错458：{0}", error.what());
        connectState = e03_Fail;
    }
}

CTcpConnectT2L4::CTcpConnectT2L4(SocketHandle accepted)
    : parameter("", 0, false), tcpClient(std::move(accepted)), _isConnected(true), connectState(e02_Success) {
    try {
        _remote = tcpClient->peer();
        o_Thread = std::jthread([this](const std::stop_token& stop) { S_ReceiveMessage(stop); });
    } catch (const std::system_error&) {
        // A client that has left already must not end the listener.
        _isConnected = false;
    }
}

void CTcpConnectT2L4::connect(const std::stop_token& stop) {
    try {
        tcpClient->connect({parameter.ip, parameter.port}, stop);
        _remote = tcpClient->peer();
    } catch (const std::system_error&) {
        logWarning("tcp链接失败了__________Connected==False______{}__{}__", parameter.ip, parameter.port);
        connectState = e03_Fail;
        return;
    }
    logInfo("tcp链接成功__________Connected==True_______{}__{}___", parameter.ip, parameter.port);
    _isConnected = true;
    connectState = e02_Success;
    S_ReceiveMessage(stop);
}

void CTcpConnectT2L4::S_ReceiveMessage(const std::stop_token& stop) {
    try {
        Bytes oldData;
        while (const auto received = tcpClient->receive(stop)) {
            if (received->bytes.empty()) {
                logError("玩家>{}  离开--- 信息长度没有超过2", parameter.ip);
                break;
            }
            CBytes::S_RecvCuttingBytes(received->bytes, received->bytes.size(), oldData,
                                       [this](Bytes payload) { S_AddMsg(std::move(payload)); });
        }
    } catch (const std::exception& error) {
        Log::Ex(tag, "链接中断4992 ", error);
    }
    _isConnected = false;
    tcpClient->shutDown();
}

void CTcpConnectT2L4::S_Close() {
    o_Thread.request_stop();
    _isConnected = false;
    if (tcpClient)
        tcpClient->shutDown();
}

void CTcpConnectT2L4::S_MainThread_ConnectStateRefresh() {
    const E_ConnectState state = connectState;
    if (state == e02_Success && !_isConnected) {
        connectState = e03_Fail;
        return;
    }
    if (std::exchange(listenerState, state) == state)
        return;
    const Pointer self = shared_from_this();
    if (state == e03_Fail)
        o_TcpConnectList.remove(self);
    parameter.d_ConnectResultCallBack(state == e02_Success ? self : nullptr);
}

bool CTcpConnectT2L4::S_SendMessageObs(uint8_t moduleType, uint8_t msgType, std::string_view msg) {
    return S_SendMessageObs(moduleType, msgType, asBytes(msg));
}

bool CTcpConnectT2L4::S_SendMessageObs(uint8_t moduleType, uint8_t msgType, ByteView bytes) {
    return _S_SendMessage(CBytes::S_MessageSerialize(moduleType, msgType, bytes));
}

bool CTcpConnectT2L4::S_SendMessage(std::string_view msg) {
    return _S_SendMessage(CBytes::S_MessageSerialize(msg));
}

bool CTcpConnectT2L4::S_SendMessage(ByteView bytes) {
    return CBytes::S_L3BytesIsSerialize(bytes) ? _S_SendMessage(bytes) : S_SendMessage(asChars(bytes));
}

bool CTcpConnectT2L4::_S_SendMessage(ByteView bytes) {
    if (bytes.size() > lenLimit)
        Log::E(tag, "数据太长...被限制了.........");
    if (!_isConnected) {
        connectState = e03_Fail;
        return false;
    }
    try {
        const std::scoped_lock lock(_sending);
        tcpClient->send(bytes);
        return true;
    } catch (const std::system_error& error) {
        Log::Ex(tag, "发送消息错误", error);
        return false;
    }
}

std::string CTcpConnectT2L4::O_WebIp() const {
    if (!parameter.ip.empty())
        return parameter.ip;
    // A desktop program is started from no page whose host could stand in.
    Log::E(tag, "获取网络IP出错");
    return config().hosts.get("socket", "127.0.0.1");
}

} // namespace app::Core_Module::Socket
