/*
 * Sends one echo request while the object is built and picks up the answer later, whenever it is
 * polled. The object owns the socket, and -1 in its place means that nothing was sent and no time
 * will come.
 */
#include "engine/http/Ping.h"

#include <arpa/inet.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace engine {

using namespace std::chrono;

Ping::Ping(const std::string& address) : _sent(system_clock::now()) {
    sockaddr_in target{.sin_family = AF_INET};
    if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1)
        return;
    // On this kind of socket the kernel fills in the identifier and checksum, and passes on only our own echo.
    _socket = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (_socket < 0)
        return;

    // The kernel stamps the reply as it arrives, so a poll many frames later still measures the
    // trip and not the delay of the poll.
    const int on = 1;
    setsockopt(_socket, SOL_SOCKET, SO_TIMESTAMP, &on, sizeof on);
    const icmphdr echo{.type = ICMP_ECHO};
    sendto(_socket, &echo, sizeof echo, 0, reinterpret_cast<const sockaddr*>(&target), sizeof target);
}

Ping::~Ping() {
    if (_socket >= 0)
        close(_socket);
}

std::optional<int> Ping::time() {
    icmphdr reply{};
    iovec buffer{&reply, sizeof reply};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timeval))];
    msghdr message{.msg_iov = &buffer, .msg_iovlen = 1, .msg_control = control, .msg_controllen = sizeof control};
    // A known time is returned without another read. With no reply yet, the non-blocking read
    // fails and `_time` is still empty.
    if (_time || _socket < 0 || recvmsg(_socket, &message, 0) <= 0)
        return _time;

    system_clock::time_point arrived = system_clock::now();
    if (const cmsghdr* stamp = CMSG_FIRSTHDR(&message)) {
        timeval when;
        std::memcpy(&when, CMSG_DATA(stamp), sizeof when);
        arrived = system_clock::time_point(seconds(when.tv_sec) + microseconds(when.tv_usec));
    }
    // Both times are wall-clock times, so a clock set back in between could make the difference
    // negative; it then counts as 0.
    _time = std::max<int>(0, duration_cast<milliseconds>(arrived - _sent).count());
    return _time;
}

} // namespace engine
