/*
 * Drives nodes, components and scenes through whole frames and compares what happened with an
 * expected list of events. Hooks, listeners, tasks and logged exceptions write into one shared
 * list, so a check covers the order of the calls as well as the calls themselves. Reading the list
 * empties it, and the fixture shuts the frames down and clears the list after each test. A frame
 * stands for a tenth of a second, so the durations in the tests can be counted in frames.
 */
#include "engine/core/Background.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

#include <gmock/gmock.h>

#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> events;

std::vector<std::string> takeEvents() {
    // Leaves the list empty, so the next check sees just what was written after this one.
    return std::exchange(events, {});
}

// Hands 0.1 seconds to each frame: a wait of 0.3 seconds ends in the third one.
void runFrames(int count) {
    while (count-- > 0) {
        Frame::begin(0.1);
        Frame::update();
        updateTweens();
        Frame::lateUpdate();
        Frame::end();
    }
}

class Probe : public Component {
public:
    // The tests reach the event and the handler by these strings, through type() and
    // Scenes::sendMessage(), so a string must change together with its uses.
    static void describe(Schema<Probe> schema) {
        schema.field("partner", &Probe::partner).field("count", &Probe::count);
        schema.event("poke", &Probe::onPoke).handler("add", &Probe::add);
    }

    void note(std::string_view what) { events.push_back(fmt::format("{} {}", node().name(), what)); }
    void add(int amount) { count += amount; }
    void reply() { note("reply"); }

    Task inner() {
        // A shared_ptr runs its deleter even for a null pointer. This local therefore reports when
        // the coroutine is torn down, whether it finished or was cut off in its wait.
        const std::shared_ptr<void> cleanUp(nullptr, [](void*) { events.push_back("unwound"); });
        co_await seconds(0.3f);
        note("waited");
    }
    Task outer() {
        note("first step");
        co_await inner();
        co_await tween(node()).anchoredX(10, 0.2f);
        // Destroying the owner ends this task too, so the wait below does not return and the last
        // event must never appear.
        node().destroy();
        co_await nextFrame();
        events.push_back("went on after its owner");
    }

    Ref<Node> partner;
    int count = 0;
    Signal<int> onPoke;
};

class HookProbe : public Probe {
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

class SceneTest : public testing::Test {
    void TearDown() override {
        Frame::shutDown();
        events.clear();
    }

    // An exception the engine catches reaches the test as a log line. Written into the same list,
    // it takes its place among the other events.
    LogSubscription _log{[](const LogLine& line) {
        if (line.level == LogLevel::Exception)
            events.push_back("exception");
    }};
};

TEST_F(SceneTest, HooksRunInOrderAndOnlyWhileShown) {
    Node& parent = Node::create("parent");
    // Hidden before the child gets its component, so that not even onCreate() runs until the
    // parent is shown.
    parent.setActive(false);
    Node::create("a", parent).addComponent<HookProbe>();
    runFrames(1);
    EXPECT_THAT(takeEvents(), IsEmpty());

    parent.setActive(true);
    EXPECT_THAT(takeEvents(), ElementsAre("a create", "a enable"));
    runFrames(1);
    EXPECT_THAT(takeEvents(), ElementsAre("a start", "a update", "a late"));

    // Both hooks run at once, without a frame between. Showing the node again must not bring a
    // second "create" or "start".
    parent.setActive(false);
    parent.setActive(true);
    runFrames(1);
    parent.destroy();
    // Destroying twice must be harmless: the list holds a single "disable" and "destroy" for it.
    parent.destroy();
    EXPECT_THAT(takeEvents(), ElementsAre("a disable", "a enable", "a update", "a late", "a disable", "a destroy"));
}

TEST_F(SceneTest, NothingThatOutlivesItsOwnerIsCalled) {
    Probe& probe = Node::create("page").addComponent<Probe>();
    const Ref<Probe> handle = probe;
    const std::function<void(int)> reply = probe.bind(&Probe::reply);
    // From here on the same owner is given a delayed call, a task, a tween, a posted call and two
    // listeners, and is then destroyed before any frame has run.
    probe.callAfter(0.2f, &Probe::reply);
    probe.startTask(probe.inner());
    tween(probe.node()).anchoredX(5, 0.2f).onComplete([] { events.push_back("arrived"); });
    MainQueue::post(probe.bind(&Probe::reply));

    // Destroys the owner in the middle of the emit, so the listener added after it must be
    // skipped.
    probe.onPoke.add(probe.bind([&] { probe.node().destroy(); }));
    probe.onPoke.add(probe.bind(&Probe::reply));
    probe.onPoke.emit(1);
    EXPECT_FALSE(handle);
    runFrames(5);
    // The bound function takes an int that reply() has no use for, and with its owner gone the
    // call does nothing.
    reply(200);
    // The task was cut off in its wait, so its local is cleaned up but "waited" is missing, as are
    // the replies and "arrived".
    EXPECT_THAT(takeEvents(), ElementsAre("unwound"));

    // This lambda is not bound to an owner, so it does run. Reaching through the empty handle
    // throws, and the queue logs that instead of letting it out of the frame.
    MainQueue::post([handle] { handle->reply(); });
    runFrames(1);
    EXPECT_THAT(takeEvents(), ElementsAre("exception"));
}

TEST_F(SceneTest, WorkDoneAwayComesBackInOrderInALaterFrameOnTheUIThread) {
    const std::thread::id uiThread = std::this_thread::get_id();
    for (const std::string name : {"first", "second", "third"}) {
        // The first function runs on a worker and its result goes to the second, which runs on the
        // UI thread during a frame.
        Background::run<std::thread::id>([] { return std::this_thread::get_id(); },
                                         [name, uiThread](const std::thread::id& worker) {
                                             EXPECT_NE(worker, uiThread);
                                             EXPECT_EQ(std::this_thread::get_id(), uiThread);
                                             events.push_back(name);
                                         });
    }
    Background::run<int>([]() -> int { throw std::runtime_error("broken"); }, [](int) { events.push_back("no"); });
    Background::settle();
    // The failure is already logged when settle() returns, while the results still wait for a
    // frame. The second function of the failed work is not called.
    EXPECT_THAT(takeEvents(), ElementsAre("exception"));
    runFrames(1);
    EXPECT_THAT(takeEvents(), ElementsAre("first", "second", "third"));
}

TEST_F(SceneTest, ATaskAwaitsOthersAndMayDestroyItsOwner) {
    const Ref<Probe> probe = Node::create("a").addComponent<Probe>();
    probe->startTask(probe->outer());
    // The task runs up to its first wait at once, and two frames cover 0.2 of the 0.3 seconds.
    runFrames(2);
    EXPECT_THAT(takeEvents(), ElementsAre("a first step"));
    runFrames(1);
    EXPECT_THAT(takeEvents(), ElementsAre("a waited", "unwound"));
    // The tween of 0.2 seconds takes these two frames, and the outer task goes on in a later one.
    runFrames(2);
    EXPECT_EQ(probe->node().anchoredPosition().x, 10);
    runFrames(3);
    EXPECT_FALSE(probe);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(SceneTest, ListenersAreKnownByObjectAndMethod) {
    Probe& probe = Node::create("a").addComponent<Probe>();
    EXPECT_TRUE(probe.onPoke.add(probe.bind(&Probe::add)));
    // Two bind() calls on the same object and method count as the same listener. That lets add()
    // refuse the second, and remove() find the first without a kept handle.
    EXPECT_FALSE(probe.onPoke.add(probe.bind(&Probe::add)));
    probe.onPoke.emit(2);
    probe.onPoke.remove(probe.bind(&Probe::add));
    probe.onPoke.emit(3);
    EXPECT_EQ(probe.count, 2);
}

TEST_F(SceneTest, ACopyPointsAtItsOwnNodesAndHandlers) {
    Probe& row = Node::create("row").addComponent<Probe>();
    Probe& button = Node::create("button", row.node()).addComponent<Probe>();
    Node& outside = Node::create("outside");
    row.partner = button.node();
    row.count = 1;
    button.partner = outside;
    button.connect(*button.type().event("poke"), row, *row.type().handler("add"));

    EXPECT_EQ(row.node().layer(), Layer::Ui);
    EXPECT_EQ(Node::create("point", {}, NodeKind::Plain).layer(), Layer::Default);
    button.node().setLayer(12);

    Node& copy = row.node().clone();
    // The copy has its own link from button to row: 4 is added to the copied count of 1, giving 5,
    // while the original row stays at 1.
    copy.at<Probe>("button").onPoke.emit(4);
    EXPECT_EQ(copy.at("button").layer(), 12);

    EXPECT_EQ(copy.require<Probe>().partner, copy.find("button"));
    // `outside` is not below the cloned node, so there is no copy of it to point at and the
    // reference stays as it was.
    EXPECT_EQ(copy.at<Probe>("button").partner.get(), &outside);
    EXPECT_EQ(copy.require<Probe>().count, 5);
    EXPECT_EQ(row.count, 1);
}

TEST_F(SceneTest, AStretchedRectangleFollowsItsParent) {
    Node& page = Node::create("page");
    Node& bar = Node::create("bar", page);
    bar.setAnchors({0, 1}, {1, 1});
    bar.setPivot({0, 1});
    bar.setOffsets({30, -88}, {-30, 0});
    page.setSize({750, 1334});
    // The page spans (-375, -667) to (375, 667). The bar hangs from its top edge, so its corners
    // are (-375 + 30, 667 - 88) = (-345, 579) and (375 - 30, 667) = (345, 667).
    EXPECT_EQ(bar.worldRect(), (Rect{{-345, 579}, {345, 667}}));
}

TEST_F(SceneTest, AHeldSceneIsListedButComesToLifeOnlyWhenAllowed) {
    Scenes::setSource({[](std::string_view) { return true; },
                       [](std::string_view, Node& holder) { Node::create("Canvas", holder).addComponent<Probe>(); }});
    const Ref<Scene> home = Scenes::load("Home");
    runFrames(1);
    // A scene loaded additively is held until allowActivation(), however many frames go by.
    const Ref<Scene> tuner = Scenes::loadAdditive("Tuner");
    runFrames(3);
    EXPECT_EQ(Scenes::all().back(), tuner);
    EXPECT_FALSE(tuner->isLoaded());

    tuner->allowActivation();
    // The text "7" becomes the int that add() takes. It is sent before the next frame and still
    // reaches the new scene.
    Scenes::sendMessage("Canvas", "add", "7");
    runFrames(1);
    EXPECT_EQ(tuner->roots()[0]->require<Probe>().count, 7);

    Scenes::unload(tuner);
    // find() passes over the unloaded scene at once, before the frame after which its handle is
    // empty.
    EXPECT_EQ(Scenes::find("Canvas"), home->roots()[0]);
    runFrames(1);
    EXPECT_FALSE(tuner);
}

TEST_F(SceneTest, ALoadReplacesTheScenesAskedForBeforeItButNoneAskedForAfter) {
    Scenes::setSource({[](std::string_view) { return true; }, [](std::string_view, Node&) {}});
    const auto loadedNames = [] {
        std::vector<std::string> names;
        for (const Ref<Scene>& scene : Scenes::all())
            names.push_back(scene->name());
        return names;
    };
    Scenes::load("Home");
    runFrames(1);

    // Both loads are asked for before a frame runs. The later one replaces "Home" and "Launch"
    // alike.
    Scenes::load("Launch");
    Scenes::load("Score");
    runFrames(1);
    EXPECT_THAT(loadedNames(), ElementsAre("Score"));

    Scenes::load("Game");
    // Asked for after "Game", so that load must leave it alone, although both come up in the same
    // frame.
    Scenes::loadAdditive("Loading")->allowActivation();
    runFrames(1);
    EXPECT_THAT(loadedNames(), ElementsAre("Game", "Loading"));
}

TEST_F(SceneTest, TweensLoop) {
    for (const auto& [loop, expected] :
         {std::pair{Loop::Restart, 2.5f}, {Loop::Yoyo, 7.5f}, {Loop::Incremental, 12.5f}}) {
        Node& node = Node::create("a");
        // Five frames make 0.5 seconds, or 1.25 rounds of 0.4. A quarter of 10 is 2.5: Restart
        // begins again at 0, Yoyo comes back from 10 to 7.5 and Incremental goes on from 10 to
        // 12.5.
        tween(node).anchoredX(10, 0.4f).ease(Ease::Linear).loops(Tween::endless, loop);
        runFrames(5);
        EXPECT_NEAR(node.anchoredPosition().x, expected, 1e-3);
    }
}

// The frames come at the full rate only for what can be seen to move.
TEST_F(SceneTest, ATweenKeepsTheFramesComingOnlyWhileItsNodeShows) {
    Node& parent = Node::create("parent");
    Node& spinner = Node::create("spinner");
    spinner.setParent(parent);
    const Tween spin = tween(spinner).rotation({0, 0, -360}, 1).loops(Tween::endless);
    runFrames(1);
    EXPECT_TRUE(tweensAreMoving());

    parent.setActive(false);
    EXPECT_FALSE(tweensAreMoving());
    parent.setActive(true);
    spin.pause();
    EXPECT_FALSE(tweensAreMoving());

    // Removed so that the number tween below is the one left to decide the answer.
    spin.kill();
    Probe& probe = parent.addComponent<Probe>();
    // The target is a component of the parent, so hiding the spinner changes nothing, while hiding
    // the parent does.
    TweenTarget(probe).number(0, 1, 1, [](float) {});
    runFrames(1);
    EXPECT_TRUE(tweensAreMoving());
    spinner.setActive(false);
    EXPECT_TRUE(tweensAreMoving());
    parent.setActive(false);
    EXPECT_FALSE(tweensAreMoving());
}

} // namespace
} // namespace engine
