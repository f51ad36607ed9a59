// Streams sound files through the audio engine's entries and prints what it hears. The tuning is the standard guitar's.
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundFile.h"
#include "platform/audio/AudioEntries.h"
#include "platform/audio/analysis/Signal.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace {

using namespace platform::audio;

constexpr std::string_view Usage = R"(usage:
  hear tuner FILE           a line a reading:  SECONDS HZ AMPLITUDE
  hear chord FRETS FILE...  a line a file:     FILE right|wrong    (FRETS as 0,1,0,2,3,-1, string 1 first)
  hear beats EVENTS FILE    a line a result:   INDEX STATUS OFFSET (EVENTS: a line a beat, SECONDS DURATION STRING:FRET ...))";

// Pitches of the open strings in semitones, string 1 first, so a fret is simply added: string 1 at
// fret 3 is 64 + 3 = 67.
constexpr std::array<uint8_t, 6> Tuning{64, 59, 55, 50, 45, 40};
constexpr int HighestFret = 36;
// The step in which runUntil advances the audio. The end time and `done` are looked at once a
// step, so a run can go slightly past its end.
constexpr double BlockSeconds = 0.01;

/// Time for the last chord readings to come in.
constexpr double TailSeconds = 0.6;
/// A beat is answered at most its reach and its longest look after it, well within this.
constexpr double LongestAnswerSeconds = 2;

using Fields = std::vector<std::string>;

/// An engine with a file playing into its microphone.
class Listening {
public:
    // The file is read before the engine is made: a throw from a constructor skips the destructor,
    // which is what frees the handle. The length is taken before the sound is moved into the room,
    // and the engine is started before the sound plays.
    explicit Listening(const std::string& file) {
        std::optional<engine::Sound> sound = engine::readSound(file, AnalysisRate, 1);
        if (!sound) {
            throw std::runtime_error(fmt::format("{}: not a readable sound file", file));
        }
        _length = secondsIn(std::ssize(sound->samples));
        _handle = audioProcess_new(AnalysisRate);
        setFilterDB(DefaultGateDecibels);
        audioProcess_start(_handle);
        engine::audioSystem().room().play(std::move(*sound));
    }
    // A copy would free the same engine handle a second time.
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    ~Listening() { audioProcess_free(_handle); }

    void* handle() const { return _handle; }
    double length() const { return _length; }
    double seconds() const { return static_cast<double>(getTimeStamp() - _start) / 1e6; }
    // The inverse of seconds(): time stamps count microseconds, so 1.5 s is `_start` + 1,500,000.
    uint64_t timeStampAt(double seconds) const { return _start + static_cast<uint64_t>(seconds * 1e6); }

    /// Hears the file up to `end`, or until `done`, and hands each message called `method` to `onMessage`, split at
    /// `separator`.
    void runUntil(
        double end, std::string_view method, char separator, const std::function<void(const Fields&)>& onMessage,
        const std::function<bool()>& done = [] { return false; }) const {
        while (seconds() < end && !done()) {
            engine::audioSystem().advance(BlockSeconds);
            // Messages are collected after each step, and those of other names are dropped. `done`
            // is not asked between two messages of one delivery, so `onMessage` may still be
            // called after its condition has come true.
            deliverMessages([&](const std::string& name, const std::string& payload) {
                if (name == method) {
                    onMessage(base::split(payload, separator));
                }
            });
        }
    }

private:
    void* _handle = nullptr;
    // Set before the constructor's body runs, so it precedes the playing of the file. Printed
    // seconds and the time stamps of beats both count from here.
    uint64_t _start = getTimeStamp();
    double _length = 0;
};

// Both bounds are allowed. Text that does not parse and a number out of range give the same
// message.
int numberIn(std::string_view text, int lowest, int highest, std::string_view what) {
    const std::optional<int> number = base::parseInt(text);
    if (!number || *number < lowest || *number > highest) {
        throw std::runtime_error(fmt::format("\"{}\" is not a {} from {} to {}", text, what, lowest, highest));
    }
    return *number;
}

void hearTuner(const std::string& file) {
    const Listening listening(file);
    audioProcess_enableTuneCal(listening.handle(), 1);
    listening.runUntil(listening.length(), "tunerCallFromJava", '-', [&](const Fields& fields) {
        fmt::print("{:.3f} {} {}\n", listening.seconds(), fields.at(0), fields.at(1));
    });
}

// Flattens the shape into string and fret in turn, with strings counted from 0, unlike the beats'
// pairs, which count from 1. A fret of -1 leaves its string out: 0,1,0,2,3,-1 becomes 0,0, 1,1,
// 2,0, 3,2, 4,3.
std::vector<int32_t> chordPairs(const std::string& shape) {
    const Fields frets = base::split(shape, ',');
    if (frets.size() != Tuning.size()) {
        throw std::runtime_error(fmt::format("\"{}\" does not give {} frets", shape, Tuning.size()));
    }
    std::vector<int32_t> pairs;
    for (size_t string = 0; string < frets.size(); ++string) {
        if (const int fret = numberIn(frets[string], -1, HighestFret, "fret"); fret >= 0) {
            pairs.insert(pairs.end(), {static_cast<int32_t>(string), fret});
        }
    }
    return pairs;
}

void hearChord(const std::vector<int32_t>& pairs, const std::string& file) {
    const Listening listening(file);
    const std::vector<int32_t> tuning(Tuning.begin(), Tuning.end());
    audioProcess_setChordInfor(listening.handle(), tuning.data(), Tuning.size(), 0, 0);
    // The length counts integers, not pairs: five sounding strings give 10.
    audioProcess_setChordFreArr(listening.handle(), pairs.data(), static_cast<int32_t>(pairs.size()), nullptr, 0);
    audioProcess_enableChordCal(listening.handle(), 1);
    bool right = false;
    // One matching message is enough: `right` is never cleared, so later readings cannot undo it.
    // The run still goes on to the end of the tail.
    listening.runUntil(listening.length() + TailSeconds, "chordCallFromJava", '-',
                       [&](const Fields& fields) { right |= fields.at(0) == "1" && fields.at(2) == "0"; });
    fmt::print("{} {}\n", file, right ? "right" : "wrong");
}

// `pairs` holds string and fret in turn, and `frequencies` one entry for each such pair in the
// same order, so it is half as long.
struct Beat {
    double seconds = 0;
    float duration = 0;
    std::vector<int32_t> pairs;
    std::vector<float> frequencies;
};

// "1.5 0.5 1:3 2:0" starts at 1.5 s, lasts 0.5 s, and gives the pairs 1,3, 2,0 with the
// frequencies of pitches 67 and 59. A line with only the two numbers is accepted and leaves both
// lists empty.
Beat parseBeat(const std::string& line) {
    Beat beat;
    std::istringstream words(line);
    if (!(words >> beat.seconds >> beat.duration) || beat.seconds < 0 || !(beat.duration > 0)) {
        throw std::runtime_error(fmt::format("\"{}\" does not begin with SECONDS DURATION", line));
    }
    for (std::string word; words >> word;) {
        const Fields place = base::split(word, ':');
        if (place.size() != 2) {
            throw std::runtime_error(fmt::format("\"{}\" is not STRING:FRET", word));
        }
        const int string = numberIn(place[0], 1, Tuning.size(), "string");
        const int fret = numberIn(place[1], 0, HighestFret, "fret");
        beat.pairs.insert(beat.pairs.end(), {string, fret});
        beat.frequencies.push_back(
            frequencyOfPitch(static_cast<float>(Tuning[static_cast<size_t>(string - 1)] + fret)));
    }
    return beat;
}

std::vector<Beat> readBeats(const std::string& file) {
    std::ifstream lines(file);
    if (!lines) {
        throw std::runtime_error(fmt::format("{}: cannot be read", file));
    }
    std::vector<Beat> beats;
    for (std::string line; std::getline(lines, line);) {
        if (base::trim(line).empty()) {
            continue;
        }
        beats.push_back(parseBeat(line));
        // hearBeats only runs forward and takes the last beat as the latest, so starts must not go
        // back; equal starts pass. The number in the message counts from 0 and skips blank lines,
        // as the printed INDEX does.
        if (beats.size() > 1 && beats.back().seconds < beats[beats.size() - 2].seconds) {
            throw std::runtime_error(fmt::format("beat {} starts before the one above it", beats.size() - 1));
        }
    }
    return beats;
}

/// The event that score practice would send, without the lists of ringing and open strings: the engine reads neither.
AudioEvent eventOf(const std::vector<Beat>& beats, size_t index, uint64_t timeStamp) {
    // The event points into this beat and into `Tuning` and owns nothing, so `beats` must stay
    // unchanged while the event is in use.
    const Beat& beat = beats[index];
    AudioEvent event{};
    event.timeStamp = timeStamp;
    event.duration = beat.duration;
    event.soundArr = beat.pairs.data();
    event.soundLength = static_cast<int32_t>(beat.pairs.size());
    event.beatIndex = static_cast<int32_t>(index);
    event._tuneArr = Tuning.data();
    event._stringNum = Tuning.size();
    event.sfftFlag = 1;
    event.sfft_isFirst = index == 0;
    event.sfft_referFreArr = beat.frequencies.data();
    event.sfft_referLength = static_cast<int32_t>(beat.frequencies.size());
    // Compares strings and frets in the order written: "1:0 2:1" after "2:1 1:0" does not count as
    // the same.
    event.sfft_isBeforeSame = index > 0 && beats[index - 1].pairs == beat.pairs;
    event.sfft_enableDetectEndPoint = 1;
    return event;
}

void hearBeats(const std::vector<Beat>& beats, const std::string& file) {
    const Listening listening(file);
    // The engine is run up to each beat, so a beat after the sound would have it listen to silence for that long.
    if (!beats.empty() && beats.back().seconds > listening.length()) {
        throw std::runtime_error(fmt::format("beat {} starts at {} s, after the {:.3f} s of {}", beats.size() - 1,
                                             beats.back().seconds, listening.length(), file));
    }
    // Counts results over all the runs below, since an early beat may be answered while the later
    // ones are still being reached.
    size_t answered = 0;
    const auto runUntil = [&](
                              double seconds, const std::function<bool()>& done = [] { return false; }) {
        listening.runUntil(
            seconds, "staveCallFromJava", '*',
            [&](const Fields& fields) {
                fmt::print("{} {} {}\n", fields.at(1), fields.at(0), fields.at(3));
                ++answered;
            },
            done);
    };
    audioProcess_enableRecognize(listening.handle(), 1);
    for (size_t index = 0; index < beats.size(); ++index) {
        runUntil(beats[index].seconds);
        // The stamp comes from the beat's own time, not from the clock, which may already be a
        // fraction of a step past it.
        const AudioEvent event = eventOf(beats, index, listening.timeStampAt(beats[index].seconds));
        audioProcess_audioDispatch(listening.handle(), &event);
    }
    // A chord on a long beat is looked at for more than half a second after it.
    runUntil(listening.seconds() + LongestAnswerSeconds, [&] { return answered == beats.size(); });
}

void run(const std::vector<std::string>& arguments) {
    const std::string command = arguments.empty() ? "" : arguments[0];
    if (command == "tuner" && arguments.size() == 2) {
        hearTuner(arguments[1]);
    } else if (command == "chord" && arguments.size() >= 3) {
        // The shape is parsed once, before any file is opened. Each file then gets an engine of
        // its own, so no reading carries over to the next, but a file that cannot be read ends the
        // command for those after it.
        const std::vector<int32_t> pairs = chordPairs(arguments[1]);
        for (const std::string& file : std::span(arguments).subspan(2)) {
            hearChord(pairs, file);
        }
    } else if (command == "beats" && arguments.size() == 3) {
        hearBeats(readBeats(arguments[1]), arguments[2]);
    } else {
        throw std::runtime_error(std::string(Usage));
    }
}

} // namespace

int main(int argc, char** argv) {
    // Wrong usage, bad input and a message with too few fields all arrive here as exceptions and
    // end with status 1. Lines already printed stay printed.
    try {
        run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "hear: {}\n", error.what());
        return 1;
    }
}
