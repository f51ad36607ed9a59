// UTF-8 text: counting and cutting by character, and the everyday operations on strings.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base {

constexpr char32_t replacementCharacter = 0xFFFD;

/// Takes the first character off `text`, which must not be empty. A malformed byte reads as `replacementCharacter`.
char32_t takeCharacter(std::string_view& text);
std::u32string toUtf32(std::string_view text);
std::u16string toUtf16(std::string_view text);
std::string toUtf8(char32_t character);
std::string toUtf8(std::u32string_view text);
std::string toUtf8(std::u16string_view text);
/// `text` with `replacementCharacter` for every malformed byte.
std::string validUtf8(std::string_view text);

int characterCount(std::string_view text);
/// Each character as a text of its own.
std::vector<std::string> characters(std::string_view text);
/// Up to `count` characters from character `start`; by default all the rest.
std::string substring(std::string_view text, int start, int count = -1);

enum class EmptyParts { Keep, Drop };
/// With empty parts kept, an empty text gives one empty part.
std::vector<std::string> split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
/// Lines ended by "\n" or "\r\n"; a final line break starts no further line.
std::vector<std::string> splitLines(std::string_view text);
std::string join(std::span<const std::string> parts, std::string_view separator);

/// Unicode white space, the ideographic space included.
bool isSpace(char32_t character);
/// Chinese, Japanese and Korean characters and their full-width punctuation: each is a syllable of its own, about twice
/// as wide as a letter, and a line may end on either side of it.
bool isWide(char32_t character);
/// Nothing in it shows: it holds only white space, control characters and characters that draw nothing, such as the
/// zero-width space and the Hangul filler.
bool isBlank(std::string_view text);
/// The end of what shows as one character from `start`: a letter with its marks, an emoji with its tone or the others
/// joined to it, or a flag's pair of letters.
size_t clusterEnd(std::u32string_view text, size_t start);
std::string trim(std::string_view text);
std::string trimStart(std::string_view text);
std::string trimEnd(std::string_view text);

bool contains(std::string_view text, std::string_view part);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// These three change and compare ASCII letters only.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

/// Makes outside text safe to put between rich-text, XML or HTML tags: "&", "<" and ">" become entities.
std::string escapeMarkup(std::string_view text);
/// Reads those three entities back, and leaves any other "&" as it stands.
std::string unescapeMarkup(std::string_view text);

} // namespace base
