// The developer's scene of the staff view, which nothing in the app links to: it loads a packaged score and lays it
// out on the strip or in lines.
#include "app/core/nodes/SceneNodeExtend.h"
#include "app/score/notation/MusicalNotationLayer.h"
#include "base/Paths.h"
#include "engine/runtime/Application.h"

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

} // namespace

class MusicalNotationScene : public Component {
public:
    static void describe(Schema<MusicalNotationScene> schema) {
        schema.field("layer", &MusicalNotationScene::_layer)
            .handler("onInitData", &MusicalNotationScene::onInitData)
            .handler("onInitRenderHorizontal", &MusicalNotationScene::onInitRenderHorizontal)
            .handler("onInitRenderVertical", &MusicalNotationScene::onInitRenderVertical)
            .handler("onPlayOrPause", &MusicalNotationScene::onPlayOrPause)
            .handler("onReset", &MusicalNotationScene::onReset)
            .field("selectButton", &MusicalNotationScene::_selectButton)
            .handler("onSelectToggle", &MusicalNotationScene::onSelectToggle);
    }

    void onCreate() override { Application::setTargetFrameRate(60); }

    void onInitData() {
        layOut(loading);
        _layer->initData(base::packagedFile(testScore).string());
    }
    void onInitRenderHorizontal() {
        layOut(strip);
        _layer->initRender();
    }

    void onInitRenderVertical() {
        layOut(lines);
        _layer->initRender();
    }
    void onPlayOrPause() { _layer->IsRun() ? _layer->Pause() : _layer->Play(); }
    void onReset() { _layer->Reset(); }
    /// Ours, not the layer's: without it the taps that choose beats could not be shown.
    void onSelectToggle() {
        _layer->EnableSelectBeat(!_layer->EnableSelectBeat());
        setText(_selectButton->find("Text"), fmt::format("Select={}", _layer->EnableSelectBeat() ? "True" : "False"));
    }

private:
    void layOut(const LayoutSettings& settings) {
        _layer->initUI(settings.baseNoteWidth, settings.lineSpaceHeight, settings.trackSpace, settings.headMeasureNum,
                       settings.multipleMode, settings.cursorOffset);
    }

    Ref<MusicalNotationLayer> _layer;
    Ref<Node> _selectButton;
};

REGISTER_COMPONENT(MusicalNotationScene);

} // namespace app::com::brisolt::MusicalNotation
