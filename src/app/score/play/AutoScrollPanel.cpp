/*
 * Opening the panel hands the practice over to a metronome-only scroll, and the slider then drives
 * both the MIDI tempo and the scroll speed. Closing stops both but leaves tracks and speed
 * changed, which MSPlayer::btnStopAutoScrollClick puts back.
 */
#include "app/score/play/AutoScrollPanel.h"

#include "base/Numbers.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(AutoScrollPanel);

void AutoScrollPanel::describe(Schema<AutoScrollPanel> schema) {
    schema.field("tempoSlider", &AutoScrollPanel::_tempoSlider)
        .field("tempoText", &AutoScrollPanel::_tempoText)
        .handler("OnAutoScrollSliderChanged", &AutoScrollPanel::OnAutoScrollSliderChanged);
}

void AutoScrollPanel::open(MultiScorePractice& practice) {
    _practice = practice;
    node().setActive(true);
    practice.msLayer().startAutoScroll();
    _tempoSlider->setValueWithoutNotify(static_cast<float>(practice.msLayer().musicScoreRender().tempo));
    // The slider was set without notifying, so the handler is called by hand to bring MIDI tempo,
    // scroll speed and label into line.
    OnAutoScrollSliderChanged(_tempoSlider->value());
    practice.playOnlyTracks({});
    practice._playMIDI(0);
}

void AutoScrollPanel::close() {
    node().setActive(false);
    _practice->msLayer().stopAutoScroll();
    _practice->_stopMIDI();
}

void AutoScrollPanel::OnAutoScrollSliderChanged(float tempo) {
    _practice->_setMidiTempo(truncateToInt(tempo));
    _practice->msLayer().setAutoScrollSpeed(_tempoSlider->normalizedValue());
    _tempoText->setText(toText(tempo) + " BPM");
}

} // namespace app
