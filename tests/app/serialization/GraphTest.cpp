/*
 * Pins the exact bytes and text that records and whole graphs are written as, then reads them
 * back. A graph call numbers its records and runs their hooks before writing, while a direct call
 * on one record writes just that record with serial id 0. Several tests rely on this difference.
 * Byte offsets in the expectations count the graph's kind byte, the type id, the serial id and the
 * body length. The curve test covers the arithmetic on values that have been through that round
 * trip.
 */
#include "app/serialization/core/WeDataTools.h"
#include "app/serialization/records/AppCommon.h"
#include "app/serialization/records/Curve.h"
#include "app/serialization/records/WWee.h"
#include "tests/app/serialization/Fixture.h"

#include <gmock/gmock.h>

namespace app::CoreUtils::WeDataCore {
namespace {

using namespace testing;
using CC_Fixture::EveryCode;
using CC_M3::WWee;
using coo_util::BinaryReader;
using coo_util::BinaryWriter;
using coo_util::Bytes;
using Graph = WeData::Graph;

class GraphTest : public Test {
protected:
    // Reading a graph creates records by type id, so the types have to be registered before a test
    // body runs. The log is a member and is installed even earlier, so it also catches what
    // registration reports.
    void SetUp() override { CC_Fixture::registerAll(); }
    CC_Fixture::CapturedLog log;
};

Bytes hex(std::string_view text) {
    Bytes bytes;
    // Steps by three: two digits and one separator. The bound lets a string end with or without a
    // trailing space, so "FF FE " and "FF FE" both give two bytes.
    for (std::size_t i = 0; i + 1 < text.size(); i += 3)
        bytes.push_back(uint8_t(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    return bytes;
}

TEST_F(GraphTest, PlainEncodingsAreBigEndian) {
    BinaryWriter writer;
    writer.Write(int16_t(-2));
    writer.Write(1.5f);
    writer.Write(uint64_t(72623859790382856));
    writer.Write("abc");
    // An absent text is written as length 0, the same as an empty one, so it reads back below as
    // "" and not as absent.
    writer.Write(std::optional<std::string_view>());
    // An array is a four-byte count, the element code, the byte length of the elements and then
    // the elements: 2, 06, 8, 1, 2. An empty array stops after its count, which is why it reads
    // back as none.
    writer.S_WriteByteArray(ValueList{int32_t(1), int32_t(2)}, 2, E_BaseType::e006_int);
    writer.S_WriteByteArray(ValueList{}, 0, E_BaseType::e006_int);
    const Bytes bytes = *writer.S_ToBytes();
    EXPECT_EQ(bytes, hex("FF FE 3F C0 00 00 01 02 03 04 05 06 07 08 00 03 61 62 63 00 00 "
                         "00 00 00 02 06 00 00 00 08 00 00 00 01 00 00 00 02 00 00 00 00 "));

    BinaryReader reader(bytes);
    EXPECT_EQ(reader.ReadInt16(), -2);
    EXPECT_EQ(reader.ReadFloat(), 1.5f);
    EXPECT_EQ(reader.ReadUInt64(), 72623859790382856u);
    EXPECT_EQ(reader.ReadString(), "abc");
    EXPECT_EQ(reader.ReadString(), "");
    EXPECT_EQ(reader.S_ReadByteArray(E_BaseType::e006_int, nullptr), Value(ValueList{int32_t(1), int32_t(2)}));
    EXPECT_TRUE(reader.S_ReadByteArray(E_BaseType::e006_int, nullptr).isNone());
    EXPECT_THROW(reader.ReadByte(), std::out_of_range);

    BinaryWriter longText;
    // The length prefix has two bytes, so a text is cut at 65535 bytes; 70000 characters leave 2 +
    // 65535 bytes written.
    longText.Write(std::string(70000, 'x'));
    EXPECT_EQ(longText.offect, 2u + 65535u);
    BinaryWriter grown;
    grown.Write(uint8_t(1));
    // The buffer is larger than what is written: one byte gives a size of 2, and the third byte
    // grows it to 8. Code that reads buf directly must stop at offect, as S_ToBytes does by
    // returning 3 bytes.
    EXPECT_EQ(grown.buf.size(), 2u);
    grown.Write(uint8_t(2));
    grown.Write(uint8_t(3));
    EXPECT_EQ(grown.buf.size(), 8u);
    EXPECT_EQ(grown.S_ToBytes()->size(), 3u);
}

TEST_F(GraphTest, TheTestRecordWritesTheWorkedExampleInBothForms) {
    WWee record;
    record.o_name = "ab";
    const Bytes bytes = *Graph::S_SerializableByte(&record);
    // 15 is kind 21, a single record. Then come type id 4_8_11_5 behind its length byte, serial id
    // 1, body length 5, and the body: index 72 (48), text length 2, "ab".
    EXPECT_EQ(bytes, hex("15 04 04 08 0B 05 00 00 00 01 00 00 00 05 48 00 02 61 62 "));
    const auto fromBytes = Graph::S_DeSerializationByte<WWee>(bytes);
    ASSERT_TRUE(fromBytes.value);
    EXPECT_EQ(fromBytes.value->o_name, "ab");

    const std::string text = *Graph::S_SerializableString(&record, false);
    EXPECT_EQ(text, "21\r\n◆4_8_11_5◉1 ◉72= ab\r\n◆");
    const auto fromText = Graph::S_DeSerializationString<WWee>(text);
    ASSERT_TRUE(fromText.value);
    EXPECT_EQ(fromText.value->o_name, "ab");

    WeData* twice[] = {&record, &record};
    // Kind 18 (12) is followed by the root count and one serial id per root. Both roots are record
    // 1, so its body is written once, and reading gives one record that both roots point to.
    EXPECT_EQ(*Graph::S_SerializableByte(twice),
              hex("12 00 00 00 02 00 00 00 01 00 00 00 01 04 04 08 0B 05 00 00 00 01 00 00 00 05 48 00 02 61 62 "));
    const std::string arrayText = *Graph::S_SerializableString(twice, false);
    EXPECT_EQ(arrayText, "18 ◉2  ◉1  ◉1 \r\n◆4_8_11_5◉1 ◉72= ab\r\n◆");
    const auto roots = Graph::S_DeSerializationStrings<WWee>(arrayText);
    ASSERT_THAT(*roots.value, SizeIs(2));
    EXPECT_EQ((*roots.value)[0], (*roots.value)[1]);
    EXPECT_THAT(roots.records, SizeIs(1));

    WeData* nones[] = {nullptr, nullptr};
    EXPECT_EQ(Graph::S_SerializableByte(nones), std::nullopt);
    // These bytes hold a single record, so asking for an array gives no value and logs an error;
    // it doesn't throw.
    EXPECT_EQ(Graph::S_DeSerializationBytes<WWee>(bytes).value, std::nullopt);
    EXPECT_THAT(log.errors(), Contains("不是数组无法完成反序列化.............."));
}

TEST_F(GraphTest, AppInfoAndCurveWriteOnlyWhatDiffersFromTheDefault) {
    Wedata_AppInfo info("a", "", "1");
    BinaryWriter writer;
    info.S_SerializableByte(writer);
    const Bytes bytes = *writer.S_ToBytes();
    // Type id (17 bytes), serial id and body length come first.
    EXPECT_EQ(Bytes(bytes.begin() + 25, bytes.end()), hex("0E 00 01 61 12 00 01 31 "));
    EXPECT_EQ(Bytes(bytes.begin() + 21, bytes.begin() + 25), hex("00 00 00 08 "));
    std::string text;
    info.S_SerializableString(text, false);
    EXPECT_EQ(text, "300_4_9_1◉0 ◉14= a ◉16=  ◉18= 1");

    C_Z4Curve curve;
    BinaryWriter curveWriter;
    curve.S_SerializableByte(curveWriter);
    // With each field at its default only the head remains: 17 bytes of type id, 4 of serial id
    // and 4 of body length. The text form lists all four fields regardless.
    EXPECT_EQ(curveWriter.offect, 17u + 8u);
    std::string curveText;
    curve.S_SerializableString(curveText, true);
    EXPECT_EQ(curveText, "400_1_1_2◉0 //___.z4曲线______.CoreUtils.C_Z4Curve\r\n  ◉20= 0 //______.0=开始值______. \r\n "
                         " ◉22= 0 //______.1=结束值______. \r\n  ◉24= 0 //______.2=结束的等级______. \r\n  ◉26= 0 "
                         "//______.3=pow曲率______. \r\n ");
    EXPECT_EQ(curve.ToString(), "z4曲线==>{ 0=开始值=0, 1=结束值=0, 2=结束的等级=0, 3=pow曲率=0, }");
}

TEST_F(GraphTest, BuildParametersScaleTheirVectorsThroughTheHooks) {
    BuildAppParas fresh;
    BinaryWriter alone;
    fresh.S_SerializableByte(alone);
    // Head of 17 + 4 + 4 bytes, then indices 30 and 35, both true.
    EXPECT_EQ(Bytes(alone.buf.begin() + 25, alone.buf.begin() + alone.offect), hex("1E 01 23 01 "));

    // Going through the graph runs the record's hook, which packs the vectors into arrays, so
    // indices 22 to 24 now appear as well. The direct write above had none of them.
    const Bytes graph = *Graph::S_SerializableByte(&fresh);
    BinaryReader reader(graph);
    // Skips the kind byte and the 25-byte head to reach the first field index. The body has no
    // field lengths, so each value must be read with its right type or the following indices are
    // misread.
    reader.offect = 1 + 25;
    std::vector<uint8_t> indices;
    while (reader.offect < graph.size()) {
        const uint8_t index = reader.ReadByte();
        indices.push_back(index);
        if (index == 22 || index == 23)
            reader.S_ReadByteArray(E_BaseType::e004_short, nullptr);
        else if (index == 24)
            reader.S_ReadByteArray(E_BaseType::e003_byte, nullptr);
        else
            reader.ReadBoolean();
    }
    EXPECT_THAT(indices, ElementsAre(22, 23, 24, 30, 35));

    BuildAppParas placed;
    placed.originPosi = {1.234f, 0, -2};
    placed.o_buildOutputPath = "out/dir";
    const Bytes bytes = *Graph::S_SerializableByte(&placed);
    // Vectors are packed as hundredths in 16-bit integers: 1.234 becomes 123 and reads back as
    // 1.23, so finer digits are lost.
    EXPECT_EQ(placed._originPosi, (std::vector<int16_t>{123, 0, -200}));
    const auto read = Graph::S_DeSerializationByte<BuildAppParas>(bytes);
    EXPECT_EQ(read.value->originPosi, base::Vec3(1.23f, 0, -2));
    const auto fromText = Graph::S_DeSerializationString<BuildAppParas>(*Graph::S_SerializableString(&placed, true));
    EXPECT_EQ(fromText.value->originPosi, base::Vec3(1.23f, 0, -2));
    // A text value ends at its first slash.
    EXPECT_EQ(fromText.value->o_buildOutputPath, "out");
    EXPECT_EQ(placed.ToString(),
              "构建App参数==>{ 系统自动分配的物体唯一Id=null, 模型初始位置=[123,_0,_-200], 初始旋转=[0,_0,_0], "
              "模型缩放比例=[0,_0,_0], 手机上运行.是否打印全部log=True, 主项目是否构建ab包=True, "
              "主项目ab包是否网络更新=False, "
              "小游戏是否构建ab包..0=小游戏ab不打包//1=小游戏常用ab打包//2=小游戏全部ab打包=0, 输出路径=out/dir, }");

    BuildAppParas copy;
    copy.originAngle = {1, 2, 3};
    BuildAppParas source;
    // Copying takes over the packed field, which is none in a source that was never serialized,
    // but leaves the unpacked vector of the target as it was.
    copy.S_Copy(&source, true);
    EXPECT_EQ(copy._originAngle, std::nullopt);
    EXPECT_EQ(copy.originAngle, base::Vec3(1, 2, 3));
    WWee other;
    other.o_name = "x";
    Wedata_AppInfo appInfo("a", "b", "c");
    // A source of another class changes nothing in the target.
    other.S_Copy(&appInfo, false);
    EXPECT_EQ(other.o_name, "x");
}

TEST_F(GraphTest, CurveValuesFollowThePowerLawAndSurviveARoundTrip) {
    C_Z4Curve curve;
    // The four numbers are start value, end value, end level and power. The ratio is (100 - 10) /
    // (11 - 1)^2 = 0.9, so level 6 gives 10 + 0.9 * 5^2 = 32.5.
    curve.S_floatData_Read(std::vector<float>{10, 100, 11, 2});
    const auto read = Graph::S_DeSerializationByte<C_Z4Curve>(*Graph::S_SerializableByte(&curve));
    std::optional<std::vector<float>> packed;
    read.value->S_floatData_Write(packed);
    EXPECT_DOUBLE_EQ(CExcelTools::S_Get4PointToCurveRatio(*packed), 0.9);
    EXPECT_DOUBLE_EQ(CExcelTools::S_4PointToCurve(6, *packed), 32.5);
    // With power 0 each level gives the end value, even level 1, where zero to the power of zero
    // counts as one.
    const std::vector<float> flat{0, 100, 11, 0};
    for (int level : {1, 6, 11})
        EXPECT_DOUBLE_EQ(CExcelTools::S_4PointToCurve(level, flat), 100);
    const std::vector<float> line{0, 100, 11, 1};
    // Levels past the end are not clamped: one level costs 10 here, so level 12 gives 110.
    EXPECT_DOUBLE_EQ(CExcelTools::S_4PointToCurve(12, line), 110);
    // A single number is a constant curve. No numbers, or two, give the marker value -100000.
    EXPECT_EQ(CExcelTools::S_4PointToCurve(1, {}), -100000);
    EXPECT_EQ(CExcelTools::S_4PointToCurve(1, std::vector<float>{7}), 7);
    EXPECT_EQ(CExcelTools::S_4PointToCurve(1, std::vector<float>{7, 8}), -100000);
    // An end level of 1 leaves no distance to divide by, so the ratio is 4 / 0, infinity.
    EXPECT_TRUE(std::isinf(CExcelTools::S_Get4PointToCurveRatio(std::vector<float>{5, 9, 1, 1})));

    curve.S_floatData_Read(std::vector<float>{1.5f, 2.5f, 3.9f, 4.5f});
    // The end level is an integer, so 3.9 is cut to 3.
    EXPECT_EQ(curve.o_endLevel, 3);
    curve.S_floatData_Read(std::vector<float>{1, 2, 3});
    EXPECT_EQ(curve.o_endLevel, 3);
    std::optional<std::vector<float>> four = std::vector<float>(4);
    const float* place = four->data();
    curve.S_floatData_Write(four);
    // An array that already has four places is filled where it is, so its storage doesn't move.
    EXPECT_EQ(four->data(), place);
}

} // namespace
} // namespace app::CoreUtils::WeDataCore
