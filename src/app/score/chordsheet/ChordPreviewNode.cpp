/*
 * Builds a chord sheet from score data and keeps its height, scrolling and sound in step. setData
 * fills the blocks, then resetHeight stacks them by their measured sizes, and setScrollPoint later
 * moves the chord and rhythm blocks between this node and the viewport by the offsets worked out
 * there. The accompaniment runs through _midiPlayer, which exists only after setData, while staves
 * play through the rhythm block; each side stops the other before it starts. Chord changes from
 * the player reach the diagrams through the main queue.
 */
#include "app/score/chordsheet/ChordPreviewNode.h"

#include "app/core/EventManager.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/native/score/BGTUtil.h"
#include "app/score/services/PatternGroups.h"
#include "app/score/services/RhythmUtil.h"
#include "app/widgets/clicks/ClickListener.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(ChordPreviewNode);

namespace {

using Scores = BGTSubset::BGTSubset;

constexpr std::array drumFileArr{"Standard.bgt", "Reggae.bgt", "drum_world.bgt", "drum_marsh.bgt"};
// Equal to no list index, so passing it to highlightChord clears every outline.
constexpr int noChord = -1;

constexpr float headerHeight = 150, blockGap = 50, diagramRowHeight = 130;
constexpr float pinnedChordsY = -130, pinnedChordsHeight = 190;
constexpr float lyricsMargin = 30, firstLyricRowY = 50, lyricRowPitch = 90;

/// The launch's copy, or the packaged file while there is none.
std::string scoreFile(const std::string& name) {
    const Path copy = dataFolder() / "bgt" / name;
    return fileExists(copy) ? copy : packagedFile("/bgt/" + name);
}

BGTSubset::StreamMidi loadDrums(const std::string& name) {
    const auto drums = Scores::createStreamMidiWithBgt(scoreFile("drums/" + name), 1);
    Scores::freeStreamMidi();
    return drums;
}

/// A chord score lists every measure that it plays; a stave for each would bury the lyrics.
std::vector<int> firstOfEachPattern(const MultiScore::ChordSheetData& data) {
    const MusicScoreRender analysis = BGTParse::excavete(data.trackIndex);
    const TrackRender& track = analysis.trackRenderArr[data.trackIndex];
    std::vector<int> measures = data.strokeTypeIndexList;
    // The list is filtered for each of the two kinds in turn, and a measure survives only if it
    // represents itself or has no representative. If measures 0, 4 and 8 share a pattern
    // represented by 0, then 4 and 8 are dropped.
    for (const int rsType : {0, 1}) {
        const auto types = PatternGroups::types(track, rsType);
        std::erase_if(measures,
                      [&](int measure) { return types.representativeOf(measure).value_or(measure) != measure; });
    }
    return measures;
}

Text& addText(Node& model, Node& parent, std::string text) {
    Node& copy = model.clone(parent);
    copy.setActive(true);
    copy.require<Text>().setText(std::move(text));
    return copy.require<Text>();
}

} // namespace

void ChordPreviewNode::describe(Schema<ChordPreviewNode> schema) {
    schema.field("infoNode", &ChordPreviewNode::_infoNode)
        .field("chordsObj", &ChordPreviewNode::_chordsObj)
        .field("chordStrip", &ChordPreviewNode::_chordStrip)
        .field("chordScrollContent", &ChordPreviewNode::_chordScrollContent)
        .field("rhythmsObj", &ChordPreviewNode::_rhythmsObj)
        .field("chordTabsObj", &ChordPreviewNode::_chordTabsObj)
        .field("chordPlayButtonImage", &ChordPreviewNode::_chordPlayButtonImage)
        .field("studyButtons", &ChordPreviewNode::_studyButtons)
        .field("playButtomImageArr", &ChordPreviewNode::_playButtomImageArr)
        .handler("onPlayChordClick", &ChordPreviewNode::onPlayChordClick)
        .handler("onStudyButtonClick", &ChordPreviewNode::onStudyButtonClick);
}

// The order matters: RhythmUtil is initialised before dealRhythms slices measures from it, and the
// blocks are filled before resetHeight reads their sizes. onStaveTapped is bound before
// dealRhythms makes staves that can be tapped.
void ChordPreviewNode::setData(const MultiScore::ChordSheetData& data) {
    RhythmUtil::Instance().Init(data.bgtInfor, data.trackIndex, data.msRender, data.excavateTrackRender,
                                data.spaceHeight, data.baseNoteWidth, data.orvescoScoreData);
    initInfos(data.trackRender());
    dealChords(data.chordNodeInforArr);
    _rhythmsObj->onStaveTapped = bind(&ChordPreviewNode::stopAccompaniment);
    const auto strums = data.orvescoScoreData ? firstOfEachPattern(data) : data.strokeTypeIndexList;
    _rhythmsObj->dealRhythms(data.resolveTypeIndexList, strums, node().ensureComponent<RhythmStaveManager>(),
                             node().size().x);
    dealChordTabs(data);
    resetHeight();
    initStreamMidiPlayer(data.msRender.tempo, data.chordNodeInforArr);
}

void ChordPreviewNode::reloadChords(const List<ChordNodeInfor>& chordNodeInforArr) {
    // Laid out in their own places; the next scroll pins the blocks again.
    pinChords(nullptr);
    pinRhythms(nullptr);
    dealChords(chordNodeInforArr);
    resetHeight();
    if (_midiPlayer)
        _midiPlayer->setChords(chordNodeInforArr);
}

void ChordPreviewNode::onEnable() {
    if (AISceneManager::Instance().GetParams("has_course").value_or("1") == "1")
        return;
    for (const Ref<Node>& button : _studyButtons)
        button->setActive(false);
}

// Clears the playing state directly instead of through stopAccompaniment, so hiding the sheet
// leaves the choice of drums as it is.
void ChordPreviewNode::onDisable() {
    Pause();
    setChordPlaying(false);
    if (_rhythmsObj)
        _rhythmsObj->stop();
}

void ChordPreviewNode::onApplicationPause(bool paused) {
    if (!paused)
        return;
    stopAccompaniment();
    _rhythmsObj->stop();
}

// If the accompaniment was playing, _isChordPlaying stays set, and the next tap on the play button
// therefore counts as a stop.
void ChordPreviewNode::Pause() {
    if (_midiPlayer)
        _midiPlayer->Pause();
    if (_rhythmsObj)
        _rhythmsObj->pause();
}

void ChordPreviewNode::onStudyButtonClick() {
    EventManager::Instance().Send("StudyClick");
}

// Key and time signature come from measure 0 and are left out when the track has none; a capo of 0
// gets no line either.
void ChordPreviewNode::initInfos(const TrackRender& track) {
    const auto addLine = [&](const std::string& text) { addText(_infoNode->at("Text"), *_infoNode, "● " + text); };
    if (const MeasureRender* first = track.measureRenderArr.find(0)) {
        addLine(BGTUtil::GetKeyName(first->key));
        addLine(fmt::format("{}/{}", first->numerator, first->denominator));
    }
    if (track.capo != 0)
        addLine(fmt::format("Capo={}", track.capo));
    addLine(fmt::format("Bpm={}", track.majorTempo));
}

void ChordPreviewNode::dealChords(const List<ChordNodeInfor>& chords) {
    for (const Ref<ChordNodeItem>& item : std::exchange(_chordNodeItemList, {}))
        item->node().destroy();
    for (const ChordNodeInfor& chord : chords) {
        ChordNodeItem& item = ChordNodeItem::create(ChordNodeStyle::Normal, _chordsObj);
        item.BORDER_LIGHT_COLOR = Templates::color("accent");
        item.setChordData(chord);
        item.node().setName(std::to_string(_chordNodeItemList.size()));
        item.node().setPivot({0, 1});
        // The handler owns a copy of the chord, since the list passed in may be gone by the time
        // of a tap.
        ClickListener::Get(item.node()).onClick = bind([chord] { MidiUtil::Instance().PlayChordInfor(chord, true); });
        _chordNodeItemList.emplace_back(item);
    }
}

void ChordPreviewNode::dealChordTabs(const MultiScore::ChordSheetData& data) {
    const auto& words = _chordTabsObj->at<Text>("Text");
    const auto& label = _chordTabsObj->at<Text>("Text/chordName");
    const LyricRows setter{.textWidth = [&](std::string_view text) { return words.preferredWidthOf(text); },
                           .labelWidth = [&](std::string_view text) { return label.preferredWidthOf(text); }};
    const float availableWidth = node().size().x - 2 * lyricsMargin;
    const auto rows = data.orvescoScoreData ? setter.fromText(data.orvescoScoreData->lyrics, availableWidth)
                                            : setter.fromBeats(data.beatRenderLineList);
    // Three rows stand at 50, 140 and 230 below the top, and y ends at 320, which becomes the
    // block's height.
    float y = firstLyricRowY;
    for (const LyricRow& row : rows) {
        addLyricRow(row, y, availableWidth);
        y += lyricRowPitch;
    }
    _chordTabsObj->setHeight(y);
}

void ChordPreviewNode::addLyricRow(const LyricRow& row, float y, float availableWidth) {
    Text& words = addText(_chordTabsObj->at("Text"), *_chordTabsObj, row.text);
    words.setBold(row.isBold);
    Node& line = words.node();
    line.setAnchoredY(-y);

    float width = words.preferredWidth();
    for (const LyricRow::Label& label : row.labels) {
        Text& name = addText(line.at("chordName"), line, label.name);
        name.node().setAnchoredX(label.x);
        if (label.syllableWidth)
            name.node().at("line").setWidth(*label.syllableWidth);
        // A name over the last syllable can reach further right than the words do, so the wider of
        // the two decides the scale: 920 in a room of 690 gives 0.75.
        width = std::max(width, label.x + name.preferredWidth());
    }
    // Smaller is better than off the screen.
    if (availableWidth > 0 && width > availableWidth)
        line.setLocalScale(Vec3(availableWidth / width));
}

// Stacks the blocks downwards and derives the pin offsets. Both blocks must be in their own places
// when it runs, because it writes their unpinned positions.
void ChordPreviewNode::resetHeight() {
    // The last diagram's position is read next, so the layout has to be up to date. A last row at
    // -130 gives a height of 130 + 130 = 260, a rhythm top of -(150 + 260 + 50) = -460 and a chord
    // offset of 260 - 40 = 220. An empty list still keeps one row's room.
    forceRebuildLayout(*_chordsObj);
    const float lastRowY = _chordNodeItemList.empty() ? 0 : _chordNodeItemList.back()->node().anchoredPosition().y;
    const float chordsHeight = std::abs(lastRowY) + diagramRowHeight;
    const float rhythmsHeight = _rhythmsObj->node().size().y;
    _rhythmTopY = -(headerHeight + chordsHeight + blockGap);
    const float lyricsTop = -_rhythmTopY + rhythmsHeight;

    _chordXuanfuOffset = chordsHeight - 40;
    _rhythmOffset = lyricsTop - headerHeight - pinnedChordsHeight - StaveRows::RHYTHM_HEIGHT - blockGap;
    _chordsObj->setHeight(chordsHeight);
    _chordsObj->setAnchoredY(-headerHeight);
    _rhythmsObj->node().setAnchoredY(_rhythmTopY);
    _chordTabsObj->setAnchoredY(-lyricsTop);
    node().setHeight(lyricsTop + _chordTabsObj->size().y);
}

void ChordPreviewNode::setScrollPoint(float point, Node& contentNode) {
    pinChords(point > _chordXuanfuOffset ? contentNode.parent() : nullptr);
    // On a short sheet _rhythmOffset can be negative; the floor of 0 keeps the rhythms in place
    // until something has been scrolled.
    pinRhythms(point > std::max(_rhythmOffset, 0.f) ? contentNode.parent() : nullptr);
}

// setScrollPoint calls this each time, so it returns at once when the block is already where it
// belongs. The diagrams move separately, between the block itself and the strip's scroll content.
void ChordPreviewNode::pinChords(Node* viewport) {
    Node& parent = viewport ? *viewport : node();
    if (_chordsObj->parent() == &parent)
        return;
    _chordsObj->setParent(parent);
    _chordsObj->setAnchoredY(pinnedChordsY);
    _chordStrip->setActive(viewport);
    for (const Ref<ChordNodeItem>& item : _chordNodeItemList)
        item->node().setParent(viewport ? _chordScrollContent : _chordsObj);
}

void ChordPreviewNode::pinRhythms(Node* viewport) {
    Node& parent = viewport ? *viewport : node();
    Node& block = _rhythmsObj->node();
    if (block.parent() == &parent)
        return;
    block.setParent(parent);
    // Pinned, the block sits right under the pinned chords, at -130 - 190 = -320.
    block.setAnchoredY(viewport ? pinnedChordsY - pinnedChordsHeight : _rhythmTopY);
    _rhythmsObj->setPinned(viewport);
}

void ChordPreviewNode::initStreamMidiPlayer(int tempo, const List<ChordNodeInfor>& chords) {
    _midiPlayer = std::make_unique<StreamMidiPlayer>(loadDrums(drumFileArr.front()));
    _midiPlayer->SetPlayTempo(tempo);
    _midiPlayer->setStrumRhythm(Scores::createStrumRhythmWithBgt(scoreFile("rthym_1.bgt"), 0, {0}), chords);
    Scores::freeStrumRhythm();
    _midiPlayer->chordPlayCallback = bind([this](int chordIndex) {
        // The flag is read when the queued call runs, not when it is posted, so a chord change
        // still waiting after a stop clears the outlines instead of lighting one.
        MainQueue::post(bind([this, chordIndex] { highlightChord(_isChordPlaying ? chordIndex : noChord); }));
    });
}

void ChordPreviewNode::onPlayChordClick() {
    _rhythmsObj->stop();
    if (_isChordPlaying)
        return stopAccompaniment();
    _midiPlayer->Reset();
    _midiPlayer->Play();
    setChordPlaying(true);
}

// Also bound to taps on staves, which come when nothing is playing too; without the early return
// each such tap would move on to other drums.
void ChordPreviewNode::stopAccompaniment() {
    if (!_isChordPlaying)
        return;
    _midiPlayer->Pause();
    changeDrums();
    setChordPlaying(false);
}

// Outlines are cleared on start as well as on stop. The sprite array is indexed by the flag, so it
// needs the idle image at 0 and the playing image at 1.
void ChordPreviewNode::setChordPlaying(bool isPlaying) {
    _isChordPlaying = isPlaying;
    highlightChord(noChord);
    if (_chordPlayButtonImage)
        _chordPlayButtonImage->setSprite(_playButtomImageArr.at(isPlaying));
}

void ChordPreviewNode::changeDrums() {
    // The index only grows and is wrapped by the remainder: the first change picks file 1, and the
    // fourth, with 4 % 4 = 0, comes back to the first file.
    const std::string name = drumFileArr[++_drumIndex % drumFileArr.size()];
    logError("use drums bgt {}", name);
    _midiPlayer->changeStreamMidi(loadDrums(name));
}

void ChordPreviewNode::highlightChord(int chordIndex) {
    for (int i = 0; i < std::ssize(_chordNodeItemList); ++i) {
        if (const Ref<ChordNodeItem>& item = _chordNodeItemList[i])
            item->showOutLine(i == chordIndex);
    }
}

} // namespace app
