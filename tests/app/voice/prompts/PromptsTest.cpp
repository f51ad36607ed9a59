/*
 * Checks the prompt list against the clips on disk and the way chord symbols are read aloud.
 * Config gives keys for texts, and captions and paths for keys. ChordNameUtils turns a symbol into
 * a spoken phrase, and splitIntoChordWords cuts that phrase into words, with whatever it cannot
 * match left in rest. The last test joins the two for the chords the library can name.
 */
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "app/voice/prompts/ChordNameUtils.h"
#include "app/voice/prompts/ChordWords.h"
#include "engine/audio/SoundFile.h"
#include "platform/score/chords/ChordName.h"
#include "platform/speech/Synthesis.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace app {
namespace {

using AITTS::ChordNameUtils;
using Config = AITLocalizationConfig;

double clipSeconds(std::string_view key) {
    const auto sound = engine::readSound(fmt::format("{}{}.mp3", Config::basePath(), key));
    // An unreadable clip gives -1, which fails a lower bound such as the 0.08 seconds below.
    return sound ? sound->seconds() : -1;
}

TEST(Prompts, EveryKeyIsUniqueAndHasAClipInChinese) {
    Config::Init();
    // A second Init must not append the prompts again; the list size below would show it.
    Config::Init();
    std::set<std::string> keys;
    for (const Config::AITFileInfo& prompt : Config::fileList()) {
        keys.insert(prompt.key);
        // Pauses are exempt, since a clip such as empty0 has next to no length.
        if (prompt.family != Config::Family::Pause) {
            EXPECT_GT(clipSeconds(prompt.key), 0.08) << prompt.key;
            EXPECT_THAT(platform::speech::phonemesOf(prompt.text), Not(testing::HasSubstr("(en)"))) << prompt.key;
        }
    }
    // The set drops duplicates, so equal sizes of set and list prove that the keys are unique.
    EXPECT_EQ(keys.size(), 738);
    EXPECT_EQ(Config::fileList().size(), 738);
}

TEST(Prompts, PausesHaveTheirLengthAndCountsAreShort) {
    for (const int milliseconds : {0, 100, 200, 300, 400, 600, 800, 1000}) {
        // The number in the key is the length in milliseconds: empty400 lasts 0.4 seconds, give or
        // take 2 ms.
        EXPECT_NEAR(clipSeconds(fmt::format("empty{}", milliseconds)), milliseconds / 1000.0, 0.002);
    }
    for (int count = 1; count <= 9; ++count) {
        EXPECT_LT(clipSeconds(Config::GetNumberKey(std::to_string(count))), 0.25) << count;
    }
}

TEST(Prompts, KeysAreFoundByTextAndCaptionsByKey) {
    EXPECT_EQ(Config::GetNumberKey("一百"), "number1Bai");
    // A text without a prompt gives an empty key, not an error.
    EXPECT_EQ(Config::GetNumberKey("33"), "");
    EXPECT_EQ(Config::GetCountNumbersKey("2个"), "count_number2");
    EXPECT_EQ(Config::GetBeatDurationsKey("4分之3拍"), "beat_duration3");
    EXPECT_EQ(Config::GetFingerKey(1), "fingerIndex");
    // Numbers without a finger of their own get the general word.
    EXPECT_EQ(Config::GetFingerKey(5), "finger");

    EXPECT_EQ(Config::GetCaptionText("number32"), "三十二");
    EXPECT_EQ(Config::GetCaptionText("chord_ready"), "准备开始。");
    EXPECT_EQ(Config::GetCaptionText("empty200"), "");
    EXPECT_EQ(Config::GetFileText("testDuration"), "");
    // Pauses can be read under basePath, as clipSeconds does above, yet GetFilePath gives no path
    // for them.
    EXPECT_EQ(Config::GetFilePath("empty200"), std::nullopt);
    EXPECT_THAT(*Config::GetFilePath("lesson_start"), testing::EndsWith("/mp3/baseCourse/lesson_start.mp3"));
}

TEST(ChordNames, AreSpoken) {
    // The longest fitting suffix counts: C7M9 is a major ninth, not a seventh with an addition,
    // while Cm7M9 names both parts. A 9 in brackets after 7 is not spoken but a #11 is, and sus
    // and unknown characters are left out. The accidental follows the letter, wherever the symbol
    // has it.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Am7", "A 小七"},
        {"C/E", "C 转位到E "},
        {"C7M9", "C 大九"},
        {"Cm7M", "C 小大七"},
        {"Cm7M9", "C 小七大九"},
        {"C6", "C 大六"},
        {"C5", "C 强力五"},
        {"C13-9", "C 属十三减九"},
        {"C7(9)", "C 属七"},
        {"C7(#11)", "C 属七升十一音"},
        {"Cm7b5", "C 小七降五音"},
        {"C(no3)", "C 没有三音"},
        {"Cadd11", "C 加十一"},
        {"bE", "E 降"},
        {"F#7", "F 升属七"},
        {"Eb6", "E 降大六"},
        {"Cmaj7", "C 大七"},
        {"Dsus/A", "D 转位到A "},
        {"Cdim/E", "C 减三转位到E "},
        {"C你", "C "},
    };
    for (const auto& [symbol, spoken] : cases) {
        EXPECT_EQ(ChordNameUtils::calChordSpeakName(symbol), spoken + std::string("和弦")) << symbol;
    }
}

TEST(ChordNames, SplitIntoWordsThatHaveClips) {
    EXPECT_THAT(splitIntoChordWords("A 小七和弦").words, testing::ElementsAre("A", "小七", "和弦"));
    EXPECT_THAT(splitIntoChordWords("C 属十一和弦").words, testing::ElementsAre("C", "属十一", "和弦"));
    // Splitting stops at the first unknown character, so the known word behind it stays in rest as
    // well.
    EXPECT_EQ(splitIntoChordWords("C 好和弦").rest, "好和弦");
}

TEST(ChordNames, EveryChordOfTheLibraryIsReadToItsEnd) {
    std::set<std::string> symbols;
    // Each of the 11 bits stands for a semitone above the root, which gives 2048 sets. With 72,
    // bits 3 and 6 are set, so steps 4 and 7 join root 48: 48, 52, 55, a major triad.
    for (unsigned intervals = 0; intervals < 1U << 11; ++intervals) {
        for (const int root : {48, 49, 51}) {
            std::vector<int> pitches{root};
            for (int step = 1; step < 12; ++step) {
                if (intervals >> (step - 1) & 1) {
                    pitches.push_back(root + step);
                }
            }
            if (const auto name = platform::score::chords::ChordName::ofPitches(pitches)) {
                symbols.insert(name->text());
            }
        }
    }
    // Guards the loop below, which would pass without checking anything if no chord had been
    // named.
    EXPECT_GT(symbols.size(), 70);
    for (const std::string& symbol : symbols) {
        const std::string spoken = ChordNameUtils::calChordSpeakName(symbol);
        EXPECT_EQ(splitIntoChordWords(spoken).rest, "") << symbol;
        EXPECT_THAT(spoken, Not(testing::HasSubstr("  "))) << symbol;
    }
}

} // namespace
} // namespace app
