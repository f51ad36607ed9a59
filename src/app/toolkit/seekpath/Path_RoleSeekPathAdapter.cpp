/*
 * Moves a role along a path by time rather than by accumulated steps. A request goes to the agent,
 * whose answer comes back through S_GetPathCallback into S_StartRun; S_LoopJudge then sets the
 * start time, duration and facing of one stage, the stretch between two neighbouring points.
 * S_Update places the role by the share of the stage's time that has passed and moves on to the
 * next stage when it is used up. S_StartRun can also be called directly with a known path, which
 * needs no agent.
 */
#include "app/toolkit/seekpath/Path_RoleSeekPathAdapter.h"

#include "app/toolkit/log/Log.h"
#include "engine/core/Time.h"

namespace app::Module::SeekPath {

using CoreUtils::Log;
using engine::Time::now;

namespace {

float gameTime() {
    return static_cast<float>(now());
}

} // namespace

void Path_RoleSeekPathAdapter::CParameter::setMoveSpeed(float speed) {
    if (!(speed > 0)) {
        Log::EF(tag, "移动速度必须大于0____{0}", speed);
        return;
    }
    // Must run before the new speed is stored, as the ratio needs the old one. Going from 4 to 8
    // gives 0.5, which halves the stage's time.
    employer->S_SetSpeedRatio(_moveSpeed / speed);
    _moveSpeed = speed;
}

void Path_RoleSeekPathAdapter::CParameter::addRuningUpdateEvent(engine::Action listener) {
    // A listener that is already registered is not added twice.
    if (std::ranges::find(_runingUpdateEvent, listener) == _runingUpdateEvent.end())
        _runingUpdateEvent.push_back(std::move(listener));
}

void Path_RoleSeekPathAdapter::CParameter::removeRuningUpdateEvent(const engine::Action& listener) {
    std::erase(_runingUpdateEvent, listener);
}

void Path_RoleSeekPathAdapter::CParameter::S_RuningUpdateEvent() {
    // A copy, so that a listener may add or remove listeners.
    for (const engine::Action& listener : std::vector(_runingUpdateEvent)) {
        try {
            listener();
        } catch (const std::exception& exception) {
            Log::EF(tag, "路线。错误_{0}__{1}", exception.what(), Log::GetStackTrace());
        }
    }
}

// The parameters keep a pointer back to this adapter, which stays valid because the adapter can't
// be copied or moved.
Path_RoleSeekPathAdapter::Path_RoleSeekPathAdapter() : parameter(std::make_unique<CParameter>(*this)) {}

std::shared_ptr<Path_RoleSeekPathAdapter> Path_RoleSeekPathAdapter::S_GetNewObj() {
    if (!seekPathAgent) {
        Log::E(tag, "寻路代理为空....seekPathAgent==null..");
        return nullptr;
    }
    auto adapter = std::make_shared<Path_RoleSeekPathAdapter>();
    // Each adapter gets its own agent, since an agent holds one role and one callback. The
    // callback below keeps only a weak pointer: a shared one would make adapter and agent own each
    // other, and neither would be freed.
    adapter->o_agent = seekPathAgent->S_GetNewObj();
    if (!adapter->o_agent) {
        Log::E(tag, "寻路代理无法创建......");
        return nullptr;
    }
    // The agent may outlive the adapter: its deliveries then go nowhere.
    adapter->o_agent->S_GetPathCallback([weak = std::weak_ptr(adapter)](std::vector<Vec3> path) {
        if (const auto alive = weak.lock())
            alive->S_GetPathCallback(std::move(path));
    });
    return adapter;
}

void Path_RoleSeekPathAdapter::S_SetRoleRoot(const engine::Ref<engine::Node>& root) {
    // Stored even without an agent, because S_Update moves this node itself.
    roleRoot = root;
    if (o_agent)
        o_agent->S_SetRoleRoot(root);
}

void Path_RoleSeekPathAdapter::S_Romove() {
    if (o_agent)
        o_agent->S_Romove();
}

Vec3 Path_RoleSeekPathAdapter::S_GetWallReboundOffect(Vec3 start, Vec3 target, float safetyDistance, float roleSpeed) {
    return o_agent ? o_agent->S_GetWallReboundOffect(start, target, safetyDistance, roleSpeed) : Vec3(0);
}

void Path_RoleSeekPathAdapter::S_StartSeekPath(Vec3 target, bool run) {
    if (!parameter->isCanMove || _pathPending)
        return;
    if (!o_agent) {
        Log::E(tag, "没有寻路代理，无法寻路......");
        return;
    }
    isCanRun = run;
    // Set before the call, because the agent may deliver at once and the delivery clears the flag.
    // Set afterwards, it would stay on and block later requests.
    _pathPending = true;
    o_agent->S_StartSeekPath(rolePosition(), target);
}

void Path_RoleSeekPathAdapter::S_GetPathCallback(std::vector<Vec3> path) {
    // Cleared for a dropped path too, so that the next request can go out.
    _pathPending = false;
    if (isCanRun)
        S_StartRun(std::move(path));
}

void Path_RoleSeekPathAdapter::S_StartRun(std::vector<Vec3> path) {
    _pathPending = false;
    if (path.size() < 2) {
        parameter->S_ReachedTarget();
        return;
    }
    vectorPath = std::move(path);
    stageIndex = 0;
    // With at least two points and index 0 this sets up a stage and can't end the run.
    S_LoopJudge();
    o_isRuning = true;
    parameter->S_PathCalculationComplate(*vectorPath, 0);
}

void Path_RoleSeekPathAdapter::S_LoopJudge() {
    // Points A, B and C make stages 0 and 1; index 2 has no point after it, so the role has
    // arrived.
    if (!hasPath() || stageIndex + 1 >= static_cast<int>(vectorPath->size())) {
        o_isRuning = false;
        parameter->S_ReachedTarget();
        return;
    }
    const Vec3 from = (*vectorPath)[size_t(stageIndex)], to = (*vectorPath)[size_t(stageIndex) + 1];
    stageStartTime = gameTime();
    // A stretch of 10 units at speed 4 takes 2.5 seconds.
    stageTotalTime = glm::distance(from, to) / parameter->moveSpeed();
    // Measured from where the role really stands, which may be a little off the stage's first
    // point.
    targetRotation = base::lookRotation(to - rolePosition());
}

void Path_RoleSeekPathAdapter::S_Update() {
    if (!o_isRuning || !parameter->isCanMove || !hasPath())
        return;
    const std::vector<Vec3>& path = *vectorPath;
    const float t = gameTime() - stageStartTime;
    const bool lastStage = static_cast<int>(path.size()) == stageIndex + 2;
    const bool closeEnough = lastStage && glm::distance(rolePosition(), path.back()) < parameter->stopDistance;
    // Two equal points give a stage of zero time, which ends here before the division by that time
    // below. The stop distance counts in the last stage only, so the role doesn't cut the corners
    // in between.
    if (t >= stageTotalTime || closeEnough) {
        ++stageIndex;
        // The next stage's clock starts now, and this frame neither moves the role nor calls the
        // running listeners. At the end of the path the arrival event fires in here, before the
        // stage event below.
        S_LoopJudge();
        // A copy: a listener may start another run.
        parameter->S_PathCalculationComplate(std::vector(path), stageIndex);
        return;
    }
    if (roleRoot) {
        const Vec3 from = path[size_t(stageIndex)], to = path[size_t(stageIndex) + 1];
        roleRoot->setWorldPosition(from + (to - from) * (t / stageTotalTime));
        const base::Quat rotation = roleRoot->worldRotation();
        // Each frame covers a share of what is left, 0.2 at 0.02 seconds and speed 10, which alone
        // would only creep up on the target; within 5 degrees it is therefore set exactly.
        if (rotation != targetRotation) {
            // A plain normalised blend, not a spherical one, as the motion was tuned with.
            roleRoot->setWorldRotation(
                base::angleBetween(rotation, targetRotation) > 5
                    ? base::nlerp(rotation, targetRotation, engine::Time::delta() * parameter->rotationSpeed)
                    : targetRotation);
        }
    }
    // Set before the listeners run, so that a stop requested by one of them holds.
    o_isRuning = true;
    parameter->S_RuningUpdateEvent();
}

void Path_RoleSeekPathAdapter::S_SetSpeedRatio(float speedRatio) {
    const float current = gameTime();
    // Scales elapsed and total time alike, which keeps their quotient and so the role's place.
    // With 1 of 2 seconds gone, a ratio of 0.5 gives 0.5 of 1, still halfway.
    stageStartTime = current - (current - stageStartTime) * speedRatio;
    stageTotalTime *= speedRatio;
}

float Path_RoleSeekPathAdapter::remainingDistance() const {
    return hasPath() ? glm::distance(rolePosition(), vectorPath->back()) : 0;
}

Vec3 Path_RoleSeekPathAdapter::TargetPoint() const {
    return hasPath() ? vectorPath->back() : rolePosition();
}

Vec3 Path_RoleSeekPathAdapter::rolePosition() const {
    // Without a node the role counts as standing at the origin, also as the start of a path
    // request.
    return roleRoot ? roleRoot->worldPosition() : Vec3(0);
}

} // namespace app::Module::SeekPath
