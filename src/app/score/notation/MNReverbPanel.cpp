/*
 * Connects seven sliders to the player's reverb operations through one table. The row index links
 * everything: row 0 of `reverbRows` belongs to `Slider1` and to the first handler. `onCreate`
 * gives each slider its texts, range and start value; after that a moved slider calls its handler,
 * which goes through `changed` to send the value and renew the text. The apply button sends the
 * present values of all the sliders that are found.
 */
#include "app/score/notation/MNReverbPanel.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/native/midi/MidiPlayer.h"
#include "app/widgets/clicks/ClickListener.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace app::com::brisolt::MusicalNotation {

REGISTER_COMPONENT(MNReverbPanel);

using Midi::MidiPlayer;

// Built on the first call and shared from then on. The order must match the slider nodes and the
// handlers in `onCreate`.
const std::array<ReverbRow, 7>& reverbRows() {
    static const std::array<ReverbRow, 7> rows{{
        {"DryWetMix", 0, 100, 0.5f, MidiPlayer::midi_changeReverbDryWetMix},
        {"Gain", -20, 20, 1, MidiPlayer::midi_changeReverbGain},
        {"MinDelayTime", 0.0001f, 1, 0.008f, MidiPlayer::midi_changeReverbMinDelayTime},
        {"MaxDelayTime", 0.0001f, 1, 0.05f, MidiPlayer::midi_changeReverbMaxDelayTime},
        {"DecayTimeAt0Hz", 0.001f, 20, 1, MidiPlayer::midi_changeReverbDecayTimeAt0Hz},
        {"DecayTimeAtNyquist", 0.001f, 20, 0.5f, MidiPlayer::midi_changeReverbDecayTimeAtNyquist},
        {"RandomizeReflections", 1, 1000, 1,
         [](float value) { MidiPlayer::midi_changeReverbRandomizeReflections(static_cast<int>(value)); }, true},
    }};
    return rows;
}

namespace {

/// Four digits: the delays run down to a ten-thousandth, and the text beside the slider is narrow.
std::string shownValue(float value) {
    // The digits are significant ones, not decimals: 12.3456 shows as 12.35 and 0.0123456 as
    // 0.01235.
    return fmt::format("{:.4g}", value);
}

} // namespace

Ref<Node> MNReverbPanel::sliderNode(int row) const {
    const Ref<Node> found = node().find(fmt::format("Content/SliderPanel/Slider{}", row + 1));
    if (!found)
        base::logWarning("MNReverbPanel: no slider {}", row + 1);
    return found;
}

void MNReverbPanel::onCreate() {
    using Handler = void (MNReverbPanel::*)(float);
    // One for each row of the table, in its order; a new row needs a handler here too, or the loop
    // would read past the end.
    static constexpr Handler handlers[] = {
        &MNReverbPanel::onSilier1ValueChanged, &MNReverbPanel::onSilier2ValueChanged,
        &MNReverbPanel::onSilier3ValueChanged, &MNReverbPanel::onSilier4ValueChanged,
        &MNReverbPanel::onSilier5ValueChanged, &MNReverbPanel::onSilier6ValueChanged,
        &MNReverbPanel::onSilier7ValueChanged,
    };
    for (int row = 0; row < std::ssize(reverbRows()); ++row) {
        const ReverbRow& settings = reverbRows()[row];
        const Ref<Node> slot = sliderNode(row);
        if (!slot)
            continue;
        setText(slot->find("Text"), std::string(settings.name));
        setText(slot->find("ValueText"), shownValue(settings.value));
        const Ref<Slider> slider = slot->component<Slider>();
        if (!slider)
            continue;
        // The range goes first, so that the start value is set within this row's limits and not
        // the template's.
        slider->setRange(settings.minimum, settings.maximum);
        slider->setValueWithoutNotify(settings.value);
        // After the value, so that setting up calls no operation.
        slider->onValueChanged.add(bind(handlers[row]));
    }
    const auto wire = [this](std::string_view path, auto method) {
        if (const Ref<Node> button = node().find(path))
            ClickListener::Get(button).onClick = bind(method);
        else
            base::logWarning("MNReverbPanel: no button {}", path);
    };
    wire("Content/CloseButton", &MNReverbPanel::close);
    wire("Content/ResetButton", &MNReverbPanel::reset);
    wire("Content/ApplyButton", &MNReverbPanel::apply);
}

void MNReverbPanel::changed(int row, float value) {
    // `send` cuts the fraction off for a row marked whole: 12.7 goes out as 12.
    reverbRows()[row].send(value);
    if (const Ref<Node> slot = sliderNode(row))
        setText(slot->find("ValueText"), shownValue(value));
}

void MNReverbPanel::close(Node&) {
    node().setActive(false);
}

// Acts on the player alone: the sliders stay where they are, and applying sends their values
// again.
void MNReverbPanel::reset(Node&) {
    MidiPlayer::midi_resetReverb();
}

void MNReverbPanel::apply(Node&) {
    for (int row = 0; row < std::ssize(reverbRows()); ++row)
        if (const Ref<Node> slot = sliderNode(row))
            if (const Ref<Slider> slider = slot->component<Slider>())
                reverbRows()[row].send(slider->value());
}

} // namespace app::com::brisolt::MusicalNotation
