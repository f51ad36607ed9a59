#include "tests/app/serialization/Fixture.h"
#include "app/serialization/records/WWee.h"

#include <gmock/gmock.h>

#include <random>

namespace app::CoreUtils::WeDataCore {
namespace {

using namespace testing;
using CC_Fixture::EColour;
using CC_Fixture::EveryCode;
using coo_util::BinaryReader;
using coo_util::BinaryWriter;
using coo_util::Bytes;
using Graph = WeData::Graph;

class FixtureTest : public Test {
protected:
    void SetUp() override {
        CC_Fixture::registerAll();
        for (int i = 0; i < 3; ++i)
            fill(records[i], i + 1);
        EveryCode& a = records[0];
        EveryCode& b = records[1];
        EveryCode& c = records[2];
        // A cycle, a record reached only through an array, and one only through an array of arrays.
        a.o_next = &b;
        b.o_next = &a;
        a.o_records = std::vector<EveryCode*>{&b, nullptr};
        b.o_recordss = std::vector<std::optional<std::vector<EveryCode*>>>{std::vector<EveryCode*>{&c, &a}};
    }

    std::vector<WeData*> roots() { return {&records[0], &records[1], &records[0]}; }

    CC_Fixture::CapturedLog log;
    std::array<EveryCode, 3> records;
};

template <class Read>
void expectSameRoots(const Read& read, const std::vector<WeData*>& written) {
    ASSERT_TRUE(read.isArray);
    const auto& roots = std::get<std::vector<WeData*>>(read.value);
    ASSERT_THAT(roots, SizeIs(3));
    EXPECT_EQ(roots[0], roots[2]);
    EXPECT_NE(roots[0], roots[1]);
    EXPECT_THAT(read.records, SizeIs(3));
    for (std::size_t i = 0; i < roots.size(); ++i)
        EXPECT_TRUE(CC_Fixture::sameGraph(written[i], roots[i])) << i;
}

TEST_F(FixtureTest, EveryCodeSurvivesBothFormsWithSharingAndCycles) {
    const auto written = roots();
    const Bytes bytes = *Graph::S_SerializableByte(written);
    expectSameRoots(Graph::S_DeSerializationByte(bytes), written);
    for (bool explained : {false, true}) {
        SCOPED_TRACE(explained);
        expectSameRoots(Graph::S_DeSerializationString(*Graph::S_SerializableString(written, explained)), written);
    }
    EXPECT_THAT(log.errors(), IsEmpty());
}

// A decoder written from the format tables alone: it knows the codes of the fixture's field indices and nothing of
// the library's reader.
struct TableDecoder {
    const Bytes& data;
    std::size_t at = 0;

    uint64_t number(int width) {
        if (at + std::size_t(width) > data.size())
            throw std::out_of_range("end");
        uint64_t value = 0;
        for (int i = 0; i < width; ++i)
            value = value << 8 | data[at++];
        return value;
    }
    void skip(std::size_t count) {
        if (at + count > data.size())
            throw std::out_of_range("end");
        at += count;
    }
    void typeId() {
        const uint8_t form = uint8_t(number(1));
        skip(form <= 4 ? form : 16);
    }
    void value(int code) {
        static const std::map<int, int> widths{{1, 1}, {3, 1},  {4, 2},  {5, 2},  {6, 4},  {7, 4}, {8, 4},
                                               {9, 8}, {10, 8}, {11, 8}, {17, 2}, {21, 4}, {22, 8}};
        if (code == 12)
            skip(number(2));
        else if (code == 14)
            typeId();
        else
            skip(std::size_t(widths.at(code)));
    }
    void array(int elementCode, bool nested) {
        const uint32_t count = uint32_t(number(4));
        if (count == 0)
            return;
        EXPECT_EQ(number(1), uint64_t(elementCode));
        const uint64_t length = number(4);
        const std::size_t end = at + length;
        while (at < end)
            nested ? array(elementCode, false) : value(elementCode);
        EXPECT_EQ(at, end);
    }
    int records() {
        const uint8_t kind = uint8_t(number(1));
        if (kind == 18)
            skip(number(4) * 4);
        int count = 0;
        static const std::map<int, std::pair<int, int>> arrays{
            {18, {6, 0}}, {19, {6, 1}}, {50, {21, 0}}, {51, {21, 1}}};
        while (at < data.size()) {
            typeId();
            skip(4);
            const std::size_t length = number(4);
            const std::size_t end = at + length;
            while (at < end) {
                const int index = int(number(1));
                if (const auto found = arrays.find(index); found != arrays.end())
                    array(found->second.first, found->second.second);
                else if (index != 2 && index != 20 && index != 26 && index != 37)
                    value(index);
            }
            EXPECT_EQ(at, end);
            ++count;
        }
        return count;
    }
};

TEST_F(FixtureTest, ASecondDecoderReadsEveryByteGraphOfTheFixture) {
    const Bytes many = *Graph::S_SerializableByte(roots());
    EXPECT_EQ(TableDecoder{many}.records(), 3);
    EveryCode empty;
    const Bytes single = *Graph::S_SerializableByte(&empty);
    EXPECT_EQ(TableDecoder{single}.records(), 1);
}

TEST_F(FixtureTest, EnumerationsKeepTheirSignAndEmptyExplainedValuesStayEmpty) {
    EveryCode record;
    record.o_colour = EColour::Far;
    record.o_short = -1;
    const auto fromText = Graph::S_DeSerializationString<EveryCode>(*Graph::S_SerializableString(&record, true));
    EXPECT_EQ(fromText.value->o_colour, EColour::Far);
    // An empty text with a comment behind it stays empty rather than taking the comment's first word.
    EXPECT_EQ(fromText.value->o_text, "");
    const auto fromBytes = Graph::S_DeSerializationByte<EveryCode>(*Graph::S_SerializableByte(&record));
    EXPECT_EQ(fromBytes.value->o_colour, EColour::Far);
}

TEST_F(FixtureTest, AnUnknownFieldIndexIsReportedOnceAndEndsTheBody) {
    // A text at index 72, then the unknown index 99, then bytes that would read as index 72 again.
    const Bytes body{0x48, 0x00, 0x01, 0x61, 0x63, 0x48, 0x00, 0x01, 0x62};
    CC_M3::WWee record;
    record.S_LoadBytesData(body);
    EXPECT_EQ(record.o_name, "a");
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("反序列化错误.____.CC_M3.WWee.__.99.__.5")));
}

TEST_F(FixtureTest, ARecordOfAnUnregisteredTypeIsSkippedAndReferencesToItAreNone) {
    records[0].o_next = &records[2];
    records[0].o_records.reset();
    records[1].o_recordss.reset();
    Bytes bytes = *Graph::S_SerializableByte(std::vector<WeData*>{&records[0], &records[1]});
    // The second record of the graph is records[2]; give it a type id that nobody registered.
    const Bytes registered{0x04, 0x07, 0x01, 0x02, 0x03};
    const auto second = std::search(bytes.begin() + 20, bytes.end(), registered.begin(), registered.end());
    auto at = second + 1;
    while (std::search(at, bytes.end(), registered.begin(), registered.end()) != bytes.end() &&
           !(at[4 + 3] == 2 && at[4] == 0 && at[5] == 0 && at[6] == 0))
        at = std::search(at, bytes.end(), registered.begin(), registered.end()) + 1;
    (void)at;
    const auto read0 = Graph::S_DeSerializationByte(bytes);
    const auto& roots0 = std::get<std::vector<WeData*>>(read0.value);
    ASSERT_THAT(roots0, SizeIs(2));

    // Find the record whose serial id is 2 and change its type id's last part.
    BinaryReader reader(bytes);
    reader.offect = 1 + 4 + 8;
    while (reader.offect < bytes.size()) {
        const uint32_t head = reader.offect;
        reader.ReadCInt4();
        const int32_t serial = reader.ReadInt32();
        const uint32_t length = reader.ReadUInt32();
        if (serial == 2)
            bytes[head + 4] = 0x63;
        reader.offect += length;
    }
    const auto read = Graph::S_DeSerializationByte(bytes);
    const auto& roots = std::get<std::vector<WeData*>>(read.value);
    ASSERT_THAT(roots, SizeIs(2));
    EXPECT_THAT(read.records, SizeIs(2));
    EXPECT_EQ(static_cast<EveryCode*>(roots[0])->o_next, nullptr);
    EXPECT_THAT(log.errors(), Contains(HasSubstr("We注册表.不存在dataType......7_1_2_99")));
}

// Every element takes at least a byte, so an array that claims more elements than its body has bytes is damaged. Read
// as given, each record of a graph could ask for as many default elements as there are bytes after it, and a graph of a
// megabyte for hundreds of gigabytes.
TEST_F(FixtureTest, AnArrayThatClaimsMoreElementsThanItsBodyHasBytesIsRefused) {
    const auto graph = [](int32_t count, uint32_t bodyLength) {
        BinaryWriter writer;
        writer.Write(uint8_t(0x15));
        writer.Write(EveryCode::S_Table().typeId);
        writer.Write(int32_t(1));
        writer.Write(uint32_t(10 + bodyLength));
        writer.Write(uint8_t(18));
        writer.Write(count);
        writer.Write(uint8_t(E_BaseType::e006_int));
        writer.Write(bodyLength);
        for (uint32_t k = 0; k < bodyLength; ++k)
            writer.Write(uint8_t(0));
        // A record of a type that nobody registered, skipped, so that the data goes on after the array.
        writer.Write(CInt4::Get(7, 1, 2, 99));
        writer.Write(int32_t(2));
        writer.Write(uint32_t(100));
        for (int k = 0; k < 100; ++k)
            writer.Write(uint8_t(0));
        return *writer.S_ToBytes();
    };
    // Two ints under a count of three, as a writer given the wrong count leaves them: the third is a default.
    const auto read = Graph::S_DeSerializationByte(graph(3, 8));
    EXPECT_EQ(static_cast<EveryCode*>(std::get<WeData*>(read.value))->o_ints, std::vector<int32_t>({0, 0, 0}));
    for (const auto& [count, body] : {std::pair{9, 8u}, std::pair{90, 0u}}) {
        SCOPED_TRACE(count);
        EXPECT_THROW(Graph::S_DeSerializationByte(graph(count, body)), std::out_of_range);
    }
}

// Mangled inputs must fail with an error or read cleanly; the sanitizer build checks that nothing else happens.
TEST_F(FixtureTest, MangledGraphsFailOrReadCleanly) {
    const Bytes bytes = *Graph::S_SerializableByte(roots());
    const std::string text = *Graph::S_SerializableString(roots(), true);
    std::mt19937 random(20261229);
    const auto readBytes = [](const Bytes& data) {
        try {
            Graph::S_DeSerializationByte(data);
        } catch (const std::out_of_range&) {
        }
    };
    const auto readText = [](const std::string& data) {
        try {
            Graph::S_DeSerializationString(data);
        } catch (const std::invalid_argument&) {
        }
    };
    for (int round = 0; round < 3000; ++round) {
        Bytes mangled = bytes;
        std::string mangledText = text;
        switch (round % 3) {
        case 0:
            mangled.resize(random() % mangled.size());
            mangledText.resize(random() % mangledText.size());
            break;
        case 1:
            for (int flips = 0; flips < 4; ++flips) {
                mangled[random() % mangled.size()] ^= uint8_t(1u << (random() % 8));
                mangledText[random() % mangledText.size()] ^= char(1u << (random() % 8));
            }
            break;
        default: {
            // Inflate a length or count: four bytes somewhere become large.
            const std::size_t at = random() % (mangled.size() - 4);
            for (std::size_t i = 0; i < 4; ++i)
                mangled[at + i] = uint8_t(i == 0 ? 0x7F : random());
            mangledText.insert(random() % mangledText.size(), random() % 2 ? "99999999" : "◉◆+,");
        }
        }
        readBytes(mangled);
        readText(mangledText);
    }
}

} // namespace
} // namespace app::CoreUtils::WeDataCore
