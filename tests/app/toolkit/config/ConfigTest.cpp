/*
 * Drives the configuration readers and the serializers: typed lines, key and value text, XML and
 * bytes. The last three all fill the same Settings struct through the field table it supplies, so
 * a change to that table reaches each of those tests. They differ in how they fail: the text
 * readers log and go on, XML logs and returns nothing, and the byte reader throws.
 */
#include "app/toolkit/config/CConfig.h"
#include "app/toolkit/config/CSerializer.h"
#include "app/toolkit/config/ConfigTxtTool.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "tests/app/toolkit/ToolkitLines.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using namespace testing;
using CoreUtils::CConfig0;

using Errors = ToolkitLines;

TEST(ConfigTest, ReadsTypedLinesAndSkipsBadOnes) {
    const Errors errors;
    // Each line is a case of its own. The comment, the line without a value and the single long
    // with two numbers are passed over without a log entry; the full-width comma separates array
    // items just as the plain one would. Long a and long[] a do not clash, because a key is looked
    // up by type.
    const CConfig0 config("string name = tom;\r\n"
                          "//x\n"
                          "string lonely\n"
                          "long a = 1, 2\n"
                          "long[] a = 1，2\n"
                          "double[] d = 1.5 x\n"
                          "double bad = x\n"
                          "colour c = red\n"
                          "long a = 3\n");
    EXPECT_EQ(config.GetString("name"), "tom");
    EXPECT_EQ(config.GetLong("a"), 3);
    EXPECT_THAT(config.GetLongArray("a"), ElementsAre(1, 2));
    // One bad item drops the whole array, so 1.5 is not kept either.
    EXPECT_THAT(config.GetDoubleArray("d"), IsEmpty());
    EXPECT_EQ(config.GetDouble("bad"), 0);
    EXPECT_EQ(config.GetLong("name"), 0);
    // The first three entries come from loading and carry the line's index counted from 0, so
    // double[] d is 5. The last three come from the getters above, in the order they were called,
    // which is why moving those expectations changes this list.
    EXPECT_THAT(errors.lines, ElementsAre(StartsWith("读取消息出错__________5___double[] d = 1.5 x__"),
                                          StartsWith("读取消息出错__________6___double bad = x__"),
                                          "未知数据类型____7__colour__c___red", "GetDoubleArray.数据key不存在.____.d",
                                          "GetDouble.数据key不存在.____.bad", "GetLong.数据key不存在.____.name"));
}

// The expected values are those of the packaged configuration, so both have to be edited together.
TEST(ConfigTest, ThePackagedConfigurationHasEveryType) {
    EXPECT_EQ(ToolkitUtils::CConfig::GetString("title"), "弹唱本");
    EXPECT_EQ(ToolkitUtils::CConfig::GetDouble("tempo"), 92.5);
    EXPECT_EQ(ToolkitUtils::CConfig::GetLong("strings"), 6);
    EXPECT_THAT(ToolkitUtils::CConfig::GetStringArray("tunings"), ElementsAre("E", "A", "D", "G", "B", "E"));
    EXPECT_THAT(ToolkitUtils::CConfig::GetDoubleArray("frets"), ElementsAre(1.5, 2.25, 3));
    EXPECT_THAT(ToolkitUtils::CConfig::GetLongArray("capo"), ElementsAre(0, 1, 2));

    std::vector<std::string> errors;
    const base::LogSubscription log([&](const base::LogLine& line) { errors.push_back(line.text); });
    const Errors toolkit;
    EXPECT_EQ(ToolkitUtils::CConfig::S_WWW("Image/none.pic"), "");
    // A file that cannot be loaded gives an empty string and one log line naming it, not an
    // exception.
    EXPECT_THAT(toolkit.lines, ElementsAre(AllOf(StartsWith("www加载出错._____"), HasSubstr("Image/none.pic"))));
}

struct Settings {
    int32_t speed = 0;
    std::string name;
    float scale = 0;
    std::string a;
    double other = 7;
    bool on = false;

    // A function-local static, so the table is built on first use and the returned reference stays
    // valid for later callers. A member that is not listed here is unknown to the serializers.
    static const tools::FieldTable<Settings>& S_Fields() {
        static const tools::FieldTable<Settings> table{
            "Settings",
            {tools::field("speed", &Settings::speed), tools::field("name", &Settings::name),
             tools::field("scale", &Settings::scale), tools::field("a", &Settings::a),
             tools::field("other", &Settings::other), tools::field("on", &Settings::on)}};
        return table;
    }
};

TEST(ConfigTest, FillsFieldsFromKeyValueLines) {
    const Errors errors;
    // Covers spaces around the key, a full-width semicolon and a doubled sign as separators. a=b=c
    // yields b, the second word. The double named other keeps its 7 and the unknown key none is
    // ignored, both without a log line.
    const std::optional<Settings> read =
        tools::ConfigTxtTool::Deserialize<Settings>(" speed = 3\nname；tom\nscale==1.5\na=b=c\nother=8\nnone=1\n");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->speed, 3);
    EXPECT_EQ(read->name, "tom");
    EXPECT_EQ(read->scale, 1.5f);
    EXPECT_EQ(read->a, "b");
    EXPECT_EQ(read->other, 7);
    EXPECT_THAT(errors.lines, IsEmpty());

    // A value that does not parse leaves its field at the default and is logged; the lines after
    // it are still read.
    const std::optional<Settings> bad = tools::ConfigTxtTool::Deserialize<Settings>("speed=fast\nname=x");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->speed, 0);
    EXPECT_EQ(bad->name, "x");
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("speed")));
}

TEST(ConfigTest, XmlReadsBackWhatItWrote) {
    const Errors errors;
    // The name has characters that XML must escape, and 1e-7 would come back as 0 if it were
    // written with a few fixed decimals.
    const Settings settings{.speed = -4, .name = "琴 <&>", .scale = 0.25f, .a = "", .other = 1e-7, .on = true};
    const std::string xml = CoreUtils::CSerializer::S_XmlSerializer(settings);
    EXPECT_THAT(xml, HasSubstr("<speed>-4</speed>"));
    const std::optional<Settings> back = CoreUtils::CSerializer::S_XmlDeserialize<Settings>(xml);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, settings.name);
    EXPECT_EQ(back->other, settings.other);
    EXPECT_TRUE(back->on);

    // A foreign root element, a value that does not parse and cut-off text each give nothing, with
    // one log line apiece.
    for (const char* wrong : {"<Other><speed>1</speed></Other>", "<Settings><speed>x</speed></Settings>", "<Settings"})
        EXPECT_EQ(CoreUtils::CSerializer::S_XmlDeserialize<Settings>(wrong), std::nullopt) << wrong;
    EXPECT_THAT(errors.lines, ElementsAre(StartsWith("S_XmlDeserialize出错__"), StartsWith("S_XmlDeserialize出错__"),
                                          StartsWith("S_XmlDeserialize出错__")));
}

TEST(ConfigTest, BytesReadBackWhatTheyWroteAndRefuseAnythingElse) {
    const Settings settings{.speed = -4, .name = "琴 <&>", .scale = 0.25f, .a = "", .other = 1e-7, .on = true};
    EXPECT_EQ(CoreUtils::CSerializer::S_BytesSerialize<Settings>(nullptr), std::nullopt);
    const base::Bytes bytes = CoreUtils::CSerializer::S_BytesSerialize(settings);
    const Settings back = CoreUtils::CSerializer::S_BytesDeserialize<Settings>(bytes);
    EXPECT_EQ(back.speed, -4);
    EXPECT_EQ(back.name, settings.name);
    EXPECT_EQ(back.scale, 0.25f);
    EXPECT_EQ(back.other, settings.other);
    EXPECT_TRUE(back.on);

    // Has a field of the same name and type as one in Settings, so the refusal below shows that a
    // matching field is not enough.
    struct Unregistered {
        int32_t speed = 0;
        static const tools::FieldTable<Unregistered>& S_Fields() {
            static const tools::FieldTable<Unregistered> table{"Unregistered",
                                                               {tools::field("speed", &Unregistered::speed)}};
            return table;
        }
    };
    const base::Bytes other = CoreUtils::CSerializer::S_BytesSerialize(Unregistered{3});
    base::Bytes longer = bytes;
    longer.push_back(0);
    // Speed and scale stay 0 here so that there are zeros to spoil. Swapping the character 0 for y
    // keeps the length, so this case is about content, not size.
    base::Bytes badValue = CoreUtils::CSerializer::S_BytesSerialize(Settings{.name = "x"});
    std::ranges::replace(badValue, uint8_t('0'), uint8_t('y'));
    // Another type, one byte too few, one too many, a spoiled value and no bytes at all: the
    // reader accepts only an exact fit.
    for (const base::Bytes& wrong :
         {other, base::Bytes(bytes.begin(), bytes.end() - 1), longer, badValue, base::Bytes()})
        EXPECT_THROW(CoreUtils::CSerializer::S_BytesDeserialize<Settings>(wrong), std::invalid_argument);
}

} // namespace
} // namespace app
