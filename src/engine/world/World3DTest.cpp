/*
 * Drives the 3D demo scene: it skins a bar in code, swings its upper bone, replays the particles
 * and turns clicks into rays. onCreate must bind the bar before update first bends it, because the
 * pose at binding counts as the bar's rest shape.
 */
#include "engine/world/World3DTest.h"

#include "engine/core/Time.h"
#include "engine/world/Physics.h"

namespace engine {

namespace {

/// A round bar two bones long, from y = 0 to 1, whose upper half follows the second bone.
Mesh bendableBar() {
    // Seventeen profile points give the bar rings close enough to bend smoothly; with rings at the
    // ends alone there would be no vertices in the middle to curve.
    std::vector<Vec2> profile;
    for (int i = 0; i <= 16; ++i)
        profile.emplace_back(0.13f, float(i) / 16);
    Mesh bar = MeshBuilder::lathe(profile, 32);
    bar.boneWeights.resize(bar.positions.size());
    for (size_t i = 0; i < bar.positions.size(); ++i) {
        // The weight passes from bone 0 to bone 1 between y = 0.3 and 0.7: at 0.5 each has half.
        // The two sum to 1, so the bar keeps its size at rest.
        const float upper = glm::smoothstep(0.3f, 0.7f, bar.positions[i].y);
        bar.boneWeights[i] = {{0, 1, 0, 0}, {1 - upper, upper, 0, 0}};
    }
    bar.markChanged();
    return bar;
}

} // namespace

void World3DTest::describe(Schema<World3DTest> schema) {
    schema.field("mainCamera", &World3DTest::_mainCamera)
        .field("mainView", &World3DTest::_mainView)
        .field("bar", &World3DTest::_bar)
        .field("burst", &World3DTest::_burst)
        .field("clickBox", &World3DTest::_clickBox)
        .field("label", &World3DTest::_label);
}
REGISTER_COMPONENT(World3DTest);

void World3DTest::onCreate() {
    makeBar();
    _labelText = _label->text();
}

void World3DTest::makeBar() {
    Node& bar = _bar->node();
    _bar->setMesh(bendableBar());
    // The order matches the indices in boneWeights: Root is 0 and Bend is 1.
    _bar->setBones({bar.find("Root"), bar.find("Root/Bend")});
}

void World3DTest::update() {
    const float seconds = float(Time::now());
    if (Ref<Node> bend = _bar->node().find("Root/Bend"))
        bend->setLocalEulerAngles({0, 0, 40 * std::sin(seconds * 2)});
    if (_burst->isStopped())
        _burst->play();
}

void World3DTest::onGui() {
    if (button({30, 1276, 220, 50}, "再喷一次"))
        _burst->play();
    if (textField({270, 1276, 450, 50}, _labelText))
        _label->setText(_labelText);
}

void World3DTest::onPointerClick(const PointerEvent& event) {
    // From the point in the picture to the part of the texture that it shows, and on to the camera's own view of it.
    const Node& view = _mainView->node();
    const Rect rect = view.rect();
    const Vec2 inPicture = (event.positionIn(view) - rect.min) / rect.size();
    if (inPicture.x < 0 || inPicture.x > 1 || inPicture.y < 0 || inPicture.y > 1)
        return;
    const Rect& shown = _mainView->uvRect();
    const Vec2 inTexture = shown.min + inPicture * shown.size();
    // If the picture and the camera both use the left half of the texture, a click at 0.5 across
    // the picture is 0.25 in the texture and 0.5 in the camera's view.
    const Rect& part = _mainCamera->viewportRect;
    const Vec2 inView = (inTexture - part.min) / part.size();
    const std::optional<RaycastHit> hit =
        Physics::raycast(_mainCamera->viewportPointToRay(inView, _mainCamera->aspect()));
    if (hit && hit->node && hit->node->isWithin(_clickBox->node()))
        _clickBox->material().setColor(Color::rgb(0x3DBE5B));
}

} // namespace engine
