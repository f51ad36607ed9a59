/*
 * Covers the services behind the screens: events, loose arguments, singletons, stored app state,
 * pack copying, templates, bundles and sound. Most tests call a service, let wait() finish its
 * work and then compare the files, nodes or counts it left. Static hooks and flags set here belong
 * to the whole process, so a test that sets them resets them before it ends.
 */
#include "tests/app/core/CoreTest.h"

#include "app/core/AppConfig.h"
#include "app/core/ApplicationData.h"
#include "app/core/EventManager.h"
#include "app/core/resources/CommonAudioManager.h"
#include "app/core/resources/CopyFileUtil.h"
#include "app/core/resources/ResourceManager.h"
#include "engine/audio/SoundFile.h"

using namespace engine;

namespace app {
namespace {

using ServicesTest = CoreTest;

// Records who heard what and then runs a step of the test's choosing, so that the listener list
// can be changed from within a send.
struct Listener : Object {
    void hear(const Args& args) {
        *heard += name + args[0].asText();
        afterHearing();
    }

    std::string name;
    std::string* heard = nullptr;
    Action afterHearing;
};

TEST_F(ServicesTest, ListenersMayChangeTheListDuringASend) {
    EventManager& events = EventManager::Instance();
    std::string heard;
    std::array<Listener, 4> listeners;
    const auto callback = [&](int i) { return listeners[i].bind(&Listener::hear); };
    for (int i = 0; i < 4; ++i) {
        listeners[i].name = static_cast<char>('a' + i);
        listeners[i].heard = &heard;
    }
    for (int i = 0; i < 3; ++i)
        events.Register("Login", callback(i));
    // Each callback(0) is a new object, yet it is recognised as registered already, by its
    // listener and method. UnRegister() below relies on the same comparison.
    EXPECT_FALSE(events.Register("Login", callback(0)));
    listeners[0].afterHearing = [&] {
        events.UnRegister("Login", callback(0));
        events.UnRegister("Login", callback(1));
        events.Register("Login", callback(3));
    };

    // The first listener removes itself and the second and adds the fourth during this send. The
    // removed second is skipped, the added fourth still hears it: "a1c1d1".
    EXPECT_TRUE(events.Send("Login", {1}));
    listeners[2].afterHearing = [&] { events.UnRegister("Login"); };
    // Without arguments only the name is recorded, "c". That listener then drops the whole event,
    // so the fourth isn't called any more, and the next send finds nobody and returns false.
    EXPECT_TRUE(events.Send("Login"));
    EXPECT_FALSE(events.Send("Login"));
    EXPECT_EQ(heard, "a1c1d1c");
}

TEST_F(ServicesTest, ArgumentsReadLoosely) {
    Node& node = Node::create("node");
    const Args args{"12", 0, true, Json::object({{"a", 1}}), node, Callback<int()>([] { return 5; })};
    EXPECT_EQ(args[0].asInt(), 12);
    EXPECT_EQ(args[1].asText(), "0");
    EXPECT_FALSE(args[1].asBool());
    EXPECT_EQ(args[2].asInt(), 1);
    EXPECT_EQ(args[3].asText(), R"({"a":1})");
    EXPECT_EQ(args[4].asNode().get(), &node);
    EXPECT_EQ(args[5].as<Callback<int()>>()(), 5);
    // A mismatch gives an empty value instead of an exception: a callback of another signature,
    // text read as a node, and an index one past the six arguments.
    EXPECT_FALSE(args[5].as<Action>() || args[0].asNode() || !args[6].isNull());
}

struct Lasting : SceneSingleton<Lasting> {};
struct Local : SceneNormalSingleton<Local> {};

TEST_F(ServicesTest, SceneSingletonsSurviveALoadOrGoWithTheirScene) {
    const Ref<Lasting> lasting = Node::create("placed").addComponent<Lasting>();
    // A component placed in the scene becomes the instance; no second one is made.
    EXPECT_EQ(&Lasting::Instance(), lasting.get());
    const Ref<Local> local = Local::Instance();
    scenes().OpenScene("GameScene", ScreenOrientation::Portrait);
    wait(0.1f);
    // The load destroyed the second singleton with its scene, and asking for it again makes a new
    // one.
    EXPECT_TRUE(lasting && !local && Local::Instance().alive());
}

TEST_F(ServicesTest, TheAppStateComesBackFromTheSettingsStore) {
    EXPECT_TRUE(ApplicationData::isGuitar());
    // The fallback is -1, so a 0 proves that the default was written to the store.
    EXPECT_EQ(settings().getInt("InstrumentType", -1), 0);
    ApplicationData::Instance().setInstrumentTypeInt(4);
    ApplicationData::Instance().saveAudioDelayTime(80);
    ApplicationData::Instance().sfftFlag = false;
    // The next Instance() call has to build the state anew from the store.
    ApplicationData::Instance().Release();

    float applied = 0;
    // Set before that call, because the stored delay is applied while the state is being built.
    ApplicationData::applyAudioDelay = [&](float delay) { applied = delay; };
    EXPECT_EQ(ApplicationData::Instance().instrumentTypeString(), "4");
    // This flag isn't stored, so it is back at its default although it was false before the
    // release.
    EXPECT_TRUE(ApplicationData::Instance().sfftFlag);
    EXPECT_EQ(applied, 80);
    ApplicationData::applyAudioDelay = nullptr;
}

TEST_F(ServicesTest, TheStartReplyFillsTheAppState) {
    ApplicationData& data = ApplicationData::Instance();
    data.applyStartConfiguration(Json::parse(R"({"in_review": 1, "instruments": [1]})"));
    data.applyStartConfiguration(Json::parse(
        R"({"in_review": 2, "instruments": [], "user_agreement_url": "x", "ukulele_rhythm": {"3/4": ["waltz"]}})"));
    // Replies that aren't objects must neither throw nor change what the two before them set.
    for (const char* shapeless : {"null", "[]", "\"x\""})
        data.applyStartConfiguration(Json::parse(shapeless));
    // Only the second reply counts here, and its 2 doesn't mean "in review".
    EXPECT_FALSE(data.in_review || data.appleInReview || data.is_open_update);
    // An empty list leaves the instruments of the earlier reply in place.
    EXPECT_EQ(data.instrumentsArray.size(), 1);
    EXPECT_EQ(data.privacy_agreement, "x");
    // The first two arguments make the key "3/4", and a 4 as the third picks from ukulele_rhythm.
    // With 6 there is no list to pick from, and the result is empty text.
    EXPECT_EQ(ApplicationData::GetRandomRhythm(3, 4, 4), "waltz");
    EXPECT_EQ(ApplicationData::GetRandomRhythm(3, 4, 6), "");
}

TEST_F(ServicesTest, APackIsCopiedByItsManifestButNeverOutOfItsFolderAndACopyCutShortIsMadeAgain) {
    const Path source = dataFolder() / "from/pack";
    const Path target = dataFolder() / "to/pack";
    writeFile(source / "ManiFest.json",
              R"({"files": ["lost.cs", "a/b.cs", "c.json", "../d.cs", "kept.mp3", "cut.mp3"]})");
    for (const char* name : {"a/b.cs", "c.json", "../d.cs", "kept.mp3", "cut.mp3"})
        writeFile(source / name, "new");
    writeFile(target / "kept.mp3", "old");
    // An empty file is what an interrupted copy leaves, so it is copied again, while a file with
    // content is kept as it is.
    writeFile(target / "cut.mp3", "");

    size_t named = 0;
    Utils::CopyFileUtil::Instance().copyCameraFilterList(source, target,
                                                         [&](const auto& names) { named = names.size(); });
    wait(0.1f);
    // The callback gets all six names of the manifest, including those that are not copied.
    EXPECT_EQ(named, 6);
    // Lists the parent of the target, so that a file escaping through "../d.cs" would show up. The
    // missing file and the .json entry are left out, and the manifest itself arrives under one
    // fixed spelling.
    EXPECT_THAT(listFiles(dataFolder() / "to", Depth::Recursive),
                testing::UnorderedElementsAre(target / "Manifest.json", target / "a/b.cs", target / "cut.mp3",
                                              target / "kept.mp3"));
    EXPECT_EQ(readFile(target / "kept.mp3"), "old");
    EXPECT_EQ(readFile(target / "cut.mp3"), "new");
}

TEST_F(ServicesTest, TemplatesAreCachedAsleepAndSharedNodesAreReplacedOnceDestroyed) {
    ResourceManager& resources = ResourceManager::Instance();
    const Ref<Node> cached = resources.getGameObjectCache("Panels/AboutPanel");
    // The cached template is asleep in the tree, but a clone of it is awake without further steps.
    EXPECT_TRUE(!cached->activeInHierarchy() && cached->clone().activeInHierarchy());
    EXPECT_EQ(resources.getGameObjectCache("Panels/AboutPanel"), cached);

    const Ref<Node> shared = resources.getGameObject("AboutPanel");
    EXPECT_EQ(resources.getGameObject("AboutPanel"), shared);
    shared->destroy();
    // The destroyed node isn't handed out again; a new one is made. An unknown name gives an empty
    // Ref.
    EXPECT_TRUE(resources.getGameObject("AboutPanel") && !resources.getGameObject("Nothing"));
}

TEST_F(ServicesTest, InBundleModeTemplatesComeFromTheirBundleOnceItIsLoaded) {
    struct Bundle : AssetBundle {
        // Names the node after the path it was asked for, so the test can read that path back.
        std::unique_ptr<Node> buildTemplate(const std::string& path) override { return std::make_unique<Node>(path); }
    };
    int reads = 0;
    ResourceManager::openBundle = [&](const std::string&) {
        ++reads;
        return std::make_shared<Bundle>();
    };
    AppConfig::BundleMode = true;
    ResourceManager& resources = ResourceManager::Instance();
    // No bundle is loaded yet, so nothing is found. The miss must not be remembered, since the
    // same name is found further down.
    EXPECT_FALSE(resources.getGameObjectCache("Cell"));

    bool done = false;
    resources.Init({"other", ResourceManager::prefabsName}, [&] { done = true; });
    wait(0.1f);
    resources.loadAssetBundle("other");
    EXPECT_TRUE(done);
    // One read for each of the two bundles; the repeated load of "other" uses the one already
    // open.
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(resources.mLoadedAssetBundles["other"].m_ReferencedCount, 1);
    EXPECT_EQ(resources.getGameObjectCache("Cell")->name(), "Assets/BundlesResources/Prefabs/Cell.xml");
    AppConfig::BundleMode = false;
    ResourceManager::openBundle = nullptr;
}

TEST_F(ServicesTest, AnAddressIsPlayedToItsEndAndThenFromTheCache) {
    const Path file = dataFolder() / "clip.wav";
    // 2000 samples at 8000 per second last 0.25 s, so each wait of 0.5 s outlasts the clip.
    ASSERT_TRUE(writeSound(file, Sound{.rate = 8000, .channels = 1, .samples = std::vector(2000, 0.1f)}));
    auto& player = com::brisolt::common::AudioManager::Instance();
    int ends = 0;
    float length = 0;
    for (int round = 0; round < 2; ++round) {
        player.PlayUrl(
            "file://" + file.string(), [&](float, float total) { length = total; }, [&] { ++ends; });
        wait(0.5f);
        // Deletes the source after the first round, so the second can only play from the cache.
        removePath(file);
    }
    EXPECT_EQ(ends, 2);
    EXPECT_NEAR(length, 0.25f, 0.01f);

    bool failed = false;
    player.onMp3PlayErr = [&] { failed = true; };
    player.PlayLocalMp3("/nowhere.mp3");
    // A missing file is reported through the handler, not by an exception.
    wait(0.1f);
    EXPECT_TRUE(failed);
}

} // namespace
} // namespace app
