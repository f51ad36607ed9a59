// make-sample-works CONTENT GENERATED: plays the beginning of each work in catalogue/samples.json into media/.
#include "base/Json.h"
#include "devtools/samples/GuitarScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundFile.h"
#include "engine/render/Svg.h"
#include "engine/video/capture/Mp4Writer.h"
#include "platform/midi/ScorePlayer.h"
#include "platform/score/records/RenderTree.h"
#include "platform/score/text/ScoreParser.h"

#include <fmt/format.h>

namespace samples {
namespace {

using namespace engine;
using platform::midi::Sequence;

constexpr double excerptSeconds = 21;
constexpr double fadeSeconds = 1.5;
// Has to divide MixRate evenly, because the number of samples per picture is a truncated quotient.
constexpr int picturesPerSecond = 15;

// Records the player through a tap on the mixed output, while the loop moves the audio clock on by
// hand instead of waiting for real time.
Sound perform(const Sequence& sequence, std::unique_ptr<platform::midi::Synth> synth) {
    Sound sound{.channels = MixChannels};
    platform::midi::ScorePlayer player(sequence, std::move(synth));
    // The callback appends to `sound` by reference, so `sound` is declared first and outlives the
    // tap. The tap has to exist before the player starts, or the opening would be lost.
    const AudioConnection tap = audioSystem().tapOutput([&](std::span<const float> block, double) {
        sound.samples.insert(sound.samples.end(), block.begin(), block.end());
    });
    player.start(0);
    // A tune of 10 seconds is recorded for 11.5, leaving its last notes room to ring, and one of
    // 30 is cut at 21. Whole steps of 0.1 can overshoot this a little.
    while (sound.seconds() < std::min(sequence.length + fadeSeconds, excerptSeconds))
        audioSystem().advance(0.1);

    // Counted in single values of all channels, and capped so that a short recording is not
    // overrun.
    const size_t fading = std::min(framesIn(fadeSeconds) * MixChannels, sound.samples.size());
    // Runs backwards from the end: the very last value is multiplied by 0, and the factor nears 1
    // where the fade begins.
    for (size_t left = 0; left < fading; ++left)
        sound.samples.rbegin()[left] *= static_cast<float>(left) / fading;
    return sound;
}

/// Also writes the poster that the feeds show before the video plays: its first picture, beside it.
void film(const Path& file, const Sequence& sequence, const Sound& sound) {
    Mp4Writer writer(file, {sceneWidth, sceneHeight}, picturesPerSecond);
    Path poster = file;
    poster.replace_filename(file.stem().string() + "-poster.jpg");
    const std::vector<float> mono = withChannels(sound.samples, sound.channels, 1);
    constexpr size_t samplesPerPicture = MixRate / picturesPerSecond;
    // The division drops a last stretch of sound too short to fill a picture, which keeps every
    // subspan below within bounds.
    for (size_t index = 0; index < mono.size() / samplesPerPicture; ++index) {
        const Svg scene = Svg::parse(drawGuitarScene(sequence, secondsOf(index * samplesPerPicture))).value();
        const auto picture = scene.rasterize({sceneWidth, sceneHeight});
        // A poster that can't be saved is only reported, and the video is still made.
        if (index == 0 && !picture.save(poster, Picture::Format::Jpeg))
            fmt::print(stderr, "could not write {}\n", poster.string());
        writer.addPicture(picture, index);
        writer.addSound(std::span(mono).subspan(index * samplesPerPicture, samplesPerPicture));
    }
    writer.finish();
}

bool makeWork(const Json& work, const Path& content, const Path& generated) {
    const auto score = platform::score::loadScore(content / "scores" / (work["score"].asText() + ".bgt"));
    auto synth = platform::midi::Synth::open(generated / "MIDI/default.sf2");
    if (!score || !synth)
        return false;
    const platform::score::Timeline timeline(*score);
    const Sequence sequence = platform::midi::sequenceOf(platform::score::RenderTree(timeline).root());
    const Sound sound = perform(sequence, std::move(synth));
    const Path file = generated / "media" / work["file"].asText();
    // The extension in the catalogue decides the kind of work: anything but .mp4 is written as
    // sound alone.
    if (file.extension() != ".mp4")
        return bool(writeSound(file, sound));
    film(file, sequence, sound);
    return true;
}

} // namespace
} // namespace samples

int main(int count, char** arguments) {
    // The arguments are read only once their number is known to be right. An unreadable list ends
    // in the same usage message.
    const auto list = count == 3 ? base::readFile(base::Path(arguments[1]) / "catalogue/samples.json") : std::nullopt;
    if (!list) {
        fmt::print(stderr, "usage: make-sample-works CONTENT GENERATED\n");
        return 2;
    }
    // The first work that fails stops the run with 1, leaving the files of earlier works in place.
    for (const base::Json& work : base::Json::parse(*list)["works"]) {
        if (!samples::makeWork(work, arguments[1], arguments[2])) {
            fmt::print(stderr, "could not make {}\n", work["file"].asText());
            return 1;
        }
    }
}
