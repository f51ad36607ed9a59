/*
 * Hosts a chord sheet in the vertical layer and keeps the scrolling content as tall as the sheet
 * needs. The sheet is made and filled once, and is reused as it stands while the stage holds it.
 * Each frame the content takes its height from the sheet, and each scroll passes the content's
 * offset on to it.
 */
#include "app/score/layout/views/SheetView.h"

#include "app/core/ApplicationData.h"
#include "app/core/PlatformUtil.h"
#include "app/score/layout/model/LyricLines.h"
#include "app/sounds/MidiUtil.h"
#include "engine/templates/Templates.h"

using namespace engine;

namespace app::MultiScore {

namespace {

/// For the bar over the view. The title lies at the top of the sheet, which leaves that free.
constexpr float roomAbove = 150;

} // namespace

SheetView::SheetView(ScoreStage& stage, const ScoreLayout& layout, const BgtInfor& summary,
                     const ChordExcavation& chords)
    : ScoreView(stage, layout) {
    // The view's size serves only until the first `update`, which sets the height from the sheet.
    stage.open(stage.verticalLayer, layout.viewSize, false);
    if (stage.sheetNode)
        stage.sheetNode->setActive(true);
    else
        createSheet(summary, chords);
}

void SheetView::createSheet(const BgtInfor& summary, const ChordExcavation& chords) {
    const MusicScoreRender& render = layout.render;
    ChordSheetData data{.bgtInfor = summary,
                        .msRender = render,
                        .trackIndex = layout.mainRow().trackIndex,
                        .excavateTrackRender = chords.excavateTrackRender,
                        .chordNodeInforArr = chords.chordInfoArr,
                        .resolveTypeIndexList = chords.resolveTypeIndexList,
                        .strokeTypeIndexList = chords.strokeTypeIndexList,
                        .orvescoScoreData = chords.orvescoScoreData};
    // Lyrics are cut into lines only when they are the last row; `back()` needs at least one row.
    if (const TrackInfor& last = layout.rows.back(); last.trackType == TrackType::Lyrics)
        data.beatRenderLineList = cutIntoLyricLines(mergeChordsAndLyrics(render, data.trackIndex, last.trackIndex));

    stage.sheetNode = Templates::instantiate(ChordSheet::templatePath, stage.content);
    stage.sheetNode->setAnchoredY(-roomAbove);
    ApplicationData::Instance().staveMSRender = std::make_shared<MusicScoreRender>(render);
    MidiUtil::Instance().InitMidi(layout.mainTrack().tuneArr, layout.mainTrack().capo, render.tempo);
    stage.sheetNode->require<ChordSheet>().setData(data);
}

void SheetView::update() {
    const float roomBelow = PlatformUtil::isiPhoneX() ? 140 : 100;
    // A sheet 1000 high gives 150 + 1000 + 100 = 1250, or 1290 with the larger room below.
    stage.content.setHeight(roomAbove + stage.sheetNode->size().y + roomBelow);
}

void SheetView::onScrolled() {
    stage.sheet()->setScrollPoint(stage.content.anchoredPosition().y, stage.content);
}

void SheetView::rewind(const Playhead&) {
    // An unfinished glide would carry the content away from the top again.
    stage.scroll.stopMovement();
    stage.content.setAnchoredY(0);
    onScrolled();
}

} // namespace app::MultiScore
