// Feeds the library damaged samples. STRUMBOOK_FUZZ_ROUNDS asks for a longer run, best made with the sanitize preset.
#include "base/Numbers.h"
#include "tests/platform/score/OpenScore.h"

#include <gtest/gtest.h>

#include <random>

namespace platform::score {
namespace {

// clang-format off
constexpr std::string_view insertions[] = {
    ";", ",", "`", "\"", "(", ")", "+", "-", "~", ".", "\xE4", "0", "99999999999", "*256", "/13", "@Tab @M", "p127", "B##8",
    "{\\times 32};", "{\\repeat};", "{\\ending 2};", "{\\jump dc};", "{\\mark coda \\jump to-coda};", "\\pickup",
    "{\\mark segno \\jump ds-coda};", "{\\time 32/1}, `1`, o;", "{\\time 1/64}, `64`, d;", "\\tempo 400", "\\tempo 10",
    "\\string 8", "\\drums", "\\capo 12", "\\key Cb", "(grace=-12)", "(+15mb)", " Z:xxxxxx", " C#m7b5/G", ".255",
};
// clang-format on

class Mutator {
public:
    std::string damage(std::string text) {
        for (size_t edits = 1 + below(3); edits > 0 && !text.empty(); --edits) {
            const size_t place = below(text.size());
            const std::string insertion(insertions[below(std::size(insertions))]);
            switch (below(7)) {
            case 0: text.resize(place); break;
            case 1: text.erase(place, below(8)); break;
            case 2: text[place] = text[below(text.size())]; break;
            case 3: text.insert(place, text.substr(below(text.size()), below(80))); break;
            case 4: text.insert(place, insertion); break;
            // Just inside a head and between bars, an insertion is more often accepted and so reaches the layout.
            case 5: text.insert(text.find('{', place) + 1, insertion + " "); break;
            default: text.insert(text.find(';', place) + 1, insertion);
            }
        }
        return text;
    }

    size_t below(size_t limit) { return _random() % limit; }

private:
    std::mt19937 _random{3};
};

/// Plays a track with its own rhythms in another order, one of them damaged, and selects the result.
void remap(const OpenScore& score, int track, Mutator& mutator) {
    const char* const* ownTexts = nullptr;
    const int32_t* ownRules = nullptr;
    int32_t count = 0;
    bgtRender_calRSMap(score.handle(), track, &ownTexts, &count, &ownRules);
    std::vector<const char*> texts(std::reverse_iterator(ownTexts + count), std::reverse_iterator(ownTexts));
    const std::string damaged = mutator.damage(texts.front());
    texts.front() = damaged.c_str();
    const int32_t* rules = mutator.below(2) ? ownRules : nullptr;
    bgtRender_setBGTIndex(score.handle(),
                          bgtRender_map(score.handle(), track, texts.data(), count, rules, nullptr, nullptr, nullptr));
}

TEST(ScoreFuzz, WhatIsAcceptedLaysOutSoundly) {
    const char* asked = std::getenv("STRUMBOOK_FUZZ_ROUNDS");
    const int rounds = base::parseInt(asked ? asked : "").value_or(1000);
    const auto samples = sampleScores();
    Mutator mutator;
    int accepted = 0;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        const std::string text = mutator.damage(samples[round % samples.size()].second);
        const OpenScore score(text, {.headNum = round % 3, .isTieLyrics = round % 5 == 0});
        if (!score.summary())
            continue;
        ++accepted;
        SCOPED_TRACE(text);
        const View view{{score.summary()->trackNum - 1},
                        static_cast<int>(mutator.below(2)),
                        mutator.below(2) ? -1.f : 40.f + mutator.below(900)};
        expectSoundLayout(score.render(view), view);
        remap(score, mutator.below(score.summary()->trackNum), mutator);
        EXPECT_TRUE(bgtRender_excavate(score.handle(), 0));
        expectSoundLayout(score.render(view), view);
        score.slice(mutator.below(2), {static_cast<int>(mutator.below(20)), static_cast<int>(mutator.below(9)) - 2});
        expectSoundLayout(score.render(view), view);
    }
    RecordProperty("accepted", accepted);
    EXPECT_GT(accepted, rounds / 20);
}

} // namespace
} // namespace platform::score
