/*
 * Checks the text conversions of CUnCode, first against fixed pairs and then against md5sum and
 * iconv run through a shell. outputOf collects what such a command prints. The second test
 * therefore needs a POSIX shell with both tools installed.
 */
#include "app/toolkit/ui/CUnCode.h"
#include "base/Text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>

namespace app::ToolkitUitls {
namespace {

/// What a command writes to its standard output.
std::string outputOf(const std::string& command) {
    std::string output;
    // The pipe closes itself through pclose. If popen fails the pointer is null, the loop below
    // does not run and the result is empty.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    // fgets takes at most 255 characters at a time, so a longer line arrives in pieces that are
    // joined again.
    std::array<char, 256> buffer;
    while (pipe && fgets(buffer.data(), buffer.size(), pipe.get()))
        output += buffer.data();
    return output;
}

TEST(CUnCodeTest, EscapesUnitsAndReadsThemBack) {
    // Escapes are UTF-16 units of four upper-case digits. U+1D11E exceeds one unit and splits in
    // two: less 0x10000 it is 0xD11E, whose upper bits 0x34 give D834 and lower bits 0x11E give
    // DD1E. An escape with too few digits, or with one that is not hexadecimal, stays as it was
    // written.
    const std::pair<std::string, std::string> cases[] = {{CUnCode::StringToUnicode("a中"), "a\\u4E2D"},
                                                         {CUnCode::StringToUnicode00("a中"), "\\u0061\\u4E2D"},
                                                         {CUnCode::StringToUnicode("𝄞"), "\\uD834\\uDD1E"},
                                                         {CUnCode::UnicodeToString("a\\u4E2D"), "a中"},
                                                         {CUnCode::UnicodeToString("\\uD834\\uDD1E!"), "𝄞!"},
                                                         {CUnCode::UnicodeToString("\\u4E2"), "\\u4E2"},
                                                         {CUnCode::UnicodeToString("\\u4G2Dx"), "\\u4G2Dx"},
                                                         {CUnCode::GetMD532(""), "D41D8CD98F00B204E9800998ECF8427E"}};
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(CUnCodeTest, AgreesWithTheSystemTools) {
    const std::string text = "你说lo55_.,结婚";
    // printf adds no newline, which would change the digest. md5sum prints lower case with the
    // file name behind it, hence toLower and the first 32 characters.
    EXPECT_EQ(base::toLower(CUnCode::GetMD532(text)), outputOf("printf '%s' '" + text + "' | md5sum").substr(0, 32));
    // Every character here is in GB2312, so the system's converter keeps the text; the last one it lacks.
    const std::string roundTrip =
        outputOf("printf '%s' '" + text + "' | iconv -f UTF-8 -t GB2312 | iconv -f GB2312 -t UTF-8");
    EXPECT_EQ(CUnCode::GB2312ToUTF8(text), roundTrip);
    // Both methods take and return UTF-8 here. The passage through GB2312 shows only in characters
    // that it lacks, each of which becomes a question mark.
    EXPECT_EQ(CUnCode::UTF8ToGB2312(text + "😀"), roundTrip + "?");
    EXPECT_EQ(CUnCode::GB2312ToUTF8("€"), "?");
}

} // namespace
} // namespace app::ToolkitUitls
