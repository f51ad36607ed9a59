// The metronome's settings view: tempo base, highlight, flash and tone.
#include "app/native/host/NativeBridgeHelper.h"
#include "app/tools/metronome/Metronome.h"

using namespace engine;

namespace app {
namespace {

// Tones are stored from 0 but shown from 1, so the default tone 5 reads "Tone6".
std::string toneLabel(int tone) {
    return fmt::format("Tone{}", tone + 1);
}

} // namespace

// Makes one entry for each of the 17 names in nameArr, reusing the entry the scene already has and
// cloning it for the rest. The names themselves are not shown; only their number counts here.
void Metronome::initSettingUI() {
    std::vector<std::string> labels;
    Node& first = _tones->child(0);
    for (int tone = 0; tone < std::ssize(MetronomeSettings::nameArr); ++tone) {
        Node& entry = tone == 0 ? first : first.clone(_tones);
        entry.setName(fmt::format("ToneItem ({})", tone));
        entry.at<Text>("Text").setText(labels.emplace_back(toneLabel(tone)));
    }
    // The entries and the drop-down share these strings, so they are moved out only once the loop
    // has used them.
    dropDown->setOptions(std::move(labels));
    showChoices();
}

// Redraws every choice from the current state, so a setter must change that state before it calls
// this.
void Metronome::showChoices() {
    Node& content = *_tones->parent();
    const auto label = [&](const std::string& section, std::string text) {
        content.at<Text>(section + "/Value").setText(std::move(text));
    };
    const auto mark = [&](const std::string& choice, bool isChosen) {
        content.at(choice + "/Flag").setActive(isChosen);
    };

    label("TempoBase", _settings.isQuarterNoteMode ? "每分钟四分音符数" : "每分钟节拍数(BPM)");
    mark("Bpm", !_settings.isQuarterNoteMode);
    mark("QuarterNote", _settings.isQuarterNoteMode);
    // Set without notifying, so that a redraw is not taken for a choice by the user; the same
    // holds for the drop-down below.
    cbQnote->setIsOnWithoutNotify(_settings.isQuarterNoteMode);

    label("Blinking", _settings.blinking == 1 ? "复合方式" : "默认方式");
    mark("DefaultBlinking", _settings.blinking == 0);
    mark("MultiBlinking", _settings.blinking == 1);
    label("Flash", needOpenFlashLight ? "开启" : "关闭");

    label("Tone", toneLabel(_settings.tone));
    dropDown->setValueWithoutNotify(_settings.tone);
    for (Node* entry : _tones->children())
        entry->at("ToneFlag").setActive(entry->siblingIndex() == _settings.tone);
}

// At tempo 90 in 6/8, a beat lasts 60 / 90 = 0.67 s, but 0.33 s when the tempo counts quarter
// notes.
void Metronome::setTempoMode(bool bQnote) {
    _settings.isQuarterNoteMode = bQnote;
    _settings.save();
    showChoices();
}

void Metronome::setBlinkingMode(int mode) {
    _settings.blinking = mode;
    _settings.save();
    showChoices();
}

// Nothing is saved here, because the flash is not part of MetronomeSettings.
void Metronome::swtichFlashMode() {
    needOpenFlashLight = !needOpenFlashLight;
    if (needOpenFlashLight)
        NativeBridgeHelper::initFlashLight();
    else
        NativeBridgeHelper::releaseAndroidCamera();
    showChoices();
}

// A running metronome needs no restart: playMetronome reads the tone anew at each step.
void Metronome::onToneChanged(int tone) {
    _settings.tone = tone;
    _settings.save();
    showChoices();
}

} // namespace app
