#include "app/toolkit/ui/CObjRotaction.h"

#include "app/toolkit/CoreTools.h"
#include "engine/core/Time.h"

using namespace engine;

namespace app::ToolkitUtils {

REGISTER_COMPONENT(CObjRotaction);

void CObjRotaction::describe(Schema<CObjRotaction> schema) {
    schema.field("isCanReverse", &CObjRotaction::isCanReverse)
        .field("isCanRotation", &CObjRotaction::isCanRotation)
        .field("rotationSpeedRatio", &CObjRotaction::rotationSpeedRatio);
}

void CObjRotaction::onCreate() {
    if (isCanReverse && CoreUtils::CoreTools::Random(0, 10) > 6)
        ii = -1;
    if (!node().isUi())
        return;
    root0 = &node();
    const Vec2 size = node().size();
    originRadius = (size.x + size.y) * 0.25f;
}

void CObjRotaction::update() {
    if (!isCanRotation)
        return;
    const float turn = Time::delta() * static_cast<float>(ii) * gamePalySpeedPercentage * rotationSpeedRatio;
    for (const C_kkkObj& part : rotactionArray)
        if (part.root)
            part.root->rotate(base::fromEulerAngles(part.rotactionAngle * turn));
}

void CObjRotaction::S_SetRotation(int imageIndex, float angle) {
    if (imageIndex >= 0 && imageIndex < static_cast<int>(rotactionArray.size()))
        if (const Ref<Node>& part = rotactionArray[size_t(imageIndex)].root)
            part->setWorldEulerAngles({0, 0, angle});
}

void CObjRotaction::SetRedius(int redius) {
    if (originRadius == 0)
        return;
    node().setLocalScale(Vec3(1) * (static_cast<float>(redius) / originRadius));
}

void CObjRotaction::S_SetPartShowOrHide(bool isShow) {
    for (const C_kkkObj& part : rotactionArray)
        if (part.root)
            part.root->setActive(isShow);
}

} // namespace app::ToolkitUtils
