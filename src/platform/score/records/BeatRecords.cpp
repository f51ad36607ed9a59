/*
 * Fills a beat's record and the arrays that hang from it, which live in the arena and so last only
 * as long as it does. `write` sets the beat's own fields, builds a record for each note from the
 * note and its engraved head, and then makes the lists that need those note records finished.
 * Grace notes are gathered into a beat of their own, which goes through `write` again.
 * `writeChord` adds a chord's name and fingering separately.
 */
#include "platform/score/records/BeatRecords.h"

#include <array>
#include <numeric>

namespace platform::score {
namespace {

// Rows of frets and fingers have at least this many slots, even for an instrument with fewer
// strings.
constexpr size_t minStringSlots = 6;
// Serves both as the written value of a grace beat and as the divisor of a whole note that gives
// its ticks.
constexpr int graceValue = 8;

/// Beats and notes have these fields in common.
void writeDigit(auto& record, Digit digit) {
    record.numbered = digit.degree;
    record.octave = digit.octave;
    record.isAsc = digit.alteration == 1;
    record.isDesc = digit.alteration == -1;
    record.isHeavyAsc = digit.alteration >= 2;
    record.isHeavyDesc = digit.alteration <= -2;
}

/// The first reading of a note is that of numbered notation, and the second the staff's.
void writeHead(raw::NoteRender& record, const Head& head) {
    // Must come first, as the second reading copies its degree and octave from the fields this
    // sets.
    writeDigit(record, head.digit);
    record.numbered1 = record.numbered;
    record.octave1 = record.octave;
    // An absent accidental equals none of these numbers, so it sets no flag, whereas an accidental
    // of 0 sets `isReset1`.
    record.isAsc1 = head.accidental == 1;
    record.isDesc1 = head.accidental == -1;
    record.isReset1 = head.accidental == 0;
    record.isHeavyAsc1 = head.accidental == 2;
    record.isHeavyDesc1 = head.accidental == -2;
    record._isInflexion = head.accidental.has_value();
    record.positionIndex = head.position;
    record.direction = codeOf(head.displacement);
}

// The tie is left to `write`, since it depends on the beat before, and the parts that need the
// arena are left to `noteRecord`.
void writeEffects(raw::NoteRender& record, const NoteEffects& effects) {
    record.isDead = effects.isDead;
    record.isAccented = effects.isAccented;
    record.isHeavyAccented = effects.isHeavyAccented;
    record.isStaccato = effects.isStaccato;
    record.isGhost = effects.isGhost;
    record.isHammerOnOrPullOff = effects.isLegato;
    record.isLeftHandTapping = effects.isLeftHandTap;
    record.isPalmMute = effects.isPalmMuted;
    record.isLetRing = effects.isLetRing;
    record.trill = effects.isTrill;
    record.isTremoloPicking = effects.tremolo;
    record.isLeftHandVibrato = effects.vibrato == Vibrato::Slight;
    record.isWideVibrato = effects.vibrato == Vibrato::Wide;
    record.slide = codeOf(effects.slide);
    record.harmonic = codeOf(effects.harmonic);
}

void writeEffects(raw::BeatRender& record, const BeatEffects& effects) {
    // The records name a stroke by its arrow on the page, where the thin strings are on top.
    const uint8_t speed = effects.isRolled ? rollStroke : strumStroke;
    record.upStroke = effects.stroke == Stroke::Down ? speed : 0;
    record.downStroke = effects.stroke == Stroke::Up ? speed : 0;
    // Reads the two fields set above. A rolled `Down` stroke gives `upStroke` the roll code and
    // `downStroke` 0, so only `upArpeggio` is set. That holds as long as `rollStroke` is neither 0
    // nor equal to `strumStroke`.
    record.upArpeggio = record.upStroke == rollStroke;
    record.downArpeggio = record.downStroke == rollStroke;
    record._isStroke = effects.stroke != Stroke::None;
    record.isTapping = effects.isTap;
    record.isPopping = effects.isPop;
    record.isSlapping = effects.isSlap;
    record.isRasguedo = effects.isRasgueado;
    record.pickStroke = codeOf(effects.pickStroke);
    record.octaveAB = codeOf(effects.octaveShift);
    record.isTorus = effects.isSlurredToNext;
    record.isCrescendo = effects.hairpin == Hairpin::Crescendo;
    record.isDiminendo = effects.hairpin == Hairpin::Diminuendo;
    record.isPedalStart = effects.pressesPedal;
    record.isPedalStop = effects.liftsPedal;
    record.Fermata = effects.hasFermata;
    record.isTenuto = effects.isTenuto;
    record.isBreath = effects.hasBreath;
}

void writeDuration(raw::BeatRender& record, const Beat& beat) {
    // The fraction comes from the ticks the beat lasts, while the fields after it repeat the
    // duration as written.
    const Fraction length = Fraction::of(beat.ticks);
    record.numerator = length.numerator;
    record.denominator = length.denominator;
    record.duration = beat.duration.value;
    record.isDotted = beat.duration.dots == 1;
    record.isDoubleDotted = beat.duration.dots == 2;
    record.nTuplet = beat.duration.tuplet;
}

// Voicing checked the tie against the beat before in the score. This checks it again against the
// beat played before, which may be another one or none.
bool continues(const Note& note, const Beat* before) {
    const auto isSame = [&](const Note& other) { return other.string == note.string && other.fret == note.fret; };
    return note.effects.isTied && before && std::ranges::any_of(before->notes, isSame);
}

/// Lists the notes again, from the lowest on the staff.
void writeStaffOrder(raw::BeatRender& record, Arena& arena) {
    record.noteRenderLinearArr = arena.make<raw::NoteRender*>(record.length);
    // Fills the list with pointers to consecutive note records, so sorting moves the pointers and
    // leaves the records in the order of the beat's notes. With positions 5, 1 and 3 the list
    // points to records 1, 2 and 0, and the range is 1 to 5. The positions must be written by
    // then.
    std::iota(record.noteRenderLinearArr, record.noteRenderLinearArr + record.length, record.noteRenderArr);
    std::ranges::sort(std::span(record.noteRenderLinearArr, record.length), {}, &raw::NoteRender::positionIndex);
    if (record.length > 0) {
        record.minPositionIndex = record.noteRenderLinearArr[0]->positionIndex;
        record.maxPositionIndex = record.noteRenderLinearArr[record.length - 1]->positionIndex;
    }
}

} // namespace

// The record must arrive cleared, because the summary flags are only ever added to.
// `engraved.heads` needs a head for each note, in the order of `beat.notes`.
void BeatRecords::write(raw::BeatRender& record, const Beat& beat, const EngravedBeat& engraved,
                        const Beat* before) const {
    writeDuration(record, beat);
    writeEffects(record, beat.effects);
    record.tremoloBarRender = bendRecord(beat.effects.whammy);
    record.text = _arena.text(beat.text);
    record.isEmpty = beat.isRest();
    record.length = std::ssize(beat.notes);
    record._isMono = record.length == 1;

    record.noteRenderArr = _arena.make<raw::NoteRender>(record.length);
    for (int index = 0; index < record.length; ++index) {
        const Note& written = beat.notes[index];
        // `note` refers to the record inside the array, so the tie set next is stored there. The
        // beat's flags are gathered from it afterwards.
        raw::NoteRender& note = record.noteRenderArr[index] = noteRecord(written, engraved.heads[index], beat);
        note.isTied = continues(written, before);
        record._isTie |= note.isTied;
        record._isDead |= note.isDead;
        record._isHPS |= note.isHammerOnOrPullOff || note.slide;
        record._isX |= written.followsChord;
        record.acc |= note.isAccented || note.isHeavyAccented;
    }
    writeNoteLists(record, beat);
    writeStaffOrder(record, _arena);
    writeGrace(record, beat, engraved);
    // A beat's own digit is its melody note, which a pattern played from the chord does not have.
    if (!beat.isRest() && !record._isX)
        writeDigit(record, std::ranges::max(engraved.heads, {}, &Head::position).digit);

    record.direction = record.directionValue = codeOf(engraved.stem);
    // Stem ends count in half spaces: with a space height of 10, an end at 4 lies at 20.
    record.startY = engraved.stemStart * _spaceHeight / 2;
    record.endY = engraved.stemEnd * _spaceHeight / 2;
    record.midX = _spaceHeight / 2;
    record.rightX = _spaceHeight;
    record.midScaleX = record.marginScaleX = 1;
}

void BeatRecords::writeChord(raw::BeatRender& record, const ChordShape& chord) const {
    // The three names share one text. An empty name gives null, and `MarkWriter` then sees no
    // chord on the beat.
    record.chordName = record.markName = record.rawName = _arena.text(chord.name);
    record.baseFret = chord.baseFret();
    if (_track.isFretted()) {
        record.fretArr = stringRow(chord.frets);
        record.fingerArr = stringRow(chord.fingers);
    }
}

raw::NoteRender BeatRecords::noteRecord(const Note& note, const Head& head, const Beat& beat) const {
    const NoteEffects& effects = note.effects;
    // Strings lie one space apart, with the last at 0: of six strings at a space height of 10,
    // string 1 is at 50 and string 6 at 0.
    const float y = (_track.stringCount() - note.string) * _spaceHeight;
    raw::NoteRender record{.fret = static_cast<int8_t>(note.fret),
                           .dynamic = codeOf(beat.effects.dynamic),
                           .index = static_cast<uint8_t>(note.string - 1),
                           .bendRender = bendRecord(effects.bend),
                           .leftPoint = {0, y},
                           .midPoint = {_spaceHeight / 2, y},
                           .rightPoint = {_spaceHeight, y}};
    writeEffects(record, effects);
    writeHead(record, head);
    // One finger is enough for the pair to be written, left before right; the other then holds
    // `noFingerMark`.
    if (effects.leftFinger != noFingerMark || effects.rightFinger != noFingerMark)
        record.fingerArr = _arena.copy<int8_t>(std::array{effects.leftFinger, effects.rightFinger});
    if (effects.graceInterval != 0) {
        // Fret 5 with an interval of -2 gives 3. The lower bound of 0 matters because a negative
        // fret would wrap round in an unsigned byte.
        record.graceRender = _arena.make<raw::GraceRender>();
        *record.graceRender = {static_cast<uint8_t>(std::max(note.fret + effects.graceInterval, 0)), record.dynamic,
                               codeOf(effects.gracePlace), graceValue};
    }
    return record;
}

void BeatRecords::writeNoteLists(raw::BeatRender& record, const Beat& beat) const {
    record.pitchArr = _arena.copy<int32_t>(beat.notes, [&](const Note& note) { return _track.pitchOf(note); });
    record.dynamicArr = _arena.copy<int32_t>(beat.notes, [&](const Note& note) { return beat.velocityOf(note); });
    // `pair` moves on while the record keeps the start. Notes on string 2 at fret 1 and string 5
    // at fret 3 give 2, 1, 5, 3.
    int32_t* pair = record.soundArr = _arena.make<int32_t>(2 * beat.notes.size());
    for (const Note& note : beat.notes) {
        *pair++ = note.string;
        *pair++ = note.fret;
    }
}

void BeatRecords::writeGrace(raw::BeatRender& record, const Beat& beat, const EngravedBeat& engraved) const {
    if (engraved.graceHeads.empty())
        return;
    Beat grace{.duration = {.value = graceValue}, .ticks = wholeNote / graceValue};
    grace.effects.dynamic = beat.effects.dynamic;
    // Keeps the notes' order, which must match that of `graceHeads`, as `write` pairs heads with
    // notes by index.
    for (const Note& note : beat.notes) {
        if (note.effects.graceInterval != 0)
            grace.notes.push_back({.string = note.string, .fret = note.fret + note.effects.graceInterval});
    }
    record.graceRender = _arena.make<raw::BeatRender>();
    // The heads passed on have no grace heads of their own, so the recursion ends after one level.
    // Without a beat before, no grace note is tied.
    write(*record.graceRender, grace, {.heads = engraved.graceHeads, .stem = Stem::Up}, nullptr);
}

raw::BendRender* BeatRecords::bendRecord(Bend bend) const {
    if (bend == Bend::None)
        return nullptr;
    return _arena.copy<raw::BendRender>(std::array{raw::BendRender{static_cast<char>(bend)}});
}

int8_t* BeatRecords::stringRow(const std::vector<int>& values) const {
    const size_t slots = std::max(values.size(), minStringSlots);
    int8_t* row = _arena.make<int8_t>(slots);
    // Slots beyond the given values are filled as muted, so a chord of four strings gets two muted
    // slots at the end, and one of seven keeps its seven.
    std::fill(std::ranges::copy(values, row).out, row + slots, mutedString);
    return row;
}

} // namespace platform::score
