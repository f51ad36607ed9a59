#include "app/toolkit/motion/CPathAnimation.h"

#include "app/toolkit/log/Log.h"

using namespace engine;

namespace app::ToolkitUtils {

using CoreUtils::Log;

REGISTER_COMPONENT(CPathAnimation);

namespace {

/// Run numbers go round before they grow too large.
int nextPathId(int id) {
    return id + 1 > 1000000 ? 0 : id + 1;
}

float frameDelta() {
    return std::clamp(Time::delta(), 0.02f, 0.04f);
}

/// Whether the arrays are there and alike in length; the caller stops when they are not.
bool arraysFit(const char* tag, const Points& points, const Numbers& speeds, const Numbers& lerps) {
    if (!points || !speeds || !lerps) {
        Log::E(tag, "Error-数组不能为null-----");
        return false;
    }
    if (points->size() != speeds->size() || points->size() != lerps->size()) {
        Log::E(tag, "Error-长度不相等-----");
        return false;
    }
    return !points->empty();
}

/// The speed, lowered in proportion when the point is nearer than `frames` steps of `deltaTime` cover.
float slowedNear(const char* tag, const Ref<Node>& root, Vec3 targetPoint, float speed, float deltaTime, float frames) {
    const float d = root ? glm::distance(root->worldPosition(), targetPoint) : 0;
    const float q = d / (speed * deltaTime * frames);
    Log::EF(tag, "----------------------------------{0}-----{1}-----{2}", d, speed * deltaTime, q);
    return q < 1 ? q * speed : speed;
}

std::string vectorText(Vec3 v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

Numbers filled(size_t count, float value) {
    return std::make_shared<std::vector<float>>(count, value);
}

} // namespace

void CPathAnimation::describe(Schema<CPathAnimation> schema) {
    schema.field("o_飞行的小鸟", &CPathAnimation::o_飞行的小鸟)
        .field("o_目标点数组", &CPathAnimation::o_目标点数组)
        .field("o_飞行速度", &CPathAnimation::o_飞行速度);
}

void CPathAnimation::onStart() {
    const std::vector<Vec3> path = S_生成路径点(o_目标点数组);
    if (path.empty() || !o_飞行的小鸟 || o_飞行速度 <= 0)
        return Log::E(tag, fmt::format("飞行动画无法开始: {} markers, speed {}, {}", o_目标点数组.size(), o_飞行速度,
                                       o_飞行的小鸟 ? "a bird" : "no bird"));
    startTask(I_飞行动画(path, 0, o_飞行的小鸟));
}

std::vector<Vec3> CPathAnimation::S_生成路径点(std::span<const Ref<Node>> z目标点数组) {
    std::vector<Vec3> points;
    if (z目标点数组.size() < 3 || !std::ranges::all_of(z目标点数组, [](const Ref<Node>& node) { return bool(node); })) {
        Log::E(tag, fmt::format("路径需要至少3个目标点: {}", z目标点数组.size()));
        return points;
    }
    for (size_t j = 0; j + 1 < z目标点数组.size(); ++j) {
        const Vec3 centre = j == 0 ? z目标点数组[2]->worldPosition() : points.back();
        const Vec3 from = z目标点数组[j]->worldPosition() - centre;
        const Vec3 to = z目标点数组[j + 1]->worldPosition() - centre;
        for (int k = 0; k < 10; ++k)
            points.push_back(centre + slerp(from, to, (static_cast<float>(k) + 0.9f) / 10));
    }
    return points;
}

Task CPathAnimation::I_飞行动画(std::vector<Vec3> z路径点组, int ii, Ref<Node> z飞行的小鸟) {
    while (z飞行的小鸟) {
        o_飞行速度 = std::clamp(o_飞行速度, 0.0f, 10.0f);
        if (ii < 0 || ii >= static_cast<int>(z路径点组.size()) - 1) {
            ii = 0;
            z飞行的小鸟 = o_飞行的小鸟;
            continue;
        }
        if (o_飞行速度 <= 0)
            co_return Log::E(tag, "飞行速度为0,飞行动画停止");
        const Vec3 from = z路径点组[size_t(ii)], to = z路径点组[size_t(ii) + 1];
        // A leg shorter than a frame's flight still takes a frame, so that the loop never spins within one.
        const int steps = std::max(1, static_cast<int>(glm::distance(from, to) / (o_飞行速度 * 0.1f)));
        for (int i = 0; i < steps && z飞行的小鸟; ++i) {
            z飞行的小鸟->lookAt(to);
            z飞行的小鸟->setWorldPosition(
                glm::mix(from, to, (static_cast<float>(i) + 0.01f) / static_cast<float>(steps)));
            co_await seconds(Time::delta());
        }
        ++ii;
    }
}

CPathAnimction::CPathAnimction(Ref<Node> root, Ref<Component> host, Ref<Node> offsetObj)
    : root(std::move(root)), host(std::move(host)), offsetObj(std::move(offsetObj)) {}

void CPathAnimction::S_Play(const Points& targetPointArr, float speed, float lerp) {
    const size_t count = targetPointArr ? targetPointArr->size() : 0;
    S_Play(targetPointArr, filled(count, speed), filled(count, lerp));
}

void CPathAnimction::S_Play(const Points& targetPointArr, const Numbers& speedArr, const Numbers& lerpArr) {
    if (offsetObj)
        offsetObjOriginPosi = offsetObj->worldPosition();
    if (!arraysFit(tag, targetPointArr, speedArr, lerpArr) || !root || !host)
        return;
    root->lookAt(targetPointArr->front());
    currentStateStartPosi = root->worldPosition();
    currentStateDistance = glm::distance(currentStateStartPosi, targetPointArr->front());
    o_PathId = nextPathId(o_PathId);
    if (weak_from_this().expired())
        return Log::E(tag, "CPathAnimction must be owned by a std::shared_ptr to run");
    host->startTask(I_PathAnimction(o_PathId, 0, targetPointArr, 0, speedArr, lerpArr,
                                    S_ModifySpeedScale(currentStateDistance, speedArr->front())));
}

float CPathAnimction::S_ModifySpeedScale(float currentStateDistance, float currentSpeed) {
    const float reach = 0.15f * currentSpeed;
    return reach > currentStateDistance ? currentStateDistance / reach : 1;
}

float CPathAnimction::S_ModifySpeed(Vec3 targetPoint, float speed, float deltaTime) const {
    return slowedNear(tag, root, targetPoint, speed, deltaTime, 5);
}

Task CPathAnimction::I_PathAnimction(int pathId, int frameNumber, Points points, int index, Numbers speeds,
                                     Numbers /*lerps*/, float speedScale) {
    const std::shared_ptr<CPathAnimction> self = shared_from_this();
    while (pathId == o_PathId) {
        co_await nextFrame();
        // A stop while the task waited ends it before it moves again.
        if (pathId != o_PathId || !root)
            co_return;
        Node& node = *root;
        const size_t at = static_cast<size_t>(index);
        const Vec3 target = (*points)[at] + (offsetObj ? offsetObj->worldPosition() - offsetObjOriginPosi : Vec3(0));
        const float distance = glm::distance(node.worldPosition(), target);
        const Quat before = node.worldRotation();
        const float dt = frameDelta();
        const float speed = (*speeds)[at];
        if (distance > speedScale * dt * speed * 1.5f) {
            ++frameNumber;
            node.lookAt(target);
            const float travelled = glm::distance(currentStateStartPosi, node.worldPosition());
            const float t = currentStateDistance > 0 ? std::min(travelled / currentStateDistance + 0.1f, 1.0f) : 1;
            node.setWorldRotation(nlerp(before, node.worldRotation(), t));
            const float turned = angleBetween(before, node.worldRotation());
            const float square = currentStateDistance * currentStateDistance;
            speedScale = std::clamp((square + 3) / (turned + square + 3), 0.01f, 1.0f);
            node.setWorldPosition(node.worldPosition() + node.forward() * (speed * dt * speedScale));
            continue;
        }
        currentStateStartPosi = target;
        (*points)[at] = target;
        ++index;
        if (static_cast<size_t>(index) >= points->size()) {
            d_AnimEndEvent();
            co_return;
        }
        currentStateDistance = glm::distance((*points)[at], (*points)[at + 1]);
        speedScale = S_ModifySpeedScale(currentStateDistance, (*speeds)[at + 1]);
        frameNumber = 0;
    }
}

void CPathAnimction2::S_Play(const std::vector<Ref<Node>>& targets, float speed) {
    auto points = std::make_shared<std::vector<Vec3>>();
    for (const Ref<Node>& target : targets)
        if (target)
            points->push_back(target->worldPosition());
    Play(targets, points, speed, 0.5f);
}

void CPathAnimction2::Play(std::vector<Ref<Node>> targets, const Points& targetPoints, float speed, float lerp) {
    const size_t count = targetPoints ? targetPoints->size() : 0;
    Play(std::move(targets), targetPoints, filled(count, speed), filled(count, lerp));
}

void CPathAnimction2::Play(std::vector<Ref<Node>> targets, const Points& targetPoints, const Numbers& speeds,
                           const Numbers& lerps) {
    if (!arraysFit(tag, targetPoints, speeds, lerps) || !root)
        return;
    currentStateStartPosi = root->worldPosition();
    currentStateVect = targetPoints->front() - currentStateStartPosi;
    frontStateVect = currentStateVect;
    currentStateDistance = glm::length(currentStateVect);
    speeds->front() = S_ModifySpeed(targetPoints->front(), speeds->front(), 0.04f);
    o_PathId = nextPathId(o_PathId);
    if (weak_from_this().expired())
        return Log::E(tag, "CPathAnimction2 must be owned by a std::shared_ptr to run");
    CHost::host().startTask(I_PathAnimction(o_PathId, 0, std::move(targets), targetPoints, 0, speeds, lerps));
}

float CPathAnimction2::S_ModifySpeed(Vec3 targetPoint, float speed, float deltaTime) const {
    return slowedNear(tag, root, targetPoint, speed, deltaTime, 10);
}

Task CPathAnimction2::I_PathAnimction(int pathId, int frameNumber, std::vector<Ref<Node>> /*targets*/,
                                      Points targetPoints, int index, Numbers speeds, Numbers /*lerps*/) {
    const std::shared_ptr<CPathAnimction2> self = shared_from_this();
    while (pathId == o_PathId) {
        co_await nextFrame();
        if (pathId != o_PathId || !root)
            co_return;
        Node& node = *root;
        const size_t at = static_cast<size_t>(index);
        const Vec3 point = (*targetPoints)[at];
        const float distance = glm::distance(node.worldPosition(), point);
        const float dt = frameDelta();
        const float speed = (*speeds)[at];
        if (distance > dt * speed * 1.5f) {
            ++frameNumber;
            const float p = currentStateDistance > 0
                                ? glm::distance(node.worldPosition(), currentStateStartPosi) / currentStateDistance
                                : 1;
            const Vec3 aim = currentStateStartPosi + currentStateVect * p + frontStateVect * (1 - p);
            const Quat before = node.worldRotation();
            node.lookAt(aim);
            const float turned = angleBetween(before, node.worldRotation());
            const float k = 10 / (turned * turned + 10);
            Log::iF(tag, "--------{0}----{1}------{2}---------", vectorText(node.worldEulerAngles()), k, turned);
            node.setWorldPosition(node.worldPosition() + node.forward() * (speed * dt * k));
            continue;
        }
        Log::EF(tag, "--------{0}-----{1}-----{2}---{3}", speed, vectorText(node.worldPosition()), index, dt);
        currentStateStartPosi = point;
        node.setWorldPosition(point);
        ++index;
        if (static_cast<size_t>(index) >= targetPoints->size()) {
            Log::i(tag, fmt::format("到达目标点--distance=={}___{}", distance, dt));
            onEndEvent(*this);
            co_return;
        }
        (*speeds)[at + 1] = S_ModifySpeed((*targetPoints)[at + 1], (*speeds)[at + 1], dt);
        frontStateVect = currentStateVect;
        currentStateVect = (*targetPoints)[at + 1] - currentStateStartPosi;
        currentStateDistance = glm::length(currentStateVect);
        frameNumber = 0;
    }
}

std::shared_ptr<CPathAnimction> CExtend_路径动画3::S_PathAnimction(Ref<Node> root, const Points& targetArr, int speed,
                                                                   float lerp, Ref<Node> offsetObj) {
    auto animation = std::make_shared<CPathAnimction>(std::move(root), CHost::host(), std::move(offsetObj));
    animation->S_Play(targetArr, static_cast<float>(speed), lerp);
    return animation;
}

} // namespace app::ToolkitUtils
