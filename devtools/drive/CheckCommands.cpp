// The commands that check, in order, which clips a lesson spoke, the colour a node is drawn in, and that something
// stays away for a time.
#include "app/trainer/knowledge/AIKnowledgeScene.h"
#include "app/trainer/lesson/ScoreTrainerScene.h"
#include "app/trainer/scene/AITrainerScene.h"
#include "app/voice/AITTSPlayer.h"
#include "base/Text.h"
#include "devtools/drive/Targets.h"
#include "engine/graphics/Graphic.h"
#include "engine/scene/Scenes.h"

namespace drive {

using namespace engine;

namespace {

/// How many of the lesson scene's clips the `spoken` steps have passed, and in which scene.
struct SpokenSoFar {
    Ref<Object> scene;
    size_t passed = 0;
};

SpokenSoFar spokenSoFar;

/// The clips started in the active scene: the course lesson's own, or else those of the app's voice.
const std::vector<std::string>* clipsOfScene(Ref<Object>& owner) {
    if (const Ref<app::ScoreTrainerScene> lesson =
            Scenes::active().holder().componentInChildren<app::ScoreTrainerScene>()) {
        owner = lesson;
        return &lesson->spokenClips();
    }
    if (const Ref<app::AITrainerScene> trainer = Scenes::active().holder().componentInChildren<app::AITrainerScene>()) {
        owner = trainer;
        return &app::AITTS::AITTSPlayer::Instance().startedClips();
    }
    if (const Ref<app::AIKnowledgeScene> knowledge =
            Scenes::active().holder().componentInChildren<app::AIKnowledgeScene>()) {
        owner = knowledge;
        return &app::AITTS::AITTSPlayer::Instance().startedClips();
    }
    return nullptr;
}

/// Whether a clip after those passed holds the part; if so, it is passed too.
bool takeSpoken(std::string_view part) {
    Ref<Object> scene;
    const std::vector<std::string>* started = clipsOfScene(scene);
    if (!started)
        return false;
    if (scene != spokenSoFar.scene)
        spokenSoFar = {scene, 0};
    const std::vector<std::string>& clips = *started;
    for (size_t index = spokenSoFar.passed; index < clips.size(); ++index) {
        if (contains(clips[index], part)) {
            spokenSoFar.passed = index + 1;
            return true;
        }
    }
    return false;
}

// spoken PART [SECONDS]: the lesson scene starts a clip whose file name holds PART, after the one that the last
// `spoken` found.
void spoken(Driver& driver, const Step& step) {
    if (!driver.waitUntil([&] { return takeSpoken(step.text(0)); }, step.size() > 1 ? step.number(1) : 5)) {
        Ref<Object> scene;
        const std::vector<std::string>* started = clipsOfScene(scene);
        const std::vector<std::string> clips = started ? *started : std::vector<std::string>();
        fail("no clip {} was spoken; since the last one found: {}", step.text(0),
             join(std::span(clips).subspan(std::min(spokenSoFar.passed, clips.size())), ", "));
    }
}

std::string hexOf(Color color) {
    const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// colour TARGET RRGGBB[AA] [SECONDS]: the first graphic on or below the target that is not clear settles at that
// colour.
void colour(Driver& driver, const Step& step) {
    std::string wanted = toUpper(step.text(1));
    if (wanted.size() == 6)
        wanted += "FF";
    std::string shown = "nothing";
    const bool settles = driver.waitUntil(
        [&] {
            const std::vector<Target> targets = visibleTargets(step.word(0));
            if (targets.empty())
                return false;
            const auto graphics = targets.front().node->componentsInChildren<Graphic>();
            const auto drawn = std::ranges::find_if(graphics, [](const auto& graphic) { return graphic->alpha() > 0; });
            shown = drawn == graphics.end() ? "no graphic" : hexOf((*drawn)->color());
            return shown == wanted;
        },
        step.size() > 2 ? step.number(2) : 5);
    if (!settles)
        fail("{} is drawn in {}, not {}", step.text(0), shown, wanted);
}

// unseen TARGET SECONDS: the target does not show at any frame of that time.
void unseen(Driver& driver, const Step& step) {
    if (driver.waitUntil([&] { return !visibleTargets(step.word(0)).empty(); }, step.number(1)))
        fail("{} showed; {}", step.text(0), describeScreen());
}

const Commands commands{{"spoken", spoken}, {"colour", colour}, {"unseen", unseen}};

} // namespace
} // namespace drive
