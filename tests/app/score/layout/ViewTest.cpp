/*
 * Puts a score view on the test's canvas, feeds it a sample or generated bars, and searches the
 * node tree that it draws. A test calls openView first, because loading, showing and searching go
 * through the view stored there; a score is then loaded before show lays it out. The delegates set
 * on opening append to the lists that the test reads afterwards.
 */
#include "tests/app/score/layout/ViewTest.h"

#include "app/core/Singleton.h"
#include "app/voice/AICountDownUtil.h"
#include "base/Paths.h"
#include "engine/graphics/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/templates/Templates.h"

using namespace engine;

namespace app::MultiScore {

ViewTest::~ViewTest() {
    // The nodes go first, while the singletons still exist.
    canvas().destroy();
    SingletonBase::releaseAll();
    Screen::reset();
}

void ViewTest::openView(int width, int height) {
    Screen::setResolution(width, height);
    canvas().require<CanvasScaler>().setReferenceResolution(Screen::size());
    view = Templates::instantiate("Prefabs/MultiScoreLayer", canvas()).component<MultiScoreLayer>();
    Templates::instantiate("Prefabs/AICountDownUtil", canvas());
    AICountDownUtil::Instance().Cancel();
    view->onMicroBeatCollisionDelegate = view->bind([this](int index, const List<int>&) { reached.push_back(index); });
    view->onGamePausedDelegate = view->bind([this] { events.emplace_back("paused"); });
    view->onGameOverDelegate = view->bind([this] { events.emplace_back("over"); });
}

void ViewTest::loadSample(const std::string& name, int chordTrack) {
    ASSERT_TRUE(view->initData(contentFolder() / "scores/samples" / (name + ".bgt"), "", 0, false, 1, chordTrack));
}

void ViewTest::loadBars(int count) {
    std::string text = "@Tab @M\n";
    while (count-- > 0)
        text += "`4 16 16 8 2`, 1:0+2:1 3:2 5:3 2:1 4:12;\n";
    ASSERT_TRUE(view->initScoreStr(text));
}

void ViewTest::show(ShowMode mode, ScoreType type) {
    view->initUI(mode, type, 0, true, true, false);
    runFrames(15);
}

Node& ViewTest::find(std::string_view name) const {
    Ref<Node> found;
    view->node().visit([&](Node& node) {
        // The visit runs on after a match, so this keeps the first one. The name must exist in the
        // tree, since the Ref is dereferenced unchecked.
        if (!found && node.name() == name)
            found = node;
    });
    return *found;
}

int ViewTest::countNodes(std::string_view prefix) const {
    int count = 0;
    // Hidden nodes add 0, and the default empty prefix matches every name.
    view->node().visit([&](Node& node) { count += node.activeInHierarchy() && node.name().starts_with(prefix); });
    return count;
}

} // namespace app::MultiScore
