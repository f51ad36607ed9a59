// The operations of `UtilTools` on arrays and JSON nodes.
#include "app/core/util/UtilTools.h"

#include "app/core/util/JSONUtil.h"

#include <bit>
#include <cstring>

using namespace base;

namespace app {

namespace {

// Converts lists in two ways: `eachAs` makes one new item from each old one, while `repacked`
// copies the raw bytes, so the number of items changes with their size. The public conversions are
// thin choices between these two. The rest thins out, slices or checks numbers, and turns JSON
// nodes into lists or a map, where a node of the wrong kind gives an empty result instead of an
// error.
template <class To, class From>
List<To> eachAs(const List<From>& items) {
    return items ? List<To>::of(items) : List<To>();
}

/// The same bytes, read as items of another size; a last incomplete item is dropped.
template <class To, class From>
List<To> repacked(const List<From>& items) {
    // The bytes are copied in the machine's own order, so this keeps the packed form little-endian
    // by refusing to build anywhere else.
    static_assert(std::endian::native == std::endian::little);
    // Integer division drops the incomplete item: 10 bytes read as floats give 10 * 1 / 4 = 2
    // items, and the last 2 bytes are left out.
    List<To> result = List<To>::ofSize(static_cast<int>(items.size() * sizeof(From) / sizeof(To)));
    if (!result.empty())
        std::memcpy(result.data(), items.data(), result.size() * sizeof(To));
    return result;
}

} // namespace

List<int> UtilTools::byteArrToIntArr(const List<uint8_t>& bytes) {
    return eachAs<int>(bytes);
}

List<int> UtilTools::sbyteArrToIntArr(const List<int8_t>& bytes) {
    return eachAs<int>(bytes);
}

List<uint8_t> UtilTools::intArrToByteArr(const List<int>& numbers) {
    return eachAs<uint8_t>(numbers);
}

List<int8_t> UtilTools::intArrToSByteArr(const List<int>& numbers) {
    return eachAs<int8_t>(numbers);
}

List<uint8_t> UtilTools::floatArr2ByteArr(const List<float>& numbers) {
    return repacked<uint8_t>(numbers);
}

List<uint8_t> UtilTools::intArr2ByteArr(const List<int>& numbers) {
    return repacked<uint8_t>(numbers);
}

List<uint8_t> UtilTools::shortArr2ByteArr(const List<int16_t>& numbers) {
    // Unlike the other conversions, an empty list gives a list of one byte here, so callers never
    // receive an empty one.
    return numbers.empty() ? List<uint8_t>::ofSize(1) : repacked<uint8_t>(numbers);
}

List<float> UtilTools::byteArr2FloatArr(const List<uint8_t>& bytes) {
    return repacked<float>(bytes);
}

List<int> UtilTools::byteArr2IntArr(const List<uint8_t>& bytes) {
    return repacked<int>(bytes);
}

List<float> UtilTools::convert32to16k(const List<float>& samples) {
    // Keeps every second sample without averaging its neighbours. Five samples give two, numbers 0
    // and 2, as the odd last one is dropped.
    List<float> halved = List<float>::ofSize(samples.size() / 2);
    for (int i = 0; i < halved.size(); ++i)
        halved[i] = samples[2 * i];
    return halved;
}

List<int16_t> UtilTools::SplitArray(const List<int16_t>& Source, int StartIndex, int EndIndex) {
    // `EndIndex` is inclusive, so 2 to 4 gives three items. An end just before the start, such as
    // 3 to 2, is accepted and gives an empty list.
    if (StartIndex < 0 || EndIndex >= Source.size() || EndIndex + 1 < StartIndex)
        throw std::out_of_range(fmt::format("No items {} to {} in a list of {}", StartIndex, EndIndex, Source.size()));
    return List<int16_t>::of(std::span(Source.begin() + StartIndex, Source.begin() + EndIndex + 1));
}

bool UtilTools::checkDen(int den) {
    // Accepts the powers of two: 1, 2, 4 and 8 pass, 6 does not. The first test must stay, because
    // the lowest negative int has a single bit set once it is cast.
    return den >= 1 && std::has_single_bit(static_cast<unsigned>(den));
}

StringMap UtilTools::jsonObjectToDict(const Json& object) {
    StringMap texts;
    if (object.isObject()) {
        for (const auto& [key, value] : object.members())
            texts.set(key, value.asText());
    }
    return texts;
}

List<std::string> UtilTools::jsonArrToStringArr(const Json& array) {
    return array.isArray() ? JSONUtil::ConvertStringArr(array) : List<std::string>();
}

List<int> UtilTools::jsonArrToIntArr(const Json& array) {
    return array.isArray() ? JSONUtil::ConvertIntArr(array) : List<int>();
}

} // namespace app
