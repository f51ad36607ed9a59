// Observable values, each one named setting of the text-file settings store, or a plain value when it has no name.
#pragma once

#include "app/toolkit/tasks/CHostMonitor.h"

#include <optional>

namespace app::ToolkitUtils {

class C_DataStruct {
public:
    /// The settings key; none for a value kept only in the holder.
    std::optional<std::string> tag;
};

/// `C_LongData`, `C_DoubleData`, `C_StringData` and `C_BoolData`. A bool is stored among the integers as 1 or 0.
template <class T>
class C_ValueData : public C_DataStruct {
public:
    /// A named setting that the store lacks gets the default at once.
    C_ValueData(std::optional<std::string> tag, T defaultValue, bool isCanLessThanZero = false);

    T Value() const;
    /// Every set tells the listeners, also one that changes nothing. A refused negative value tells no one.
    void Value(T value);

    /// The first that throws ends the telling, and is logged.
    ListenerList<T> d_ChangleEvent;
    T defaultValue;
    bool isCanLessThanZero = false;
};

using C_LongData = C_ValueData<int64_t>;
using C_DoubleData = C_ValueData<double>;
using C_StringData = C_ValueData<std::string>;
using C_BoolData = C_ValueData<bool>;

extern template class C_ValueData<int64_t>;
extern template class C_ValueData<double>;
extern template class C_ValueData<std::string>;
extern template class C_ValueData<bool>;

} // namespace app::ToolkitUtils
