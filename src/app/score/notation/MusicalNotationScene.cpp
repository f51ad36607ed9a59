// The developer's scene of the staff view, which nothing in the app links to: it loads a packaged score, lays it out
// on the strip or in lines, and plays it through a practice run.
#include "app/core/nodes/SceneNodeExtend.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/native/midi/MidiPlayer.h"
#include "app/score/layout/drawing/ScorePools.h"
#include "app/score/notation/MusicalNotationPractice.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "engine/graphics/TextMesh.h"
#include "engine/runtime/Application.h"

using namespace engine;

namespace app::com::brisolt::MusicalNotation {

namespace {

/// Base note width, line space, gap between staves, lead-in measures, wrapped, cursor x.
struct LayoutSettings {
    float baseNoteWidth, lineSpaceHeight, trackSpace;
    int headMeasureNum;
    bool multipleMode;
    float cursorOffset;
};
constexpr LayoutSettings loading{38, 16, 150, 0, false, 200}, strip{48, 20, 250, 0, false, 200},
    lines{48, 16, 100, 0, true, 200};

constexpr std::string_view testScore = "/bgt/3d.bgt";

/// What a run that never heard an answer is shown as: early, late and perfect counts, points and graded beats.
constexpr int sampleCounts[] = {10, 1, 2};
constexpr float sampleScore = 999;
constexpr int sampleInvolved = 13;

std::string flag(std::string_view name, bool on) {
    return fmt::format("{}={}", name, on ? "True" : "False");
}

/// The numbered-notation reading of a beat's first note, with its accidentals; empty for a rest.
std::string numberedText(const BeatRender& beat) {
    const NoteRender* note = beat.isEmpty ? nullptr : beat.noteRenderArr.find(0);
    if (!note)
        return "";
    struct Mark {
        uint8_t NoteRender::*flag;
        std::string_view text;
    };
    static constexpr Mark marks[] = {{&NoteRender::isReset, "↺"},
                                     {&NoteRender::isAsc, "#"},
                                     {&NoteRender::isDesc, "b"},
                                     {&NoteRender::isHeavyAsc, "##"},
                                     {&NoteRender::isHeavyDesc, "bb"}};
    std::string text = std::to_string(note->numbered);
    for (const Mark& mark : marks)
        if (note->*mark.flag)
            text += mark.text;
    return text;
}

/// The paths that a file picker hands over, without their scheme.
std::string withoutScheme(std::string path) {
    return base::replaceAll(std::move(path), "file://", "");
}

} // namespace

class MusicalNotationScene : public Component {
public:
    static void describe(Schema<MusicalNotationScene> schema) {
        using Self = MusicalNotationScene;
        schema.field("scoreText", &Self::scoreText)
            .field("reverbPanelObj", &Self::reverbPanelObj)
            .field("midiButton", &Self::_midiButton)
            .field("audioButton", &Self::_audioButton)
            .field("selectButton", &Self::_selectButton)
            .field("mixerButton", &Self::_mixerButton)
            .handler("onInitData", &Self::onInitData)
            .handler("onInitRenderHorizontal", &Self::onInitRenderHorizontal)
            .handler("onInitRenderVertical", &Self::onInitRenderVertical)
            .handler("onPlayOrPause", &Self::onPlayOrPause)
            .handler("onReset", &Self::onReset)
            .handler("onMidiPlay", &Self::onMidiPlay)
            .handler("onResetReverb", &Self::onResetReverb)
            .handler("onChange3D", &Self::onChange3D)
            .handler("onReset3D", &Self::onReset3D)
            .handler("onAudioToggle", &Self::onAudioToggle)
            .handler("onSelectToggle", &Self::onSelectToggle)
            .handler("onMixerToggle", &Self::onMixerToggle);
    }

    void onCreate() override { Application::setTargetFrameRate(60); }

    void onStart() override {
        if (const Ref<Node> practice = node().find("Practice"))
            mnPractice = practice->component<MusicalNotationPractice>();
        if (!mnPractice)
            return base::logError("MusicalNotationScene: no practice in the scene");
        mnPractice->onGameScoreUpdateEvent = bind(&MusicalNotationScene::OnGameScoreUpdate);
        mnPractice->onGameOverEvent = bind(&MusicalNotationScene::OnGameOver);
        mnPractice->OnCombineBeatCollisionEvent = bind([](float, const BeatBatch&) {});
        mnPractice->onKeyDownEvent = bind([](int, int, const List<int>&) {});
        // The scene plays and scrolls without listening, unless its developer switch says otherwise.
        mnPractice->EnableAudioProcess(false);
        // What a file picker would hand over, where this platform has none: bgt=PATH, mp3=PATH[,PATH...].
        AISceneManager& scenes = AISceneManager::Instance();
        if (const auto bgt = scenes.GetParams("bgt"))
            onBGTFileSelected({*bgt});
        if (const auto mp3 = scenes.GetParams("mp3"))
            onMP3FileSelected(base::split(*mp3, ","));
        // Its own nodes under each beat, which it otherwise leaves out, for a look at them.
        if (scenes.GetParams("custom").value_or("") == "on") {
            MusicalNotationLayer& layer = mnPractice->layer();
            layer.OnCustomBeatNodeCreateEvent = bind(&MusicalNotationScene::OnCustomBeatNodeCreateEvent);
            layer.OnCustomBeatNodeRemoveEvent = bind(&MusicalNotationScene::OnCustomBeatNodeRemoveEvent);
        }
    }

    /// A red text under the beat: its first note in numbered notation.
    Node* OnCustomBeatNodeCreateEvent(int trackIndex, int beatIndex) {
        const BeatRender beat = mnPractice->layer().GetBeatRender(trackIndex, beatIndex);
        Node& text = ScorePools::take(pools::lyrics);
        // The pool's texts are drawn in points, and size themselves.
        text.setLocalScale({Vec2(1 / TextMesh::unitsPerPoint), 1});
        auto& mesh = text.require<TextMesh>();
        mesh.setColor(Color::rgb(0xFF0000));
        mesh.setText(numberedText(beat));
        setPosition(text, 0, -50);
        return &text;
    }
    Node* OnCustomBeatNodeRemoveEvent(int, int index) {
        if (index == -1)
            base::logWarning("CustomBeatNode 全部remove");
        else
            base::logWarning("CustomBeatNode remove {}", index);
        return nullptr;
    }

    /// The labels of the switches show their state, whoever changed it.
    void update() override {
        if (!mnPractice)
            return;
        setButtonText(_midiButton, flag("MidiPlay", mnPractice->EnableMidiPlay()));
        setButtonText(_audioButton, flag("Audio", mnPractice->EnableAudioProcess()));
        setButtonText(_selectButton, flag("Select", mnPractice->layer().EnableSelectBeat()));
        setButtonText(_mixerButton, mixerPanel() && mixerPanel()->activeSelf() ? "混音 ▾" : "混音 ▸");
    }

    void onInitData() {
        layOut(loading);
        mnPractice->initData(base::packagedFile(testScore).string());
    }
    void onInitRenderHorizontal() {
        layOut(strip);
        mnPractice->initRender();
    }
    void onInitRenderVertical() {
        layOut(lines);
        mnPractice->initRender();
    }
    void onPlayOrPause() { mnPractice->PlayOrPause(); }
    void onReset() { mnPractice->Reset(); }
    void onMidiPlay() {
        mnPractice->EnableMidiPlay(!mnPractice->EnableMidiPlay());
        mnPractice->TurnMidiAllTrackOn(true);
    }
    void onResetReverb() { reverbPanelObj->setActive(true); }
    /// The synthesizer has no 3D placement here; the buttons stay for the layout of the rows.
    void onChange3D(int) {}
    void onReset3D() { Midi::MidiPlayer::midi_reset3D(); }

    // Ours: without them the graded run and the taps that choose beats could not be shown.

    void onAudioToggle() { mnPractice->EnableAudioProcess(!mnPractice->EnableAudioProcess()); }
    void onSelectToggle() { mnPractice->layer().EnableSelectBeat(!mnPractice->layer().EnableSelectBeat()); }
    void onMixerToggle() {
        if (const Ref<Node> panel = mixerPanel())
            panel->setActive(!panel->activeSelf());
    }

    // For a file picker, which this platform lacks.

    void onBGTFileSelected(const std::vector<std::string>& paths) {
        if (paths.empty())
            return;
        const std::string path = withoutScheme(paths.front());
        if (path.empty())
            return;
        layOut(loading);
        mnPractice->initData(path);
    }
    void onMP3FileSelected(const std::vector<std::string>& paths) {
        if (paths.empty())
            return;
        mnPractice->ClearAudioTracks();
        for (const std::string& picked : paths) {
            const std::string path = withoutScheme(picked);
            if (path.empty())
                break;
            mnPractice->AddAudioTrackPath(path);
        }
    }

private:
    void OnGameScoreUpdate(const GameScore& score) { setText(scoreText, base::toText(score.curTotalScore)); }

    void OnGameOver(const GameScore& snapshot) {
        GameScore g = snapshot;
        if (!g.statusExclusiveCountArr) {
            g.statusExclusiveCountArr = List<int>::of(sampleCounts);
            g.curTotalScore = sampleScore;
            g.involveCount = sampleInvolved;
        }
        const float n = static_cast<float>(g.involveCount);
        const List<int>& c = g.statusExclusiveCountArr;
        const auto count = [&](int i) { return c.hasIndex(i) ? static_cast<float>(c[i]) : 0.0f; };
        const float right = count(2) / n + count(1) / n + count(0) / n, perfect = count(2) / n;
        int levelIndex = 0;
        const std::string level = BGT::GameScoreClass::CalGameLevel(right, perfect, levelIndex);
        base::logInfo("MusicalNotationScene GameOver 得分={0}，等级={1}", static_cast<int>(g.curTotalScore), level);
    }

    void layOut(const LayoutSettings& settings) {
        mnPractice->initUI(settings.baseNoteWidth, settings.lineSpaceHeight, settings.trackSpace,
                           settings.headMeasureNum, settings.multipleMode, settings.cursorOffset);
    }

    Ref<Node> mixerPanel() const { return node().find("Practice/MixerPanel"); }

    static void setButtonText(const Ref<Node>& button, const std::string& text) {
        if (button)
            setText(button->find("Text"), text);
    }

    Ref<MusicalNotationPractice> mnPractice;
    Ref<Node> scoreText, reverbPanelObj;
    Ref<Node> _midiButton, _audioButton, _selectButton, _mixerButton;
};

REGISTER_COMPONENT(MusicalNotationScene);

} // namespace app::com::brisolt::MusicalNotation
