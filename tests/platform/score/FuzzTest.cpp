// Feeds the library damaged samples and catalogue scores. STRUMBOOK_FUZZ_ROUNDS asks for a longer run of the samples,
// best made with the sanitize preset.
#include "base/Files.h"
#include "base/Numbers.h"
#include "tests/platform/score/OpenScore.h"

#include <gtest/gtest.h>

#include <cstdlib>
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
    // Makes one to three edits in a row, each at a random place in what the last one left. The
    // loop also ends once the text is empty, because below() divides by the length.
    std::string damage(std::string text) {
        for (size_t edits = 1 + below(3); edits > 0 && !text.empty(); --edits) {
            const size_t place = below(text.size());
            const std::string insertion(insertions[below(std::size(insertions))]);
            switch (below(7)) {
            // A place of 0 leaves nothing, so a whole score can shrink to the empty text here and
            // the remaining edits are skipped.
            case 0: text.resize(place); break;
            case 1: text.erase(place, below(8)); break;
            case 2: text[place] = text[below(text.size())]; break;
            // substr() makes a copy first, so inserting the text into itself is sound. Up to 79
            // bytes are repeated, fewer near the end.
            case 3: text.insert(place, text.substr(below(text.size()), below(80))); break;
            case 4: text.insert(place, insertion); break;
            // Just inside a head and between bars, an insertion is more often accepted and so reaches the layout.
            case 5: text.insert(text.find('{', place) + 1, insertion + " "); break;
            // When no semicolon follows, find() gives npos, and adding 1 wraps it to 0, so the
            // insertion lands at the very start of the text. The case for a head above relies on
            // the same wrap.
            default: text.insert(text.find(';', place) + 1, insertion);
            }
        }
        return text;
    }

    // Gives 0 to limit - 1. The limit must not be 0, as the remainder would be undefined.
    size_t below(size_t limit) { return _random() % limit; }

private:
    // The seed is fixed, so a failing round comes back on the next run. Edits, views and slices
    // draw from this one sequence, so one more draw anywhere changes every round after it.
    std::mt19937 _random{3};
};

/// Plays a track with its own rhythms in another order, one of them damaged, and selects the result.
void remap(const OpenScore& score, int track, Mutator& mutator) {
    const char* const* ownTexts = nullptr;
    const int32_t* ownRules = nullptr;
    int32_t count = 0;
    bgtRender_calRSMap(score.handle(), track, &ownTexts, &count, &ownRules);
    // Reverse iterators turn the rhythms a b c into c b a, so the one damaged below is the track's
    // last. front() needs the track to have at least one rhythm.
    std::vector<const char*> texts(std::reverse_iterator(ownTexts + count), std::reverse_iterator(ownTexts));
    const std::string damaged = mutator.damage(texts.front());
    // The list now points into the damaged string, which therefore has to live until the mapping
    // call has returned.
    texts.front() = damaged.c_str();
    // Half of the time the track's rules go along, still in their own order although the texts are
    // reversed; otherwise none are given.
    const int32_t* rules = mutator.below(2) ? ownRules : nullptr;
    bgtRender_setBGTIndex(score.handle(),
                          bgtRender_map(score.handle(), track, texts.data(), count, rules, nullptr, nullptr, nullptr));
}

TEST(ScoreFuzz, WhatIsAcceptedLaysOutSoundly) {
    const char* asked = std::getenv("STRUMBOOK_FUZZ_ROUNDS");
    // An unset variable is read as empty text, which gives no number and so the default of 1000
    // rounds.
    const int rounds = base::parseInt(asked ? asked : "").value_or(1000);
    const auto samples = sampleScores();
    Mutator mutator;
    int accepted = 0;
    // Stops at the first failure, so that the report holds one damaged text and not a flood of
    // them.
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        const std::string text = mutator.damage(samples[round % samples.size()].second);
        // The head and lyric options run through their 15 combinations as the rounds go on,
        // without drawing from the mutator.
        const OpenScore score(text, {.headNum = round % 3, .isTieLyrics = round % 5 == 0});
        if (!score.summary())
            continue;
        ++accepted;
        SCOPED_TRACE(text);
        // Shows the last track alone, as type 0 or 1, with a line width of -1 or of 40 to 939.
        const View view{{score.summary()->trackNum - 1},
                        static_cast<int>(mutator.below(2)),
                        mutator.below(2) ? -1.f : 40.f + mutator.below(900)};
        // The same view is checked three times, since each step changes what render() lays out:
        // first the score as parsed, then the remapped one, then a slice.
        expectSoundLayout(score.render(view), view);
        remap(score, mutator.below(score.summary()->trackNum), mutator);
        EXPECT_TRUE(bgtRender_excavate(score.handle(), 0));
        expectSoundLayout(score.render(view), view);
        // The bars asked for run from 0 to 19 and from -2 to 6, so negative ones and ones past the
        // end of a short score come up too.
        score.slice(mutator.below(2), {static_cast<int>(mutator.below(20)), static_cast<int>(mutator.below(9)) - 2});
        expectSoundLayout(score.render(view), view);
    }
    RecordProperty("accepted", accepted);
    // With the default 1000 rounds at least 51 texts must parse. Were nearly all refused, the loop
    // would pass without having tested a layout.
    EXPECT_GT(accepted, rounds / 20);
}

/// Releases a table that an entry handed over with its rows.
template <class Row>
void freeTable(Row** rows, int count) {
    // The rows go before the table that holds their addresses. A null table skips the loop, and
    // free() accepts null.
    for (int index = 0; rows && index < count; ++index)
        std::free(rows[index]);
    std::free(rows);
}

/// Asks what the score screens and the trainer ask of each track once a score is open.
void analyseEachTrack(const OpenScore& score) {
    BgtRender* handle = score.handle();
    raw::SniffInfor roles{};
    bgtRender_sniff(handle, &roles);
    for (int track = 0; track < score.summary()->trackNum; ++track) {
        // A fatal assertion returns from this function only, which is why it returns nothing; the
        // caller sees the failure through HasFailure().
        ASSERT_NE(bgtRender_excavate(handle, track), nullptr);

        int32_t **frets, **changeFrets, **beats, *counts, *changeCounts, *beatLengths;
        char **names, **changeNames;
        int32_t length = 0, changeLength = 0;
        float* shortest;
        bgtRender_calChordData(handle, track, nullptr, 0, &frets, &names, &counts, &length, &changeFrets, &changeNames,
                               &changeCounts, &changeLength, &beats, &beatLengths, &shortest);
        for (int i = 0; i < length; ++i) {
            EXPECT_GT(counts[i], 0);
            EXPECT_GT(shortest[i], 0);
        }
        // The two lengths must not be mixed up: frets, names and beats have one row per chord, the
        // change tables one per change.
        freeTable(frets, length);
        freeTable(names, length);
        freeTable(beats, length);
        freeTable(changeFrets, changeLength);
        freeTable(changeNames, changeLength);
        // These are flat arrays with no rows of their own. They are released last because the
        // checks above read counts and shortest.
        for (void* block : {static_cast<void*>(counts), static_cast<void*>(beatLengths), static_cast<void*>(shortest),
                            static_cast<void*>(changeCounts)})
            std::free(block);

        int32_t *starts, *ends, sections = 0;
        bgtRender_calRSSection(handle, track, nullptr, 0, nullptr, nullptr, &starts, &ends, &sections);
        // Sections include both of their ends, stay within the laid-out bars and come in order
        // without overlap: after 0 to 1 the next may start at 2 or later, but not at 1.
        for (int i = 0; i < sections; ++i) {
            EXPECT_LE(starts[i], ends[i]);
            EXPECT_LT(ends[i], score.summary()->measureRenderLength);
            EXPECT_TRUE(i == 0 || starts[i] > ends[i - 1]);
        }
        std::free(starts);
        std::free(ends);

        RSModel* model = nullptr;
        bgtRender_calRSModel(handle, track, score.summary()->measureRenderLength - 1, &model);
        rsModel_free(model);
    }
}

/// The same text, cut short or with one byte changed, at evenly spread places.
std::vector<std::string> damagedCopies(const std::string& text) {
    constexpr int places = 20;
    constexpr std::string_view replacements = "\xFF;`{9\"(+-:\n@";
    std::vector<std::string> copies;
    for (int step = 0; step <= places; ++step) {
        // The 21 steps include both ends. For 100 bytes the places are 0, 5, 10 and so on to 95,
        // then 99, as the last step is held back to the final byte. The text must not be empty, or
        // size() - 1 would wrap.
        const size_t place = std::min(text.size() * step / places, text.size() - 1);
        // Five copies come from each place: one cut, one with a byte missing and three with a byte
        // replaced, 105 in all.
        copies.push_back(text.substr(0, place));
        copies.push_back(std::string(text).erase(place, 1));
        for (int variant = 0; variant < 3; ++variant) {
            std::string copy = text;
            // Three of the twelve replacements are used at each place, so every fourth place
            // starts again with the first.
            copy[place] = replacements[(3 * step + variant) % replacements.size()];
            copies.push_back(std::move(copy));
        }
    }
    return copies;
}

TEST(ScoreFuzz, CatalogueScoresSurviveBeingCutOrChanged) {
    const base::TemporaryFolder folder;
    const auto scores = catalogueScores();
    ASSERT_FALSE(scores.empty());
    for (const auto& [name, original] : scores) {
        const std::vector<std::string> copies = damagedCopies(original);
        // After a failure this loop is not entered again for the remaining scores either.
        for (int index = 0; index < std::ssize(copies) && !HasFailure(); ++index) {
            const std::string& text = copies[index];
            SCOPED_TRACE(name + "\n" + text);
            const OpenScore score(text, {.headNum = index % 3, .isTieLyrics = index % 2});
            // A share of what is accepted is laid out and analysed, which keeps the test quick.
            if (score.summary() && index % 4 == 0) {
                // The type alternates between 0 and 1 from one laid-out copy to the next, as their
                // indices are four apart.
                const View view{.tracks = {score.summary()->trackNum - 1}, .type = index / 4 % 2};
                expectSoundLayout(score.render(view), view);
                analyseEachTrack(score);
            }
            if (index % 16 == 0) {
                const std::string path = (folder.path() / name).string();
                ASSERT_TRUE(base::writeFile(path, text, base::FileAccess::Default, base::Sync::Later));
                raw::StreamMidi* stream = createStreamMidiWithBgt(path.c_str(), nullptr);
                // Reading the same text from a file must accept exactly what the handle accepted,
                // so a null stream is a proper result here and still goes to its free function.
                EXPECT_EQ(stream != nullptr, score.summary() != nullptr);
                freeStreamMidi(stream);
                freeStrumRhythm(createStrumRhythmWithBgt1(path.c_str()));
            }
        }
    }
}

} // namespace
} // namespace platform::score
