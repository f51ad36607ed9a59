// The settings store: integers, floats and texts by key, kept across launches.
#pragma once

#include "base/Files.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using namespace base;

/// A key holds one value of one type; read as another type, it gives the fallback. Nobody has to call `save`: the
/// application writes the changes at the end of each frame.
class Settings {
public:
    explicit Settings(Path file);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value);

    bool has(std::string_view key) const { return _values.contains(key); }
    void remove(std::string_view key);
    void clear();

    /// Writes the file now, as `writeFile` does.
    Saved save();
    /// Makes one attempt to save when something changed since the last, and, after a failed save, now and then again,
    /// so that a change made on a full disk is kept once there is room.
    void saveChanges();

    /// Runs when a save fails for want of room, once until a save succeeds: the store tries again every few seconds,
    /// and its user need hear of a full disk only once.
    static void onNoRoom(std::function<void()> tell);

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, Value value);
    Saved write();

    Path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
    bool _saveFailed = false;
    bool _toldOfNoRoom = false;
    int _callsSinceFailure = 0;
};

/// The store in the data folder, opened at first use. For the UI thread.
Settings& settings();
/// Saves and closes it; the next use reads the data folder afresh.
void closeSettings();

} // namespace engine
