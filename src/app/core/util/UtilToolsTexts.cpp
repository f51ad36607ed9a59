// The operations of `UtilTools` that make or read texts.
#include "app/core/util/UtilTools.h"

#include "app/core/nodes/ColorUtil.h"
#include "app/core/util/TimeUtil.h"
#include "base/CallStack.h"
#include "base/Digest.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"

#include <charconv>

using namespace base;

namespace app {

using UtilX::TimeUtil;

namespace {

// Turns counts, times, colours and bytes into texts, and reads versions, escapes and links back
// out of them. Time stamps are in seconds and are shown in local time. Both version functions rest
// on `versionNumbers`: `isVersion` reports a bad text as false, while `compareVersion` goes
// through `readVersion` and throws. `Unicode2String` walks through its source with `takeEscape`
// and `takeHexUnit`, each of which removes what it has read from the front of the shared view.
const char* datePattern(int type) {
    constexpr std::array patterns{"%Y/%m/%d",          "%Y/%m/%d %H:%M:%S", "%Y-%m-%d",
                                  "%Y-%m-%d %H:%M:%S", "%H:%M:%S",          "%M:%S"};
    // Types count from 1, so 2 gives date and time and 6 gives minutes and seconds. Anything
    // outside, such as 0 or 7, gets the dotted date.
    return type >= 1 && type <= std::ssize(patterns) ? patterns[type - 1] : "%Y.%m.%d";
}

/// Empty unless the text is two to four numbers joined by dots.
std::vector<int> versionNumbers(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& part : split(text, '.'))
        numbers.push_back(parseInt(part).value_or(-1));
    // A part that is no number was stored as -1, so "1.x.3" becomes 1, -1, 3 and is refused as a
    // whole. The size is tested first because `min` needs at least one item.
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0)
        return {};
    return numbers;
}

std::vector<int> readVersion(std::string_view text) {
    std::vector<int> numbers = versionNumbers(text);
    if (numbers.empty())
        throw std::invalid_argument(fmt::format("\"{}\" is not a version number", text));
    return numbers;
}

char16_t takeHexUnit(std::string_view& text, size_t digits) {
    const std::string_view number = text.substr(0, digits);
    unsigned unit = 0;
    // Parsing has to stop exactly `digits` characters in. Of "00e" only three of four can be read,
    // so the pointer falls short and the escape is refused.
    if (std::from_chars(number.data(), number.data() + number.size(), unit, 16).ptr != number.data() + digits)
        throw std::invalid_argument("Insufficient hexadecimal digits in an escape sequence");
    text.remove_prefix(digits);
    return static_cast<char16_t>(unit);
}

/// `text` begins just after the backslash.
std::u16string takeEscape(std::string_view& text) {
    constexpr std::string_view letters = "abefnrtv0";
    // The length is passed explicitly because the last meaning is a null character, which would
    // otherwise end the view early. Both tables must keep the same order, as the index found in
    // one is used in the other.
    constexpr std::u16string_view meanings(u"\a\b\x1b\f\n\r\t\v\0", letters.size());
    if (text.empty())
        throw std::invalid_argument("Illegal \\ at the end of the text");

    const char32_t character = takeCharacter(text);
    if (character == 'u' || character == 'x')
        return {takeHexUnit(text, character == 'u' ? 4 : 2)};
    // An escaped sign stands for itself, as in `\\` or `\"`. The range test comes first because
    // `isalnum` is only defined for values that fit an unsigned char.
    if (character > 0x7F || !std::isalnum(static_cast<int>(character)))
        return toUtf16(toUtf8(character));
    const size_t index = letters.find(static_cast<char>(character));
    // Letters and digits without a meaning are an error and are not passed through.
    if (index == letters.npos)
        throw std::invalid_argument("Unrecognized escape sequence \\" + toUtf8(character));
    return {meanings[index]};
}

} // namespace

std::string UtilTools::convertPlayCount(int count) {
    if (count < 1000)
        return toText(count);
    // One decimal is always kept here, so 1234 gives "1.2k" and 2000 gives "2.0k".
    if (count < 10000)
        return fmt::format("{:.1f}k", count / 1000.0);
    // From ten thousand on, a zero decimal is removed: 20000 gives "2w" and 12345 gives "1.2w".
    return replaceAll(fmt::format("{:.1f}w", count / 10000.0), ".0", "");
}

std::string UtilTools::GetMinuteWithSecond(float second) {
    // Minutes are not carried into hours: 125.7 gives "2:05" and 3700 gives "61:40".
    return fmt::format("{}:{:02}", floorToInt(second / 60), truncateToInt(std::fmod(second, 60.0f)));
}

std::string UtilTools::GetClipTime(float second, float clipLength) {
    return clipLength > 0 ? GetMinuteWithSecond(second) : "-:--";
}

std::string UtilTools::GetTime(std::string_view timeStamp, int type) {
    // The fraction is cut off, so "1700000000.25" is read as 1700000000. Without a dot `find`
    // returns `npos` and the whole text is taken.
    const std::optional<int64_t> seconds = parseInt64(timeStamp.substr(0, timeStamp.find('.')));
    if (!seconds) {
        logWarning("\"{}\" is not a time stamp", timeStamp);
        return {};
    }
    return TimeUtil::formatLocal(*seconds, datePattern(type));
}

std::string UtilTools::calDiplomaTime(int64_t beginTime, int64_t endTime, int type) {
    // An end that is unset or before the beginning is replaced by the present time. It shows only
    // in type 1 and in the default form, which print a period.
    if (endTime < 1 || endTime < beginTime)
        endTime = getTimeStamp();
    const auto period = [&](const char* pattern) {
        return TimeUtil::formatLocal(beginTime, pattern) + " - " + TimeUtil::formatLocal(endTime, pattern);
    };
    switch (type) {
    case 1: return period("%m/%d %H:%M");
    case 2: return TimeUtil::formatLocal(beginTime, "%Y/%m/%d %H:%M");
    case 3: return TimeUtil::formatLocal(beginTime, "%H:%M:%S");
    case 4: return TimeUtil::formatLocal(beginTime, "%y/%m/%d %H:%M");
    case 5: return TimeUtil::formatLocal(beginTime, "%H:%M");
    default: return period("%Y年%m月%d日");
    }
}

std::string UtilTools::getDiplomaNumber(std::string_view, int64_t endTime) {
    // A remainder of 601 is at most 600 and fits the three digits: an end time of 1700000000 gives
    // 582. Diplomas with the same end time get the same number.
    return fmt::format("10{}{:03}", TimeUtil::formatLocal(endTime, "%Y%m%d"), endTime % 601);
}

uint64_t UtilTools::currentMillisecond() {
    return TimeUtil::currentMillisecond();
}

int64_t UtilTools::Ticks() {
    constexpr int64_t ticksAtUnixEpoch = 621355968000000000;
    return ticksAtUnixEpoch + TimeUtil::currentNanoSecond();
}

int UtilTools::getTimeStamp() {
    return TimeUtil::getTimeStamp();
}

Color UtilTools::hexToColor(std::string_view hex) {
    // Empty text means no colour and gives transparent white, while text that cannot be read gives
    // red.
    return hex.empty() ? Color::white().withAlpha(0) : ColorUtil::parseHex(hex).value_or(Color::rgb(0xFF0000));
}

std::string UtilTools::ColorToHex(Color color) {
    std::string hex;
    // Written in the order RRGGBBAA, so opaque red is "FF0000FF". Clamping keeps a channel outside
    // 0 to 1 from taking more than two digits.
    for (const float channel : {color.r, color.g, color.b, color.a})
        hex += fmt::format("{:02X}", std::clamp(roundToInt(channel * 255), 0, 255));
    return hex;
}

Color UtilTools::getColor(int r, int g, int b, int a) {
    return ColorUtil::rgb(r, g, b, a);
}

void UtilTools::DebugLogErr(std::string_view str, bool needTimestamp) {
    logError("{}{}", needTimestamp ? TimeUtil::formatLocal(getTimeStamp(), "%-H:%M:%S: ") : "", str);
}

void UtilTools::PrintStack(int deep) {
    const std::vector<std::string> frames = splitLines(captureStack());
    // A negative depth means up to 64 frames, and 0 still prints one.
    for (const std::string& frame : frames | std::views::take(deep < 0 ? 64 : std::max(deep, 1)))
        logError("Method:{}", frame);
}

bool UtilTools::isVersion(std::string_view text) {
    return !versionNumbers(text).empty();
}

int UtilTools::compareVersion(std::string_view ver1, std::string_view ver2) {
    // Compares number by number, so 1.10 is above 1.9. When one version is the beginning of the
    // other, the shorter is lower: 1.2 comes before 1.2.0.
    const auto order = readVersion(ver1) <=> readVersion(ver2);
    return (order > 0) - (order < 0);
}

std::string UtilTools::md5String(std::string_view str) {
    return md5(str);
}

std::string UtilTools::base64String(std::string_view str) {
    return toBase64(str);
}

std::string UtilTools::Unicode2String(std::string_view source) {
    // In UTF-16, so that two escaped surrogates join into one character.
    std::u16string units;
    while (!source.empty()) {
        const char32_t character = takeCharacter(source);
        units += character == '\\' ? takeEscape(source) : toUtf16(toUtf8(character));
    }
    return toUtf8(units);
}

bool UtilTools::isHttpLink(std::string_view txt) {
    // Only the beginning is tested, without regard to case; the rest need not form a valid
    // address.
    const std::string text = toLower(txt);
    return text.starts_with("http") || text.starts_with("www.");
}

int UtilTools::isMediaLink(std::string_view txt) {
    static constexpr std::pair<std::string_view, int> kinds[] = {
        {".mp4", 1}, {".avi", 1},  {".mov", 1}, {".mpeg", 1}, {".mpg", 1}, {".wav", 2}, {".mp3", 2}, {".wma", 2},
        {".jpg", 3}, {".jpeg", 3}, {".png", 3}, {".gif", 3},  {".bmp", 3}, {".bgt", 4}, {".srt", 5}};
    const std::string text = toLower(txt);
    // The kinds are 1 for video, 2 for sound, 3 for pictures, 4 for .bgt and 5 for .srt. Only the
    // very end of the text counts, so "clip.mp4?x=1" gives -1.
    for (const auto& [ending, kind] : kinds) {
        if (text.ends_with(ending))
            return kind;
    }
    return -1;
}

} // namespace app
