#include "app/toolkit/time/CLoopRefresh.h"

#include "app/toolkit/log/Log.h"

using namespace engine;

namespace app::ToolkitUtils {

using CoreUtils::Log;

CLoopRefresh::CLoopRefresh(Component& host, float intervalTime, Action refresh, Callback<bool()> canRun)
    : host(host), intervalTime(intervalTime), d_RefreshEvent(std::move(refresh)),
      d_isCanRunCondiction(std::move(canRun)) {}

void CLoopRefresh::S_Rerun() {
    ++o_loopId;
    isRuning = true;
    if (host)
        host->startTask(loop(o_loopId));
}

Task CLoopRefresh::loop(int loopId) {
    const Lifeline alive = lifeline();
    while (true) {
        co_await seconds(intervalTime);
        if (!*alive || loopId != o_loopId)
            co_return;
        if (!d_isCanRunCondiction()) {
            ++o_loopId;
            co_return;
        }
        try {
            d_RefreshEvent();
        } catch (const std::exception& error) {
            Log::EF(tag, "错误__{0}__{1}_ ", Time::frameCount(), Log::S_GetInfo(error));
        }
    }
}

void CLoopRefresh::S_Update() {
    if (!isRuning)
        return;
    if (!d_isCanRunCondiction()) {
        ++o_loopId;
        return;
    }
    if (Time::now() - startTime > intervalTime) {
        startTime = Time::now();
        d_RefreshEvent();
    }
}

void CLoopRefresh::S_Stop() {
    isRuning = false;
    ++o_loopId;
}

} // namespace app::ToolkitUtils
