// A refresh at a fixed interval that runs while a condition holds, as its own chain of waits or polled by its owner.
#pragma once

#include "engine/scene/Component.h"

namespace app::ToolkitUtils {

/// Its chain ends with the host, or silently when the loop itself goes.
class CLoopRefresh : public engine::Object {
public:
    static constexpr const char* tag = "C_LoopRefresh";

    /// Not running until `S_Rerun`. Both callbacks are needed.
    CLoopRefresh(engine::Component& host, float intervalTime, engine::Action refresh, engine::Callback<bool()> canRun);

    /// Starts the chain, or starts it anew: only the newest lives. The first time the condition fails ends it.
    void S_Rerun();
    /// For an owner that calls it every frame.
    void S_Update();
    void S_Stop();

    engine::Ref<engine::Component> host;
    int o_loopId = 0;
    float intervalTime = 0;
    engine::Action d_RefreshEvent;
    engine::Callback<bool()> d_isCanRunCondiction;
    bool isRuning = false;
    double startTime = 0;

private:
    engine::Task loop(int loopId);
};

struct CLoopRefresh_Extend {
    static std::unique_ptr<CLoopRefresh> LoopRefresh(engine::Component& host, float intervalTime,
                                                     engine::Action refresh, engine::Callback<bool()> canRun) {
        return std::make_unique<CLoopRefresh>(host, intervalTime, std::move(refresh), std::move(canRun));
    }
};

} // namespace app::ToolkitUtils
