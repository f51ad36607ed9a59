#include "engine/storage/Settings.h"

#include "base/Paths.h"
#include "engine/storage/StoreFile.h"

#include <array>
#include <utility>

namespace engine {
namespace {

/// The file has one section for each type, in the order of `Settings::Value`.
constexpr std::array<std::string_view, 3> sections{"integers", "floats", "texts"};

std::optional<Settings> opened;
std::function<void()> tellOfNoRoom;

} // namespace

Settings::Settings(Path file) : _file(std::move(file)) {
    const Json content = readStoreFile(_file);
    for (const auto& [key, value] : content[sections[0]].members())
        _values[key] = value.asInt();
    for (const auto& [key, value] : content[sections[1]].members())
        _values[key] = value.asFloat();
    for (const auto& [key, value] : content[sections[2]].members())
        _values[key] = value.asText();
}

Settings::~Settings() {
    // Quietly: whoever would tell the user may be gone.
    if (_changed || _saveFailed)
        write();
}

template <class T>
T Settings::get(std::string_view key, T fallback) const {
    const auto entry = _values.find(key);
    const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Settings::set(std::string_view key, Value value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(key), value);
    _changed |= isNew || entry->second != value;
    entry->second = std::move(value);
}

int Settings::getInt(std::string_view key, int fallback) const {
    return get(key, fallback);
}

float Settings::getFloat(std::string_view key, float fallback) const {
    return get(key, fallback);
}

std::string Settings::getString(std::string_view key, std::string fallback) const {
    return get(key, std::move(fallback));
}

void Settings::setInt(std::string_view key, int value) {
    set(key, value);
}

void Settings::setFloat(std::string_view key, float value) {
    set(key, value);
}

void Settings::setString(std::string_view key, std::string value) {
    set(key, std::move(value));
}

void Settings::remove(std::string_view key) {
    _changed |= _values.erase(std::string(key)) > 0;
}

void Settings::clear() {
    _changed |= !_values.empty();
    _values.clear();
}

Saved Settings::save() {
    const Saved saved = write();
    if (saved)
        _toldOfNoRoom = false;
    else if (saved.lackedRoom() && !std::exchange(_toldOfNoRoom, true) && tellOfNoRoom)
        tellOfNoRoom();
    return saved;
}

Saved Settings::write() {
    Json content = Json::object();
    for (const std::string_view section : sections)
        content.set(section, Json::object());
    for (const auto& [key, value] : _values)
        content[sections[value.index()]].set(key, std::visit([](const auto& held) { return Json(held); }, value));

    _changed = false;
    const Saved saved = writeFile(_file, content.dumpIndented());
    _saveFailed = !saved;
    return saved;
}

void Settings::saveChanges() {
    // About every five seconds at sixty frames a second: often enough, and few warnings in the log.
    constexpr int retryEvery = 300;
    if (_changed || (_saveFailed && ++_callsSinceFailure % retryEvery == 0))
        save();
}

void Settings::onNoRoom(std::function<void()> tell) {
    tellOfNoRoom = std::move(tell);
}

Settings& settings() {
    return opened ? *opened : opened.emplace(dataFolder() / "settings.json");
}

void closeSettings() {
    opened.reset();
}

} // namespace engine
