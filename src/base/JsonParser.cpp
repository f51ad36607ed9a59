/*
 * Parses JSON text by letting nlohmann's event parser drive a builder that makes `Json` nodes
 * directly. Each value goes into the innermost open container, or becomes the root when none is
 * open. An event that returns false stops the parse, and the half-built tree is dropped for a
 * missing node.
 */
#include "base/Json.h"

#include <nlohmann/json.hpp>

namespace base {
namespace {

/// Builds nodes from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;

    bool null() override { return place(nullptr); }
    bool boolean(bool value) override { return place(value); }
    bool number_integer(int64_t value) override { return place(value); }
    bool number_unsigned(uint64_t value) override {
        // Values above the `int64_t` range, such as 9223372036854775808, are kept as doubles,
        // which may round them.
        return std::in_range<int64_t>(value) ? place(value) : place(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return place(value); }
    bool string(std::string& text) override { return place(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return open(Json::object()); }
    bool end_object() override { return close(); }
    bool start_array(size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
    bool key(std::string& key) override {
        _key = std::move(key);
        return true;
    }

private:
    // Nodes are written and freed recursively, so outside text must not nest without bound.
    static constexpr size_t maxDepth = 256;

    bool place(Json value) {
        if (_open.empty())
            root = std::move(value);
        else if (_open.back().isObject())
            _open.back().set(_key, std::move(value));
        else
            _open.back().add(std::move(value));
        return true;
    }

    bool open(const Json& container) {
        // The copies in the tree and on the stack share their content, so later items reach both.
        // Placing comes first, while the parent is still on top and `_key` is still this
        // container's.
        place(container);
        _open.push_back(container);
        return _open.size() <= maxDepth;
    }

    bool close() {
        _open.pop_back();
        return true;
    }

    std::vector<Json> _open;
    std::string _key;
};

} // namespace

Json Json::parse(std::string_view text) {
    Builder builder;
    return nlohmann::json::sax_parse(text, &builder) ? builder.root : Json();
}

} // namespace base
