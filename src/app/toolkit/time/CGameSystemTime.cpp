#include "app/toolkit/time/CGameSystemTime.h"

#include "app/toolkit/log/Log.h"
#include "app/toolkit/text/CExtend_DateTime.h"
#include "app/toolkit/text/CString_Extend.h"
#include "base/Numbers.h"
#include "engine/device/Device.h"

#include <climits>
#include <ctime>

using namespace engine;

namespace app::ToolkitUtils {

using CoreUtils::CString_Extend;
using CoreUtils::Log;
using namespace std::chrono;

REGISTER_COMPONENT(C_mmm);

namespace {

/// The system's tick is a signed 32-bit count of milliseconds, which wraps after 24.8 days.
int32_t tickCount() {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(Device::uptimeMilliseconds())));
}

/// Seconds from 2019-04-01 08:00:00 local time to now.
double secondsSince2019() {
    std::tm start{};
    start.tm_year = 2019 - 1900;
    start.tm_mon = 3;
    start.tm_mday = 1;
    start.tm_hour = 8;
    start.tm_isdst = -1;
    const auto from = system_clock::from_time_t(std::mktime(&start));
    return duration<double>(Time::wallClock() - from).count();
}

} // namespace

int CGameSystemTime::S_BootUpSeconds(bool logged) {
    const int32_t tick = tickCount();
    if (logged)
        Log::iF(tag, "开机时间___{0}(ms)____{1}(s)", tick, tick / 1000);
    if (tick > -1000)
        return tick / 1000;
    const double since = base::roundHalfToEven(secondsSince2019());
    if (since < INT_MIN || since > INT_MAX) {
        if (logged)
            Log::E(tag, "玩家系统时间被修改为了过去___" + CoreUtils::localTimeText("%Y-%m-%d %H:%M:%S"));
        return -(tick / 1000);
    }
    const int seconds = static_cast<int>(since);
    if (logged)
        Log::EF(tag, "当前开机时间<0 ___开机时间被修改为当前时间=={0}", seconds);
    return seconds;
}

CGameSystemTime& CGameSystemTime::GetInstance() {
    if (!instance) {
        instance.reset(new CGameSystemTime());
        Node& node = Node::create("C_GameSystemTime", Scenes::lasting().holder(), NodeKind::Plain);
        instance->host = node.addComponent<C_mmm>();
        instance->S_Init();
    }
    return *instance;
}

void CGameSystemTime::S_Reset() {
    if (instance && instance->host)
        instance->host->node().destroy();
    instance.reset();
    GetInstance();
}

float CGameSystemTime::CurrentGameSystemTime() const {
    return lastGameTotalTime + static_cast<float>(Time::now(Clock::Real));
}

void CGameSystemTime::S_Init() {
    const int bootUp = S_BootUpSeconds(true);
    const double last = o_lastBootUpTime.Value();
    if (last != 0) {
        const bool restarted = static_cast<float>(bootUp) < static_cast<float>(last);
        offLineTime = restarted ? static_cast<float>(bootUp) : static_cast<float>(bootUp - last);
        Log::i(tag, restarted ? "系统重启了____" : "系统没有重启____");
    } else {
        o_lastBootUpTime.Value(bootUp);
        offLineTime = 0;
        Log::i(tag, CString_Extend::S_SetLogColor(fmt::format("上次开机时间==0 ___被修改为当前开机时间=={}", bootUp),
                                                  "ff0099"));
    }
    lastGameTotalTime = static_cast<float>(o_LastGameTotalTime.Value()) + offLineTime;
    offlineTotalTime = static_cast<float>(o_offlineTotalTime.Value()) + offLineTime;
    Log::iF(tag, "当前开机时间currentBootUpTime={0}____上次开机时间o_lastBootUpTime={1}", bootUp,
            o_lastBootUpTime.Value());
    Log::iF(tag, "游戏总时间lastGameTotalTime={0}____离线总时间offlineTotalTime={1}", lastGameTotalTime,
            offlineTotalTime);
    host->startTask(save());
}

Task CGameSystemTime::save() {
    while (true) {
        try {
            o_lastBootUpTime.Value(S_BootUpSeconds());
            o_LastGameTotalTime.Value(CurrentGameSystemTime());
            // Stored too, so that the total covers more than this launch.
            o_offlineTotalTime.Value(offlineTotalTime);
        } catch (const std::exception& error) {
            Log::E(tag, "保存系统时间失败___" + Log::S_GetInfo(error));
        }
        co_await engine::seconds(1, Clock::Real);
    }
}

} // namespace app::ToolkitUtils
