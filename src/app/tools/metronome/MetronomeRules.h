// What the metronome plays: its settings, the accents of a bar and their subdivision.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace app {

/// The accent of a beat.
enum class TempoMode { None, Weak, SecondStrong, Strong, StrongStrong };

struct MetronomeSettings {
    static constexpr int MIN_TEMPO = 20, MAX_TEMPO = 360;
    static constexpr int MIN_NUM = 1, MAX_NUM = 16;
    static constexpr int MIN_DEN = 1, MAX_DEN = 32;
    static constexpr std::array nameArr{"Africa", "Congas1", "Congas2", "drum", "Latino", "Samba", "dd", "ee", "ff",
                                        "gg",     "hh",      "ii",      "jj",   "kk",     "aa",    "bb", "cc"};

    int tone = 5;
    int tempo = 90;
    int numerator = 4;
    int denominator = 4;
    int blinking = 0;               ///< 1 lights all cells at every beat.
    bool isQuarterNoteMode = false; ///< The tempo counts quarter notes, not beats.

    /// What is stored out of range reads as its default.
    static MetronomeSettings load();
    void save() const;

    /// These two ignore a text that is no valid value.
    void readTempo(std::string_view text);
    void readTimeSignature(std::string_view text);
    std::string timeSignature() const;

    double beatSeconds() const { return 60.0 / tempo * (isQuarterNoteMode ? 4.0 / denominator : 1); }
};

/// The usual accents of a bar.
std::vector<TempoMode> getTempoRule(int numerator);

struct BarSteps {
    std::vector<TempoMode> levels;
    int size; ///< Steps a beat.
};

/// `mode` names a subdivision; any other number gives plain beats.
BarSteps getSyncopationRule(std::span<const TempoMode> ruleArr, int mode);

/// The subdivisions 0 to 3 are the screen's choices; the others can only be typed.
inline constexpr int listedSubdivisions = 4;
/// Whether the list offers that choice for a beat of this note value: it has no icons for parts of a thirty-second
/// note, nor for a quarter of a sixteenth.
constexpr bool offersSubdivision(int denominator, int choice) {
    return denominator < 32 && (choice != 3 || denominator != 16);
}

} // namespace app
