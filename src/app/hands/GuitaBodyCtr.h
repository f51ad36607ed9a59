// The guitar of a hands rig: hides its body for a view from behind, lights single strings, and shakes a string
// sideways with a fading vibration.
#pragma once

#include "engine/scene/Component.h"

namespace app {

class GuitaBodyCtr : public engine::Component {
public:
    static void describe(engine::Schema<GuitaBodyCtr> schema) {
        schema.field("qinshen", &GuitaBodyCtr::qinshen)
            .field("qinxian", &GuitaBodyCtr::qinxian)
            .field("shakeTime", &GuitaBodyCtr::shakeTime);
    }

    /// 30 cycles a second along the string's local -x, from 1 mm down to nothing at `total`.
    static base::Vec3 shakeOffset(double t, double total);

    std::vector<engine::Ref<engine::Node>> qinshen; ///< The body's parts.
    std::vector<engine::Ref<engine::Node>> qinxian; ///< The strings, string 1 first.
    float shakeTime = 1;

    void HideTheBody(bool b);
    void ShowHighlight(int lineNum);
    void HideHighlight(int lineNum);
    void StartShakeStr(int lineNum);
    void StopShakeStr(int lineNum);
    bool isShaking(int lineNum) const;
    base::Vec3 restOf(int lineNum) const { return qinxianStartPoss.at(lineNum); }

    void onCreate() override;

private:
    bool hasString(int lineNum) const { return lineNum >= 0 && lineNum < std::ssize(qinxian) && qinxian[lineNum]; }
    engine::Task shake(int lineNum, float total);

    std::vector<base::Vec3> qinxianStartPoss;
};

} // namespace app
