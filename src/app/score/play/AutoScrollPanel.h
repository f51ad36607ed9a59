// Scrolls the score by itself, at a tempo of the player's choice and with nothing but the metronome sounding.
#pragma once

#include "app/score/practice/MultiScorePractice.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Slider.h"

namespace app {

class AutoScrollPanel : public engine::Component {
public:
    static void describe(engine::Schema<AutoScrollPanel> schema);

    /// Leaves the score's tracks muted and the MIDI player at the panel's tempo.
    void open(MultiScorePractice& practice);
    void close();
    bool isOpen() const { return node().activeSelf(); }

private:
    void OnAutoScrollSliderChanged(float tempo);

    engine::Ref<MultiScorePractice> _practice;
    engine::Ref<engine::Slider> _tempoSlider;
    engine::Ref<engine::Text> _tempoText;
};

} // namespace app
