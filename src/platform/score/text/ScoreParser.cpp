/*
 * Turns score text into a `Score`, or into a logged error and no value. `ScoreReader` reads the
 * tracks one after another against one shared list of bars, then completes every track to the
 * length of that list, checks the jumps, and works out the order in which the bars are played. Any
 * step can throw a `SyntaxError`, which `parse` catches for whole scores and `parseRhythm` for a
 * single bar.
 */
#include "platform/score/text/ScoreParser.h"

#include "base/Log.h"
#include "base/Text.h"
#include "platform/score/model/PlayedOrder.h"
#include "platform/score/model/Voicing.h"
#include "platform/score/text/Settings.h"
#include "platform/score/text/TrackReader.h"

#include <algorithm>

namespace platform::score {
namespace {

constexpr size_t maxTracks = 16;
/// Notes and rests. A few lines can repeat into more than any memory holds.
constexpr size_t maxSize = 400'000;

size_t sizeOf(const Measure& measure) {
    size_t size = 0;
    for (const Voice& voice : measure.voices) {
        for (const Beat& beat : voice)
            size += std::max({size_t{1}, beat.gestures.size(), beat.notes.size()});
    }
    return size;
}

class ScoreReader {
public:
    ScoreReader(std::string_view text, const ParseOptions& options) : _scanner(text), _options(options) {}

    // Uses the reader up, since the score is moved out of it.
    Score read() && {
        if (_scanner.skipSpace().accept("@Score"))
            readCredits(_scanner, _score.credits);
        // Runs at least once, so a text without tracks fails for want of "@Tab". `readTrack` stops
        // only at the end or at the next "@Tab", with the space before it already passed.
        do
            readTrack();
        while (!_scanner.atEnd());

        // Waits until all tracks are read, because a later track can lengthen the shared list of
        // bars. It has to precede `unfoldBars`, which looks up each played bar in every track.
        for (Track& track : _score.tracks)
            complete(track);
        checkJumps();
        unfoldBars();
        return std::move(_score);
    }

private:
    void readTrack() {
        if (_score.tracks.size() == maxTracks)
            _scanner.fail("too many tracks");
        if (!_scanner.skipSpace().accept("@Tab"))
            _scanner.fail("expected \"@Tab\"");
        TrackReader reader(_score.bars, _options, _score.memory.resource());
        reader.readSettings(_scanner);
        if (!_scanner.skipSpace().accept("@M"))
            _scanner.fail("expected \"@M\"");
        while (!_scanner.skipSpace().atEnd() && !_scanner.rest().starts_with("@Tab")) {
            // Only the first "@M" is required. Later ones are passed over, and whatever else comes
            // is read as a bar.
            if (!_scanner.accept("@M"))
                count(_writtenSize, reader.readBar(_scanner));
        }
        _score.tracks.push_back(std::move(reader).finish());
    }

    void count(size_t& size, const Measure& measure) const {
        size += sizeOf(measure);
        // Checked after each measure, so that counting stops soon after the limit is crossed.
        // Exactly `maxSize` still passes.
        if (size > maxSize)
            _scanner.fail("the score has too many notes");
    }

    void complete(Track& track) const {
        const Clef clef = track.measures.empty() ? Clef::Treble : track.measures.back().clef;
        // If the score has eight bars and this track five, it gets three bars of rest in the clef
        // of its fifth. A track with no measures rests in treble clef.
        for (size_t bar = track.measures.size(); bar < _score.bars.size(); ++bar)
            track.measures.push_back({.voices = {wholeBarRest(_score.bars[bar].time)}, .clef = clef});
        voiceTrack(track);
        // Without a `beamUnits` function the loop does not run at all.
        for (size_t bar = 0; _options.beamUnits && bar < _score.bars.size(); ++bar)
            track.measures[bar].beamUnits = _options.beamUnits(track.measures[bar].beats(), _score.bars[bar].time);
    }

    void checkJumps() const {
        const std::map<Mark, int> marks = markedBars(_score.bars);
        for (size_t bar = 0; bar < _score.bars.size(); ++bar) {
            for (const Jump jump : _score.bars[bar].jumps) {
                if (const std::optional<Mark> target = targetOf(jump); target && !marks.contains(*target))
                    _scanner.fail(fmt::format("bar {} jumps to a mark that the score lacks", bar + 1));
            }
        }
    }

    void unfoldBars() {
        std::optional<PlayedOrder> order = unfold(_score.bars, _options.leadIn);
        if (!order)
            _scanner.fail("the repeats make too many bars");
        // An order that ends in a lead-in bar has none of the score's own bars after it.
        if (order->empty() || order->back().bar == leadInMeasure)
            _scanner.fail("the score has no bar to play");
        _score.order = std::move(*order);

        // The written size does not bound the played one: 20,000 notes repeated 32 times make
        // 640,000. Lead-in entries are left out, as they are no index into the measures.
        size_t playedSize = 0;
        for (const PlayedBar played : _score.order) {
            for (const Track& track : _score.tracks) {
                if (played.bar != leadInMeasure)
                    count(playedSize, track.measures[played.bar]);
            }
        }
    }

    Scanner _scanner;
    // Must outlive the reader, which keeps only the reference.
    const ParseOptions& _options;
    Score _score;
    // Summed over all tracks, not for each one.
    size_t _writtenSize = 0;
};

void report(const SyntaxError& error, std::string_view text, std::string_view source) {
    // `error.where` has to point into `text`, or this difference means nothing. On the first line
    // `rfind` finds no newline, and adding 1 to `npos` wraps to 0, which is where that line
    // starts.
    const std::string_view before = text.substr(0, error.where - text.data());
    const std::string_view line = before.substr(before.rfind('\n') + 1);
    // The reason may quote the rest of a token, so it is made valid UTF-8 and cut to 200
    // characters.
    base::logError("Cannot read {}: line {}, column {}: {}", source, std::ranges::count(before, '\n') + 1,
                   base::characterCount(line) + 1, base::substring(base::validUtf8(error.reason), 0, 200));
}

std::optional<Score> parse(std::string_view text, const ParseOptions& options, std::string_view source) {
    try {
        return ScoreReader(text, options).read();
    } catch (const SyntaxError& error) {
        report(error, text, source);
        return std::nullopt;
    }
}

} // namespace

std::optional<Score> parseScore(std::string_view text, const ParseOptions& options) {
    return parse(text, options, "the score");
}

std::optional<Score> loadScore(const base::Path& path, const ParseOptions& options) {
    if (const std::optional<std::string> text = base::readTextFile(path))
        return parse(*text, options, path.string());
    base::logError("Cannot open the score {}", path.string());
    return std::nullopt;
}

std::optional<Rhythm> parseRhythm(std::string_view text) {
    // The newline ends a comment on the last line, which would otherwise hide the added ";". The
    // string is declared outside the `try` because `report` measures the error's place in it.
    const std::string bar = std::string(text) + "\n;";
    try {
        std::vector<Bar> bars;
        const ParseOptions options;
        TrackReader reader(bars, options);
        Scanner scanner(bar);
        Voice beats = reader.readBar(scanner).beats();
        // `readBar` has added the bar to `bars`, which started empty.
        return Rhythm{bars.front().time, std::move(beats)};
    } catch (const SyntaxError& error) {
        report(error, bar, "the rhythm");
        return std::nullopt;
    }
}

} // namespace platform::score
