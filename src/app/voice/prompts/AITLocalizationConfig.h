// The voice-prompt table: for each key, what its clip says and what the screen shows meanwhile.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// The table never changes, so all of it is static and may be read at any time, from any thread.
/// A named prompt is a constant: `AITLocalizationConfig::chord_ready.key`. A key that is not found is "".
class AITLocalizationConfig {
public:
    enum class Family {
        None,
        BaseCourse,
        Pause,
        Numbers,
        CountNumbers,
        TimeDomain,
        Tuplet,
        BeatCount,
        Strings,
        AtStrings,
        Frets,
        CountStrings,
        BeatDurations,
        NumberType,
        NumberCount
    };

    /// The texts live as long as the process.
    struct AITFileInfo {
        const char* key;
        Family family;
        const char* text;
        const char* caption = ""; ///< Empty shows the text; one blank shows nothing.

        /// Where the clip writer keeps the clip; none for a pause. Every clip is played from "/mp3/" itself.
        std::optional<std::string> path() const;
    };
    using FileList = std::vector<AITFileInfo>;

    struct Pause {
        const char* key;
        const char* text;
        int milliseconds;
    };

    static constexpr const char *empty0 = "empty0", *empty100 = "empty100", *empty200 = "empty200";
    static constexpr const char *empty300 = "empty300", *empty400 = "empty400", *empty600 = "empty600";
    static constexpr const char *empty800 = "empty800", *empty1000 = "empty1000";
    static constexpr Pause pauses[] = {{empty0, " ", 0},        {empty100, " ", 100},       {empty200, "，", 200},
                                       {empty300, " ，", 300},  {empty400, "。", 400},      {empty600, "？", 600},
                                       {empty800, "。。", 800}, {empty1000, "，。。", 1000}};

    /// These two are in no list. The key of `clip` joins several keys into one text.
    static const AITFileInfo clip;
    static const AITFileInfo testDuration;

#define PROMPT(name, ...) static const AITFileInfo name;
#define COUNTED_PROMPTS(...)
#define CHORD_WORD_PROMPTS()
#define PAUSE_PROMPTS()
#include "app/voice/prompts/Prompts.inc"

    /// Builds the lists ahead of their first use.
    static void Init() {
        fileList();
    }

    static std::string basePath();
    static std::string baseCoursePath();

    static const FileList& fileList();
    static FileList tempFileList() {
        return listOf(Family::BaseCourse);
    }
    static FileList numbersList() {
        return listOf(Family::Numbers);
    }
    static FileList countNumbersList() {
        return listOf(Family::CountNumbers);
    }
    static FileList timeDomainList() {
        return listOf(Family::TimeDomain);
    }
    static FileList tupletList() {
        return listOf(Family::Tuplet);
    }
    static FileList beatCountList() {
        return listOf(Family::BeatCount);
    }
    static FileList stringsList() {
        return listOf(Family::Strings);
    }
    static FileList listOf(Family family);

    static const AITFileInfo* GetFileInfo(std::string_view key);
    /// These two log an error and give "" for a key that is not in the table.
    static std::string GetFileText(std::string_view key);
    static std::string GetCaptionText(std::string_view key);
    /// One blank for a key that is not in the table.
    static std::optional<std::string> GetFilePath(std::string_view key);

    /// The key of the family's prompt with exactly this text.
    static std::string keyOf(Family family, std::string_view text);
    static std::string GetNumberKey(std::string_view text) {
        return keyOf(Family::Numbers, text);
    }
    static std::string GetStringsKey(std::string_view text) {
        return keyOf(Family::Strings, text);
    }
    static std::string GetAtStringsKey(std::string_view text) {
        return keyOf(Family::AtStrings, text);
    }
    static std::string GetNumberCountKey(std::string_view text) {
        return keyOf(Family::NumberCount, text);
    }
    static std::string GetNumberTypeKey(std::string_view text) {
        return keyOf(Family::NumberType, text);
    }
    static std::string GetBeatDurationsKey(std::string_view text) {
        return keyOf(Family::BeatDurations, text);
    }
    static std::string GetFretsKey(std::string_view text) {
        return keyOf(Family::Frets, text);
    }
    static std::string GetCountNumbersKey(std::string_view text) {
        return keyOf(Family::CountNumbers, text);
    }
    static std::string GetCountStringsKey(std::string_view text) {
        return keyOf(Family::CountStrings, text);
    }
    /// 0 is the thumb and 4 the little finger.
    static std::string GetFingerKey(int index);
};

} // namespace app
