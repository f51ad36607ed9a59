/*
 * Ties typed values to the settings store and tells listeners when one is set. A named value keeps
 * no copy: reads and writes go through Kind<T> to CPlayerPrefs and the current player's set, so
 * one holder can give another value after a change of player. A value without a name lives in
 * defaultValue instead.
 */
#include "app/toolkit/store/C_DataStruct.h"

#include "app/toolkit/log/Log.h"
#include "app/toolkit/store/CPlayerPrefs.h"

namespace app::ToolkitUtils {

using CoreUtils::Log;

namespace {

/// How each kind of value reaches the store, and the words of its error lines.
template <class T>
struct Kind;

template <>
struct Kind<int64_t> {
    static int64_t get(std::string_view key, int64_t fallback) { return CPlayerPrefs::GetLong(key, fallback); }
    static void set(std::string_view key, int64_t value) { CPlayerPrefs::SetLong(key, value); }
    static constexpr const char* refused = "LongData数据存储出错____{0}___{1}";
    static constexpr const char* listenerFailed = "LongData改变事件出错___";
};

template <>
struct Kind<double> {
    static double get(std::string_view key, double fallback) { return CPlayerPrefs::GetDouble(key, fallback); }
    static void set(std::string_view key, double value) { CPlayerPrefs::SetDouble(key, value); }
    static constexpr const char* refused = "floatData数据存储出错____{0}___{1}";
    static constexpr const char* listenerFailed = "floatData改变事件出错____";
};

template <>
struct Kind<std::string> {
    static std::string get(std::string_view key, const std::string& fallback) {
        return CPlayerPrefs::GetString(key, fallback);
    }
    static void set(std::string_view key, const std::string& value) { CPlayerPrefs::SetString(key, value); }
    static constexpr const char* refused = nullptr;
    static constexpr const char* listenerFailed = "StringData改变事件出错____";
};

template <>
struct Kind<bool> {
    // Only 1 reads as true, so an integer 2 under the same key gives false. The fallback takes the
    // same way: true goes in as 1 and comes back as true.
    static bool get(std::string_view key, bool fallback) { return CPlayerPrefs::GetLong(key, fallback ? 1 : 0) == 1; }
    static void set(std::string_view key, bool value) { CPlayerPrefs::SetLong(key, value ? 1 : 0); }
    static constexpr const char* refused = nullptr;
    static constexpr const char* listenerFailed = "";
};

} // namespace

template <class T>
C_ValueData<T>::C_ValueData(std::optional<std::string> tag, T defaultValue, bool isCanLessThanZero)
    : C_DataStruct{std::move(tag)}, defaultValue(std::move(defaultValue)), isCanLessThanZero(isCanLessThanZero) {
    // The parameter has been moved from, hence this->tag. HasKey() looks in all three maps, so a
    // key already stored with another type also keeps the default from being written.
    if (this->tag && !this->tag->empty() && !CPlayerPrefs::HasKey(*this->tag))
        Kind<T>::set(*this->tag, this->defaultValue);
}

template <class T>
T C_ValueData<T>::Value() const {
    return tag ? Kind<T>::get(*tag, defaultValue) : defaultValue;
}

template <class T>
void C_ValueData<T>::Value(T value) {
    const std::string tagText = tag.value_or("");
    // Only integers and doubles can be refused, which is why the other two kinds may leave their
    // refused text null.
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (value < 0 && !isCanLessThanZero)
            return Log::EF(tagText, Kind<T>::refused, tagText, value);
    }
    // Stored before the listeners are told, so a listener that calls Value() already gets the new
    // value.
    if (tag)
        Kind<T>::set(*tag, value);
    else
        defaultValue = value;
    try {
        d_ChangleEvent.raise(value);
    } catch (const std::exception& error) {
        Log::E(tagText, Kind<T>::listenerFailed + Log::S_GetInfo(error));
    }
}

// The members are defined in this file alone, so a further type needs its own Kind, a line here
// and an extern line in the header.
template class C_ValueData<int64_t>;
template class C_ValueData<double>;
template class C_ValueData<std::string>;
template class C_ValueData<bool>;

} // namespace app::ToolkitUtils
