#include "app/toolkit/collections/SceneObjectPool.h"
#include "tests/app/toolkit/ToolkitLines.h"
#include "tests/support/EngineTest.h"

namespace app {
namespace {

using namespace testing;

struct Thing {
    int id;
};
using ThingPtr = std::shared_ptr<Thing>;

/// A pool of things numbered as they are made, with a journal of what happens to them.
struct ThingPool : CoreUtils::CObjectPool<std::string, ThingPtr> {
    ThingPool() {
        d_ObjCreateEvent = [this](const std::string&) { return std::make_shared<Thing>(Thing{made++}); };
        d_ObjDeathEvent = [this](const std::string& key, const ThingPtr& thing) {
            journal.push_back(fmt::format("death {} {}", key, thing->id));
        };
        d_ObjDestroyEvent = [this](const std::string& key, const ThingPtr& thing) {
            journal.push_back(fmt::format("destroy {} {}", key, thing->id));
        };
    }

    int made = 0;
    std::vector<std::string> journal;
};

TEST(PoolsTest, MakesInBatchesAndParksUpToTheLimit) {
    const ToolkitLines errors;
    ThingPool pool;
    const ThingPtr first = pool.S_GetObj("a", 0);
    EXPECT_EQ(first->id, 0);
    EXPECT_EQ(pool.S_GetObj("a", 0)->id, 1);
    EXPECT_EQ(pool.S_GetObj("a", 0)->id, 2);
    EXPECT_EQ(pool.made, 3);
    EXPECT_EQ(pool.S_GetObj("a", 2)->id, 3);
    EXPECT_EQ(pool.made, 5);

    pool.S_SetToDeathList("a", first);
    pool.S_SetToDeathList("a", first);
    EXPECT_THAT(pool.o_poolDic["a"].deathList, ElementsAre(Pointee(Field(&Thing::id, 4)), first));
    EXPECT_THAT(pool.journal, ElementsAre("death a 0", "death a 0"));
    EXPECT_THAT(errors.lines, ElementsAre(StartsWith("对象池__元素重复死亡_____")));

    pool.S_SetInfo("b", 1, 160);
    const ThingPtr b1 = pool.S_GetObj("b", 2), b2 = pool.S_GetObj("b", 2);
    pool.journal.clear();
    pool.S_SetToDeathList(std::optional<std::string>("b"));
    EXPECT_THAT(pool.journal, ElementsAre("death b 5", "death b 6", "destroy b 6"));
    EXPECT_THAT(pool.o_poolDic["b"].deathList, SizeIs(1));
    EXPECT_THAT(pool.o_poolDic["b"].useList, IsEmpty());
}

TEST(PoolsTest, RetiresIdleCategoriesAtMostOnceASecond) {
    ThingPool pool;
    pool.S_Update(1);
    const ThingPtr kept = pool.S_GetObj("kept", 1);
    pool.S_GetObj("idle", 2);
    pool.S_SetToDeathList(std::nullopt);
    EXPECT_THAT(pool.journal, IsEmpty());
    pool.S_SetToDeathList();
    pool.S_GetObj("kept", 1);
    pool.journal.clear();

    pool.S_Update(161);
    pool.S_Update(161.5f);
    EXPECT_EQ(pool.last_refreshTime, 161);
    EXPECT_EQ(pool.currentTime, 161.5f);
    EXPECT_THAT(pool.journal, IsEmpty());
    pool.S_Update(162.2f);
    EXPECT_THAT(pool.journal, ElementsAre("destroy idle 2", "destroy idle 1"));
    EXPECT_FALSE(pool.o_poolDic.contains("idle"));
    EXPECT_TRUE(pool.o_poolDic.contains("kept"));
}

TEST(PoolsTest, MistakesAreLoggedAndAnsweredWithNone) {
    const ToolkitLines errors;
    CoreUtils::CObjectPool<int, ThingPtr> bare;
    EXPECT_EQ(bare.S_GetObj(1), nullptr);
    bare.S_SetToDeathList(1, std::make_shared<Thing>());

    ThingPool pool;
    pool.S_SetToDeathList(std::nullopt, std::make_shared<Thing>());
    pool.S_SetToDeathList("a", nullptr);
    pool.S_SetToDeathList("stray", std::make_shared<Thing>(Thing{9}));
    EXPECT_THAT(pool.o_poolDic["stray"].deathList, SizeIs(1));
    pool.d_ObjCreateEvent = [](const std::string&) { return ThingPtr(); };
    EXPECT_EQ(pool.S_GetObj("none"), nullptr);
    EXPECT_THAT(errors.lines,
                ElementsAre(StartsWith("错误_对象池创建事件不能为null "),
                            StartsWith("错误_对象池死亡事件__d_ObjCreateEvent不能为null "),
                            "错误_对象池死亡事件___assetsOnlyPath不能为null ", "错误_对象池死亡事件___value不能为null ",
                            StartsWith("错误_对象池死亡事件...莫名其妙出现的对象"), "对象池创建物体==null none"));

    pool.d_ObjCreateEvent = [](const std::string&) { return std::make_shared<Thing>(); };
    pool.S_GetObj("c", 2);
    pool.journal.clear();
    pool.Clear({"c", "missing"});
    EXPECT_THAT(pool.journal, ElementsAre("destroy c 0"));
    EXPECT_FALSE(pool.o_poolDic.contains("c"));
}

struct Named : CoreUtils::I_WeObjectPool<int> {
    void S_Init(const int& onlyId) override { id = onlyId; }
    int id = -1;
};
struct MoreNamed : Named {};

TEST(PoolsTest, SelfMadeObjectsTakeTheirCategory) {
    const ToolkitLines errors;
    CoreUtils::CWeObjectPool<int, Named> pool;
    const auto first = pool.S_GetObj(7, 0);
    EXPECT_EQ(first->id, 7);
    EXPECT_THAT(pool.deathDic[7], SizeIs(2));
    EXPECT_EQ(pool.S_GetObj<MoreNamed>(7), nullptr);
    pool.S_SetToDeathList(7, first);
    pool.S_SetToDeathList(7, first);
    EXPECT_THAT(pool.deathDic[7], SizeIs(2));
    EXPECT_THAT(pool.useDic[7], SizeIs(1));
    EXPECT_THAT(errors.lines, ElementsAre(StartsWith("对象池__元素重复死亡_____")));
}

class ScenePoolsTest : public engine::EngineTest {};

class Music : public ToolkitUtils::CHostSingleBase<Music> {};

TEST_F(ScenePoolsTest, HoldersAndSingletonsAreMadeAgainOnceDestroyed) {
    ToolkitUtils::SceneObjectPool<std::string, engine::Ref<engine::Node>> pool;
    engine::Node& holder = pool.ObjectPoolFather();
    EXPECT_EQ(&pool.ObjectPoolFather(), &holder);
    EXPECT_THAT(holder.name(), EndsWith("_SceneObjectPool"));
    holder.destroy();
    const engine::Ref<engine::Node> second = &pool.ObjectPoolFather();
    EXPECT_NE(second.get(), &holder);
    pool.Clear();
    EXPECT_FALSE(second);

    const ToolkitLines errors;
    Music& music = Music::Instance();
    EXPECT_EQ(&Music::GetInstance(), &music);
    EXPECT_THAT(errors.lines, ElementsAre("单例初始化.____,,,"));
    music.node().destroy();
    EXPECT_NE(&Music::Instance(), &music);
    EXPECT_THAT(errors.lines, SizeIs(2));
}

} // namespace
} // namespace app
