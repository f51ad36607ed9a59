#include "app/toolkit/config/CSerializer.h"

#include "app/toolkit/log/Log.h"
#include "base/BigEndian.h"

#include <pugixml.hpp>

#include <sstream>

namespace app::CoreUtils {

namespace {

/// A count that does not fit its bytes would make the rest of the bytes unreadable, so it is refused.
template <class Count>
void appendCount(base::Bytes& bytes, size_t count, std::string_view what) {
    if (count > std::numeric_limits<Count>::max())
        throw std::invalid_argument(fmt::format("{} {} are too many for {} bytes", count, what, sizeof(Count)));
    uint32_t position = 0;
    uint8_t written[sizeof(Count)];
    base::writeBigEndian(written, position, static_cast<Count>(count));
    bytes.insert(bytes.end(), std::begin(written), std::end(written));
}

template <class Count>
void appendText(base::Bytes& bytes, std::string_view text) {
    appendCount<Count>(bytes, text.size(), "bytes of text");
    bytes.insert(bytes.end(), text.begin(), text.end());
}

/// Every read is checked against the end of the bytes.
class BytesReader {
public:
    explicit BytesReader(std::span<const uint8_t> bytes) : _bytes(bytes) {}

    template <class T>
    T number() {
        need(sizeof(T));
        return base::readBigEndian<T>(_bytes, _position);
    }

    template <class Count>
    std::string text() {
        const size_t length = number<Count>();
        need(length);
        std::string text(base::asChars(_bytes.subspan(_position, length)));
        _position += static_cast<uint32_t>(length);
        return text;
    }

    bool atEnd() const { return _position == _bytes.size(); }

private:
    void need(size_t count) const {
        if (count > _bytes.size() - _position)
            throw std::invalid_argument(fmt::format("the bytes end at {}, before the {} that are needed at {}",
                                                    _bytes.size(), count, _position));
    }

    std::span<const uint8_t> _bytes;
    uint32_t _position = 0;
};

} // namespace

base::Bytes CSerializer::bytesOf(const std::string& typeName, const std::vector<FieldBytes>& values) {
    base::Bytes bytes;
    appendText<uint16_t>(bytes, typeName);
    appendCount<uint16_t>(bytes, values.size(), "fields");
    for (const FieldBytes& value : values) {
        appendText<uint16_t>(bytes, value.name);
        bytes.push_back(static_cast<uint8_t>(value.kind));
        appendText<uint32_t>(bytes, value.text);
    }
    return bytes;
}

std::vector<CSerializer::FieldBytes> CSerializer::valuesOf(const std::string& typeName,
                                                           std::span<const uint8_t> bytes) {
    BytesReader reader(bytes);
    if (const std::string written = reader.text<uint16_t>(); written != typeName)
        throw std::invalid_argument(fmt::format("the bytes hold a \"{}\", not a {}", written, typeName));
    std::vector<FieldBytes> values(reader.number<uint16_t>());
    for (FieldBytes& value : values) {
        value.name = reader.text<uint16_t>();
        const uint8_t kind = reader.number<uint8_t>();
        if (kind > static_cast<uint8_t>(tools::FieldKind::Other))
            throw std::invalid_argument(fmt::format("{} has no kind {}", value.name, kind));
        value.kind = static_cast<tools::FieldKind>(kind);
        value.text = reader.text<uint32_t>();
    }
    if (!reader.atEnd())
        throw std::invalid_argument(fmt::format("the bytes of a {} run on", typeName));
    return values;
}

std::string CSerializer::xmlOf(const std::string& typeName,
                               const std::vector<std::pair<std::string, std::string>>& values) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(typeName.c_str());
    for (const auto& [name, value] : values)
        root.append_child(name.c_str()).text().set(value.c_str());
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

ToolkitUtils::Expected<std::vector<std::pair<std::string, std::string>>>
CSerializer::valuesOf(const std::string& typeName, std::string_view text) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size()); !parsed)
        return ToolkitUtils::unexpected(fmt::format("no XML at {}: {}", parsed.offset, parsed.description()));
    const pugi::xml_node root = document.document_element();
    if (typeName != root.name())
        return ToolkitUtils::unexpected(fmt::format("<{}> is no {}", root.name(), typeName));
    std::vector<std::pair<std::string, std::string>> values;
    for (const pugi::xml_node& child : root.children())
        if (child.type() == pugi::node_element)
            values.emplace_back(child.name(), child.text().get());
    return values;
}

std::nullopt_t CSerializer::failed(const std::string& message) {
    Log::E(tag, "S_XmlDeserialize出错__" + message);
    return std::nullopt;
}

} // namespace app::CoreUtils
