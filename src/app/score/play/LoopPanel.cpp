/*
 * Keeps the two measure inputs in order and signals when the loop changes. The signal carries only
 * on or off, so a listener reads the range from the panel.
 */
#include "app/score/play/LoopPanel.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(LoopPanel);

void LoopPanel::describe(Schema<LoopPanel> schema) {
    schema.field("cycleEnableToggle", &LoopPanel::_enabled)
        .field("cycleStartNumberInput", &LoopPanel::_first)
        .field("cycleEndNumberInput", &LoopPanel::_last)
        .handler("onSwitched", &LoopPanel::onSwitched)
        .event("loop", &LoopPanel::onLoopChanged);
}

void LoopPanel::onStart() {
    _first->onValueChangedDelegate = bind(&LoopPanel::onFirstChanged);
    _last->onValueChangedDelegate = bind(&LoopPanel::onLastChanged);
}

void LoopPanel::setMeasureCount(int count) {
    // Measures count from 0, so 32 measures allow at most 31.
    _first->maxNumber = _last->maxNumber = count - 1;
}

void LoopPanel::onFirstChanged(int measure) {
    // Drags the other end along: with 4 to 8 chosen, a first measure of 10 gives 10 to 10.
    if (lastMeasure() < measure)
        _last->SetNumber(measure);
    reapply();
}

void LoopPanel::onLastChanged(int measure) {
    if (measure < firstMeasure())
        _first->SetNumber(measure);
    reapply();
}

void LoopPanel::reapply() {
    if (_enabled->isOn())
        onLoopChanged.emit(true);
}

} // namespace app
