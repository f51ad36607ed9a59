/*
 * Builds the table of voice prompts and answers look-ups by key, or by family and text.
 * Prompts.inc is expanded twice here under different macros: once to define the named constants,
 * once inside Table's constructor to add the rows. fileList() creates the one Table on first use,
 * and the look-ups all search it from the front, so the first match wins.
 */
#include "app/voice/prompts/AITLocalizationConfig.h"

#include "app/voice/prompts/ChordWords.h"
#include "base/Log.h"
#include "base/Paths.h"

#include <algorithm>
#include <deque>

namespace app {

using Config = AITLocalizationConfig;

constinit const Config::AITFileInfo Config::clip{"|", Family::None, ""};
constinit const Config::AITFileInfo Config::testDuration{"testDuration", Family::None,
                                                         "空 逗号,句号。感叹号!顿号、分号；冒号：问号？结束"};

// The constant's name is turned into its key, so the two cannot differ. constinit has the
// constants ready before any code runs, so Table can copy them even if it is built during static
// initialisation. The other three macros expand to nothing because their rows have no named
// constant.
#define PROMPT(name, family, ...) constinit const Config::AITFileInfo Config::name{#name, Family::family, __VA_ARGS__};
#define COUNTED_PROMPTS(...)
#define CHORD_WORD_PROMPTS()
#define PAUSE_PROMPTS()
#include "app/voice/prompts/Prompts.inc"

namespace {

struct Table {
    Table() {
// These macros become statements of the constructor, so the rows stand in the order of
// Prompts.inc.
#define PROMPT(name, ...) prompts.push_back(Config::name);
#define COUNTED_PROMPTS(family, keyPrefix, measure) addCounted(Config::Family::family, keyPrefix, measure);
#define CHORD_WORD_PROMPTS() addChordWords();
#define PAUSE_PROMPTS() addPauses();
#include "app/voice/prompts/Prompts.inc"
    }

    void addCounted(Config::Family family, std::string_view keyPrefix, std::string_view measure) {
        // Makes the rows 0 to 99. Number 7 gets the key prefix followed by "7", and the text "7"
        // followed by the measure.
        for (int number = 0; number < 100; ++number) {
            const std::string& key = madeTexts.emplace_back(fmt::format("{}{}", keyPrefix, number));
            const std::string& text = madeTexts.emplace_back(fmt::format("{}{}", number, measure));
            prompts.push_back({key.c_str(), family, text.c_str()});
        }
    }

    void addChordWords() {
        for (const char* word : ChordWords) {
            prompts.push_back({word, Config::Family::None, word});
        }
    }

    void addPauses() {
        for (const Config::Pause& pause : Config::pauses) {
            // The caption of one blank makes GetCaptionText() return "" for a pause.
            prompts.push_back({pause.key, Config::Family::Pause, pause.text, " "});
        }
    }

    Config::FileList prompts;
    // The rows point into these strings. A deque leaves its elements in place when it grows at the
    // end; a vector would move them and leave the pointers of short strings dangling.
    std::deque<std::string> madeTexts;
};

const Config::AITFileInfo* findOrComplain(std::string_view key) {
    const Config::AITFileInfo* prompt = Config::GetFileInfo(key);
    if (key.empty()) {
        base::logError("GetFileText ERROR!");
    }
    if (!prompt) {
        base::logError("GetFileText ERROR!");
    }
    return prompt;
}

} // namespace

std::optional<std::string> Config::AITFileInfo::path() const {
    if (family == Family::Pause) {
        return std::nullopt;
    }
    return (family == Family::BaseCourse ? baseCoursePath() : basePath()) + key + ".mp3";
}

std::string Config::basePath() {
    return base::generatedFolder().string() + "/mp3/";
}

std::string Config::baseCoursePath() {
    return basePath() + "baseCourse/";
}

const Config::FileList& Config::fileList() {
    // A local static is built once even when several threads call at the same time, and its rows
    // are not changed afterwards, so pointers to them stay valid.
    static const Table table;
    return table.prompts;
}

Config::FileList Config::listOf(Family family) {
    FileList list;
    std::ranges::copy_if(fileList(), std::back_inserter(list),
                         [family](const AITFileInfo& prompt) { return prompt.family == family; });
    return list;
}

const Config::AITFileInfo* Config::GetFileInfo(std::string_view key) {
    const auto prompt = std::ranges::find(fileList(), key, &AITFileInfo::key);
    return prompt == fileList().end() ? nullptr : &*prompt;
}

std::string Config::GetFileText(std::string_view key) {
    const AITFileInfo* prompt = findOrComplain(key);
    return prompt ? prompt->text : "";
}

std::string Config::GetCaptionText(std::string_view key) {
    const AITFileInfo* prompt = findOrComplain(key);
    // An unknown key is given the blank caption and leaves by the next test, so prompt is not null
    // at the last line.
    const std::string caption = prompt ? prompt->caption : " ";
    if (caption == " ") {
        return "";
    }
    return caption.empty() ? prompt->text : caption;
}

std::optional<std::string> Config::GetFilePath(std::string_view key) {
    const AITFileInfo* prompt = GetFileInfo(key);
    // An empty optional therefore means a pause, not an unknown key.
    return prompt ? prompt->path() : " ";
}

std::string Config::keyOf(Family family, std::string_view text) {
    const auto prompt = std::ranges::find_if(
        fileList(), [&](const AITFileInfo& candidate) { return candidate.family == family && candidate.text == text; });
    return prompt == fileList().end() ? "" : prompt->key;
}

std::string Config::GetFingerKey(int index) {
    const std::array fingers{fingerThumb, fingerIndex, fingerMiddle, fingerRing, fingerLittle};
    // An index outside 0 to 4, such as -1 or 5, gives the key of `finger` instead.
    return index >= 0 && index < std::ssize(fingers) ? fingers[index].key : finger.key;
}

} // namespace app
