/*
 * Drives the metronome screen: taps and typed text change `_settings`, which is saved and drawn
 * again, and play restarts where the bar or its subdivision changes. `onCreate` fixes the
 * orientation and loads settings and clips before `onStart` fills the views, since `control` picks
 * its nodes by orientation. `syncopationMode` stands outside `_settings` and so is not saved with
 * it.
 */
#include "app/tools/metronome/Metronome.h"

#include "app/core/pages/PanelManager.h"
#include "app/entrance/AIGameEntrance.h"
#include "base/Numbers.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/render/Screen.h"
#include "engine/templates/Templates.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <bit>

using namespace engine;

namespace app {
namespace {

// The order counts: `onStart` makes the entries in this order, and a tap uses the entry's sibling
// index to look up its text here.
constexpr const char* presetTsArr[] = {"1/4", "2/4", "3/4", "4/4", "5/4", "7/4",
                                       "3/8", "5/8", "6/8", "7/8", "9/8", "12/8"};
constexpr float unchosenOpacity = 0.64f;

} // namespace

REGISTER_COMPONENT(Metronome);

void Metronome::describe(Schema<Metronome> schema) {
    using enum MetronomeMode;
    schema
        .choice("mode", &Metronome::currentMode,
                {{"default", Default}, {"alone", Alone}, {"editor", BITEditor}, {"player", BITPlayer}})
        .field("audiosource", &Metronome::audiosource)
        .field("beats", &Metronome::_beats)
        .field("main", &Metronome::_main)
        .field("settingsView", &Metronome::_settingsView)
        .field("presets", &Metronome::_presets)
        .field("tones", &Metronome::_tones)
        .field("playImages", &Metronome::_playImages)
        .field("pauseImages", &Metronome::_pauseImages)
        .field("landscapeOnly", &Metronome::_landscapeOnly)
        .field("portraitOnly", &Metronome::_portraitOnly)
        .field("backObj", &Metronome::backObj)
        .field("titleObj", &Metronome::titleObj)
        .field("settingBtnObj", &Metronome::settingBtnObj)
        .field("syncBtnObj", &Metronome::syncBtnObj)
        .field("coverObj", &Metronome::coverObj)
        .field("syncInput", &Metronome::syncInput)
        .field("dropDown", &Metronome::dropDown)
        .field("cbQnote", &Metronome::cbQnote)
        .handler("switchPlayingStatus", &Metronome::switchPlayingStatus)
        .handler("stepTempo", &Metronome::stepTempo)
        .handler("onTempoInputEnd", &Metronome::onTempoInputEnd)
        .handler("stepNumerator", &Metronome::stepNumerator)
        .handler("scaleDenominator", &Metronome::scaleDenominator)
        .handler("showPresetTs", &Metronome::showPresetTs)
        .handler("onPresetTsItemClick", &Metronome::onPresetTsItemClick)
        .handler("onSyncClick", &Metronome::onSyncClick)
        .handler("onSyncItemClick", &Metronome::onSyncItemClick)
        .handler("onSyncInputEnd", &Metronome::onSyncInputEnd)
        .handler("testBtnClick", &Metronome::testBtnClick)
        .handler("onCoverClick", &Metronome::onCoverClick)
        .handler("backClick", &Metronome::backClick)
        .handler("showSettings", &Metronome::showSettings)
        .handler("setTempoMode", &Metronome::setTempoMode)
        .handler("setBlinkingMode", &Metronome::setBlinkingMode)
        .handler("swtichFlashMode", &Metronome::swtichFlashMode)
        .handler("onToneChanged", &Metronome::onToneChanged)
        .handler("onToneItemClick", &Metronome::onToneItemClick);
}

Metronome& Metronome::Create() {
    Node& node = Templates::instantiate("Prefabs/Metronome/Metronome");
    node.setActive(false);
    return node.require<Metronome>();
}

void Metronome::onCreate() {
    // Read once, before anything calls `control`; turning the screen later does not change the
    // layout.
    _isPortrait = !Screen::isLandscape();
    if (const Ref<CanvasScaler> scaler = node().componentInParents<CanvasScaler>())
        scaler->setReferenceResolution(_isPortrait ? Vec2(750, 1334) : Vec2(1334, 750));
    if (_isPortrait)
        usePortraitLayout();
    // The embedded modes keep the default settings instead of the user's saved ones.
    if (currentMode == MetronomeMode::Default || currentMode == MetronomeMode::Alone)
        _settings = MetronomeSettings::load();

    // Each tone adds one array of three clips, numbered 1 to 3 in their paths. The arrays follow
    // `nameArr`, so a tone's index fits both.
    for (const char* name : MetronomeSettings::nameArr)
        for (int level = 1; AudioClipPtr & clip : audioListArr.emplace_back())
            clip = AudioClip::load(fmt::format("Audios/Metronome/{}{}", name, level++));
    logInfo("{}", audioListArr.size());
}

void Metronome::onStart() {
    Node& first = _presets->child(0);
    for (int index = 0; const char* preset : presetTsArr) {
        // The first child is both the template and the entry for index 0; the others are clones of
        // it.
        Node& entry = index == 0 ? first : first.clone(_presets);
        entry.setName(fmt::format("PresetText ({})", index++));
        entry.at<Text>("Text").setText(preset);
    }
    initSettingUI();
    showTempo();
    // Must follow the loop above, as it compares the text of the preset entries with the current
    // time signature.
    setUpView();
}

void Metronome::update() {
    if (takeBackKey(*this))
        backClick();
    // Space stands for a tap on whichever play button shows.
    const auto shown = [](const Ref<Node>& icon) { return icon->parent()->activeInHierarchy(); };
    if (takeKey(*this, Key::Space) && std::ranges::any_of(_playImages, shown))
        switchPlayingStatus();
}

Node& Metronome::control(const std::string& name) const {
    // "PlayBtn" in landscape is "PlayBtnP" in portrait, so a new control needs a node under both
    // names.
    return _main->at(_isPortrait ? name + "P" : name);
}

void Metronome::usePortraitLayout() {
    for (const Ref<Node>& hidden : _landscapeOnly)
        hidden->setActive(false);
    for (const Ref<Node>& shown : _portraitOnly)
        shown->setActive(true);
    _beats->node().setAnchors({0, 1}, {1, 1});
    // These offsets match the portrait numbers in `cellGeometry`: 750 less 50 on both sides is the
    // row width of 650, and 458 - 132 is the cell height of 326.
    _beats->node().setOffsets({50, -458}, {-50, -132});
}

void Metronome::showMode(MetronomeMode mode) {
    currentMode = mode;
    // The two whole-screen modes show the settings and subdivision buttons; the embedded ones show
    // the cover instead and shrink to 0.4. The play button is missing in `BITPlayer` alone.
    const bool isWhole = mode == MetronomeMode::Default || mode == MetronomeMode::Alone;
    control("PlayBtn").setActive(mode != MetronomeMode::BITPlayer);
    backObj->setActive(mode == MetronomeMode::Default);
    titleObj->setActive(mode == MetronomeMode::Alone);
    settingBtnObj->setActive(isWhole);
    syncBtnObj->setActive(isWhole);
    coverObj->setActive(!isWhole);
    node().setLocalScale(Vec3(isWhole ? 1 : 0.4f));
}

void Metronome::setUpView() {
    _beats->layOut(_settings.numerator, _isPortrait);
    control("TimeSignatureCtrl").at<Text>("InputField/Text").setText(_settings.timeSignature());
    // Set without notifying, because this is a redraw and must not act like a tap on a preset. A
    // signature outside the list, such as 11/8, leaves every entry off.
    for (Node* entry : _presets->children())
        entry->require<Toggle>().setIsOnWithoutNotify(entry->at<Text>("Text").text() == _settings.timeSignature());
    setSyncView();
}

void Metronome::showTempo() {
    control("TempoCtrl").at<InputField>("InputField").setText(toText(_settings.tempo));
}

void Metronome::setSyncView() {
    // For a power of two this is its exponent: a denominator of 4 gives row 2 and 8 gives row 3,
    // which picks the icon set.
    const int row = std::countr_zero(static_cast<unsigned>(_settings.denominator));
    const bool hasIcons = offersSubdivision(_settings.denominator, 0);
    Node& list = control("SyncList");
    syncBtnObj->setActive(hasIcons && !_isPortrait);
    if (_isPortrait) {
        // In landscape the open list takes the place of the play button, so closing it here must
        // bring the button back. In portrait the list stays open whenever there are icons for it.
        list.setActive(hasIcons);
    } else if (!hasIcons && list.activeSelf()) {
        list.setActive(false);
        control("PlayBtn").setActive(true);
    }
    for (int index = 0; Node * choice : list.at("Content").children()) {
        // A typed mode beyond the list matches no child, so all choices are then drawn faint.
        const bool isChosen = index == syncopationMode;
        choice->setActive(offersSubdivision(_settings.denominator, index));
        choice->require<CanvasGroup>().setAlpha(isChosen ? 1 : unchosenOpacity);
        choice->require<Image>().setBorderWidth(isChosen ? 3 : 0);
        if (hasIcons) {
            const Sprite icon = Sprite::load(fmt::format("metronome/sync{}_{}", row, index));
            choice->at<Image>("Image").setSprite(icon);
            if (isChosen)
                syncBtnObj->at<Image>("Image").setSprite(icon);
        }
        ++index;
    }
}

void Metronome::stepTempo(int by) {
    // Going through the text path reuses its range check: a step past either limit is dropped and
    // the tempo stays as it is.
    onTempoInputEnd(toText(_settings.tempo + by));
}

void Metronome::onTempoInputEnd(std::string_view text) {
    _settings.readTempo(text);
    _settings.save();
    // Also redraws after refused input, which puts the old tempo back in the field. Play is not
    // restarted for a new tempo.
    showTempo();
}

void Metronome::stepNumerator(int by) {
    _settings.numerator = std::clamp(_settings.numerator + by, MetronomeSettings::MIN_NUM, MetronomeSettings::MAX_NUM);
    _settings.save();
    // The new layout resets the accents to the usual ones, so tapped changes are lost, even when
    // the clamp left the number of beats as it was.
    setUpView();
    restartPlay();
}

void Metronome::scaleDenominator(float by) {
    // A factor of 2 turns 4 into 8 and 0.5 turns it into 2. The result is checked like typed text,
    // so a denominator that is not allowed changes nothing.
    onTsInputEnd(fmt::format("{}/{}", _settings.numerator, floorToInt(_settings.denominator * by)));
}

void Metronome::onTsInputEnd(std::string_view text) {
    // Kept for comparison at the end: going from 3/4 to 3/8 with plain beats changes neither
    // value, so play runs on without a restart.
    const int beats = _settings.numerator, subdivision = syncopationMode;
    _settings.readTimeSignature(text);
    _settings.save();
    // What is played is what the list shows: a subdivision that it no longer offers gives way to plain beats.
    if (syncopationMode < listedSubdivisions && !offersSubdivision(_settings.denominator, syncopationMode))
        syncopationMode = 0;
    // Comes after the subdivision has been settled, because this also draws the chosen one.
    setUpView();
    if (_settings.numerator != beats || syncopationMode != subdivision)
        restartPlay();
}

void Metronome::showPresetTs(bool shown) {
    // The presets and these three controls take turns on the same view.
    for (const char* name : {"PlayBtn", "TimeSignatureCtrl", "TempoCtrl"})
        control(name).setActive(!shown);
    _presets->setActive(shown);
    if (_isPortrait)
        return;
    // In landscape the subdivision list closes as well, whether the presets are being shown or
    // hidden; callers that want it open must open it afterwards.
    control("SyncList").setActive(false);
    _presets->setAnchoredY(-160);
    tween(_presets).anchoredY(-210, 0.3f);
}

void Metronome::onPresetTsItemClick(Node& entry) {
    showPresetTs(false);
    onTsInputEnd(presetTsArr[entry.siblingIndex()]);
}

void Metronome::onSyncClick() {
    if (!offersSubdivision(_settings.denominator, 0))
        return;
    // Read before the next call, which closes the list in landscape; read later, the button could
    // open the list but not close it.
    const bool opens = !control("SyncList").activeSelf();
    showPresetTs(false);
    control("SyncList").setActive(opens);
    control("PlayBtn").setActive(!opens);
}

void Metronome::onSyncItemClick(Node& choice) {
    // The position in the list is the mode number, so the order of the children must match the
    // patterns in `getSyncopationRule`.
    syncopationMode = choice.siblingIndex();
    setSyncView();
    showPresetTs(false);
    restartPlay();
}

void Metronome::onSyncInputEnd(std::string_view text) {
    if (text.empty())
        return;
    // Text that is no number counts as plain beats, and a negative number is ignored. A number
    // past the last pattern is kept, and `getSyncopationRule` treats it as mode 0.
    const int mode = parseInt(text).value_or(0);
    logInfo("Sync________________{}", mode);
    if (mode < 0)
        return;
    syncopationMode = mode;
    setSyncView();
    restartPlay();
}

// A hidden corner swaps the chooser for a typed field, which also reaches the off-beat patterns.
void Metronome::testBtnClick() {
    const bool typed = !syncInput->node().activeSelf();
    syncInput->node().setActive(typed);
    syncBtnObj->setActive(!typed && !_isPortrait && offersSubdivision(_settings.denominator, 0));
}

void Metronome::onCoverClick() {
    logInfo("当前模式不可以更改设置............");
}

void Metronome::backClick() {
    AIGameEntrance::ExitGameScene();
}

} // namespace app
