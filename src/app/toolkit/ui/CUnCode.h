// Conversions between text and "\u" escapes and through the GB2312 code page, an MD5 digest, and a small panel that
// shows them.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace app::ToolkitUitls {

class CUnCode : public engine::Component {
public:
    static void describe(engine::Schema<CUnCode> schema);

    /// Escapes every UTF-16 unit above 127 as "\uXXXX"; each half of a surrogate pair on its own.
    static std::string StringToUnicode(std::string_view text);
    /// The same for every unit, ASCII included.
    static std::string StringToUnicode00(std::string_view text);
    /// Reads "\uXXXX" escapes back; one that is not four hexadecimal digits stays as it is.
    static std::string UnicodeToString(std::string_view text);
    /// Both give the text with every character that GB2312 lacks replaced by "?".
    static std::string GB2312ToUTF8(std::string_view text);
    static std::string UTF8ToGB2312(std::string_view text);
    /// Of the UTF-8 bytes, in 32 uppercase hexadecimal digits.
    static std::string GetMD532(std::string_view text);

    void onStart() override;

    engine::Ref<engine::Button> btn1;
    engine::Ref<engine::Button> btn2;
    engine::Ref<engine::InputField> iField1;
    engine::Ref<engine::InputField> iField2;

private:
    void onEscapes();
    void onCodePage();
};

} // namespace app::ToolkitUitls
