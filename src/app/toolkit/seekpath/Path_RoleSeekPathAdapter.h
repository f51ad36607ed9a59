// Walks a character (the role) along the path that a path-finding agent computes: point to point at a set speed,
// turning smoothly towards the next point, with events for each stage, each moving frame and the arrival. The
// agent comes from outside, copied from the prototype in `seekPathAgent`; the owner calls `S_Update` every frame.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <vector>

namespace app::Module::SeekPath {

using base::Vec3;

/// What a path-finding engine implements for one role.
class I_RoleSeekPathAgent {
public:
    virtual ~I_RoleSeekPathAgent() = default;
    virtual std::shared_ptr<I_RoleSeekPathAgent> S_GetNewObj() = 0;
    virtual void S_SetRoleRoot(const engine::Ref<engine::Node>& roleRoot) = 0;
    /// Starts computing a path, which reaches the callback now or in a later frame, from start to target.
    virtual void S_StartSeekPath(Vec3 start, Vec3 target) = 0;
    virtual Vec3 S_GetWallReboundOffect(Vec3 start, Vec3 target, float safetyDistance, float roleFrameSpeed) = 0;
    virtual void S_GetPathCallback(std::function<void(std::vector<Vec3>)> callback) = 0;
    virtual void S_Romove() = 0;
};

class Path_RoleSeekPathAdapter {
public:
    /// The settings and events of one adapter.
    class CParameter {
    public:
        explicit CParameter(Path_RoleSeekPathAdapter& employer) : employer(&employer) {}

        Path_RoleSeekPathAdapter* employer;
        float rotationSpeed = 10;
        bool isCanMove = true;
        float stopDistance = 0.2f;

        float moveSpeed() const { return _moveSpeed; }
        /// Keeps the progress through the current stage, which ends at the new speed; 0 or below is refused.
        void setMoveSpeed(float speed);

        void S_ReachedTarget() { d_ReachedTarget.emit(); }
        void S_PathCalculationComplate(const std::vector<Vec3>& path, int index) {
            d_PathCalculationComplate.emit(path, index);
        }
        /// A listener that throws is logged, and the run goes on.
        void S_RuningUpdateEvent();

        engine::Signal<> d_ReachedTarget;
        engine::Signal<const std::vector<Vec3>&, int> d_PathCalculationComplate;
        void addRuningUpdateEvent(engine::Action listener);
        void removeRuningUpdateEvent(const engine::Action& listener);

    private:
        float _moveSpeed = 4;
        std::vector<engine::Action> _runingUpdateEvent;
    };

    static constexpr const char* tag = "Path_RoleSeekPathAdapter";
    /// The prototype of every adapter's agent.
    static inline std::shared_ptr<I_RoleSeekPathAgent> seekPathAgent;

    Path_RoleSeekPathAdapter();
    Path_RoleSeekPathAdapter(const Path_RoleSeekPathAdapter&) = delete;
    Path_RoleSeekPathAdapter& operator=(const Path_RoleSeekPathAdapter&) = delete;

    /// With an agent of its own, made from the prototype, that delivers its paths here; none without a prototype.
    static std::shared_ptr<Path_RoleSeekPathAdapter> S_GetNewObj();

    void S_SetRoleRoot(const engine::Ref<engine::Node>& root);
    void S_Romove();
    Vec3 S_GetWallReboundOffect(Vec3 start, Vec3 target, float safetyDistance, float roleSpeed);
    /// Asks for a path from where the role stands; ignored while the role may not move or a request is out.
    void S_StartSeekPath(Vec3 target, bool isCanRun);
    /// Where the agent delivers a path: walked when the request asked for it, else dropped.
    void S_GetPathCallback(std::vector<Vec3> path);
    /// Walks a known path; one of fewer than two points arrives at once.
    void S_StartRun(std::vector<Vec3> path);
    /// The role stays where it is, without an event.
    void S_StopRun() { o_isRuning = false; }
    void S_Update();
    /// Multiplies the current stage's remaining time: above 1 the role slows.
    void S_SetSpeedRatio(float speedRatio);

    bool pathPending() const { return _pathPending; }
    bool IsRuning() const { return o_isRuning; }
    /// In a straight line from the role to the path's end; 0 without a path.
    float remainingDistance() const;
    /// The path's end, or where the role stands without a path.
    Vec3 TargetPoint() const;

    std::shared_ptr<I_RoleSeekPathAgent> o_agent;
    engine::Ref<engine::Node> roleRoot;
    std::unique_ptr<CParameter> parameter;
    bool isCanRun = false;
    int stageIndex = 0;
    float stageStartTime = 0;
    float stageTotalTime = 0;
    base::Quat targetRotation{1, 0, 0, 0};
    std::optional<std::vector<Vec3>> vectorPath;

private:
    /// Sets up the stage from `stageIndex`, or ends the run when no point follows it.
    void S_LoopJudge();
    bool hasPath() const { return vectorPath && vectorPath->size() >= 2; }
    Vec3 rolePosition() const;

    bool _pathPending = false;
    bool o_isRuning = false;
};

} // namespace app::Module::SeekPath
