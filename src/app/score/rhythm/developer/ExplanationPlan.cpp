/*
 * Runs the lesson's explanations against a context whose callbacks record instead of speaking or
 * drawing. Sentences go into the plan, pauses and beat playing continue at once, and the highlight
 * callbacks do nothing, so the chain of continuations unwinds inside the start() call. The group
 * explanation runs first, and the strum or broken-chord one follows only if the first reached its
 * end.
 */
#include "app/score/rhythm/developer/ExplanationPlan.h"

#include "app/score/rhythm/explain/ResolveExplanation.h"
#include "app/score/rhythm/explain/StrumExplanation.h"

namespace app::developer {

ExplanationPlan ExplanationPlan::of(const MeasureRender& pattern, int stringNum, bool resolve) {
    ExplanationPlan plan;
    const rhythm::Measure measure = rhythm::Measure::of(pattern, stringNum, resolve);
    const rhythm::MeasureAnalysis analysis = rhythm::analyseMeasure(measure);
    const auto now = [](std::function<void()> then) {
        if (then)
            then();
    };
    // The context points at the local measure and analysis, and its callbacks capture plan by
    // reference, so nothing built from it may be kept beyond this call.
    const explain::ExplainContext context{.measure = &measure,
                                          .analysis = &analysis,
                                          .render = &pattern,
                                          .speak =
                                              [&plan](const std::string& sentence, std::function<void()> then) {
                                                  plan.sentences.push_back(sentence);
                                                  // Some sentences, such as "attention", are spoken
                                                  // with an empty continuation, and calling an empty
                                                  // std::function would throw.
                                                  if (then)
                                                      then();
                                              },
                                          .pause = now,
                                          .pause300 = now,
                                          .showBeatHighlight = [](int, int, int) {},
                                          .showTab = [](int, int, int, int) {},
                                          .clearTag = [](bool) {},
                                          .clearAllBeatHighlight = [] {},
                                          .playBeatRange =
                                              [&plan](int, int, std::function<void()> then) {
                                                  plan.sentences.push_back("played");
                                                  then();
                                              },
                                          .done = [&plan] { plan.done = true; }};

    explain::GroupExplanation groups(context);
    groups.start();
    plan.groupSentences = plan.sentences.size();
    if (!plan.done)
        return plan;
    // The group explanation has already set the flag; clearing it makes the returned value tell
    // whether the second explanation ended too.
    plan.done = false;
    if (resolve) {
        explain::ResolveExplanation(context).start();
    } else {
        explain::GroupExplanation strumGroups(context);
        explain::StrumExplanation(context, strumGroups).start();
    }
    return plan;
}

} // namespace app::developer
