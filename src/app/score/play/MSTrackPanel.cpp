/*
 * Builds a row per track from a template and turns toggle changes into two separate effects.
 * Choosing the shown track, or changing one of the two print options, goes through reportSelection
 * to the callback given to SetTrackData, while a sound toggle goes straight to the MIDI player.
 * SetTrackData therefore has to run before a selection can be reported. A track's index in the
 * list, its place in _rows and the index sent to the callback and the player are the same number.
 */
#include "app/score/play/MSTrackPanel.h"

#include "app/core/nodes/TemplateAnimation.h"
#include "app/native/midi/MidiPlayer.h"
#include "app/score/play/InstrumentNames.h"
#include "engine/graphics/Text.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace app {

using com::brisolt::Midi::MidiPlayer;

namespace {

constexpr float rowHeight = 80;
constexpr float headerAndOptionsHeight = 260;
constexpr float leastGapAbove = 100;
constexpr float openSeconds = 0.25f;

// A track's own name wins. An unnamed one is labelled by its number counted from 1 and its
// instrument, with -1 passed to the name lookup when the index has no instrument entry.
std::string labelOf(const TrackRender& track, int index, const BgtInfor& bgtInfor) {
    if (!track.name.empty())
        return track.name;
    const int* instrument = bgtInfor.instrumentArr.find(index);
    return fmt::format("轨道{} - {}", index + 1, InstrumentNames::getName(instrument ? *instrument : -1));
}

} // namespace

REGISTER_COMPONENT(MSTrackPanel);

void MSTrackPanel::describe(Schema<MSTrackPanel> schema) {
    schema.field("sheetAlertObj", &MSTrackPanel::_sheet)
        .field("itemContentObj", &MSTrackPanel::_content)
        .field("trackItemObj", &MSTrackPanel::_rowTemplate)
        .field("options", &MSTrackPanel::_options)
        .field("jianpuToggle", &MSTrackPanel::_jianpuToggle)
        .field("lyricsToggle", &MSTrackPanel::_lyricsToggle)
        .handler("OnJianPuToggleClick", &MSTrackPanel::reportSelection)
        .handler("OnLyricsToggleClick", &MSTrackPanel::reportSelection)
        .handler("OnCloseClick", &MSTrackPanel::OnCloseClick);
}

void MSTrackPanel::SetTrackData(int curTrackIndex, const BgtInfor& bgtInfor, const List<TrackRender>& tracks,
                                SelectTrackDelegate callback) {
    _onSelectTrack = std::move(callback);
    // _rows is emptied before the new rows are added because addRow takes its index from the
    // current size, so numbering starts again at 0.
    for (const Row& row : std::exchange(_rows, {}))
        row.node->destroy();
    for (int i = 0; i < tracks.size(); ++i)
        addRow(labelOf(tracks[i], i, bgtInfor));
    SetTrackIndex(curTrackIndex, false, false);

    const float listHeight = rowHeight * static_cast<float>(tracks.size());
    _content->setHeight(listHeight);
    // The sheet grows with the list until it would come within 100 of the screen height. On a
    // screen 800 high, 3 tracks give 240 + 260 = 500, while 10 tracks give 1060 and are cut to
    // 700; the content keeps its full 800.
    _sheet->setHeight(std::min(listHeight + headerAndOptionsHeight, Screen::size().y - leastGapAbove));
}

void MSTrackPanel::addRow(const std::string& label) {
    const int index = static_cast<int>(_rows.size());
    Node& row = _rowTemplate->clone(_content);
    row.setName(fmt::format("trackItem-{}", index));
    row.setAnchoredY(-rowHeight * static_cast<float>(index));
    row.setActive(true);
    row.at<Text>("Text").setText(fmt::format("{}. {}", index + 1, label));

    const Row& added = _rows.emplace_back(row, row.at<Toggle>("Toggle"), row.at<Toggle>("audioToggle"));
    // The handlers capture the index and not the Row, because a Row can move in memory when the
    // vector grows.
    added.shown->onValueChanged.add(bind([this, index](bool isOn) { OnTrackToggleClick(index, isOn); }));
    added.sounds->onValueChanged.add(bind([this, index](bool isOn) { OnSoundToggleClick(index, isOn); }));
}

// Toggles are set without notification, so marking a track here does not come back through
// OnTrackToggleClick. With hiddenOthers it is the toggle's node that is hidden, not the row, so
// the rows keep their places. An index that matches no row leaves them all unmarked.
void MSTrackPanel::SetTrackIndex(int trackIndex, bool hiddenOthers, bool hiddenBottomToggle) {
    _curTrackIndex = trackIndex;
    for (int i = 0; i < std::ssize(_rows); ++i) {
        _rows[i].shown->setIsOnWithoutNotify(i == trackIndex);
        _rows[i].shown->node().setActive(i == trackIndex || !hiddenOthers);
    }
    _options->setActive(!hiddenBottomToggle);
}

std::vector<int> MSTrackPanel::getTurnOnTrackIndexArr() const {
    std::vector<int> indexes;
    for (int i = 0; i < std::ssize(_rows); ++i) {
        if (_rows[i].sounds->isOn())
            indexes.push_back(i);
    }
    return indexes;
}

void MSTrackPanel::ShowPanel() {
    node().setActive(true);
    // Stops a slide that is still running and puts the sheet at its resting place, so that
    // reopening in mid-animation does not start from a halfway position.
    killTweens(*_sheet);
    _sheet->setAnchoredY(0);
    TemplateAnimation::ani_fade(node(), 0, 1, openSeconds);
    TemplateAnimation::ani_fly_from(_sheet, TemplateAnimation::AnimationDirectionType::bottom, _sheet->size().y, 1,
                                    openSeconds);
}

void MSTrackPanel::lockOff(Toggle& toggle) {
    toggle.setIsOn(false);
    toggle.setInteractable(false);
}

// Switching off is ignored, as is switching on the track already current, so one change of track
// yields a single report.
void MSTrackPanel::OnTrackToggleClick(int index, bool isOn) {
    if (!isOn || index == _curTrackIndex)
        return;
    _curTrackIndex = index;
    reportSelection();
}

void MSTrackPanel::OnSoundToggleClick(int index, bool isOn) {
    MidiPlayer::setTrackOn(index, isOn);
}

void MSTrackPanel::reportSelection() {
    _onSelectTrack(_curTrackIndex, ShowJianpu(), ShowLyrics());
}

} // namespace app
