// The panel in which the player picks the measures to repeat.
#pragma once

#include "app/widgets/controls/Inputs.h"
#include "engine/ui/Toggle.h"

namespace app {

/// Measures count from 0, and the last is never before the first.
class LoopPanel : public engine::Component {
public:
    static void describe(engine::Schema<LoopPanel> schema);

    void setMeasureCount(int count);
    int firstMeasure() const { return _first->GetNumer(); }
    int lastMeasure() const { return _last->GetNumer(); }
    void switchOff() { _enabled->setIsOn(false); }

    /// When the loop is switched, and when the measures of a running loop change.
    engine::Signal<bool> onLoopChanged;

protected:
    void onStart() override;

private:
    void onSwitched(bool isOn) { onLoopChanged.emit(isOn); }
    void onFirstChanged(int measure);
    void onLastChanged(int measure);
    void reapply();

    engine::Ref<engine::Toggle> _enabled;
    engine::Ref<NumberInput> _first, _last;
};

} // namespace app
