// Reads one track: its settings, then its bars piece by piece.
#pragma once

#include "platform/score/text/ChordReader.h"
#include "platform/score/text/ScoreParser.h"
#include "platform/score/text/VoiceReader.h"

#include <array>

namespace platform::score {

class TrackReader {
public:
    /// The first track to reach a bar adds it to `bars`. The beats' lists take `memory`, that of the score that the
    /// track goes into.
    TrackReader(std::vector<Bar>& bars, const ParseOptions& options,
                std::pmr::memory_resource* memory = std::pmr::get_default_resource());

    void readSettings(Scanner& scanner);
    /// Reads up to and including the ";".
    const Measure& readBar(Scanner& scanner);

    Track finish() && { return std::move(_track); }

private:
    /// The pieces after a bar's head.
    struct Pieces {
        std::vector<Voice> voices;
        std::vector<Scanner> voiceStarts, chords;
        std::vector<std::string_view> verses;
    };

    Bar nextBar() const;
    Pieces readPieces(Scanner& scanner);
    std::vector<Voice> repeatedVoices(const Bar& bar) const;
    void share(const Bar& bar, const Scanner& start);

    std::vector<Bar>& _bars;
    const ParseOptions& _options;
    std::pmr::memory_resource* _memory;
    Track _track;
    Clef _clef = Clef::Treble;
    ChordReader _chords;
    std::array<VoiceReader, 4> _voices;
};

} // namespace platform::score
