/*
 * Checks how type ids lead to registered prototypes and how the graph walk collects and numbers
 * records. Registration goes through static functions and no test undoes it, so the probe classes
 * use ids of their own. Within a test, the order of registering and looking up is part of what is
 * checked.
 */
#include "app/serialization/records/AppCommon.h"
#include "app/serialization/records/WWee.h"
#include "tests/app/serialization/Fixture.h"

#include <gmock/gmock.h>

namespace app::CoreUtils::WeDataCore {
namespace {

using namespace testing;
using Graph = WeData::Graph;

// Records of this test alone: two classes under one id, and one under the alias's target.
template <int Tag>
class Probe : public TableRecord<Probe<Tag>> {
public:
    // Tags 1 and 2 share the id 9_9_9_9 to force a clash, while tag 3 takes 10_10_12_27. Each tag
    // has its own static table and class name.
    static const RecordTable& S_Table() {
        static const RecordTable table{
            {Tag == 3 ? 10 : 9, Tag == 3 ? 10 : 9, Tag == 3 ? 12 : 9, Tag == 3 ? 27 : 9, "探针"},
            {"Probe" + std::to_string(Tag), "CC_Probe", "ProbeUtils"},
            {field<&Probe::o_count>(1, "o_count", plainKind(E_BaseType::e006_int), "count", int32_t(0))},
        };
        return table;
    }
    int32_t o_count = 0;
    int serialized = 0;
    // Counts the calls, so a test can tell whether the walk ran the hook more than once.
    void S_Serializable() override { ++serialized; }
};

template <class Record>
void enter() {
    const auto& title = Record::S_Table().title;
    // The id and tag come from the record's own table, and the registry takes over ownership of
    // the prototype.
    Graph::S_RegisterWeDataType(title.a, title.b, title.c, title.d, std::make_unique<Record>(), title.tag);
}

class RegistryTest : public Test {
protected:
    void SetUp() override { CC_Fixture::registerAll(); }
    CC_Fixture::CapturedLog log;
};

TEST_F(RegistryTest, ARepeatedIdIsReportedAndTheLaterClassWins) {
    enter<Probe<1>>();
    enter<Probe<2>>();
    EXPECT_THAT(log.errors(), Contains(StartsWith("WeData.注册出错,类型重复___.9_9_9_9.___.CC_Probe.Probe2")));
    // The clash is reported but not refused: the id now creates the second class.
    EXPECT_TRUE(dynamic_cast<Probe<2>*>(Graph::S_GetNewObj(CInt4::Get(9, 9, 9, 9)).get()));
    EXPECT_EQ(Graph::S_GetDataTypeId(Probe<2>::S_Table().type), CInt4::Get(9, 9, 9, 9));
    const Catalogue::TypeInfo* type = Probe<2>::S_Table().type;
    ASSERT_EQ(type->members.size(), 1u);
    EXPECT_EQ(type->members.front().declaringType, type);
}

TEST_F(RegistryTest, TheOneAliasIsTriedOnceAndAMissingIdIsNamed) {
    // The id asked for ends in 11_27, but the error names 12_27, the alias's target. This check
    // has to come before enter, which makes the same request succeed.
    EXPECT_EQ(Graph::S_GetNewObj(CInt4::Get(10, 10, 11, 27)), nullptr);
    EXPECT_THAT(log.errors(), Contains("We注册表.不存在dataType......10_10_12_27"));
    enter<Probe<3>>();
    EXPECT_TRUE(dynamic_cast<Probe<3>*>(Graph::S_GetNewObj(CInt4::Get(10, 10, 11, 27)).get()));
}

TEST_F(RegistryTest, FindsPrototypesBySecondPartInRegistrationOrder) {
    const auto found = Graph::S_FindRegisterTypeB(4);
    // Both ids have 4 as their second part, such as 300_4_9_1 for the second one found.
    ASSERT_THAT(found, SizeIs(2));
    EXPECT_TRUE(dynamic_cast<const BuildAppParas*>(found[0]));
    EXPECT_TRUE(dynamic_cast<const Wedata_AppInfo*>(found[1]));
}

TEST_F(RegistryTest, TheWalkNumbersACycleOnceInPreOrder) {
    CC_Fixture::EveryCode a;
    CC_Fixture::EveryCode b;
    a.o_next = &b;
    b.o_next = &a;
    std::vector<WeData*> list;
    Graph::S_Recursion(&a, list);
    // b leads back to a, which is already numbered, so the walk ends there instead of recursing
    // forever.
    EXPECT_THAT(list, ElementsAre(&a, &b));
    EXPECT_EQ(a.m_SerializableId, 1);
    EXPECT_EQ(b.m_SerializableId, 2);

    Probe<1> probe;
    std::vector<WeData*> once;
    Graph::S_Recursion(&probe, once);
    // Walking again into the same list doesn't run the hook a second time.
    Graph::S_Recursion(&probe, once);
    EXPECT_EQ(probe.serialized, 1);
}

TEST_F(RegistryTest, TypedArraysSkipNonesAndKeepOtherClassesAsNone) {
    CC_M3::WWee first;
    CC_M3::WWee second;
    Wedata_AppInfo other;
    const auto array = Graph::S_ToArray<CC_M3::WWee>(std::vector<WeData*>{&first, nullptr, &other, &second});
    // The none in the input takes no place, while a record of another class leaves a none in its
    // place. The result keeps the input's length of four, so the place saved ends up as a none at
    // the end.
    EXPECT_THAT(*array, ElementsAre(&first, nullptr, &second, nullptr));
    EXPECT_EQ(Graph::S_ToArray<CC_M3::WWee>(std::nullopt), std::nullopt);
}

} // namespace
} // namespace app::CoreUtils::WeDataCore
