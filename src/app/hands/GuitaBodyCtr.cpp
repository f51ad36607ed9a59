/*
 * Records where each string rests when the component is created, then moves strings about those
 * places and switches colours and body parts. Each shake is a task named after its string, so
 * strings vibrate independently and a task can be found again by number. Numbers without a string
 * are ignored, apart from -1 when stopping.
 */
#include "app/hands/GuitaBodyCtr.h"

#include "app/hands/StringColor.h"

#include <numbers>

using namespace engine;

namespace app {

namespace {

constexpr double amplitude = 0.001;

std::string taskName(int lineNum) {
    return "shake" + std::to_string(lineNum);
}

} // namespace

Vec3 GuitaBodyCtr::shakeOffset(double t, double total) {
    // Also keeps a total of 0 away from the division below. With total 1 and t = 1/120 the sine is
    // 1 and the fade 119/120, giving x of about -0.00099.
    if (t >= total)
        return Vec3(0);
    const double size = std::sin(t * std::numbers::pi * 60) * ((total - t) / total) * amplitude;
    return Vec3(static_cast<float>(-size), 0, 0);
}

void GuitaBodyCtr::onCreate() {
    qinxianStartPoss.clear();
    // A missing string still gets an entry, so that both lists keep the same indexes.
    for (const Ref<Node>& string : qinxian)
        qinxianStartPoss.push_back(string ? string->localPosition() : Vec3(0));
}

void GuitaBodyCtr::HideTheBody(bool b) {
    for (const Ref<Node>& part : qinshen)
        if (part)
            part->setActive(b);
}

void GuitaBodyCtr::ShowHighlight(int lineNum) {
    if (hasString(lineNum))
        setLineColor(*qinxian[lineNum], litString);
}

void GuitaBodyCtr::HideHighlight(int lineNum) {
    if (hasString(lineNum))
        setLineColor(*qinxian[lineNum], plainString);
}

void GuitaBodyCtr::StartShakeStr(int lineNum) {
    if (!hasString(lineNum))
        return;
    // Only one task may move a string. The new one starts from the recorded rest, so a restart in
    // mid-swing adds no drift.
    stopTask(taskName(lineNum));
    startTask(shake(lineNum, shakeTime), taskName(lineNum));
}

void GuitaBodyCtr::StopShakeStr(int lineNum) {
    if (hasString(lineNum)) {
        stopTask(taskName(lineNum));
    } else if (lineNum == -1) {
        for (int string = 0; string < std::ssize(qinxian); ++string)
            if (isShaking(string)) {
                stopTask(taskName(string));
                // A stopped task no longer reaches its own reset, so the string is put back here.
                qinxian[string]->setLocalPosition(qinxianStartPoss[string]);
            }
    }
}

bool GuitaBodyCtr::isShaking(int lineNum) const {
    return isTaskRunning(taskName(lineNum));
}

Task GuitaBodyCtr::shake(int lineNum, float total) {
    const Ref<Node> string = qinxian[lineNum];
    const Vec3 start = qinxianStartPoss[lineNum];
    // On the fixed clock, so that the 30 cycles a second keep their shape whatever the frame rate.
    for (double t = 0; string; t += fixedTickSeconds) {
        // The last step sets the exact rest place; the loop also ends if the node is gone.
        if (t >= total) {
            string->setLocalPosition(start);
            co_return;
        }
        string->setLocalPosition(start + shakeOffset(t, total));
        co_await fixedTick();
    }
}

REGISTER_COMPONENT(GuitaBodyCtr);

} // namespace app
