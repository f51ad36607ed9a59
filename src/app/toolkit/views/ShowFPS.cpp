#include "app/toolkit/views/ShowFPS.h"

#include "engine/runtime/Application.h"

using namespace engine;

namespace app::tools {

namespace {
Ref<ShowFPS> last;
}

void ShowFPS::describe(Schema<ShowFPS> schema) {
    schema.field("text", &ShowFPS::text).field("updateInterval", &ShowFPS::updateInterval);
}
REGISTER_COMPONENT(ShowFPS);

ShowFPS* ShowFPS::instance() {
    return last.get();
}

void ShowFPS::onCreate() {
    Application::setTargetFrameRate(100);
    lastTime = Time::now(Clock::Real);
    _createdInFrame = Time::frameCount();
    frameNumber = 0;
    last = this;
}

void ShowFPS::S_SetIsShow(bool on) {
    isShow = on;
    if (text)
        text->node().setActive(on);
}

void ShowFPS::update() {
    // The frame that made the counter began before it, at `lastTime`: counting it too would make 31 frames of a
    // steady 60 in the first half second.
    if (!isShow || Time::frameCount() == _createdInFrame)
        return;
    ++frameNumber;
    const double now = Time::now(Clock::Real);
    // With no interval, a frame that took no time would divide by zero.
    if (!Time::reached(lastTime + updateInterval, Clock::Real) || now <= lastTime)
        return;
    const auto rate = static_cast<float>(frameNumber / (now - lastTime));
    lastFps += 0.4f * (rate - lastFps);
    frameNumber = 0;
    lastTime = now;
    if (text)
        text->setText(fmt::format("{:.2f}FPS", lastFps));
}

} // namespace app::tools
