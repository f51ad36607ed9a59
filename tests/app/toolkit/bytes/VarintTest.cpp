/*
 * Checks the 32-bit varint writer, reader and size function against each other, against literal
 * bytes and against a separate decoder written from the format's definition. That decoder keeps a
 * matching mistake in writer and reader from passing unnoticed. ToolkitLines captures the log
 * wherever a test depends on what is or is not reported.
 */
#include "app/toolkit/bytes/VarintUtil.h"
#include "tests/app/toolkit/ToolkitLines.h"

#include <gmock/gmock.h>

#include <optional>
#include <random>

namespace app {
namespace {

using namespace testing;
using Bytes = std::vector<uint8_t>;

/// Decodes the way the format is defined: groups of seven bits, lowest first, for as long as the top bit says more
/// follow. Nothing if the bytes end first or the number needs more than 32 bits.
std::optional<uint32_t> decodeByDefinition(const Bytes& bytes) {
    // Five groups carry 35 bits, so the sum is kept in 64 and a number above UINT32_MAX can be
    // seen and refused instead of wrapping.
    uint64_t value = 0;
    for (size_t index = 0; index < bytes.size() && index < 5; ++index) {
        // For AC 02 this adds 44 * 1 and then 2 * 128, which makes 300.
        value += uint64_t(bytes[index] % 128) * (uint64_t(1) << (7 * index));
        if (bytes[index] < 128)
            return value <= UINT32_MAX ? std::optional<uint32_t>(uint32_t(value)) : std::nullopt;
    }
    return std::nullopt;
}

TEST(VarintTest, EncodesTheKnownValues) {
    const struct {
        int value;
        Bytes bytes;
    } cases[] = {
        {0, {0x00}},
        {12, {0x0C}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {(1 << 28) - 1, {0xFF, 0xFF, 0xFF, 0x7F}},
        {1 << 28, {0x80, 0x80, 0x80, 0x80, 0x01}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {INT32_MIN, {0x80, 0x80, 0x80, 0x80, 0x08}},
    };
    // Each row is checked for size, bytes and value. Negative numbers are encoded by their
    // unsigned bit pattern, so -1 takes five bytes: four groups of seven ones, and 0x0F for the
    // remaining four bits.
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(VarintUtil::ComputeRawVarint32Size(value), int(bytes.size())) << value;
        EXPECT_EQ(VarintUtil::WriteRawVarint32(value, int(bytes.size())), bytes) << value;
        EXPECT_EQ(VarintUtil::GetVarintValue(bytes), value) << value;
    }
}

TEST(VarintTest, PadsWithZerosAndRefusesATooShortLength) {
    const ToolkitLines errors;
    EXPECT_EQ(VarintUtil::WriteRawVarint32(1, 3), (Bytes{0x01, 0x00, 0x00}));
    EXPECT_EQ(VarintUtil::GetVarintValue(Bytes{0x01, 0x00, 0x00}), 1);
    // Reading ends at the first byte below 0x80, here the second, so the padding zeros after it do
    // not change the value.
    EXPECT_EQ(VarintUtil::GetVarintValue(Bytes{0x80, 0x01, 0x00, 0x00, 0x00}), 128);
    EXPECT_EQ(VarintUtil::GetVarintValue(Bytes{0x00}), 0);
    EXPECT_EQ(VarintUtil::GetVarintValue(Bytes{}), 0);
    EXPECT_THAT(errors.lines, IsEmpty());

    // 300 needs two bytes and one was asked for: the result is still the whole encoding, and the
    // log names the length given and the length needed.
    EXPECT_EQ(VarintUtil::WriteRawVarint32(300, 1), (Bytes{0xAC, 0x02}));
    EXPECT_THAT(errors.lines, ElementsAre("WriteRawVarint32.长度不够____1___2"));
}

TEST(VarintTest, ASixthByteWrapsRoundInsteadOfShiftingOut) {
    // The sixth byte shifts by 35, taken modulo 32 as 3.
    EXPECT_EQ(VarintUtil::GetVarintValue(Bytes{0x81, 0x80, 0x80, 0x80, 0x80, 0x01}), 1 | (1 << 3));
}

TEST(VarintTest, AgreesWithTheDefinitionAcrossTheRange) {
    // The fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<uint32_t> values;
    // Gives the values around each power of two, where the encoded length may change: for bits = 7
    // they are 127, 128 and 129, of which the first takes one byte and the others two.
    for (int bits = 0; bits < 32; ++bits)
        for (const uint32_t offset : {0u, 1u, 2u})
            values.push_back((uint32_t(1) << bits) - 1 + offset);
    for (int count = 0; count < 10000; ++count)
        values.push_back(random());
    for (const uint32_t bits : values) {
        const int value = int(bits);
        const Bytes encoded = VarintUtil::WriteRawVarint32(value, VarintUtil::ComputeRawVarint32Size(value));
        ASSERT_EQ(decodeByDefinition(encoded), bits) << bits;
        ASSERT_EQ(VarintUtil::GetVarintValue(encoded), value) << bits;
        // Exactly one end byte, in last place, means that a reader stops neither early nor late.
        ASSERT_EQ(std::ranges::count_if(encoded, VarintUtil::IsVarintEnd), 1) << bits;
        ASSERT_TRUE(VarintUtil::IsVarintEnd(encoded.back())) << bits;
    }
}

TEST(VarintTest, TheSelfTestLogsEachValueAndGetsItBack) {
    const ToolkitLines errors;
    Varint_test::VarintTests();
    std::vector<std::string> expected;
    for (const int value : Varint_test::values) {
        EXPECT_EQ(Varint_test::VarintTest(value), value);
        expected.push_back(
            fmt::format("value length=={}......value=={}", VarintUtil::ComputeRawVarint32Size(value), value));
        expected.push_back(fmt::format("receive length:......{}", value));
    }
    // The self-test writes two lines per value before the loop above makes its own calls, so its
    // output is the first twelve lines; anything those calls add comes later and is left out.
    EXPECT_THAT(std::vector(errors.lines.begin(), errors.lines.begin() + 12), ElementsAreArray(expected));
}

} // namespace
} // namespace app
