// The developer scene of the toolkit's parts, which nothing in the app opens: the escape panel, an image sequence,
// spinning parts, a stage loop, a pointer target, a counting label, and a bird flying over markers past a trigger.
#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/world/MeshRenderer.h"

namespace app::ToolkitUtils {

class ToolkitScene : public engine::Component {
public:
    static void describe(engine::Schema<ToolkitScene> schema);

    void onCreate() override;
    /// Once the colliders are in place, which the scattered quads land on.
    void onStart() override;
    void update() override;

    void onPlaySequence();
    void onCount();
    /// The bar's arrow, which goes back as the back key does.
    void onBack();

private:
    void setUpEscapes();
    void setUpMotions();
    void setUpPointer();
    void setUpWorld();
    void setUpGround();
    void showEscapes();
    void showCodePage();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::MeshRenderer> _gate, _bird;
    engine::Ref<engine::InputField> _source, _target;
    engine::Ref<engine::Button> _escapeButton, _codeButton;
    engine::Ref<engine::Text> _escapeResult, _sequenceState, _pointerEvents, _countText, _birdState, _gateState;
    engine::Ref<engine::Image> _sequence;
    engine::Ref<engine::Node> _wheel, _stageBox, _pointerTarget;

    std::vector<std::string> _events;
    double _sequenceShown = 0;
    base::Vec3 _pathStart{0};
    int _pathPoints = 0;
    int _laps = 0;
    bool _atStart = false;
};

} // namespace app::ToolkitUtils
