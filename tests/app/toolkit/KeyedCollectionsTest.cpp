/*
 * Checks a dictionary with two levels of keys, a dictionary that is unique in both directions, and
 * removal of repeats from a vector. ToolkitLines gathers what the collections log, so the tests
 * can tell silent outcomes from reported ones. In the first two tests the steps share one
 * dictionary and depend on their order. Lookups that miss are expected to return a default value,
 * not to throw.
 */
#include "app/toolkit/collections/CLinq.h"
#include "app/toolkit/collections/Dictionary2.h"
#include "app/toolkit/collections/DictionaryOnly.h"
#include "tests/app/toolkit/ToolkitLines.h"

#include <gmock/gmock.h>

namespace app::CoreUtils {
namespace {

using namespace testing;

TEST(Dictionary2Test, FindsByTwoKeysAndLogsWhatIsMissing) {
    const ToolkitLines log;
    Dictionary2<std::string, int, std::string> dic;
    dic.Set("a", 1, "a1");
    dic.Set("a", 2, "a2");
    dic.Set("b", {{7, "b7"}});
    EXPECT_EQ(dic.Get("a", 2), "a2");
    EXPECT_THAT(dic.Get("b"), ElementsAre(Pair(7, "b7")));
    EXPECT_THAT(dic.Keys(), ElementsAre("a", "b"));
    EXPECT_EQ(dic.Values().size(), 2u);
    EXPECT_TRUE(dic.ContainsKey("a", 1));
    EXPECT_FALSE(dic.ContainsKey("c", 1));
    // Also shows that the failed ContainsKey calls stay silent; the misses of Get below do log.
    EXPECT_THAT(log.lines, IsEmpty());

    // The message names the level that failed: k1 for an unknown outer key, k2 for an unknown
    // inner one.
    EXPECT_EQ(dic.Get("c", 1), "");
    EXPECT_EQ(dic.Get("a", 3), "");
    EXPECT_THAT(dic.Get("c"), IsEmpty());
    EXPECT_THAT(log.lines, ElementsAre("k1不存在", "k2不存在", "k1不存在"));

    EXPECT_TRUE(dic.Remove("a", 1));
    // Pair ("a", 1) has just gone, yet outer key "a" stays because it still holds 2.
    EXPECT_FALSE(dic.Remove("a", 1));
    EXPECT_FALSE(dic.Remove("c", 1));
    EXPECT_TRUE(dic.Remove("b"));
    EXPECT_FALSE(dic.Remove("b"));
    // The earlier Get("c") calls did not add "c" as a side effect.
    EXPECT_THAT(dic.Keys(), ElementsAre("a"));
}

TEST(DictionaryOnlyTest, KeepsOnePairForEachKeyAndEachValue) {
    const ToolkitLines log;
    DictionaryOnly<std::string, int> dic;
    EXPECT_TRUE(dic.Set("A", 1));
    EXPECT_EQ(dic.getValue("A"), 1);
    EXPECT_EQ(dic.getKey(1), "A");

    // The rows run on one dictionary, so each starts from the previous row's after. Without
    // isForceAdd a taken key or value refuses the pair, even an identical one. With it, whatever
    // pairs are in the way are removed first: forcing ("B", 3) onto {B=2, C=3} leaves only B=3.
    const struct {
        const char* key;
        int value;
        bool isForceAdd;
        bool stored;
        std::map<std::string, int> after;
    } cases[] = {
        {"A", 2, false, false, {{"A", 1}}}, // the key is taken
        {"B", 1, false, false, {{"A", 1}}}, // the value is taken
        {"A", 1, false, false, {{"A", 1}}}, // the same pair again
        {"A", 2, true, true, {{"A", 2}}},   // the key's old value goes
        {"B", 2, true, true, {{"B", 2}}},   // the value's old key goes
        {"C", 3, false, true, {{"B", 2}, {"C", 3}}},
        {"B", 3, true, true, {{"B", 3}}}, // both old pairs go
    };
    for (const auto& [key, value, isForceAdd, stored, after] : cases) {
        EXPECT_EQ(dic.Set(key, value, isForceAdd), stored) << key << value;
        EXPECT_EQ(dic.keyDic, after) << key << value;
        // Every pair must be found from its value too; together with the equal sizes below, this
        // proves that the two maps mirror each other with no stale entries.
        for (const auto& [k, v] : dic.keyDic)
            EXPECT_EQ(dic.valueDic.at(v), k);
        EXPECT_EQ(dic.valueDic.size(), dic.keyDic.size());
    }
    // Three lines for the three refused rows; forced replacements log nothing.
    EXPECT_THAT(log.lines, ElementsAre("DictionaryOnly字典.重复添加失败....[string,int]...isForceAdd=false",
                                       "DictionaryOnly字典.重复添加失败....[string,int]...isForceAdd=false",
                                       "DictionaryOnly字典.重复添加失败....[string,int]...isForceAdd=false"));

    EXPECT_EQ(dic.getValue("A"), 0);
    EXPECT_EQ(dic.getKey(9), "");
    // Removing by value also removes the key, so RemoveKey("B") finds nothing.
    EXPECT_TRUE(dic.RemoveValue(3));
    EXPECT_FALSE(dic.RemoveKey("B"));
    EXPECT_TRUE(dic.keyDic.empty());
}

TEST(DictionaryOnlyTest, SameTypesReadApartAndMissingArgumentsAreRefused) {
    const ToolkitLines log;
    DictionaryOnly<std::string, std::string> names;
    names.setValue("en", "英语");
    // Takes the value first and the key second, the reverse of setValue. With both sides strings,
    // only the method name tells them apart.
    names.setKey("法语", "fr");
    EXPECT_EQ(names.getValue("fr"), "法语");
    EXPECT_EQ(names.getKey("英语"), "en");
    names.Clear();
    EXPECT_FALSE(names.ContainsKey("en"));

    DictionaryOnly<std::optional<int>, const char*> optional;
    // Forcing overrides conflicts but not a missing key or value.
    EXPECT_FALSE(optional.Set(std::nullopt, "x", true));
    EXPECT_FALSE(optional.Set(1, nullptr, true));
    EXPECT_FALSE(optional.ContainsValue(nullptr));
    EXPECT_TRUE(optional.keyDic.empty());
    // Guards the indexing below, and shows that ContainsValue(nullptr) added no line.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_THAT(log.lines[0], StartsWith("DictionaryOnly字典.添加失败.key==null...["));
    EXPECT_THAT(log.lines[1], StartsWith("DictionaryOnly字典.添加失败.value==null....["));
}

TEST(ClearRepeatTest, KeepsTheFirstOfEachParity) {
    // The keys are 1, 0, 1, 0, so 1 and 2 stay and 3 and 4 count as repeats.
    EXPECT_THAT(CLinq::S_ClearRepeat(std::vector{1, 2, 3, 4}, [](int value) { return value % 2; }), ElementsAre(1, 2));
}

} // namespace
} // namespace app::CoreUtils
