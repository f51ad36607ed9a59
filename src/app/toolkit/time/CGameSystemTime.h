// A game clock that goes on across launches: the seconds the app has run, plus the time the device stayed on while the
// app was closed, estimated from the device's uptime and kept in the text-file settings store.
#pragma once

#include "app/toolkit/store/C_DataStruct.h"

namespace app::ToolkitUtils {

/// Only gives the clock's task a place.
class C_mmm : public engine::Component {};

class CGameSystemTime {
public:
    static constexpr const char* tag = "C_GameSystemTime";

    /// Made on first use, when it works out the time away and starts storing the clock every second.
    static CGameSystemTime& GetInstance();
    /// Drops the clock and its node, and starts a new one from what is stored.
    static void S_Reset();

    /// Seconds of the device's uptime, from its 32-bit millisecond tick. Once that tick has wrapped below −1000, the
    /// seconds since 2019-04-01 08:00:00 local time stand in.
    static int S_BootUpSeconds(bool logged = false);

    float CurrentGameSystemTime() const;
    float OffLineTime() const { return offLineTime; }
    float OfflineTotalTime() const { return offlineTotalTime; }
    void Init() {}

    engine::Ref<C_mmm> host;
    float lastGameTotalTime = 0;
    float offLineTime = 0;
    float offlineTotalTime = 0;
    C_DoubleData o_lastBootUpTime{"GameSystemTime.lastBootUpTime", 0, false};
    C_DoubleData o_LastGameTotalTime{"GameSystemTime.LastGameTotalTime", 0, false};
    C_DoubleData o_offlineTotalTime{"GameSystemTime.offlineTotalTime", 0, false};

private:
    CGameSystemTime() = default;
    void S_Init();
    engine::Task save();

    static inline std::unique_ptr<CGameSystemTime> instance;
};

} // namespace app::ToolkitUtils
