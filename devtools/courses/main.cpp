// make-course-media COURSES.json FOLDER: speaks each course's voice clips, and films the introduction to its strings.
#include "base/Json.h"
#include "devtools/takes/Sounds.h"
#include "engine/audio/SoundFile.h"
#include "engine/render/Svg.h"
#include "engine/video/capture/Mp4Writer.h"
#include "platform/audio/analysis/Signal.h"
#include "platform/speech/Synthesis.h"
#include "server/art/Lettering.h"

#include <fmt/format.h>
#include <functional>

namespace {

using namespace engine;

// Writes two kinds of output into one folder: an MP3 for each voice text in the course list, and a
// film per instrument from a table built into the code. A film is a chain of segments, each
// pairing mono sound with pictures drawn from SVG. Sound sets the length: pictures are added until
// the padded samples run out, so the two tracks stay in step.
constexpr PixelSize filmSize{540, 960};
constexpr int picturesPerSecond = 8;
constexpr size_t samplesPerPicture = MixRate / picturesPerSecond;

struct OpenString {
    const char* note;
    // In semitones: the guitar's E strings, 64 and 40, lie two octaves apart. Sets both the
    // plucked sound and the drawn thickness.
    int pitch;
};

struct Instrument {
    const char* key;
    const char* holding;
    std::vector<OpenString> strings; ///< String 1 first.
};

// Order is by string number, not pitch: the ukulele's last string, 67, sounds above its third, 60.
// The position picks the numeral spoken and the place on the neck.
const Instrument instruments[] = {
    {"guitar", "坐直，把琴放在腿上，琴头稍稍抬高", {{"E", 64}, {"B", 59}, {"G", 55}, {"D", 50}, {"A", 45}, {"E", 40}}},
    {"ukulele", "把琴抱在胸前，用右前臂轻轻夹住", {{"A", 69}, {"E", 64}, {"C", 60}, {"G", 67}}}};

std::string centred(std::string_view text, float x, float y, float size) {
    return server::letter(text, {.x = x, .y = y, .size = size, .maxWidth = 490, .isCentred = true});
}

/// The neck as a chord box shows it, string 1 at the right. String `lit` bends by `swing`.
Picture drawNeck(const Instrument& instrument, std::string_view caption, int lit = -1, float swing = 0) {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="540" height="960" viewBox="0 0 540 960">
        <rect width="540" height="960" fill="#26272B"/><rect x="110" y="320" width="320" height="640" fill="#6B4226"/>
        <rect x="110" y="308" width="320" height="16" fill="#F3E9D7"/>)";
    for (const int fret : {520, 708, 886})
        svg += fmt::format(R"(<rect x="110" y="{}" width="320" height="6" fill="#B9AFA0"/>)", fret);
    for (int string = 0; string < std::ssize(instrument.strings); ++string) {
        // Centres each string in an equal share of the 320 wide neck, counting from the right.
        // With six strings the first lies at about 403 and the last at about 137.
        const float x = 430 - 320 * (string + 0.5f) / instrument.strings.size();
        const bool isLit = string == lit;
        // The curve ends at 1080, below the picture, so the string runs off the edge. Its middle
        // moves by half of `swing`. Lower strings are thicker: pitch 69 gives 2, pitch 40 about
        // 6.8.
        svg += fmt::format(R"(<path d="M{0} 320 Q{1} 700 {0} 1080" fill="none" stroke="{2}" stroke-width="{3}"/>
            <circle cx="{0}" cy="264" r="22" fill="{4}"/>)",
                           x, isLit ? x + swing : x, isLit ? "#FF871B" : "#E4DED3",
                           2 + (69 - instrument.strings[string].pitch) / 6.0, isLit ? "#FF871B" : "#4A4C54");
        svg += centred(std::to_string(string + 1), x, 264, 26);
    }
    return Svg::parse(svg + centred(caption, 270, 160, 52) + "</svg>").value().rasterize(filmSize);
}

std::vector<float> spoken(std::string_view text) {
    return converted(platform::speech::synthesize(text).value(), MixRate, 1).samples;
}

void film(const Instrument& instrument, const Path& file) {
    Mp4Writer writer(file, filmSize, picturesPerSecond);
    // Runs on through all segments, so each one follows the last in the film.
    int64_t index = 0;
    const auto add = [&](std::vector<float> sound, const std::function<Picture(int step)>& pictureAt) {
        // Rounding down and adding 3 leaves between two and three pictures of silence: sound
        // lasting 10.5 pictures gets 13. The resize therefore only pads, and every slice below is
        // full.
        const int steps = static_cast<int>(sound.size() / samplesPerPicture) + 3;
        sound.resize(steps * samplesPerPicture);
        for (int step = 0; step < steps; ++step) {
            writer.addPicture(pictureAt(step), index++);
            writer.addSound(std::span(sound).subspan(step * samplesPerPicture, samplesPerPicture));
        }
    };
    const auto say = [&](std::string_view text, std::string_view caption, int lit = -1) {
        // Drawn once and reused, as nothing moves while a sentence is spoken.
        add(spoken(text), [still = drawNeck(instrument, caption, lit)](int) { return still; });
    };

    for (const char* sentence : {instrument.holding, "离地面最近的是一弦，我们从它听起"})
        say(sentence, sentence);
    constexpr std::array numerals{"一", "二", "三", "四", "五", "六"};
    for (int string = 0; const auto& [note, pitch] : instrument.strings) {
        const std::string caption = fmt::format("{}弦  {}", numerals.at(string), note);
        say(caption, caption, string);
        // Converted below because `add` counts samples at MixRate.
        const Sound pluck{.rate = platform::audio::AnalysisRate, .samples = takes::damped(takes::pluck(pitch), 1.2)};
        add(converted(pluck, MixRate, 1).samples, [&](int step) {
            // Changes side at every picture while fading: -24, then about 17.8, then about -13.2.
            return drawNeck(instrument, caption, string, (step % 2 ? 24 : -24) * std::exp(-0.3f * step));
        });
        // Must come after `add`, whose pictures read `string` by reference.
        ++string;
    }
    say("记住它们，我们开始练习", "记住它们，我们开始练习");
    writer.finish();
}

} // namespace

int main(int count, char** arguments) {
    // A wrong argument count and an unreadable file both end in the usage message and exit code 2.
    const auto text = count == 3 ? readFile(arguments[1]) : std::nullopt;
    if (!text) {
        fmt::print(stderr, "usage: make-course-media COURSES.json FOLDER\n");
        return 2;
    }
    const Path folder = arguments[2];
    for (const Json& course : Json::parse(*text)["courses"]) {
        for (const auto& [occasion, words] : course["voice"].members()) {
            const auto clip = platform::speech::synthesizeMp3(words.asText());
            // The first failure ends the run before any film is made; clips already written stay.
            if (!clip || !writeFile(folder / fmt::format("course-{}-{}.mp3", course["key"].asText(), occasion), *clip))
                return 1;
        }
    }
    for (const Instrument& instrument : instruments)
        film(instrument, folder / fmt::format("lesson-{}-strings.mp4", instrument.key));
}
