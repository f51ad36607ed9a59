/*
 * Checks the three parts of a chord sheet: rows of lyrics with chords over them, the places of
 * chord staves, and the accompaniment that strikes the chords. The row tests measure text in
 * characters, so the expected positions can be counted by hand. The accompaniment is tested twice,
 * once with time moved on by the test and once on the real clock with changes coming from a second
 * thread.
 */
#include "app/native/midi/MidiToolbox.h"
#include "app/score/chordsheet/LyricRows.h"
#include "app/score/chordsheet/RhythmBlock.h"
#include "app/score/chordsheet/StreamMidiPlayer.h"
#include "app/score/layout/drawing/tab/CCMeasureNode.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {
namespace {

using com::brisolt::Midi::MidiToolbox;
using testing::ElementsAre;

// With one unit for each character, a label's x is a column: in "[G]Hello [C]world" the C stands
// at 6, after five letters and a space.
float countCharacters(std::string_view text) {
    return characterCount(text);
}
const LyricRows setter{countCharacters, countCharacters};

/// "words|chord@x", with a star before a bold row.
std::vector<std::string> textsOf(const std::vector<LyricRow>& rows) {
    std::vector<std::string> texts;
    for (const LyricRow& row : rows) {
        // emplace_back returns the new element, so the labels below are appended to the string
        // already in the list.
        std::string& text = texts.emplace_back((row.isBold ? "*" : "") + row.text);
        for (const LyricRow::Label& label : row.labels)
            text += fmt::format("|{}@{}", label.name, label.x);
    }
    return texts;
}

BeatRender beat(std::string chord, std::string lyrics = {}) {
    BeatRender made;
    made.markName = std::move(chord);
    made.lyrics = std::move(lyrics);
    return made;
}

TEST(LyricRows, PutsTheChordsOfATextOverTheirSyllables) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"[G]Hello [C]world", {"Hello world|G@0|C@6"}},
        {"[Gm7][C]la", {"    la|Gm7@0|C@4"}},
        {"{title:Song}\n {comment:Chorus} \nla [", {"*Chorus", "la ["}},
        {"one two three four", {"one two", "three four"}},
        {"一二三四五六[Am7]七八九十百千", {"一二三四五六", "七八九十百千|Am7@0"}},
    };
    for (const auto& [lyrics, rows] : cases)
        EXPECT_EQ(textsOf(setter.fromText(lyrics, 12)), rows);
}

TEST(LyricRows, LeavesOutTheOpeningAndTheEndingOfAScore) {
    const std::vector<List<BeatRender>> lines{{beat("C"), beat(""), beat("F"), beat("", "一"), beat("G", "la\n")},
                                              {beat(""), beat("")},
                                              {beat("Am"), beat("G")},
                                              {beat("", "二")},
                                              {beat("C")}};
    // F, the last chord before the singing, begins the first row, while the C before it and the C
    // after the last words are dropped. Am and G keep a row without words because sung lines stand
    // on both sides of them.
    EXPECT_THAT(textsOf(setter.fromBeats(lines)), ElementsAre("    一la |F@0|G@5", "         |Am@0|G@5", "二"));
}

TEST(LyricRows, JoinsTheSyllablesOfAWord) {
    const std::vector<List<BeatRender>> lines{
        {beat("G", "Scar-"), beat(""), beat("C", "bo-"), beat("", "rough"), beat("", "Fair"), beat("", "go-")},
        {beat("", "ing"), beat(""), beat("D", "x-ray")}};
    // A hyphen at the end of a syllable joins it to the next one on the same line. "go-" ends its
    // line and keeps the hyphen, and the one inside "x-ray" is part of the word.
    EXPECT_THAT(textsOf(setter.fromBeats(lines)), ElementsAre("Scarborough Fair go-|G@0|C@4", "ing x-ray |D@4"));
}

TEST(LyricRows, SetsLatinWordsApartButNotChineseCharacters) {
    // A Latin word gets a space after it, also when it starts with an accented letter. Quotation
    // marks stick to the word they open or close, and Chinese characters get no space.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"'Twas", "grace"}, "'Twas grace "}, {{"\"Oh", "dear\""}, "\"Oh dear\" "},
        {{"élan", "vital"}, "élan vital "},   {{"一", "闪"}, "一闪"},
        {{"“你", "好”"}, "“你好”"},
    };
    for (const auto& [syllables, text] : cases) {
        const auto line =
            List<BeatRender>::of(syllables | std::views::transform([](auto& sung) { return beat("", sung); }));
        EXPECT_THAT(textsOf(setter.fromBeats(std::vector{line})), ElementsAre(text));
    }
}

TEST(StaveRows, WrapsStavesThatDoNotFit) {
    const StaveRows rows = StaveRows::of(std::vector<float>(3, 200), 720, 6);
    // The second stave starts 40 past the end of the first, at 20 + 200 + 40 = 260. The third goes
    // to a new row, 150 lower.
    EXPECT_THAT(rows.points, ElementsAre(Vec2(20, -100), Vec2(260, -100), Vec2(20, -250)));
    EXPECT_EQ(rows.height, 450);
    EXPECT_EQ(StaveRows::of({}, 720, 6).height, 0);

    // A ukulele's stems reach lower, and the play button of the stave under them, whose top stands 44 over its stave,
    // stays clear of them.
    const StaveRows ukulele = StaveRows::of(std::vector<float>(2, 400), 720, 4);
    ASSERT_EQ(ukulele.points.size(), 2u);
    // Heights grow upward, so the foot is found by subtracting. Two staves of 400 do not fit side
    // by side in 720, which puts the second one under the first.
    const float stemsFoot = ukulele.points[0].y - StaveRows::RHYTHM_HEIGHT - CCMeasureNode::stemReach(80.0f / 3);
    EXPECT_LE(ukulele.points[1].y + 44, stemsFoot + 0.01f);
    EXPECT_LT(ukulele.points[1].y, -250);
}

using AccompanimentTest = EngineTest;

TEST_F(AccompanimentTest, StrikesTheChordsInTurnAndKeepsTheTimeOfRests) {
    MidiUtil::Instance().InitMidi({64, 59, 55, 50, 45, 40}, 0, 60);
    const int tracks = MidiToolbox::midiToolbox_getTrackCount();
    // Creating the player takes one more track of the toolbox, and Stop has to give it back; the
    // two counts check this.
    StreamMidiPlayer player(BGTSubset::BGTSubset::createStreamMidiWithBgt(packagedFile("/bgt/drums/Standard.bgt"), 1));
    EXPECT_EQ(MidiToolbox::midiToolbox_getTrackCount(), tracks + 1);

    const BGTSubset::BeatRhythm quarter{.numerator = 1, .denominator = 4};
    const BGTSubset::BeatRhythm rest{.numerator = 1, .denominator = 4, .isEmpty = 1};
    const BGTSubset::MeasureRhythm measure{.numerator = 4, .beatRhythmArr = {quarter, rest, quarter, quarter}};
    player.setStrumRhythm({.measureRhythmArr = {measure}}, List<ChordNodeInfor>::ofSize(3));
    player.SetPlayTempo(60);
    std::vector<int> struck;
    player.chordPlayCallback = [&](int chord) { struck.push_back(chord); };

    player.Play();
    runSeconds(1.5);
    player.Pause();
    runSeconds(2);
    EXPECT_THAT(struck, ElementsAre(0));
    player.Play();
    runSeconds(3);
    // At tempo 60 a quarter lasts a second: strokes fall at 0, 2, 3 and 4 s, with the rest at 1 s.
    // The 1.5 and 3 s of play make 4.5 s, and the pause between them does not count. The rest uses
    // up time but no chord.
    EXPECT_THAT(struck, ElementsAre(0, 1, 2, 0));

    // With no chords left the player runs on without calling back.
    player.setChords({});
    runSeconds(3);
    EXPECT_EQ(struck.size(), 4);
    player.Stop();
    EXPECT_EQ(MidiToolbox::midiToolbox_getTrackCount(), tracks);
    MidiUtil::Instance().Release();
}

// On the real clock the accompaniment keeps time on a thread of its own, while the UI thread changes what it plays and
// the speaker's thread renders it. Run under the thread sanitizer, this shows whether they share anything unguarded.
TEST(RealTimeAccompaniment, PlaysOnItsOwnThreadWhileTheUIThreadChangesIt) {
    if (Time::isVirtual())
        GTEST_SKIP() << "an earlier test of this process put the clock on the frames";
    // SDL reads this variable when audio is opened, so it must be set first. The dummy driver
    // needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audioSystem().openDevices();
    MidiUtil::Instance().InitMidi({64, 59, 55, 50, 45, 40}, 0, 60);
    const std::string drums = packagedFile("/bgt/drums/Standard.bgt");
    StreamMidiPlayer player(BGTSubset::BGTSubset::createStreamMidiWithBgt(drums, 1));
    const BGTSubset::BeatRhythm eighth{.numerator = 1, .denominator = 8};
    player.setStrumRhythm({.measureRhythmArr = {{.numerator = 4, .beatRhythmArr = {eighth}}}},
                          List<ChordNodeInfor>::ofSize(3));
    // The callback may run on the accompaniment's thread while the loop below reads the count,
    // hence the atomic.
    std::atomic<int> struck = 0;
    player.chordPlayCallback = [&](int) { ++struck; };

    player.SetPlayTempo(240);
    player.Play();
    // A thousand turns of at least 10 ms bound the wait to some ten seconds if the strokes do not
    // come.
    for (int turn = 0; struck < 12 && turn < 1000; ++turn) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The list swings between two and three chords, so an index that fitted the last list may
        // lie outside the next.
        player.setChords(List<ChordNodeInfor>::ofSize(2 + turn % 2));
        player.SetPlaySpeed(turn % 3 == 0 ? 1 : 0.9f);
        player.Pause();
        if (turn % 25 == 0)
            player.changeStreamMidi(BGTSubset::BGTSubset::createStreamMidiWithBgt(drums, 1));
        player.Play();
    }
    player.Stop();
    EXPECT_GE(struck, 12);
    MidiUtil::Instance().Release();
    audioSystem().closeDevices();
}

} // namespace
} // namespace app
