// The commands of the rhythm lesson: skip parts of the lesson on the stave the trainer is teaching, as the developer
// buttons would, start what no lesson step starts, and print the words of the stave's beats.
#include "app/score/rhythm/RhythmStavePlayer.h"
#include "app/trainer/scene/AITrainerScene.h"
#include "devtools/drive/Driver.h"

#include <fmt/format.h>

namespace drive {

using namespace engine;

namespace {

using namespace app;

AITrainerScene& trainer() {
    const Ref<AITrainerScene> scene = Scenes::active().holder().componentInChildren<AITrainerScene>();
    if (!scene)
        fail("the trainer is not open");
    return *scene;
}

RhythmStavePlayer& stave() {
    RhythmStavePlayer* player = trainer().getCurRhythmStavePlayer();
    if (!player)
        fail("the trainer shows no rhythm stave");
    return *player;
}

// rhythm-skip speek|stroke|resolve|play: past the explanation, the strum words, the broken chord's words, or the
// passes now playing.
void rhythmSkip(Driver& driver, const Step& step) {
    using Skip = void (RhythmStavePlayer::*)();
    static const std::pair<std::string_view, Skip> skips[] = {{"speek", &RhythmStavePlayer::skipRhythmSpeek},
                                                              {"stroke", &RhythmStavePlayer::skipStrokeType},
                                                              {"resolve", &RhythmStavePlayer::skipResolveType},
                                                              {"play", &RhythmStavePlayer::skipRhythmPlay}};
    const auto skip = std::ranges::find(skips, step.text(0), &std::pair<std::string_view, Skip>::first);
    if (skip == std::end(skips))
        fail("rhythm-skip takes speek, stroke, resolve or play, not {}", step.text(0));
    (stave().*skip->second)();
    driver.frame();
}

// rhythm-areas one-by-one|attention: the strum areas group by group, or of like groups apart.
void rhythmAreas(Driver& driver, const Step& step) {
    if (step.text(0) != "one-by-one" && step.text(0) != "attention")
        fail("rhythm-areas takes one-by-one or attention, not {}", step.text(0));
    stave().speakStrokeAreas(step.text(0) == "attention");
    driver.frame();
}

// rhythm-words FROM TO: prints the strum words of those beats of the stave, one line each.
void rhythmWords(Driver&, const Step& step) {
    for (const std::string& line : stave().strokeWords(step.integer(0), step.integer(1)))
        fmt::print("rhythm-words {}\n", line);
}

// trainer-score-all: the whole score in the score view, which no lesson step shows.
void trainerScoreAll(Driver& driver, const Step&) {
    AITrainerEngine* engine = trainer().engine();
    if (!engine)
        fail("the trainer has no lesson");
    engine->startScoreAll();
    driver.frame();
}

const Commands commands{{"rhythm-skip", rhythmSkip},
                        {"rhythm-areas", rhythmAreas},
                        {"rhythm-words", rhythmWords},
                        {"trainer-score-all", trainerScoreAll}};

} // namespace
} // namespace drive
