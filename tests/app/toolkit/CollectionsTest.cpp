/*
 * Checks the toolkit's collection helpers and its value conversions. The collection tests cover
 * log text, removal of repeats, sorting, searching and shuffling. The conversion tests cover two
 * families with different rules: S_ConvertValue reports failure as std::nullopt, while S_ToValue
 * falls back to a zero value. Their rounding differs as well, so an expected number from one must
 * not be carried over to the other.
 */
#include "app/toolkit/collections/CToolsExtend.h"
#include "app/toolkit/convert/CUtilConvert.h"
#include "app/toolkit/text/CString_Extend.h"
#include "base/Random.h"

#include <gmock/gmock.h>

#include <memory>

namespace app {
namespace {

using namespace testing;
using CoreUtils::CLinq;
using CoreUtils::CString_Extend;
using CoreUtils::CToolsExtend;
using CoreUtils::Dictionary;

TEST(ToolkitCollectionsTest, PrintsCollectionsAsLogText) {
    const std::vector<int> none;
    const std::vector<std::vector<int>> groups = {{1, 2}, {}, {3}};
    // The arguments (1, 4) mean one element of value 4, not the two elements 1 and 4.
    const std::vector<std::shared_ptr<std::vector<int>>> withMissing = {
        std::make_shared<std::vector<int>>(1, 4), nullptr, std::make_shared<std::vector<int>>(1, 5)};
    const std::vector<std::vector<int>> noGroups;
    const Dictionary<int, std::shared_ptr<std::string>> objects = {{1, std::make_shared<std::string>("a")},
                                                                   {2, nullptr}};
    const std::map<std::string, int> numbers = {{"a", 1}, {"b", 2}};
    const std::vector<uint8_t> bytes = {200, 7};
    const std::vector<std::optional<std::string>> texts = {"x", std::nullopt, "z"};
    const std::shared_ptr<std::vector<int>> missing;
    // An empty or missing collection prints "null". Items are joined by ",_" unless another
    // separator is given, and inner lists by "++". Empty or missing inner lists vanish without a
    // separator, but a missing text in a flat list keeps its place, as in "x,_,_z". A formatter is
    // applied to the innermost items, so 1 becomes 10 inside its group.
    const std::pair<std::string, std::string> cases[] = {
        {CString_Extend::ToStringLog(none), "null"},
        {CString_Extend::ToStringLog(missing), "null"},
        {CString_Extend::ToStringLog(std::vector{7}), "7"},
        {CString_Extend::ToStringLog(std::vector{1, 2, 3}, "|"), "1|2|3"},
        {CString_Extend::ToStringLog(bytes), "200,_7"},
        {CString_Extend::ToStringLog(texts), "x,_,_z"},
        {CString_Extend::ToStringLog(groups), "1,_2++3"},
        {CString_Extend::ToStringLog(withMissing), "4++5"},
        {CString_Extend::ToStringLog(noGroups), "null"},
        {CString_Extend::ToStringLog(objects), "1=obj,_2=null"},
        {CString_Extend::ToStringLog(numbers), "a=1,_b=2"},
        {CString_Extend::ToStringLog(objects, ",_", [](const auto& value) { return value ? *value : "-"; }),
         "1=a,_2=-"},
        {CString_Extend::ToStringLog(groups, ",_", [](int value) { return value * 10; }), "10,_20++30"}};
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(ToolkitCollectionsTest, KeepsTheFirstOfEachKeyAndSortsByKey) {
    const std::vector<std::string> words = {"ab", "ac", "bd"};
    EXPECT_THAT(CLinq::S_ClearRepeat(words, [](const std::string& word) { return word[0]; }), ElementsAre("ab", "bd"));
    const Dictionary<int, int> pairs = {{1, 10}, {2, 11}, {3, 20}};
    // Integer division puts 10 and 11 under key 1 and 20 under key 2, so the pair with 11 is
    // dropped.
    EXPECT_THAT(CLinq::S_ClearRepeat(pairs, [](const auto& pair) { return pair.second / 10; }),
                ElementsAre(Pair(1, 10), Pair(3, 20)));
    // An empty std::function holds no key rule, so the list must come back unchanged instead of
    // the call throwing.
    EXPECT_THAT(CLinq::S_ClearRepeat(words, std::function<char(const std::string&)>()), ElementsAreArray(words));

    Dictionary<int, std::string> dic = {{3, "c"}, {1, "a"}, {2, "b"}};
    // Comparing addresses proves that the dictionary is sorted in place and returned itself, not
    // as a copy.
    EXPECT_EQ(&CToolsExtend::S_字典健值排序(dic), &dic);
    EXPECT_THAT(dic, ElementsAre(Pair(1, "a"), Pair(2, "b"), Pair(3, "c")));

    // The predicate accepts anything, so -1 can come only from the list being empty.
    EXPECT_EQ(CToolsExtend::S_FindIndex(std::vector<int>{}, [](int) { return true; }), -1);
    EXPECT_EQ(CToolsExtend::S_FindIndex(std::vector{4, 5, 6, 5}, [](int value) { return value == 5; }), 1);
}

TEST(ToolkitCollectionsTest, ShufflesEveryElementOnceAndReachesEveryOrder) {
    // A fixed seed makes the rounds repeatable. It replaces the shared generator, which keeps this
    // state after the test.
    base::Random::shared() = base::Random(7);
    const std::vector<int> list = {1, 2, 3};
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 200; ++round) {
        const std::vector<int> shuffled = CToolsExtend::S_随机排序(list);
        EXPECT_THAT(shuffled, UnorderedElementsAreArray(list));
        orders.insert(shuffled);
    }
    // Three distinct items have 3! = 6 orders, and the set counts each once. With a fair shuffle,
    // 200 rounds miss one with a chance far below one in a billion.
    EXPECT_EQ(orders.size(), 6u);

    EXPECT_THAT(CToolsExtend::S_随机排序2(list, 2), AllOf(SizeIs(2), Each(AnyOf(1, 2, 3))));
    // A count above the size is cut to the size, and a negative one gives an empty list.
    EXPECT_THAT(CToolsExtend::S_随机排序2(list, 5), UnorderedElementsAreArray(list));
    EXPECT_THAT(CToolsExtend::S_随机排序2(list, -1), IsEmpty());
}

} // namespace

namespace ToolkitUtils {
namespace {

TEST(ToolkitConvertTest, ConvertsByTheTable) {
    const Type boolean{Kind::Bool}, int32{Kind::Int32}, byte{Kind::Byte}, rect{Kind::Rect};
    EXPECT_EQ(CUtilConvert::S_ConvertValue(std::string("TRUE"), boolean), Value(true));
    // Text other than a true word converts to false here; it is not reported as a failure.
    EXPECT_EQ(CUtilConvert::S_ConvertValue(std::string("yes"), boolean), Value(false));
    EXPECT_EQ(CUtilConvert::S_ConvertValue(2.5f, int32), Value(3));
    // Halves go up, not away from zero: 2.5 gives 3 but -2.5 gives -2.
    EXPECT_EQ(CUtilConvert::S_ConvertValue(-2.5f, int32), Value(-2));
    // A number too large for a byte wraps: 260 - 256 = 4. Text is treated differently, as "300"
    // fails below.
    EXPECT_EQ(CUtilConvert::S_ConvertValue(260, byte), Value(uint8_t(4)));
    EXPECT_EQ(CUtilConvert::S_ConvertValue(std::string("12"), Type{Kind::Int16}), Value(int16_t(12)));
    // Channels are scaled by 255, so 51 becomes 0.2.
    EXPECT_EQ(CUtilConvert::S_ConvertValue(Color32{255, 0, 51, 255}, Type{Kind::Color}),
              Value(base::Color{1, 0, 0.2f, 1}));
    // Red, green, blue and alpha become x, y, width and height in that order.
    const std::optional<Value> box = CUtilConvert::S_ConvertValue(base::Color{0.1f, 0.2f, 0.3f, 0.4f}, rect);
    // Stops the test here on failure, since the next line dereferences the optional.
    ASSERT_TRUE(box);
    const base::Rect r = std::get<base::Rect>(*box);
    EXPECT_THAT((std::vector{r.min.x, r.min.y, r.width(), r.height()}),
                Pointwise(FloatNear(1e-6f), {0.1f, 0.2f, 0.3f, 0.4f}));

    const Enumeration& colours = CUtilConvert::S_RegisterEnum({"Shade", {{"Light", 1}, {"Dark", 2}}});
    const Type shade{Kind::Enum, &colours};
    EXPECT_EQ(CUtilConvert::S_ConvertValue(std::string("Dark"), shade), Value(EnumValue{&colours, 2}));
    // Names match by exact case. An unknown name gives a plain 0, not an EnumValue and not
    // std::nullopt.
    EXPECT_EQ(CUtilConvert::S_ConvertValue(std::string("dark"), shade), Value(0));
    // A number passes through as a plain integer even though Shade has no member 5.
    EXPECT_EQ(CUtilConvert::S_ConvertValue(5, shade), Value(5));

    // The first pair spells out its type, which fixes the element type for the braces that follow.
    for (const auto& [value, type] : {std::pair<Value, Type>{base::Vec3(1, 2, 3), Type{Kind::Text}},
                                      {std::string("x1"), int32},
                                      {std::string("300"), byte},
                                      {Value(), int32}})
        EXPECT_EQ(CUtilConvert::S_ConvertValue(value, type), std::nullopt) << valueText(value);
}

TEST(ToolkitConvertTest, RoundsAsEachOperationSays) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where S_ConvertValue turns 2.5
    // into 3.
    EXPECT_EQ(CUtilConvert::S_ToValue<int32_t>(2.5f), 2);
    EXPECT_EQ(CUtilConvert::S_ToValue<int32_t>(3.5f), 4);
    // Out of range gives 0, neither the wrapped 44 nor the limit 255.
    EXPECT_EQ(CUtilConvert::S_ToValue<uint8_t>(300), 0);
    EXPECT_EQ(CUtilConvert::S_ToValue<bool>(std::string("fAlSe")), false);
    EXPECT_EQ(CUtilConvert::S_ToValue<bool>(std::string("TrUe")), true);
    EXPECT_EQ(CUtilConvert::S_ToValue<int64_t>(true), 1);
    EXPECT_EQ(CUtilConvert::S_ToValue<std::string>(12), "12");
    EXPECT_EQ(CUtilConvert::S_ToValue<float>(std::string("x")), 0);
    EXPECT_EQ(CUtilConvert::S_ToValue<base::Vec3>(std::string("x")), base::Vec3(0));

    // The results fit adding 0.5 and cutting off the fraction: -0.6 becomes -0.1 and then 0, and
    // -1.5 becomes -1. Rounding to nearest would give -1 for -0.6.
    for (const auto& [value, expected] : {std::pair{2.5f, 3}, {-0.6f, 0}, {-1.5f, -1}})
        EXPECT_EQ(CUtilConvert::S_Round(value), expected) << value;
}

} // namespace
} // namespace ToolkitUtils
} // namespace app
