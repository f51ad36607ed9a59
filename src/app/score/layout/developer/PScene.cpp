// A developer's screen that times the building blocks of the score view: pooled glyphs, copies and moves of nodes.
#include "app/core/nodes/ObjectPool.h"
#include "app/core/nodes/SceneNodeExtend.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/score/layout/drawing/tab/CCStaveSpriteSet.h"
#include "engine/graphics/Text.h"
#include "engine/runtime/Application.h"

#include <chrono>
#include <ranges>

using namespace engine;

namespace app {

namespace {

constexpr int poolSize = 4000, batchSize = 200;
constexpr std::string_view timerTag = "_TestTimer";

} // namespace

// The buttons drive two separate sets of nodes: pooled glyphs, which `addGlyphs` places, and plain
// clones of `_testSprite`, which `create` keeps in `_objArr` for the parent and activity tests.
// Both kinds of work run inside `timed`.
class PScene : public Component {
public:
    static void describe(Schema<PScene> schema) {
        schema.field("contentObj", &PScene::_contentObj)
            .field("testPanel", &PScene::_testPanel)
            .field("testSprite", &PScene::_testSprite)
            .field("prototypes", &PScene::_prototypes)
            .field("resultText", &PScene::_resultText)
            .handler("onAddImageClick", &PScene::onAddImageClick)
            .handler("onAddSpriteClick", &PScene::onAddSpriteClick)
            .handler("onAddImageClick2", &PScene::onAddImageClick2)
            .handler("onAddSpriteClick2", &PScene::onAddSpriteClick2)
            .handler("onRemoveClick", &PScene::onRemoveClick)
            .handler("onToggleChanged", &PScene::onToggleChanged)
            .handler("onBack", &PScene::onBack);
    }

    void onCreate() override {
        Application::setTargetFrameRate(60);
        // Each pool is keyed by its prototype's node name, so those names have to match the ones
        // that `addGlyphs` asks for.
        for (const Ref<Node>& prototype : _prototypes)
            ObjectPool::getInstance().createPool(prototype->name(), poolSize, prototype);
        onRevemoFromParentHandle = bind(&PScene::OnRevemoFromParentHandle);
    }

    /// A score would otherwise take these plain pools for its own of the same names.
    void onDestroy() override { ObjectPool::getInstance().clear(); }

    // A count below 1 removes that many of the parent's first children.

    void addSprite(int num, Node& parent) {
        timed("addSprite", [&] { addGlyphs(pools::sprite, CCStaveSpriteSet::Instance().deadSprite, num, parent); });
    }
    void addImage(int num, Node& parent) {
        timed("addImage", [&] { addGlyphs(pools::image, CCStaveSpriteSet::Instance().dead1Sprite, num, parent); });
    }

    // Clearing the old list is part of the measured time. A `num` of 0 or less just leaves the
    // list empty.
    void create(int num) {
        timed("createSprite", [&] {
            _objArr.clear();
            while (std::ssize(_objArr) < num)
                _objArr.emplace_back(_testSprite->clone());
        });
    }
    void testSetParent1(int count) {
        timeEach("SetParent", count, [&](Node& node) {
            node.setParent(_testPanel);
            // Set after the parent, so that the clone ends at the world origin wherever the panel
            // stands.
            node.setWorldPosition(Vec3(0));
        });
    }
    void testSetActiveFalse(int count) {
        timeEach("SetActive", count, [](Node& node) { node.setActive(false); });
    }
    void testSetActiveTrue(int count) {
        timeEach("SetActive", count, [](Node& node) { node.setActive(true); });
    }

private:
    // Answers false for a node that it has recycled, and true for one whose name has no pool,
    // which it leaves alone.
    bool OnRevemoFromParentHandle(Node& node) {
        const bool isPooled = ObjectPool::getInstance().hasPool(node.name());
        if (isPooled)
            ObjectPool::getInstance().recycle(node);
        return !isPooled;
    }

    void addGlyphs(std::string_view pool, const Sprite& sprite, int num, Node& parent) {
        // With `num` at -3 this runs for -3, -2 and -1, or until the parent is empty, and the
        // second loop is then skipped.
        for (int i = num; i < 0 && parent.childCount() > 0; ++i)
            removeFromParent(parent.child(0));
        // Read from the content whichever parent gets the glyphs. With a y of 300, the first three
        // go to (100, -300), (200, -320) and (100, -340): two columns, each glyph 20 lower than
        // the last.
        const float top = _contentObj->anchoredPosition().y;
        for (int i = 0; i < num; ++i) {
            const Ref<Node> glyph = clone({}, true, pool);
            setSprite(glyph, sprite);
            setScale(glyph, 1);
            setPosition(glyph, 100 + 100 * (i % 2), -(top + 20 * i));
            addChild(parent, glyph);
        }
    }

    // Runs `work` before it returns, so the callers' lambdas may capture by reference.
    void timed(std::string_view name, const std::function<void()>& work) {
        // The real clock: the engine's stands still within a driven frame.
        using namespace std::chrono;
        const auto start = steady_clock::now();
        work();
        // The cast drops the fraction: 1.9 ms is shown as 1.
        const auto elapsed = duration_cast<milliseconds>(steady_clock::now() - start);
        _resultText->setText(fmt::format("{}: {} ms", name, elapsed.count()));
        logInfo("{}", _resultText->text());
    }

    void timeEach(std::string_view name, int count, const std::function<void(Node&)>& work) {
        timed(name, [&] {
            // A list shorter than `count` is simply used up, but `count` must not be negative.
            for (const Ref<Node>& node : _objArr | std::views::take(count))
                work(*node);
        });
    }

    void onAddImageClick() { addImage(batchSize, *_contentObj); }
    void onAddSpriteClick() { addSprite(batchSize, *_contentObj); }
    void onAddImageClick2() { addImage(batchSize, *_testPanel); }
    void onAddSpriteClick2() { addSprite(batchSize, *_testPanel); }
    void onBack() { AISceneManager::Instance().BackScene(); }

    // The clones have to be made first, as the two tests after that work on `_objArr`. Each step
    // overwrites the text, so the screen ends with the SetParent time, while the log gets all
    // three.
    void onRemoveClick() {
        create(batchSize);
        testSetActiveTrue(batchSize);
        testSetParent1(batchSize);
    }

    // The timer is kept in no member, so the tag is what lets the second branch find it.
    void onToggleChanged(bool isOn) {
        if (isOn)
            Timers::every(1, bind(&PScene::onAddSpriteClick2), Clock::Real, std::string(timerTag));
        else
            Timers::cancel(timerTag);
    }

    Ref<Node> _contentObj, _testPanel, _testSprite;
    std::vector<Ref<Node>> _prototypes;
    Ref<Text> _resultText;
    std::vector<Ref<Node>> _objArr;
};

REGISTER_COMPONENT(PScene);

} // namespace app
