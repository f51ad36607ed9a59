// The sheet that lists a score's tracks: which one is shown, which ones sound, and what is printed under the notes.
#pragma once

#include "app/native/score/MusicScoreRender.h"
#include "engine/ui/Toggle.h"

namespace app {

class MSTrackPanel : public engine::Component {
public:
    using SelectTrackDelegate = engine::Callback<void(int trackIndex, bool showJianpu, bool showLyrics)>;

    static void describe(engine::Schema<MSTrackPanel> schema);

    void SetTrackData(int curTrackIndex, const BgtInfor& bgtInfor, const List<TrackRender>& tracks,
                      SelectTrackDelegate callback);
    /// Marks the shown track without calling back.
    void SetTrackIndex(int trackIndex, bool hiddenOthers, bool hiddenBottomToggle);
    std::vector<int> getTurnOnTrackIndexArr() const;

    bool ShowJianpu() const { return _jianpuToggle->isOn(); }
    bool ShowLyrics() const { return _lyricsToggle->isOn(); }
    /// These switch the toggle off, as a tap would, and lock it.
    void DisableLyricsToggle() { lockOff(*_lyricsToggle); }
    void DisableJianpuToggle() { lockOff(*_jianpuToggle); }

    void ShowPanel();
    void OnCloseClick() { node().setActive(false); }
    bool isShown() const { return node().activeSelf(); }

private:
    struct Row {
        engine::Ref<engine::Node> node;
        engine::Ref<engine::Toggle> shown, sounds;
    };

    static void lockOff(engine::Toggle& toggle);
    void addRow(const std::string& label);
    void OnTrackToggleClick(int index, bool isOn);
    void OnSoundToggleClick(int index, bool isOn);
    void reportSelection();

    engine::Ref<engine::Node> _sheet, _content, _rowTemplate, _options;
    engine::Ref<engine::Toggle> _jianpuToggle, _lyricsToggle;
    std::vector<Row> _rows;
    int _curTrackIndex = 0;
    SelectTrackDelegate _onSelectTrack;
};

} // namespace app
