#include "devtools/takes/ChordFigures.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <set>
#include <thread>

#include "devtools/takes/VariedStrums.h"
#include "platform/audio/analysis/ChordChecker.h"

namespace takes {

using namespace platform::audio;
using enum Figure::Goal;

namespace {

constexpr double RightAim = 99;
constexpr double OtherAim = 0.5;
constexpr double SemitoneAim = 2;

/// Calls `work` with every index below `count`, on a few threads.
void inParallel(size_t count, const std::function<void(size_t)>& work) {
    constexpr unsigned MostThreads = 3;
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> threads;
    for (unsigned thread = 0; thread < std::min(MostThreads, std::max(1u, std::thread::hardware_concurrency()));
         ++thread) {
        threads.emplace_back([&] {
            for (size_t index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
}

bool isAccepted(const Sound& sound, const std::vector<int>& pitches) {
    ChordChecker checker;
    checker.expect(pitches);
    return std::ranges::any_of(checker.feed(sound), &ChordReading::right);
}

/// The looks at one strum, in the order they were taken.
using StrumLooks = std::vector<NoteMatch>;

/// One take checked against one shape: what every look at each strum measured. Verdicts only end a strum early, once
/// one is right, so any rules accept the take exactly when they accept one of these looks, given the strum's earlier
/// ones.
struct Trial {
    std::vector<StrumLooks> strums;
    bool rightShape = false;
    std::string guitar;
    std::string room;

    bool accepted(const ChordRules& rules) const {
        return std::ranges::any_of(strums, [&](const StrumLooks& looks) {
            for (size_t count = 1; count <= looks.size(); ++count) {
                if (holdsChord(std::span(looks).first(count), rules)) {
                    return true;
                }
            }
            return false;
        });
    }
};

std::vector<StrumLooks> looksAt(const Sound& sound, const std::vector<int>& pitches) {
    const ChordRules acceptingNothing{.minExplained = 2};
    std::vector<StrumLooks> strums;
    ChordChecker checker(acceptingNothing, [&](std::span<const NoteMatch> looks) {
        if (looks.size() == 1) {
            strums.emplace_back();
        }
        strums.back().push_back(looks.back());
    });
    checker.expect(pitches);
    checker.feed(sound);
    return strums;
}

std::vector<std::string> fieldsOf(const std::string& take) {
    std::vector<std::string> fields(1);
    for (const char letter : take) {
        if (letter == '-') {
            fields.emplace_back();
        } else {
            fields.back().push_back(letter);
        }
    }
    return fields;
}

std::vector<Trial> trialsOf(Recordings chords) {
    const std::set<std::vector<int>> shapeSet = shapesOf(chords);
    const std::vector<std::vector<int>> shapes(shapeSet.begin(), shapeSet.end());
    for (const Recording& chord : chords) {
        if (fieldsOf(chord.take).size() < 3) {
            throw std::runtime_error(chord.take + " names no guitar and room");
        }
    }
    std::vector<Trial> trials(chords.size() * shapes.size());
    inParallel(trials.size(), [&](size_t index) {
        const Recording& chord = chords[index / shapes.size()];
        const std::vector<int>& shape = shapes[index % shapes.size()];
        const std::vector<std::string> fields = fieldsOf(chord.take);
        trials[index] = {looksAt(chord.sound, shape), shape == chord.pitches, fields[1], fields[2]};
    });
    return trials;
}

struct Shares {
    double right = 0;
    double other = 0;

    /// How far from their aims, each in units of the room its aim leaves.
    double cost() const { return (100 - right) / (100 - RightAim) + other / OtherAim; }
};

Shares sharesOf(std::span<const Trial* const> trials, const ChordRules& rules) {
    Share right;
    Share other;
    for (const Trial* trial : trials) {
        (trial->rightShape ? right : other).count(trial->accepted(rules));
    }
    return {right.percent(), other.percent()};
}

/// Each bound in turn set to the value among a few around its own that does best on `trials`.
ChordRules fittedTo(std::span<const Trial* const> trials) {
    constexpr std::array Factors{0.5f, 0.71f, 1.0f, 1.41f, 2.0f};
    ChordRules rules;
    for (const ChordBound& bound : ChordBounds) {
        const float own = rules.*bound.value;
        float best = own;
        double bestCost = sharesOf(trials, rules).cost();
        for (const float factor : Factors) {
            rules.*bound.value = own * factor;
            if (const double cost = sharesOf(trials, rules).cost(); cost < bestCost) {
                best = rules.*bound.value;
                bestCost = cost;
            }
        }
        rules.*bound.value = best;
    }
    return rules;
}

/// Fitted on the trials of one value of `side` and measured on those of the other, both ways round.
Shares acrossSides(std::span<const Trial> trials, std::string Trial::*side) {
    std::set<std::string> values;
    for (const Trial& trial : trials) {
        values.insert(trial.*side);
    }
    Shares sum;
    for (const std::string& value : values) {
        std::vector<const Trial*> fitting;
        std::vector<const Trial*> measured;
        for (const Trial& trial : trials) {
            (trial.*side == value ? fitting : measured).push_back(&trial);
        }
        const Shares shares = sharesOf(measured, fittedTo(fitting));
        sum.right += shares.right / static_cast<double>(values.size());
        sum.other += shares.other / static_cast<double>(values.size());
    }
    return sum;
}

} // namespace

std::vector<Figure> chordFigures(Recordings chords) {
    const std::set<std::vector<int>> shapes = shapesOf(chords);
    Share right;
    Share other;
    for (const Recording& chord : chords) {
        for (const std::vector<int>& shape : shapes) {
            (shape == chord.pitches ? right : other).count(isAccepted(chord.sound, shape));
        }
    }
    return {{"chords: right chord accepted, %", right.percent(), AtLeast, 97},
            {"chords: other chords accepted, %", other.percent(), AtMost, 1}};
}

std::vector<Figure> chordFiguresAcross(Recordings chords) {
    const std::vector<Trial> trials = trialsOf(chords);
    const Shares guitars = acrossSides(trials, &Trial::guitar);
    const Shares rooms = acrossSides(trials, &Trial::room);
    return {{"chords, the other guitar: right chord accepted, %", guitars.right, AtLeast, RightAim},
            {"chords, the other guitar: other chords accepted, %", guitars.other, AtMost, OtherAim},
            {"chords, the other room: right chord accepted, %", rooms.right, AtLeast, RightAim},
            {"chords, the other room: other chords accepted, %", rooms.other, AtMost, OtherAim}};
}

std::vector<Figure> variedChordFigures() {
    constexpr size_t TakesPerChord = 16;
    constexpr size_t SemitoneShapesPerTake = 3;
    const std::vector<GuitarChord>& chords = usualChords();
    struct Counts {
        Share right, other, semitone;
    };
    std::vector<Counts> counts(chords.size() * TakesPerChord);
    inParallel(counts.size(), [&](size_t index) {
        const GuitarChord& chord = chords[index / TakesPerChord];
        const auto seed = static_cast<unsigned>(index * 2 + 1);
        const Sound sound = strumOn(randomGuitar(seed, chord.frets), chord.frets, seed + 1);
        Counts& count = counts[index];
        for (const GuitarChord& shape : chords) {
            (&shape == &chord ? count.right : count.other).count(isAccepted(sound, pitchesOf(shape.frets)));
        }
        // A string fretted one semitone off, in turn on the strings that the shape plays.
        std::vector<Frets> apart;
        for (size_t string = 0; string < 6; ++string) {
            for (const int step : {-1, 1}) {
                Frets frets = chord.frets;
                if (frets[string] + step >= 0 && frets[string] >= 0) {
                    frets[string] += step;
                    apart.push_back(frets);
                }
            }
        }
        // Three different shapes, spread over the strings: a fixed stride could come back to the same shape when it
        // shares a factor with their number.
        const size_t stride = std::max<size_t>(1, apart.size() / SemitoneShapesPerTake);
        for (size_t shape = 0; shape < SemitoneShapesPerTake; ++shape) {
            count.semitone.count(isAccepted(sound, pitchesOf(apart[(index * 5 + shape * stride) % apart.size()])));
        }
    });
    // Every take has as many checks of each kind, so the mean of their shares is the share of all.
    double right = 0, other = 0, semitone = 0;
    for (const Counts& count : counts) {
        right += count.right.percent();
        other += count.other.percent();
        semitone += count.semitone.percent();
    }
    const auto mean = [&](double total) { return total / static_cast<double>(counts.size()); };
    return {{"chords, varied: right chord accepted, %", mean(right), AtLeast, RightAim},
            {"chords, varied: other chords accepted, %", mean(other), AtMost, OtherAim},
            {"chords, varied: one semitone apart accepted, %", mean(semitone), AtMost, SemitoneAim}};
}

} // namespace takes
