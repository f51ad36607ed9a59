#include "app/toolkit/ui/CUnCode.h"

#include "base/Digest.h"
#include "base/Log.h"
#include "base/Text.h"

#include <iconv.h>

#include <cerrno>

using namespace engine;

namespace app::ToolkitUitls {

REGISTER_COMPONENT(CUnCode);

namespace {

std::string escaped(std::string_view text, char16_t plainUpTo) {
    std::string result;
    for (const char16_t unit : base::toUtf16(text)) {
        if (unit <= plainUpTo)
            result += static_cast<char>(unit);
        else
            result += fmt::format("\\u{:02X}{:02X}", unit >> 8, unit & 0xFF);
    }
    return result;
}

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

/// One converter between two code pages, closed with its owner.
class Converter {
public:
    Converter(const char* to, const char* from) : _handle(iconv_open(to, from)) {}
    ~Converter() {
        if (valid())
            iconv_close(_handle);
    }
    // A copy would close the same handle twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // `iconv_open` reports failure as -1, not as null.
    bool valid() const { return _handle != reinterpret_cast<iconv_t>(-1); }

    /// None when some byte does not convert.
    std::optional<std::string> convert(std::string_view input) {
        // Resets the conversion state, so that a failed call leaves nothing behind for the next
        // one.
        iconv(_handle, nullptr, nullptr, nullptr, nullptr);
        // Room enough for both directions used here: a two-byte GB2312 character takes at most
        // three bytes in UTF-8.
        std::string output(input.size() * 4 + 8, '\0');
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        char* out = output.data();
        size_t outLeft = output.size();
        if (iconv(_handle, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1))
            return std::nullopt;
        output.resize(output.size() - outLeft);
        return output;
    }

private:
    iconv_t _handle;
};

/// The GB2312 bytes of a UTF-8 text, a "?" for each character that has none.
std::string toGb2312(std::string_view text) {
    Converter converter("GB2312", "UTF-8");
    if (!converter.valid()) {
        base::logError("CUnCode: this system has no GB2312 converter");
        return std::string(text);
    }
    // Converted one character at a time, because a single one that GB2312 lacks would otherwise
    // fail the whole text.
    std::string bytes;
    for (const std::string& character : base::characters(text))
        bytes += converter.convert(character).value_or("?");
    return bytes;
}

// A missing converter and bytes that do not convert end alike: an error in the log and the bytes
// returned unchanged.
std::string fromGb2312(std::string_view bytes) {
    Converter converter("UTF-8", "GB2312");
    const std::optional<std::string> text = converter.valid() ? converter.convert(bytes) : std::nullopt;
    if (!text)
        base::logError("CUnCode: the bytes are no GB2312");
    return text.value_or(std::string(bytes));
}

} // namespace

void CUnCode::describe(Schema<CUnCode> schema) {
    schema.field("btn1", &CUnCode::btn1)
        .field("btn2", &CUnCode::btn2)
        .field("iField1", &CUnCode::iField1)
        .field("iField2", &CUnCode::iField2);
}

std::string CUnCode::StringToUnicode(std::string_view text) {
    return escaped(text, 127);
}

std::string CUnCode::StringToUnicode00(std::string_view text) {
    return escaped(text, 0);
}

// Collects UTF-16 units and converts them at the end, so that two escapes forming a surrogate pair
// join into one character again.
std::string CUnCode::UnicodeToString(std::string_view text) {
    std::u16string result;
    const std::u16string units = base::toUtf16(text);
    for (size_t index = 0; index < units.size(); ++index) {
        if (units[index] == u'\\' && index + 6 <= units.size() && units[index + 1] == u'u') {
            int unit = 0;
            bool digits = true;
            for (size_t at = index + 2; at < index + 6 && digits; ++at) {
                // The cast to `char` would drop the high byte: U+0141 would pass for "A", which is
                // 0x41.
                const std::optional<int> digit =
                    units[at] < 128 ? hexDigit(static_cast<char>(units[at])) : std::nullopt;
                digits = digit.has_value();
                // For "4F60" the value runs 4, 79, 1270, 20320, which is 0x4F60.
                unit = unit * 16 + digit.value_or(0);
            }
            if (digits) {
                result += static_cast<char16_t>(unit);
                // The escape is six units long; the loop's own increment skips the sixth.
                index += 5;
                continue;
            }
        }
        // Of a broken escape only the backslash is copied here; the units after it are looked at
        // afresh.
        result += units[index];
    }
    return base::toUtf8(result);
}

std::string CUnCode::GB2312ToUTF8(std::string_view text) {
    // The way there and back leaves UTF-8, with the characters lost on the way already turned into
    // "?".
    return fromGb2312(toGb2312(text));
}

std::string CUnCode::UTF8ToGB2312(std::string_view text) {
    return GB2312ToUTF8(text);
}

std::string CUnCode::GetMD532(std::string_view text) {
    return base::toUpper(base::md5(text));
}

void CUnCode::onStart() {
    // With any of the four missing, nothing is filled in or bound.
    if (!btn1 || !btn2 || !iField1 || !iField2)
        return base::logError("CUnCode: its buttons and fields are not all set");
    iField1->setText("你说lo55_.,结婚");
    iField2->setText("的付费婚");
    btn1->onClick.add(bind(&CUnCode::onEscapes));
    btn2->onClick.add(bind(&CUnCode::onCodePage));
}

void CUnCode::onEscapes() {
    const std::string escapes = StringToUnicode(iField1->text());
    base::logInfo("StringToUnicode = {}", escapes);
    base::logInfo("UnicodeToString = {}", UnicodeToString(escapes));
}

void CUnCode::onCodePage() {
    const std::string converted = GB2312ToUTF8(iField1->text());
    base::logInfo("GB2312ToUTF8 = {}", converted);
    // Takes the result of the first conversion, in which the unsupported characters are already
    // replaced.
    base::logInfo("UTF8ToGB2312 = {}", UTF8ToGB2312(converted));
    base::logInfo("GetMD532 = {}", GetMD532(iField2->text()));
}

} // namespace app::ToolkitUitls
