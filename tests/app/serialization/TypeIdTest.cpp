/*
 * Checks the type id with its number and byte forms, the mapping between type names and codes, and
 * the field descriptors built on those codes. Ids are interned, so the tests compare pointers
 * where they mean equal ids. Type names are looked up in the catalogue, and a field derives its
 * code, element code and range conversion from the type found there.
 */
#include "app/serialization/core/Annotations.h"
#include "app/serialization/core/BinaryIO.h"
#include "app/serialization/core/CInt4.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace app::CoreUtils {
namespace {

using namespace testing;
using coo_util::BinaryReader;
using coo_util::BinaryWriter;
using coo_util::Bytes;

// Gives the bytes of one id alone; a null id is allowed.
Bytes compact(const CInt4* id) {
    BinaryWriter writer;
    writer.Write(id);
    return *writer.S_ToBytes();
}

TEST(TypeIdTest, WorkedExamplesHaveTheirLengthTypeNumberAndBytesBothWays) {
    // One id in all its forms. The largest part decides the length type: up to 255 the parts are
    // packed as bytes, 300 needs 16 bits each, and 70000 needs full integers.
    struct Case {
        std::array<int32_t, 4> parts;
        ELengthType lengthType;
        int64_t id;
        Bytes bytes;
    };
    // The number joins the parts from the highest down: 0_0_3_5 is 3 * 256 + 5 = 773. With 200 in
    // the top byte the 32-bit result turns negative. Four full integers don't fit, so that form
    // has the number 0. In bytes, the first byte gives the form: 0 to 4 is how many part bytes
    // follow once leading zero parts are dropped, and 0A and 0C are followed by all 16 bytes.
    const Case cases[] = {
        {{0, 0, 0, 0}, ELengthType::e00_null, 0, {0x00}},
        {{0, 0, 0, 1}, ELengthType::e04_byte4, 1, {0x01, 0x01}},
        {{0, 0, 3, 5}, ELengthType::e04_byte4, 773, {0x02, 0x03, 0x05}},
        {{0, 2, 0, 0}, ELengthType::e04_byte4, 131072, {0x03, 0x02, 0x00, 0x00}},
        {{4, 8, 11, 5}, ELengthType::e04_byte4, 67635973, {0x04, 0x04, 0x08, 0x0B, 0x05}},
        {{10, 10, 12, 27}, ELengthType::e04_byte4, 168430619, {0x04, 0x0A, 0x0A, 0x0C, 0x1B}},
        {{200, 0, 0, 1}, ELengthType::e04_byte4, -939524095, {0x04, 0xC8, 0x00, 0x00, 0x01}},
        {{300, 4, 8, 6},
         ELengthType::e10_short4,
         84442510193590278,
         {0x0A, 0, 0, 0x01, 0x2C, 0, 0, 0, 0x04, 0, 0, 0, 0x08, 0, 0, 0, 0x06}},
        {{400, 1, 1, 2},
         ELengthType::e10_short4,
         112589994979295234,
         {0x0A, 0, 0, 0x01, 0x90, 0, 0, 0, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x02}},
        {{70000, 0, 0, 0}, ELengthType::e12_int8, 0, {0x0C, 0, 0x01, 0x11, 0x70, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(c.parts, ".")));
        const CInt4* id = CInt4::Get(c.parts[0], c.parts[1], c.parts[2], c.parts[3]);
        EXPECT_EQ(id->o_lengthType(), c.lengthType);
        EXPECT_EQ(id->o_id(), c.id);
        EXPECT_EQ(compact(id), c.bytes);
        BinaryReader reader(c.bytes);
        // Compares pointers: reading must return the interned instance, not an equal copy.
        EXPECT_EQ(reader.ReadCInt4(), id);
        // The reader has to stop right behind the id, or whatever follows it in a record would be
        // misread.
        EXPECT_EQ(reader.offect, c.bytes.size());
    }
}

TEST(TypeIdTest, InternsAndNamesIdsAndReadsThemFromTextsAndNumbers) {
    const CInt4* id = CInt4::Get(4, 8, 11, 5);
    EXPECT_EQ(CInt4::Get(4, 8, 11, 5), id);
    EXPECT_EQ(id->ToString(), "4_8_11_5");
    EXPECT_EQ(id->ToString0(), "4,8,11,5");
    EXPECT_EQ(id->ToString("."), "4.8.11.5");
    for (std::string_view text : {"4_8_11_5", "4.8.11.5", "4,8,11,5", "4 8 11 5"})
        EXPECT_EQ(CInt4::Get(text), id) << text;
    // The full-width comma separates parts too.
    EXPECT_EQ(CInt4::Get("1，2，3，4"), CInt4::Get(1, 2, 3, 4));
    // Too few parts or parts that aren't numbers give the shared zero id, not null and not an
    // exception.
    for (std::string_view text : {"4.8.11", "a.b.c.d", "0"})
        EXPECT_EQ(CInt4::Get(text), &CInt4::zero()) << text;

    const CInt4* shortId = CInt4::Get(300, 4, 8, 6);
    EXPECT_EQ(CInt4::Get(int64_t(84442510193590278)), shortId);
    // A numeric id from 65536 up that names no instance reads back as short-form parts.
    const CInt4* parts = CInt4::Get(int64_t(0x0000000102030405));
    // The number is cut into four 16-bit parts from the top: 0, 1, 0x0203 and 0x0405.
    EXPECT_EQ(parts->array(), (std::array<int32_t, 4>{0, 1, 0x0203, 0x0405}));

    EXPECT_EQ(CInt4::Get(0, 0, 3, 5)->GetHashCode(), 773);
    const std::array<int32_t, 4> seven{0, 0, 0, 7};
    const CInt4* byteSeven = CInt4::Get(std::span<const int32_t>(seven), ELengthType::e04_byte4);
    // Instances are found by their parts alone, so asking for another length type returns the
    // existing one, which keeps its byte form.
    EXPECT_EQ(CInt4::Get(std::span<const int32_t>(seven), ELengthType::e12_int8), byteSeven);
    EXPECT_EQ(byteSeven->o_lengthType(), ELengthType::e04_byte4);

    EXPECT_TRUE(C_Int4_mm::isNull(nullptr));
    EXPECT_TRUE(C_Int4_mm::isNull(&CInt4::zero()));
    EXPECT_FALSE(C_Int4_mm::isNull(CInt4::Get(300, 4, 9, 1)));
    // Null is written just like the zero id, so the two can't be told apart in the bytes.
    EXPECT_EQ(compact(nullptr), Bytes{0x00});
    // Three numbers are too few for an id and give zero.
    EXPECT_EQ(CInt4::Get(std::span<const int32_t>(seven).first(3)), &CInt4::zero());
}

TEST(TypeIdTest, BaseTypesClassifyNamesAndGiveTextNames) {
    using namespace Catalogue;
    const auto list = listName(*TypeCatalogue::find(Names::Int32));
    // The dictionary's value type is the list, so its name is built from the list's catalogue
    // entry.
    const auto dic = dictionaryName(*TypeCatalogue::find(Names::String), *TypeCatalogue::find(list));
    // An array of arrays also ends in "[]", so it must be recognised before the plain array. A
    // signed byte has no simple code here and counts as an object.
    const std::pair<std::string, E_BaseType> cases[] = {
        {"System.Int32[][]", E_BaseType::e019_arrayArray},
        {"System.Int32[]", E_BaseType::e018_array},
        {list, E_BaseType::e026_list},
        {dic, E_BaseType::e037_dic},
        {"CC_M3.Plain", E_BaseType::e020_obj},
        {"System.String", E_BaseType::e012_string},
        {"System.SByte", E_BaseType::e020_obj},
        {"CoreUtils.CInt4", E_BaseType::e014_Int4},
    };
    for (const auto& [name, code] : cases)
        EXPECT_EQ(CBaseType::S_GetType(name), code) << name;

    // Text names ignore case, and a name without a type gives null.
    EXPECT_EQ(CBaseType::S_GetTxtType("INT[]"), TypeCatalogue::find("System.Int32[]"));
    EXPECT_EQ(CBaseType::S_GetTxtType("sbyte[]"), nullptr);
    EXPECT_EQ(CBaseType::S_GetTxtType(E_BaseType::e020_obj), "c_int4[][]");
    EXPECT_EQ(CBaseType::S_GetTxtType(E_BaseType::e018_array), std::nullopt);
    EXPECT_TRUE(CBaseType::S_IsSimpleType(E_BaseType::e017_Enum));
    for (E_BaseType code : {E_BaseType::e012_string, E_BaseType::e014_Int4, E_BaseType::e018_array})
        EXPECT_FALSE(CBaseType::S_IsSimpleType(code));
    // The elements are defaults of the exact type, here unsigned 64-bit zeros. An array of arrays
    // has no such default and gives none.
    EXPECT_EQ(CBaseType::S_GetArrayObj(E_BaseType::e011_ulong, 3), (ValueList(3, uint64_t(0))));
    EXPECT_EQ(CBaseType::S_GetArrayObj(E_BaseType::e019_arrayArray, 3), std::nullopt);

    EXPECT_EQ(CBaseType::S_GetFFClassName(TypeCatalogue::find(list)), "System.Collections.Generic.List<System.Int32>");
    EXPECT_EQ(C_BaseType_Extend::S_GetListSubTypeString(list), "System.Int32");
    // A name whose brackets never close gives an empty text instead of a cut-off type name.
    EXPECT_EQ(C_BaseType_Extend::S_GetListSubTypeString("List`1[[System.Int32"), "");
    // Generic types lose their namespace and nest, while plain element types keep their full name.
    EXPECT_EQ(C_BaseType_Extend::S_GetTypeString(dic), "Dictionary<System.String,List<System.Int32>>");
    EXPECT_EQ(C_BaseType_Extend::S_GetTypeString("System.Int32[][]"), "null");
    EXPECT_EQ(C_BaseType_Extend::S_GetTypeString("System.Int32[]"), "System.Int32[]");
    // The element type of an array of arrays is the innermost one, not the inner array.
    EXPECT_EQ(C_BaseType_Extend::S_GetArraySubType("System.Int16[][]"), TypeCatalogue::find(Names::Int16));
}

TEST(TypeIdTest, FieldDescriptorsDeriveCodesAndConvertRanges) {
    using namespace Catalogue;
    // Only the type and the two range texts vary; the rest of the descriptor stays fixed.
    const auto make = [](std::string_view type, std::string_view min, std::string_view max) {
        return CField(1, TypeCatalogue::find(type), "", "", "f", EFieldType::e03_可修改, min, max, nullptr, 0, nullptr);
    };
    EXPECT_EQ(make(Names::Int32, "0", "100").o_valueMax, FieldBound(100));
    // A maximum that can't be read as a number falls back to a default for its type: 105 for this
    // int and 102 for the float below.
    EXPECT_EQ(make(Names::Int32, "0", "abc").o_valueMax, FieldBound(105));
    // Spaces around a number are ignored and an int bound drops its fraction, so " 7.9 " gives 7.
    EXPECT_EQ(make(Names::Int32, " 7.9 ", "1").o_valueMin, FieldBound(7));
    EXPECT_EQ(make(Names::Single, "0", "").o_valueMax, FieldBound(102.0f));
    // A text field keeps its bounds as text, with no conversion.
    EXPECT_EQ(make(Names::String, "a", "b").o_valueMax, FieldBound(std::string("b")));

    const CField shorts = make("System.Int16[]", "0", "1");
    EXPECT_EQ(shorts.e_fieldType, E_BaseType::e018_array);
    EXPECT_EQ(shorts.e_fieldSubType, E_BaseType::e004_short);
    // This flag describes the element, not the array, which isn't a simple type itself.
    EXPECT_TRUE(shorts.e_fieldSubTypeIsSimpleType);
    // A line break in an explanation becomes "//", which keeps it on one line.
    EXPECT_EQ(CField(1, "", "a\r\nb").o_chineseExplain, "a//b");
    EXPECT_EQ(make(Names::Int32, "0", "1").ToString(), "f");
}

} // namespace
} // namespace app::CoreUtils
