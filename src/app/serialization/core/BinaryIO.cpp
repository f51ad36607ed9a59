#include "app/serialization/core/BinaryIO.h"

#include "app/serialization/core/CInt4.h"
#include "app/serialization/core/WeData.h"
#include "app/toolkit/log/Log.h"

#include <bit>
#include <stdexcept>

namespace app::CoreUtils::coo_util {
namespace {

const std::string writerTag(BinaryWriter::tag);
const std::string readerTag(BinaryReader::tag);

int32_t elementCount(const Value& array) {
    const ValueList* list = array.as<ValueList>();
    return list ? int32_t(list->size()) : 0;
}

} // namespace

bool BinaryWriter::S_expand(uint32_t count) {
    const uint64_t need = uint64_t(offect) + count;
    if (buf.size() >= need)
        return false;
    buf.resize(std::size_t((3 * need) & ~uint64_t(1)));
    return true;
}

void BinaryWriter::put(uint64_t bits, int width) {
    S_expand(uint32_t(width));
    for (int i = width - 1; i >= 0; --i)
        buf[offect++] = uint8_t(bits >> (8 * i));
}

void BinaryWriter::Write(bool value) {
    put(value ? 1 : 0, 1);
}
void BinaryWriter::Write(uint8_t value) {
    put(value, 1);
}
void BinaryWriter::Write(char16_t value) {
    put(uint8_t(value), 1);
}
void BinaryWriter::Write(int16_t value) {
    put(uint16_t(value), 2);
}
void BinaryWriter::Write(uint16_t value) {
    put(value, 2);
}
void BinaryWriter::Write(int32_t value) {
    put(uint32_t(value), 4);
}
void BinaryWriter::Write(uint32_t value) {
    put(value, 4);
}
void BinaryWriter::Write(float value) {
    put(std::bit_cast<uint32_t>(value), 4);
}
void BinaryWriter::Write(int64_t value) {
    put(uint64_t(value), 8);
}
void BinaryWriter::Write(uint64_t value) {
    put(value, 8);
}
void BinaryWriter::Write(double value) {
    put(std::bit_cast<uint64_t>(value), 8);
}

void BinaryWriter::Write(const std::optional<std::string_view>& value) {
    const std::string_view text = value.value_or("").substr(0, 65535);
    put(text.size(), 2);
    S_expand(uint32_t(text.size()));
    std::copy(text.begin(), text.end(), buf.begin() + offect);
    offect += uint32_t(text.size());
}

void BinaryWriter::Write(std::span<const uint8_t> block) {
    put(uint32_t(block.size()), 4);
    S_expand(uint32_t(block.size()));
    std::ranges::copy(block, buf.begin() + offect);
    offect += uint32_t(block.size());
}

void BinaryWriter::Write(const CInt4* id) {
    if (C_Int4_mm::isNull(id)) {
        put(0, 1);
        return;
    }
    const auto& parts = id->array();
    if (id->o_lengthType() == ELengthType::e04_byte4) {
        const int n = parts[0] ? 4 : parts[1] ? 3 : parts[2] ? 2 : 1;
        put(uint8_t(n), 1);
        for (int i = 4 - n; i < 4; ++i)
            put(uint8_t(parts[std::size_t(i)]), 1);
        return;
    }
    put(uint8_t(id->o_lengthType()), 1);
    for (int32_t part : parts)
        put(uint32_t(part), 4);
}

uint32_t BinaryWriter::S_WriterByteHead() {
    const uint32_t start = offect;
    put(0, 4);
    return start;
}

void BinaryWriter::S_WriterByteEnd(uint32_t startPosition) {
    const uint32_t length = offect - startPosition - 4;
    for (int i = 0; i < 4; ++i)
        buf[startPosition + uint32_t(i)] = uint8_t(length >> (8 * (3 - i)));
}

void BinaryWriter::S_WriteByteObj(const Value& obj, E_BaseType baseType, std::string_view type) {
    // Each plain code writes its own width; a value of another kind is converted as the field's type would be.
    const auto number = [&]<class T>(T) -> T {
        return std::visit(
            [](const auto& held) -> T {
                using H = std::decay_t<decltype(held)>;
                if constexpr (std::is_arithmetic_v<H>)
                    return T(held);
                else
                    return T();
            },
            static_cast<const ValueBase&>(obj));
    };
    switch (baseType) {
    case E_BaseType::e001_bool: Write(number(false)); break;
    case E_BaseType::e003_byte: Write(number(uint8_t())); break;
    case E_BaseType::e004_short: Write(number(int16_t())); break;
    case E_BaseType::e005_ushort: Write(number(uint16_t())); break;
    case E_BaseType::e006_int: Write(number(int32_t())); break;
    case E_BaseType::e007_uint: Write(number(uint32_t())); break;
    case E_BaseType::e008_float: Write(number(float())); break;
    case E_BaseType::e009_double: Write(number(double())); break;
    case E_BaseType::e010_long: Write(number(int64_t())); break;
    case E_BaseType::e011_ulong: Write(number(uint64_t())); break;
    case E_BaseType::e012_string: {
        const std::string* text = obj.as<std::string>();
        Write(text ? std::optional<std::string_view>(*text) : std::nullopt);
        break;
    }
    case E_BaseType::e014_Int4: {
        const CInt4* const* id = obj.as<const CInt4*>();
        Write(id ? *id : nullptr);
        break;
    }
    case E_BaseType::e017_Enum: Write(int16_t(number(int32_t()))); break;
    case E_BaseType::e021_weData: {
        WeDataCore::WeData* const* record = obj.as<WeDataCore::WeData*>();
        if (record && *record)
            Write((*record)->m_SerializableId);
        else
            Write(uint32_t(0));
        break;
    }
    case E_BaseType::e022_weCustomType:
        if (const WeCustomType* custom = CBaseType::S_GetWeCustomType(type))
            custom->S_WriteByteObj(*this, obj);
        break;
    case E_BaseType::e018_array:
    case E_BaseType::e019_arrayArray:
    case E_BaseType::e020_obj:
    case E_BaseType::e026_list:
    case E_BaseType::e037_dic: Log::Ex(writerTag, "---数组不能直接调用这个方法4"); break;
    default: break;
    }
}

void BinaryWriter::S_WriteByteArray(const Value& array, int32_t arrayLen, E_BaseType subType, std::string_view type) {
    const ValueList* list = array.as<ValueList>();
    if (!list || list->empty()) {
        Write(int32_t(0));
        return;
    }
    Write(arrayLen);
    Write(uint8_t(subType));
    const uint32_t head = S_WriterByteHead();
    for (const Value& element : *list)
        S_WriteByteObj(element, subType, type);
    if (int32_t(list->size()) != arrayLen)
        Log::EF(writerTag, "错误.S_WriteByteArrayArray..数组长度不正确...{0} != {1}.", arrayLen, list->size());
    S_WriterByteEnd(head);
}

void BinaryWriter::S_WriteByteArrayArray(const Value& array, int32_t arrayLen, std::span<const int32_t> arrayLens,
                                         E_BaseType subType, std::string_view type) {
    const ValueList* list = array.as<ValueList>();
    if (!list || list->empty()) {
        Write(int32_t(0));
        return;
    }
    Write(arrayLen);
    Write(uint8_t(subType));
    const uint32_t head = S_WriterByteHead();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Value& inner = (*list)[i];
        const int32_t innerLength = i < arrayLens.size() ? arrayLens[i] : elementCount(inner);
        S_WriteByteArray(inner, innerLength, subType, type);
    }
    if (int32_t(list->size()) != arrayLen)
        Log::EF(writerTag, "错误.S_WriteByteArrayArray..数组长度不正确...{0} != {1}.", arrayLen, list->size());
    S_WriterByteEnd(head);
}

std::optional<Bytes> BinaryWriter::S_ToBytes() {
    if (offect < buf.size())
        return Bytes(buf.begin(), buf.begin() + offect);
    if (offect == buf.size())
        return buf;
    Log::E(writerTag, "错误......writerIndex > buf.length");
    return std::nullopt;
}

// ---- BinaryReader

uint64_t BinaryReader::take(int width) {
    if (remaining() < uint64_t(width))
        throw std::out_of_range("BinaryReader: past the end of the data");
    uint64_t bits = 0;
    for (int i = 0; i < width; ++i)
        bits = (bits << 8) | buf[offect++];
    return bits;
}

bool BinaryReader::ReadBoolean() {
    return take(1) == 1;
}
uint8_t BinaryReader::ReadByte() {
    return uint8_t(take(1));
}
char16_t BinaryReader::ReadChar() {
    return char16_t(take(1));
}
int16_t BinaryReader::ReadInt16() {
    return int16_t(take(2));
}
uint16_t BinaryReader::ReadUInt16() {
    return uint16_t(take(2));
}
int32_t BinaryReader::ReadInt32() {
    return int32_t(take(4));
}
uint32_t BinaryReader::ReadUInt32() {
    return uint32_t(take(4));
}
float BinaryReader::ReadFloat() {
    return std::bit_cast<float>(uint32_t(take(4)));
}
int64_t BinaryReader::ReadInt64() {
    return int64_t(take(8));
}
uint64_t BinaryReader::ReadUInt64() {
    return take(8);
}
double BinaryReader::ReadDouble() {
    return std::bit_cast<double>(take(8));
}
float BinaryReader::ReadFloat(int32_t v) {
    return std::bit_cast<float>(v);
}
double BinaryReader::ReadDouble(int64_t v) {
    return std::bit_cast<double>(v);
}

std::string BinaryReader::ReadString() {
    const uint16_t length = ReadUInt16();
    if (remaining() < length)
        throw std::out_of_range("BinaryReader: text past the end of the data");
    std::string text(reinterpret_cast<const char*>(buf.data()) + offect, length);
    offect += length;
    return text;
}

Bytes BinaryReader::ReadBytes() {
    const int32_t length = ReadInt32();
    if (length < 0 || remaining() < uint64_t(length))
        throw std::out_of_range("BinaryReader: block past the end of the data");
    Bytes block(buf.begin() + offect, buf.begin() + offect + length);
    offect += uint32_t(length);
    return block;
}

const CInt4* BinaryReader::ReadCInt4() {
    const uint8_t form = ReadByte();
    if (form == 0)
        return &CInt4::zero();
    if (form <= 4) {
        std::array<int32_t, 4> parts{};
        for (int i = 4 - form; i < 4; ++i)
            parts[std::size_t(i)] = ReadByte();
        return CInt4::Get(std::span<const int32_t>(parts), ELengthType::e04_byte4);
    }
    const int32_t a = ReadInt32();
    const int32_t b = ReadInt32();
    const int32_t c = ReadInt32();
    const int32_t d = ReadInt32();
    return CInt4::Get(a, b, c, d, false);
}

Value BinaryReader::S_ReadByteObj(E_BaseType baseType, const WeDataCore::UintObjDic* uintObjDic,
                                  std::string_view type) {
    switch (baseType) {
    case E_BaseType::e001_bool: return ReadBoolean();
    case E_BaseType::e003_byte: return ReadByte();
    case E_BaseType::e004_short: return ReadInt16();
    case E_BaseType::e005_ushort: return ReadUInt16();
    case E_BaseType::e006_int: return ReadInt32();
    case E_BaseType::e007_uint: return ReadUInt32();
    case E_BaseType::e008_float: return ReadFloat();
    case E_BaseType::e009_double: return ReadDouble();
    case E_BaseType::e010_long: return ReadInt64();
    case E_BaseType::e011_ulong: return ReadUInt64();
    case E_BaseType::e012_string: return ReadString();
    case E_BaseType::e014_Int4: return ReadCInt4();
    case E_BaseType::e017_Enum: return int32_t(ReadInt16());
    case E_BaseType::e021_weData: {
        const int32_t id = ReadInt32();
        if (!uintObjDic)
            return {};
        const auto found = uintObjDic->find(id);
        return found == uintObjDic->end() ? Value() : Value(found->second);
    }
    case E_BaseType::e022_weCustomType: {
        const WeCustomType* custom = CBaseType::S_GetWeCustomType(type);
        return custom ? custom->S_ReadByteObj(*this) : Value();
    }
    case E_BaseType::e018_array:
    case E_BaseType::e020_obj:
    case E_BaseType::e026_list:
    case E_BaseType::e037_dic: Log::Ex(readerTag, "---数组不能直接调用这个方法10"); return {};
    default: return {};
    }
}

BinaryReader::ArrayHead BinaryReader::readArrayHead(E_BaseType subType) {
    const int32_t count = ReadInt32();
    if (count == 0)
        return {0, offect};
    const uint8_t read = ReadByte();
    if (read != uint8_t(subType))
        Log::EF(readerTag, "错误....列表子类型不同_____________{0}._____{1}", memberName(E_BaseType(read)),
                memberName(subType));
    const uint32_t length = ReadUInt32();
    // A count or length that the data cannot hold fails here, before anything is sized by it. Every element takes a
    // byte at least, so a count above the body's length is damage too: honoured, it would let each array of a small
    // graph ask for as many default elements as there are bytes after it.
    if (count < 0 || uint64_t(count) > length || uint64_t(length) > remaining())
        throw std::out_of_range("BinaryReader: array larger than the data");
    return {count, uint64_t(offect) + length};
}

Value BinaryReader::S_ReadByteArray(E_BaseType subType, const WeDataCore::UintObjDic* uintObjDic,
                                    std::string_view type) {
    const ArrayHead head = readArrayHead(subType);
    if (head.count == 0)
        return {};
    std::optional<ValueList> elements = CBaseType::S_GetArrayObj(subType, head.count);
    if (!elements)
        elements = ValueList(std::size_t(head.count));
    std::size_t filled = 0;
    while (offect < head.end) {
        if (filled == elements->size())
            throw std::out_of_range("BinaryReader: more elements than the count");
        const uint32_t before = offect;
        Value element = S_ReadByteObj(subType, uintObjDic, type);
        if (offect == before)
            throw std::out_of_range("BinaryReader: an element code that reads nothing");
        (*elements)[filled++] = std::move(element);
    }
    return std::move(*elements);
}

Value BinaryReader::S_ReadByteArrayArray(E_BaseType subType, const WeDataCore::UintObjDic* uintObjDic,
                                         std::string_view type) {
    const ArrayHead head = readArrayHead(subType);
    if (head.count == 0)
        return {};
    ValueList arrays(std::size_t(head.count));
    std::size_t filled = 0;
    while (offect < head.end) {
        if (filled == arrays.size())
            throw std::out_of_range("BinaryReader: more arrays than the count");
        arrays[filled++] = S_ReadByteArray(subType, uintObjDic, type);
    }
    return arrays;
}

} // namespace app::CoreUtils::coo_util
