// Reports the device's clock as Unix seconds, every ten seconds and on request, and fetches a URL with a short
// time-out.
#pragma once

#include "app/toolkit/tasks/CHostMonitor.h"

#include <cstdint>
#include <optional>

namespace app::ToolkitUtils {

class CGetNetworkTime {
public:
    static constexpr const char* tag = "C_GetNetworkTime";
    /// A public time service; nothing reads it, for every operation takes its address.
    static inline std::string url = "http://time.example.org/time.asp";

    /// The first call keeps `host` and starts reporting on it, 3 s later and then every 10 s; later calls ignore it.
    static CGetNetworkTime& GetInstance(engine::Component& host);

    /// Whole seconds since 1970-01-01 00:00:00 UTC by the device clock, halves to even.
    static uint32_t S_DeviceUnixSeconds();
    /// Answers true and the device's Unix seconds after 2 s, unless `host` is gone by then.
    static void S_GetNetWorkTime(engine::Component& host, engine::Callback<void(bool, uint32_t)> callback);
    /// A GET with a time-out of 2 s: the body of a reply with status 200, or none.
    static void S_WebRequest(engine::Component& host, std::string address,
                             engine::Callback<void(const std::optional<std::string>&)> callback);

    uint32_t systemTime() const { return _systemTime; }

    engine::Ref<engine::Component> host;
    ListenerList<uint32_t> d_GetNetworkTime;

private:
    CGetNetworkTime() = default;
    engine::Task report();

    uint32_t _systemTime = 0;
    static inline std::unique_ptr<CGetNetworkTime> instance;
};

} // namespace app::ToolkitUtils
