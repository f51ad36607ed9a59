// A score's bars in one played order, lead-in included, each with its place in time.
#pragma once

#include "platform/score/analysis/Performance.h"
#include "platform/score/model/Score.h"

namespace platform::score {

/// Whether the bars are laid out with their words, which then take room under the beats.
enum class Lyrics : bool { Dropped, Kept };

/// Refers to the score, which must outlive it.
class Timeline {
public:
    /// A played bar.
    struct Entry {
        PlayedBar played;
        const Bar* bar;
        Ticks start;
        double startSeconds;

        Ticks end() const { return start + bar->time.ticks(); }
        double seconds(Ticks length) const { return secondsOf(length, bar->tempo); }
        double secondsAt(Ticks position) const { return startSeconds + seconds(position - start); }
    };

    /// `order` must not be empty.
    Timeline(const Score& score, const PlayedOrder& order, Lyrics lyrics = Lyrics::Kept);
    explicit Timeline(const Score& score) : Timeline(score, score.order) {}
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    const Score& score() const { return _score; }
    int size() const { return std::ssize(_entries); }
    const Entry& operator[](int index) const { return _entries[index]; }
    double totalSeconds() const { return _entries.back().secondsAt(_entries.back().end()); }

    /// What a track plays in played bar `index`; in the lead-in, a whole bar's rest.
    const Measure& measure(int track, int index) const;

    /// The syllable that a beat of a track has in played bar `index` on this pass; may be empty, and is without lyrics.
    const std::string& syllable(int track, const Beat& beat, int index) const;

    /// A track as the analyses look at it.
    analysis::Performance performance(int track) const;
    /// Its played bar `index`, the entry of `performance` for it.
    analysis::PlayedMeasure playedMeasure(int track, int index) const;

private:
    const Score& _score;
    Lyrics _lyrics;
    Bar _leadInBar;
    std::vector<Measure> _leadInMeasures;
    std::vector<Entry> _entries;
};

} // namespace platform::score
