#include "app/toolkit/socket/SocketHandle.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <utility>

namespace app::Core_Module::Socket {
namespace {

struct Address {
    sockaddr_storage storage{};
    socklen_t size = sizeof storage;

    sockaddr* get() { return reinterpret_cast<sockaddr*>(&storage); }

    EndPoint endPoint() {
        char host[NI_MAXHOST] = "", port[NI_MAXSERV] = "0";
        getnameinfo(get(), size, host, sizeof host, port, sizeof port, NI_NUMERICHOST | NI_NUMERICSERV);
        return {host, static_cast<uint16_t>(std::atoi(port))};
    }
};

[[noreturn]] void fail(int error) {
    throw std::system_error(error, std::generic_category());
}

auto checked(auto result) {
    if (result < 0)
        fail(errno);
    return result;
}

int codeOf(Family family) {
    return family == Family::IPv4 ? AF_INET : family == Family::IPv6 ? AF_INET6 : AF_UNSPEC;
}

std::vector<Address> lookUp(const std::string& host, uint16_t port, Family family) {
    addrinfo wanted{};
    wanted.ai_family = codeOf(family);
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0)
        return {};
    std::vector<Address> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        Address& address = addresses.emplace_back();
        address.size = entry->ai_addrlen;
        std::memcpy(&address.storage, entry->ai_addr, address.size);
    }
    freeaddrinfo(found);
    return addresses;
}

Address addressFor(int descriptor, const EndPoint& endPoint) {
    Address own;
    checked(getsockname(descriptor, own.get(), &own.size));
    const auto addresses =
        lookUp(endPoint.address, endPoint.port, own.storage.ss_family == AF_INET6 ? Family::IPv6 : Family::IPv4);
    if (addresses.empty())
        fail(EHOSTUNREACH);
    return addresses.front();
}

} // namespace

std::vector<EndPoint> resolve(const std::string& host, uint16_t port, Family family) {
    std::vector<EndPoint> endPoints;
    for (Address& address : lookUp(host, port, family))
        endPoints.push_back(address.endPoint());
    return endPoints;
}

bool isSupported(Family family) {
    const int descriptor = socket(codeOf(family), SOCK_STREAM | SOCK_CLOEXEC, 0);
    return descriptor >= 0 && close(descriptor) == 0;
}

SocketHandle::SocketHandle(int descriptor) : _descriptor(checked(descriptor)) {}

SocketHandle::SocketHandle(Family family, Transport transport)
    : SocketHandle(socket(codeOf(family),
                          (transport == Transport::Tcp ? SOCK_STREAM : SOCK_DGRAM) | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
}

SocketHandle::SocketHandle(SocketHandle&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

SocketHandle::~SocketHandle() {
    if (_descriptor >= 0)
        close(_descriptor);
}

bool SocketHandle::waitFor(short events, const std::stop_token& stop) const {
    constexpr int stopCheckMilliseconds = 50;
    pollfd watched{_descriptor, events, 0};
    while (!stop.stop_requested())
        if (poll(&watched, 1, stopCheckMilliseconds) > 0)
            return !stop.stop_requested();
    return false;
}

void SocketHandle::bind(uint16_t port) const {
    Address address = addressFor(_descriptor, {"0.0.0.0", port});
    checked(::bind(_descriptor, address.get(), address.size));
}

void SocketHandle::listen(uint16_t port) const {
    const int on = 1;
    setsockopt(_descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    bind(port);
    checked(::listen(_descriptor, SOMAXCONN));
}

uint16_t SocketHandle::localPort() const {
    Address address;
    checked(getsockname(_descriptor, address.get(), &address.size));
    return address.endPoint().port;
}

std::optional<SocketHandle> SocketHandle::accept(const std::stop_token& stop) const {
    if (!waitFor(POLLIN, stop))
        return std::nullopt;
    return SocketHandle(accept4(_descriptor, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
}

void SocketHandle::connect(const EndPoint& peer, const std::stop_token& stop) const {
    Address address = addressFor(_descriptor, peer);
    if (::connect(_descriptor, address.get(), address.size) < 0 && errno != EINPROGRESS)
        fail(errno);
    int error = ECANCELED;
    socklen_t size = sizeof error;
    if (waitFor(POLLOUT, stop))
        checked(getsockopt(_descriptor, SOL_SOCKET, SO_ERROR, &error, &size));
    if (error != 0)
        fail(error);
}

EndPoint SocketHandle::peer() const {
    Address address;
    checked(getpeername(_descriptor, address.get(), &address.size));
    return address.endPoint();
}

void SocketHandle::send(std::span<const uint8_t> bytes) const {
    while (!bytes.empty() && waitFor(POLLOUT, {})) {
        const ssize_t sent = ::send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0 || errno != EAGAIN)
            bytes = bytes.subspan(checked(sent));
    }
}

void SocketHandle::sendTo(std::span<const uint8_t> bytes, const EndPoint& peer) const {
    Address address = addressFor(_descriptor, peer);
    waitFor(POLLOUT, {});
    checked(sendto(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL, address.get(), address.size));
}

std::optional<SocketHandle::Received> SocketHandle::receive(const std::stop_token& stop) const {
    uint8_t buffer[64 * 1024];
    while (waitFor(POLLIN, stop)) {
        Address sender;
        const ssize_t count = recvfrom(_descriptor, buffer, sizeof buffer, 0, sender.get(), &sender.size);
        if (count >= 0 || errno != EAGAIN)
            return Received{base::Bytes(buffer, buffer + checked(count)), sender.endPoint()};
    }
    return std::nullopt;
}

void SocketHandle::shutDown() const {
    shutdown(_descriptor, SHUT_RDWR);
}

} // namespace app::Core_Module::Socket
