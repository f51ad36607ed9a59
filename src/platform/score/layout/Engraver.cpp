#include "platform/score/layout/Engraver.h"

#include "platform/score/model/Spelling.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>

namespace platform::score {
namespace {

constexpr int middleC = 60;
constexpr int middleLine = 4;
constexpr float stemLength = 7;
constexpr float steepestBeam = 2;

/// The diatonic index of the bottom line.
int bottomLineOf(Clef clef) {
    constexpr int c4 = diatonicIndex(middleC, 0);
    constexpr std::array lines{c4 + 2, c4 - 10, c4 - 4, c4 - 6};
    return lines[static_cast<int>(clef) - 1];
}

/// How many octaves above its sound a beat is written.
int writtenOctaves(const Track& track, OctaveShift shift) {
    constexpr std::array shifts{0, -1, 1, -2, 2};
    const bool isGuitar = track.instrument >= instruments::firstGuitar && track.instrument <= instruments::lastBass;
    return shifts[static_cast<int>(shift)] + (isGuitar ? 1 : 0);
}

/// The accidentals in force in one bar.
class Accidentals {
public:
    explicit Accidentals(Key key) : _key(key) {}

    /// The sign that a note needs, which then holds on its line or space.
    std::optional<int> signFor(int position, Spelling spelling) {
        const int alteration = alterationOf(spelling);
        const auto stated = _stated.find(position);
        if (stated != _stated.end() ? stated->second == alteration : alterationOf(spelling - _key.sharps) == 0)
            return std::nullopt;
        return _stated[position] = alteration;
    }

private:
    Key _key;
    std::map<int, int> _stated;
};

/// Away from the head that lies farthest from the middle line.
Stem naturalStem(std::span<const EngravedBeat> beats) {
    int above = 0;
    int below = 0;
    for (const EngravedBeat& beat : beats) {
        if (beat.heads.empty())
            continue;
        above = std::max(above, beat.highest - middleLine);
        below = std::max(below, middleLine - beat.lowest);
    }
    return below > above ? Stem::Up : Stem::Down;
}

/// Of two heads a step apart, the one nearer the stem's end goes to the other side of the stem.
void displaceSeconds(EngravedBeat& beat) {
    if (beat.heads.size() < 2)
        return;
    std::vector<Head*> heads;
    for (Head& head : beat.heads)
        heads.push_back(&head);
    std::ranges::sort(heads, {}, [&](const Head* head) { return head->position * static_cast<int>(beat.stem); });
    for (size_t index = 1; index < heads.size(); ++index) {
        const Head& before = *heads[index - 1];
        if (std::abs(heads[index]->position - before.position) <= 1 && before.displacement == Displacement::None)
            heads[index]->displacement = beat.stem == Stem::Up ? Displacement::Right : Displacement::Left;
    }
}

/// Ends the stems of a group on one line, which follows the outer notes gently and leaves no stem too short. Heights
/// are multiplied by the stem's sign here, so that stems always point up.
void drawStems(std::span<EngravedBeat> beats, std::span<const Beat> written, std::span<const float> xs, Stem stem) {
    const float sign = static_cast<float>(stem);
    const auto nearHead = [&](const EngravedBeat& beat) { return sign * (sign > 0 ? beat.highest : beat.lowest); };
    const float rise = std::clamp((nearHead(beats.back()) - nearHead(beats.front())) / 2, -steepestBeam, steepestBeam);
    const float run = xs.back() - xs.front();
    const auto riseAt = [&](size_t index) { return run > 0 ? rise * (xs[index] - xs.front()) / run : 0; };

    // A flag has its own room, but each beam past the second takes a space from the stem.
    const unsigned shortest =
        std::ranges::max_element(written, {}, [](const Beat& beat) { return beat.duration.value; })->duration.value;
    const float length = stemLength + (beats.size() > 1 ? 2 * std::bit_width(shortest / 32) : 0);
    float height = sign * middleLine;
    for (size_t index = 0; index < beats.size(); ++index) {
        if (!beats[index].heads.empty())
            height = std::max(height, nearHead(beats[index]) + length - riseAt(index));
    }

    for (size_t index = 0; index < beats.size(); ++index) {
        EngravedBeat& beat = beats[index];
        beat.stem = stem;
        beat.stemEnd = sign * (written[index].duration.value == 1 ? nearHead(beat) : height + riseAt(index));
        beat.stemStart = beat.heads.empty() ? beat.stemEnd : sign > 0 ? beat.lowest : beat.highest;
        displaceSeconds(beat);
    }
}

} // namespace

Engraver::Engraver(const Track& track) : _track(track), _meanPitch(track.meanPitch.value_or(middleC)) {}

std::vector<EngravedBeat> Engraver::engrave(const Measure& measure, size_t voiceIndex, Key key,
                                            std::span<const BeatGroup> groups, std::span<const float> xs) const {
    const Voice& voice = measure.voices[voiceIndex];
    std::vector<EngravedBeat> engraved = placeHeads(voice, measure.clef, key);
    for (const BeatGroup group : groups) {
        const auto [first, count] = withoutOuterRests(voice, group);
        if (count == 0)
            continue;
        const std::span beats = std::span(engraved).subspan(first, count);
        const Stem stem = measure.voices.size() == 1 ? naturalStem(beats) : voiceIndex % 2 == 0 ? Stem::Up : Stem::Down;
        drawStems(beats, std::span(voice).subspan(first, count), xs.subspan(first, count), stem);
    }
    return engraved;
}

std::vector<EngravedBeat> Engraver::placeHeads(const Voice& voice, Clef clef, Key key) const {
    Accidentals accidentals(key);
    std::vector<EngravedBeat> engraved;
    engraved.reserve(voice.size());
    for (const Beat& beat : voice) {
        const int origin = bottomLineOf(clef) - stepsPerOctave * writtenOctaves(_track, beat.effects.octaveShift);
        const auto headOf = [&](int pitch, Spelling spelling, bool isTied) {
            const int position = diatonicIndex(pitch, spelling) - origin;
            return Head{.position = position,
                        .accidental = isTied ? std::nullopt : accidentals.signFor(position, spelling),
                        .digit = digitOf(pitch, spelling, key)};
        };

        EngravedBeat& placed = engraved.emplace_back();
        placed.heads.reserve(beat.notes.size());
        for (const Note& note : beat.notes) {
            const int pitch = _track.pitchOf(note);
            if (const int grace = pitch + note.effects.graceInterval; grace != pitch)
                placed.graceHeads.push_back(headOf(grace, spell(grace, key), false));
            placed.heads.push_back(headOf(pitch, note.spelling.value_or(spell(pitch, key)), note.effects.isTied));
        }
        if (!beat.isRest()) {
            const auto [lowest, highest] = std::ranges::minmax(placed.heads, {}, &Head::position);
            placed.lowest = lowest.position;
            placed.highest = highest.position;
        }
    }
    return engraved;
}

Digit Engraver::digitOf(int pitch, Spelling spelling, Key key) const {
    // Tunes lie around their tonic or above it, so the plain 1 is at most a third above the track's middle.
    const int ceiling = _meanPitch + 3;
    const int tonic = ceiling - modulo(ceiling - pitchClassOf(key.sharps), semitonesPerOctave);
    const int steps = diatonicIndex(pitch, spelling) - diatonicIndex(tonic, key.sharps);
    return {stepOf(spelling - key.sharps) + 1, alterationOf(spelling - key.sharps), quotient(steps, stepsPerOctave)};
}

} // namespace platform::score
