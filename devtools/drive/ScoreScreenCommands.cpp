// The commands that reach what the score screen and its pages have but nothing in the app shows or calls yet: the
// backing track, the hidden customise button, the chord-score fetch, the result card, note dynamics and the
// arrangement page's own request.
#include "app/score/arrangement/pages/CustomOpernPanel.h"
#include "app/score/play/MultiScoreScene.h"
#include "app/score/practice/MultiScorePractice.h"
#include "app/score/services/DynamicUtil.h"
#include "app/score/sheets/OpernSharePanel.h"
#include "base/Paths.h"
#include "devtools/drive/Driver.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundFile.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"

#include <numbers>

namespace drive {

using namespace engine;

namespace {

using namespace app;

constexpr double beepSeconds = 0.05, beepHz = 1000;

MultiScorePractice& practice() {
    if (!MultiScorePractice::msPractice)
        fail("no score is being practised");
    return *MultiScorePractice::msPractice;
}

// A beep at every whole second, so that what is heard tells where in the file the track plays.
base::Path writeClicks(double seconds) {
    Sound sound{.samples = std::vector<float>(framesIn(seconds))};
    const size_t beepFrames = framesIn(beepSeconds);
    for (size_t start = 0; start < sound.samples.size(); start += framesIn(1)) {
        for (size_t frame = 0; frame < beepFrames && start + frame < sound.samples.size(); ++frame)
            sound.samples[start + frame] =
                static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * beepHz * secondsOf(frame)));
    }
    const base::Path path = base::dataFolder() / "backing-clicks.wav";
    if (!writeSound(path, sound))
        fail("cannot write {}", path.string());
    return path;
}

// backing FILE|clicks: the score's backing track, alone: the MIDI player is kept silent.
void backing(Driver&, const Step& step) {
    MultiScorePractice& score = practice();
    const base::Path file = step.text(0) == "clicks" ? writeClicks(score.TotalTime() + 1) : base::Path(step.text(0));
    score.Pause();
    score.enableMIDIPlay = false;
    score.clearAllTracks();
    score.addAudioTrackName(file.string());
    if (!score.hasBackAudioFile())
        fail("{} was not taken as a backing track", file.string());
}

// backing-in-step SECONDS MS: over that time, each beep of the clicks is heard within MS of a whole second of the
// cursor, and at least one is heard while the cursor runs.
void backingInStep(Driver& driver, const Step& step) {
    constexpr float loud = 0.02f;
    constexpr double gap = 0.3;
    std::vector<double> onsets;
    double lastLoud = -1;
    const AudioConnection tap = audioSystem().tapOutput([&](std::span<const float> block, double time) {
        for (size_t frame = 0; frame * MixChannels < block.size(); ++frame) {
            if (std::abs(block[frame * MixChannels]) < loud)
                continue;
            const double at = time + secondsOf(frame);
            if (lastLoud < 0 || at - lastLoud > gap)
                onsets.push_back(at);
            lastLoud = at;
        }
    });

    // The cursor's time against the clock of the sound, frame by frame.
    std::vector<std::pair<double, double>> cursor;
    for (double waited = 0; waited < step.number(0); waited += Driver::frameSeconds) {
        driver.frame();
        if (practice().msLayer().IsRun())
            cursor.emplace_back(audioSystem().now(), practice().msLayer().CurPlayTime());
    }
    if (cursor.size() < 2)
        fail("the cursor did not run");

    std::vector<double> offsets;
    for (const double onset : onsets) {
        const auto after = std::ranges::lower_bound(cursor, onset, {}, &std::pair<double, double>::first);
        if (after == cursor.begin() || after == cursor.end())
            continue;
        const auto& [t0, c0] = *std::prev(after);
        const auto& [t1, c1] = *after;
        const double at = c0 + (c1 - c0) * (onset - t0) / (t1 - t0);
        offsets.push_back(at - std::round(at));
    }
    if (offsets.empty())
        fail("no beep was heard while the cursor ran");
    const auto [earliest, latest] = std::ranges::minmax(offsets);
    fmt::print("backing: {} beeps, {:.1f} to {:.1f} ms from the cursor's seconds (", offsets.size(), earliest * 1000,
               latest * 1000);
    for (const double offset : offsets)
        fmt::print(" {:.1f}", offset * 1000);
    fmt::print(" )\n");
    if (std::max(-earliest, latest) * 1000 > step.number(1))
        fail("a beep was {:.0f} ms off the cursor", std::max(-earliest, latest) * 1000);
}

Ref<Node> findHidden(Node& node, std::string_view path) {
    if (node.path().ends_with(path))
        return &node;
    for (Node* child : node.children())
        if (Ref<Node> found = findHidden(*child, path))
            return found;
    return {};
}

// reveal TARGET: shows a node of the screen that the app keeps hidden, such as the score screen's customise button.
void reveal(Driver& driver, const Step& step) {
    for (Node* root : Scenes::active().roots()) {
        if (Ref<Node> found = findHidden(*root, step.text(0))) {
            found->setActive(true);
            driver.frame();
            return;
        }
    }
    fail("there is no {}", step.text(0));
}

// chord-score ID: the score screen's script fetches that chord-score record and shows it in place of its score.
void chordScore(Driver& driver, const Step& step) {
    for (Node* root : Scenes::active().roots()) {
        if (const Ref<MultiScoreScene> script = root->componentInChildren<MultiScoreScene>()) {
            script->getOrvescoData(step.text(0));
            driver.frame();
            return;
        }
    }
    fail("the score screen is not open");
}

Ref<OpernSharePanel> shareCard() {
    for (Node* root : Scenes::active().roots())
        if (const Ref<OpernSharePanel> card = root->componentInChildren<OpernSharePanel>())
            return card;
    return {};
}

// share-card NAME BEATS C0 C1 C2 POINTS: the result card, which nothing in the app shows yet, for such a run.
void showShareCard(Driver& driver, const Step& step) {
    Ref<OpernSharePanel> card = shareCard();
    if (!card) {
        const std::vector<Ref<Node>> roots = Scenes::active().rootList();
        if (roots.empty())
            fail("no scene is open");
        card = Templates::instantiate("Prefabs/OpernSharePanel", roots.front()).require<OpernSharePanel>();
    }
    GameScore run;
    run.involveCount = step.integer(1);
    run.statusExclusiveCountArr = {step.integer(2), step.integer(3), step.integer(4)};
    run.curTotalScore = static_cast<float>(step.number(5));
    card->showResult({}, step.text(0), run);
    driver.frame();
}

// share-rank RANK PATH: the card's rank reply, with the server's picture at PATH as the QR code.
void answerShareRank(Driver& driver, const Step& step) {
    const Ref<OpernSharePanel> card = shareCard();
    if (!card)
        fail("no result card is shown");
    const Json reply = Json::object({{"error", 0},
                                     {"data", Json::object({{"ranking", step.integer(0)},
                                                            {"qr_code", driver.server().address() + step.text(1)}})}});
    card->onRankReply(APIReply(true, reply.dump()));
    driver.frame();
}

// dynamics TRACK: gives the notes of that track of the shown score a player's loudness; each beat is logged.
void dynamics(Driver& driver, const Step& step) {
    Common::DynamicUtil::DynamicProcess(practice().msLayer().musicScoreRender(), step.integer(0));
    driver.frame();
}

// arrangement-request ID NAME: the shown page of arrangements asks for that score with the simplest chords, as nothing
// in the app does yet.
void arrangementRequest(Driver& driver, const Step& step) {
    for (Node* root : Scenes::active().roots()) {
        for (const Ref<CustomOpernPanel>& page : root->componentsInChildren<CustomOpernPanel>()) {
            if (page->isActiveAndEnabled()) {
                page->SendCustomRequest(step.text(0), step.text(1));
                driver.frame();
                return;
            }
        }
    }
    fail("no page of arrangements is shown");
}

const Commands commands{
    {"arrangement-request", arrangementRequest},
    {"share-card", showShareCard},
    {"share-rank", answerShareRank},
    {"dynamics", dynamics},
    {"chord-score", chordScore},
    {"backing", backing},
    {"backing-in-step", backingInStep},
    {"reveal", reveal},
};

} // namespace
} // namespace drive
