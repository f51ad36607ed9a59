// One beat of the metronome's bar: a stack of bars as high as its accent, which lights up on the beat.
#pragma once

#include "app/tools/metronome/MetronomeRules.h"
#include "engine/graphics/Image.h"

namespace app {

class TempoItem : public engine::Component {
public:
    static void describe(engine::Schema<TempoItem> schema);

    void showInit(float scale, TempoMode level);
    void hidden() { node().setActive(false); }
    TempoMode getMode() const { return mode; }
    /// Steps to the next accent, and from the strongest to none.
    TempoMode switchMode();
    void showHighLight(bool highlight, float period, int blinkingMode);

private:
    void showMode(TempoMode level);
    engine::Task showHLHB(float period, base::Color hColor);
    void paint(base::Color color);

    std::vector<engine::Ref<engine::Image>> objArr;
    TempoMode mode = TempoMode::Strong;
};

} // namespace app
