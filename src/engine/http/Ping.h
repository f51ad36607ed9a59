// One ICMP echo to an IPv4 address.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace engine {

/// Sent on construction. A bad address, or a system that does not let this user ping, never answers.
class Ping {
public:
    explicit Ping(const std::string& address);
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    /// The echo time in milliseconds once the answer has come, however late it is asked for. Never waits.
    std::optional<int> time();

private:
    int _socket = -1;
    std::chrono::system_clock::time_point _sent;
    std::optional<int> _time;
};

} // namespace engine
