// Reads JSON files, and turns array nodes into typed lists and back.
#pragma once

#include "base/Json.h"
#include "base/List.h"

#include <functional>
#include <stdexcept>

namespace app {

/// The conversions give the absent list for a missing node or null. A record travels through `ToJson` and `FromJson`
/// by its members `base::Json toJson() const` and `static T fromJson(const base::Json&)`.
struct JSONUtil {
    using Json = base::Json;
    template <class T>
    using List = base::List<T>;

    /// A relative name is that of a packaged file. None when there is no such file.
    static std::optional<std::string> LoadJsonFromFile(const std::string& fileName, bool absPath);

    static List<List<int>> ConvertIntArrArr(const Json& array) { return convert<List<int>>(array, ConvertIntArr); }
    static List<List<std::string>> ConvertStringArrArr(const Json& array) {
        return convert<List<std::string>>(array, ConvertStringArr);
    }
    static List<std::string> ConvertStringArr(const Json& array) { return convert<std::string>(array, &Json::asText); }
    static List<uint8_t> ConvertByteArr(const Json& array) { return convert<uint8_t>(array, &Json::asInt); }
    static List<int8_t> ConvertSByteArr(const Json& array) { return convert<int8_t>(array, &Json::asInt); }
    static List<int> ConvertIntArr(const Json& array) { return convert<int>(array, &Json::asInt); }
    static List<float> ConvertFloatArr(const Json& array) { return convert<float>(array, &Json::asFloat); }
    static List<double> ConvertDoubleArr(const Json& array) { return convert<double>(array, &Json::asDouble); }

    /// Reads {"items": [...]}; throws `std::invalid_argument` for a text that is no JSON object.
    template <class T>
    static List<T> FromJson(std::string_view json) {
        const Json wrapper = Json::parse(json);
        if (!wrapper.isObject())
            throw std::invalid_argument("JSON parse error: not an object");
        return convert<T>(wrapper["items"], read<T>);
    }

    template <class T>
    static std::string ToJson(const List<T>& items, bool prettyPrint = false) {
        const Json wrapper = wrap("items", items);
        return prettyPrint ? wrapper.dumpIndented() : wrapper.dump();
    }

    template <class T>
    static std::string ToResJson(const List<T>& resources) {
        return wrap("resources", resources).dump();
    }

private:
    template <class T>
    static List<T> convert(const Json& array, auto readItem) {
        if (array.isNull())
            return {};
        List<T> items = List<T>::ofSize(array.size());
        for (int i = 0; i < items.size(); ++i)
            items[i] = static_cast<T>(std::invoke(readItem, array[i]));
        return items;
    }

    template <class T>
    static T read(const Json& node) {
        if constexpr (std::same_as<T, std::string>)
            return node.asText();
        else if constexpr (std::same_as<T, bool>)
            return node.asBool();
        else if constexpr (std::integral<T>)
            return static_cast<T>(node.asInt64());
        else if constexpr (std::floating_point<T>)
            return static_cast<T>(node.asDouble());
        else
            return T::fromJson(node);
    }

    template <class T>
    static Json wrap(std::string key, const List<T>& items) {
        Json array = Json::array();
        for (const T& item : items) {
            if constexpr (requires { item.toJson(); })
                array.add(item.toJson());
            else
                array.add(item);
        }
        return Json::object({{std::move(key), array}});
    }
};

} // namespace app
