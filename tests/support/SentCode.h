// The last login code that a test's local server sent, which it hands over from one of its own threads.
#pragma once

#include <mutex>
#include <string>

namespace support {

class SentCode {
public:
    void keep(std::string code) {
        const std::lock_guard lock(_mutex);
        _code = std::move(code);
    }
    std::string operator()() const {
        const std::lock_guard lock(_mutex);
        return _code;
    }

private:
    mutable std::mutex _mutex;
    std::string _code;
};

} // namespace support
