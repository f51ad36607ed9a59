// The staff view's test panel for the MIDI synthesizer's reverb: seven sliders, each showing its value, with buttons
// that apply them all, reset the reverb and close the panel.
#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <string_view>

namespace app::com::brisolt::MusicalNotation {

/// One slider: what it shows, its range and start, and the operation that it drives.
struct ReverbRow {
    std::string_view name;
    float minimum, maximum, value;
    void (*operation)(float);
    /// The player takes some values in whole numbers only.
    bool whole = false;

    float argument(float slider) const { return whole ? static_cast<float>(static_cast<int>(slider)) : slider; }
    void send(float slider) const { operation(argument(slider)); }
};

/// By slider, from the first.
const std::array<ReverbRow, 7>& reverbRows();

/// Under "Content/SliderPanel/Slider1" to "Slider7", each with "Text" and "ValueText", and the buttons
/// "Content/CloseButton", "Content/ResetButton" and "Content/ApplyButton".
class MNReverbPanel : public engine::Component {
public:
    void onCreate() override;

    void onSilier1ValueChanged(float value) { changed(0, value); }
    void onSilier2ValueChanged(float value) { changed(1, value); }
    void onSilier3ValueChanged(float value) { changed(2, value); }
    void onSilier4ValueChanged(float value) { changed(3, value); }
    void onSilier5ValueChanged(float value) { changed(4, value); }
    void onSilier6ValueChanged(float value) { changed(5, value); }
    void onSilier7ValueChanged(float value) { changed(6, value); }

private:
    void changed(int row, float value);
    void close(engine::Node&);
    void reset(engine::Node&);
    void apply(engine::Node&);
    engine::Ref<engine::Node> sliderNode(int row) const;
};

} // namespace app::com::brisolt::MusicalNotation
