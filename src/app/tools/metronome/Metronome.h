// The metronome screen: keeps time, and lets the user change what it plays.
#pragma once

#include "app/tools/metronome/BeatRow.h"
#include "engine/sound/AudioSource.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace app {

/// The last two are for a small metronome inside another screen, whose settings are locked.
enum class MetronomeMode { Default, Alone, BITEditor, BITPlayer };

class Metronome : public engine::Component {
public:
    static void describe(engine::Schema<Metronome> schema);

    /// A hidden metronome, for another screen to embed.
    static Metronome& Create();
    static bool checkTempo(int, int, bool, int) { return true; }
    void showMode(MetronomeMode mode);
    bool isShowing() const { return node().activeSelf(); }
    void Hidden() { node().setActive(false); }

    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }
    void switchPlayingStatus() { setPlaying(!isPlaying); }
    /// From the start of a bar, if it is playing.
    void restartPlay();

private:
    void onCreate() override;
    void onStart() override;
    void update() override;
    void onDisable() override { stop(); }
    void onDestroy() override;

    // Keeping time; in MetronomeTiming.cpp.
    void setPlaying(bool playing);
    engine::Task playMetronome();
    engine::Task showStep(float delay, int step, int stepsPerBeat, float beatSeconds);
    void playMetronomeUI(int step, int stepsPerBeat, float beatSeconds);
    engine::Task flash(float period);

    // The main view.
    void usePortraitLayout();
    void setUpView();
    void showTempo();
    void setSyncView();
    void stepTempo(int by);
    void onTempoInputEnd(std::string_view text);
    void stepNumerator(int by);
    void scaleDenominator(float by);
    void onTsInputEnd(std::string_view text);
    void showPresetTs(bool shown);
    void onPresetTsItemClick(engine::Node& entry);
    void onSyncClick();
    void onSyncItemClick(engine::Node& choice);
    void onSyncInputEnd(std::string_view text);
    void testBtnClick();
    void onCoverClick();
    void backClick();

    // The settings view; in MetronomeSettingsView.cpp.
    void initSettingUI();
    void showSettings(bool shown) { _settingsView->setActive(shown); }
    void showChoices();
    void setTempoMode(bool bQnote);
    void setBlinkingMode(int mode);
    void swtichFlashMode();
    void onToneChanged(int tone);
    void onToneItemClick(engine::Node& entry) { onToneChanged(entry.siblingIndex()); }

    /// The control of that name in the set for this orientation.
    engine::Node& control(const std::string& name) const;

    MetronomeSettings _settings;
    MetronomeMode currentMode = MetronomeMode::Default;
    int syncopationMode = 0;
    bool isPlaying = false;
    bool needOpenFlashLight = false;
    bool _isPortrait = false;
    std::vector<std::array<engine::AudioClipPtr, 3>> audioListArr;

    engine::Ref<engine::AudioSource> audiosource;
    engine::Ref<BeatRow> _beats;
    engine::Ref<engine::Node> _main, _settingsView, _presets, _tones;
    std::vector<engine::Ref<engine::Node>> _playImages, _pauseImages, _landscapeOnly, _portraitOnly;
    engine::Ref<engine::Node> backObj, titleObj, settingBtnObj, syncBtnObj, coverObj;
    engine::Ref<engine::InputField> syncInput;
    engine::Ref<engine::Dropdown> dropDown;
    engine::Ref<engine::Toggle> cbQnote;
};

} // namespace app
