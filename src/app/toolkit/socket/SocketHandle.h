// The system's sockets, as far as the toolkit needs them. A failure throws `std::system_error`.
#pragma once

#include "base/Files.h"

#include <stop_token>

namespace app::Core_Module::Socket {

struct EndPoint {
    std::string address; ///< Numeric.
    uint16_t port = 0;
};

enum class Family { Any, IPv4, IPv6 };
enum class Transport { Tcp, Udp };

/// Empty when the name is unknown.
std::vector<EndPoint> resolve(const std::string& host, uint16_t port, Family family = Family::Any);
bool isSupported(Family family);

/// One thread may read while others write or shut it down. A call that waits gives up when `stop` is requested.
class SocketHandle {
public:
    SocketHandle(Family family, Transport transport);
    ~SocketHandle();
    SocketHandle(SocketHandle&& other) noexcept;

    /// On all local addresses.
    void bind(uint16_t port) const;
    void listen(uint16_t port) const;
    uint16_t localPort() const;
    std::optional<SocketHandle> accept(const std::stop_token& stop) const;
    void connect(const EndPoint& peer, const std::stop_token& stop) const;
    EndPoint peer() const;

    void send(std::span<const uint8_t> bytes) const;
    void sendTo(std::span<const uint8_t> bytes, const EndPoint& peer) const;
    struct Received {
        base::Bytes bytes; ///< Empty at the end of a stream.
        EndPoint sender;   ///< Of a datagram.
    };
    /// None once stopped.
    std::optional<Received> receive(const std::stop_token& stop) const;

    /// Ends the traffic both ways, and with it any call that waits.
    void shutDown() const;

private:
    explicit SocketHandle(int descriptor);
    bool waitFor(short events, const std::stop_token& stop) const;

    int _descriptor;
};

} // namespace app::Core_Module::Socket
