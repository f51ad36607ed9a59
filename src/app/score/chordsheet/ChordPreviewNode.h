// A song as a chord sheet: its key and tempo, its chord diagrams, its rhythm patterns, and the lyrics under chords.
#pragma once

#include "app/score/chordsheet/LyricRows.h"
#include "app/score/chordsheet/RhythmBlock.h"
#include "app/score/chordsheet/StreamMidiPlayer.h"
#include "app/score/layout/ChordSheet.h"
#include "app/widgets/chord/ChordNodeItem.h"

namespace app {

/// The accompaniment and a rhythm stave never play together: starting one stops the other.
class ChordPreviewNode : public engine::Component, public MultiScore::ChordSheet {
public:
    static void describe(engine::Schema<ChordPreviewNode> schema);

    void setData(const MultiScore::ChordSheetData& data) override;
    void reloadChords(const List<ChordNodeInfor>& chordNodeInforArr) override;
    /// Pins the chords, and then the rhythms, to the top of the view as they are about to scroll away.
    void setScrollPoint(float point, engine::Node& contentNode) override;
    /// The buttons go on showing what was playing.
    void Pause() override;

    void onPlayChordClick();
    void onStudyButtonClick();

    void onEnable() override;
    void onDisable() override;
    /// Away from the app nobody listens: the accompaniment and a stave stop.
    void onApplicationPause(bool paused) override;
    void onDestroy() override { _midiPlayer.reset(); }

private:
    void initInfos(const TrackRender& track);
    void dealChords(const List<ChordNodeInfor>& chords);
    void dealChordTabs(const MultiScore::ChordSheetData& data);
    void addLyricRow(const LyricRow& row, float y, float availableWidth);
    void resetHeight();
    void pinChords(engine::Node* viewport);
    void pinRhythms(engine::Node* viewport);

    void initStreamMidiPlayer(int tempo, const List<ChordNodeInfor>& chords);
    void stopAccompaniment();
    void setChordPlaying(bool isPlaying);
    void changeDrums();
    /// None for an index that is no diagram's.
    void highlightChord(int chordIndex);

    std::vector<engine::Ref<ChordNodeItem>> _chordNodeItemList;
    std::unique_ptr<StreamMidiPlayer> _midiPlayer;
    bool _isChordPlaying = false;
    size_t _drumIndex = 0;
    /// The scroll positions beyond which the two blocks are pinned.
    float _chordXuanfuOffset = 150, _rhythmOffset = 300;
    float _rhythmTopY = 0;

    engine::Ref<engine::Node> _infoNode;
    engine::Ref<engine::Node> _chordsObj;
    engine::Ref<engine::Node> _chordStrip;
    engine::Ref<engine::Node> _chordScrollContent;
    engine::Ref<RhythmBlock> _rhythmsObj;
    engine::Ref<engine::Node> _chordTabsObj;
    engine::Ref<engine::Image> _chordPlayButtonImage;
    std::vector<engine::Ref<engine::Node>> _studyButtons;
    std::vector<engine::Sprite> _playButtomImageArr;
};

} // namespace app
