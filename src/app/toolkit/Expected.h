// The toolkit's way of handing a failure to the caller: a value, or the message of what went wrong. It follows the
// shape of `std::expected`, which the language version here lacks.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace app::ToolkitUtils {

/// The failure's message.
struct Unexpected {
    std::string message;
};

inline Unexpected unexpected(std::string message) {
    return {std::move(message)};
}

template <class T>
class [[nodiscard]] Expected {
public:
    using value_type = T;

    Expected(T value) : _state(std::in_place_index<0>, std::move(value)) {}
    Expected(Unexpected failure) : _state(std::in_place_index<1>, std::move(failure.message)) {}

    bool has_value() const { return _state.index() == 0; }
    explicit operator bool() const { return has_value(); }

    /// Only on a value.
    const T& operator*() const& {
        assert(has_value());
        return std::get<0>(_state);
    }
    /// By value, so that a loop over the value of a temporary keeps it alive.
    T operator*() && {
        assert(has_value());
        return std::get<0>(std::move(_state));
    }
    const T* operator->() const { return &**this; }
    /// Only on a failure.
    const std::string& error() const {
        assert(!has_value());
        return std::get<1>(_state);
    }

    /// Equal to a value only when it holds one.
    template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, Expected>) friend bool operator==(const Expected& expected,
                                                                                       const U& value) {
        return expected.has_value() && *expected == value;
    }

private:
    std::variant<T, std::string> _state;
};

template <>
class [[nodiscard]] Expected<void> {
public:
    Expected() = default;
    Expected(Unexpected failure) : _error(std::move(failure.message)), _failed(true) {}

    bool has_value() const { return !_failed; }
    explicit operator bool() const { return has_value(); }
    const std::string& error() const { return _error; }

private:
    std::string _error;
    bool _failed = false;
};

} // namespace app::ToolkitUtils
