#include "app/toolkit/devscene/ToolkitScene.h"

#include "app/toolkit/geometry/C_PointArrCreatePolaygon.h"
#include "app/toolkit/motion/CPathAnimation.h"
#include "app/toolkit/picture/CImageSequence.h"
#include "app/toolkit/scene/CCollisionCheck.h"
#include "app/toolkit/scene/CMeshRandom.h"
#include "app/toolkit/ui/CObjRotaction.h"
#include "app/toolkit/ui/CStageTransform.h"
#include "app/toolkit/ui/CText.h"
#include "app/toolkit/ui/CUIPointer.h"
#include "app/toolkit/ui/CUnCode.h"
#include "base/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Ease.h"

#include <fmt/format.h>

using namespace engine;

namespace app::ToolkitUtils {

REGISTER_COMPONENT(ToolkitScene);

namespace {

/// The bird counts as back at the start within this distance.
constexpr float startReach = 0.05f;

} // namespace

void ToolkitScene::describe(Schema<ToolkitScene> schema) {
    schema.field("camera", &ToolkitScene::_camera)
        .field("gate", &ToolkitScene::_gate)
        .field("bird", &ToolkitScene::_bird)
        .field("source", &ToolkitScene::_source)
        .field("target", &ToolkitScene::_target)
        .field("escapeButton", &ToolkitScene::_escapeButton)
        .field("codeButton", &ToolkitScene::_codeButton)
        .field("escapeResult", &ToolkitScene::_escapeResult)
        .field("sequence", &ToolkitScene::_sequence)
        .field("sequenceState", &ToolkitScene::_sequenceState)
        .field("wheel", &ToolkitScene::_wheel)
        .field("stageBox", &ToolkitScene::_stageBox)
        .field("pointerTarget", &ToolkitScene::_pointerTarget)
        .field("pointerEvents", &ToolkitScene::_pointerEvents)
        .field("countText", &ToolkitScene::_countText)
        .field("birdState", &ToolkitScene::_birdState)
        .field("gateState", &ToolkitScene::_gateState)
        .handler("onPlaySequence", &ToolkitScene::onPlaySequence)
        .handler("onCount", &ToolkitScene::onCount)
        .handler("onBack", &ToolkitScene::onBack);
}

void ToolkitScene::onCreate() {
    setUpEscapes();
    setUpMotions();
    setUpPointer();
    setUpWorld();
}

void ToolkitScene::setUpEscapes() {
    auto& panel = node().addComponent<ToolkitUitls::CUnCode>();
    panel.btn1 = _escapeButton;
    panel.btn2 = _codeButton;
    panel.iField1 = _source;
    panel.iField2 = _target;
    // The panel itself only logs; the scene shows the same results under it.
    _escapeButton->onClick.add(bind(&ToolkitScene::showEscapes));
    _codeButton->onClick.add(bind(&ToolkitScene::showCodePage));
}

void ToolkitScene::showEscapes() {
    _escapeResult->setText(ToolkitUitls::CUnCode::StringToUnicode(_source->text()));
}

void ToolkitScene::showCodePage() {
    _escapeResult->setText(fmt::format("GB2312 {}  ·  MD5 {}", ToolkitUitls::CUnCode::GB2312ToUTF8(_source->text()),
                                       ToolkitUitls::CUnCode::GetMD532(_target->text()).substr(0, 8)));
}

void ToolkitScene::setUpMotions() {
    auto& sequence = _sequence->node().addComponent<CImageSequence>();
    sequence.sprites = {Sprite::load("icon:favorite"), Sprite::load("icon:star"), Sprite::load("icon:music_note")};
    sequence.intervalTime = 0.1f;
    sequence.isLoop = false;
    sequence.d_PlayEndEvent =
        bind([this] { _sequenceState->setText(fmt::format("{:.2f} 秒后结束", Time::now() - _sequenceShown)); });

    auto& spin = _wheel->addComponent<CObjRotaction>();
    spin.rotactionArray = {{_wheel->find("Outer"), {0, 0, 60}}, {_wheel->find("Inner"), {0, 0, -180}}};

    auto& stages = _stageBox->addComponent<CStageTransform>();
    C_Stage out;
    out.isUseLocalPosition = true;
    out.localPosition = Vec3(0, -44, 0);
    out.isUseLocalEulerAngles = true;
    out.localEulerAngles = {0, 0, 45};
    C_Stage back = out;
    back.localPosition = Vec3(0, 44, 0);
    back.localEulerAngles = {0, 0, 0};
    stages.stages = {out, back};
}

void ToolkitScene::setUpPointer() {
    CUIPointer& pointer = CUIPointer::Get(*_pointerTarget, 1);
    const std::pair<CUIPointer::PointerCallback CUIPointer::*, const char*> shown[] = {
        {&CUIPointer::onClick, "onClick"},
        {&CUIPointer::onClickLeft, "onClickLeft"},
        {&CUIPointer::onClickRight, "onClickRight"},
        {&CUIPointer::onClickMiddle, "onClickMiddle"},
    };
    for (const auto& [field, name] : shown)
        pointer.*field = bind([this, name = std::string(name)](CUIPointer&) {
            // A click starts a new line of events, which the ones by button follow.
            if (name == "onClick")
                _events.clear();
            _events.push_back(name);
            _pointerEvents->setText(base::join(_events, " → "));
        });
}

void ToolkitScene::setUpWorld() {
    Node& world = node().at("World");
    auto& flight = world.addComponent<CPathAnimation>();
    flight.o_飞行的小鸟 = &_bird->node();
    flight.o_目标点数组 = {world.find("MarkerA"), world.find("MarkerB"), world.find("MarkerC")};
    flight.o_飞行速度 = 1;
    const std::vector<Vec3> path = CPathAnimation::S_生成路径点(flight.o_目标点数组);
    _pathPoints = static_cast<int>(path.size());
    if (!path.empty())
        _pathStart = path.front();

    // The trigger's contacts are heard on the node of its collider.
    const Ref<BoxCollider> trigger = _gate->node().componentInChildren<BoxCollider>();
    auto& check = (trigger ? trigger->node() : _gate->node()).addComponent<CCollisionCheck>();
    check.d_OnTriggerEnter = bind([this](Collider& other) {
        _gateState->setText(fmt::format("{} 进入触发区", other.node().name()));
        _gate->material().setColor(Color::rgb(0xFF871B, 0.6f));
    });
    check.d_OnTriggerExit = bind([this](Collider& other) {
        _gateState->setText(fmt::format("{} 离开触发区", other.node().name()));
        _gate->material().setColor(Color::rgb(0x7FC4FF, 0.44f));
    });
    _gateState->setText("触发区空着");
}

void ToolkitScene::onStart() {
    setUpGround();
}

void ToolkitScene::setUpGround() {
    Node& world = node().at("World");
    // Debris on the ground, dropped from the box above it.
    CMeshRandom::C_Parameter scatter;
    scatter.bounds = {{0, 0.5f, 0}, {8, 1, 4}};
    scatter.number = 20;
    scatter.material = Material(MaterialKind::Lit, Color::rgb(0x4E7A5A));
    scatter.material.doubleSided = true;
    scatter.heightOffect = 0.01f;
    Node& debris = CMeshRandom::Update2(scatter);
    debris.setParent(&world, true);
    // Quads up to 3.5 wide swamp a ground of 9 by 5: the field shrinks sideways, and the flat ground keeps them on it.
    debris.setLocalScale({0.3f, 1, 0.3f});

    // A star-shaped pad under the middle marker, filled by the polygon filler.
    std::vector<Vec3> star;
    for (int i = 0; i < 10; ++i) {
        const float angle = glm::radians(90.0f - 36.0f * static_cast<float>(i));
        const float radius = i % 2 == 0 ? 0.9f : 0.4f;
        star.emplace_back(radius * std::cos(angle), 0, radius * std::sin(angle));
    }
    Mesh pad;
    C_PointArrCreatePolaygon::S_CreatePolygon(star, pad);
    pad.recalculateNormals();
    Node& padNode = Node::create("StarPad", &world, NodeKind::Plain);
    padNode.setLocalPosition({0, 0.02f, 1.5f});
    auto& renderer = padNode.addComponent<MeshRenderer>();
    renderer.setMaterial(Material(MaterialKind::Unlit, Color::rgb(0xF2C14E)));
    renderer.material().doubleSided = true;
    renderer.setMesh(std::move(pad));
}

void ToolkitScene::update() {
    // A lap ends each time the bird comes back to the first point of its path.
    const bool atStart = glm::distance(_bird->node().worldPosition(), _pathStart) < startReach;
    if (atStart && !_atStart)
        ++_laps;
    _atStart = atStart;
    _birdState->setText(fmt::format("小鸟路径 {} 点 · 第 {} 圈", _pathPoints, _laps));
}

void ToolkitScene::onPlaySequence() {
    _sequenceShown = Time::now();
    _sequenceState->setText("播放中");
    _sequence->node().setActive(false);
    _sequence->node().setActive(true);
}

void ToolkitScene::onCount() {
    CText::TextChange(*_countText, 0, 30);
}

// The scene stack, which the toolkit does not reach, leaves a developer scene on a Back that nothing else took.
void ToolkitScene::onBack() {
    Input::feed(input::KeyPressed{Key::Escape});
    Input::feed(input::KeyReleased{Key::Escape});
}

} // namespace app::ToolkitUtils
