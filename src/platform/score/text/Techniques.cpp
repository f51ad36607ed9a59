/*
 * Maps each technique's name to a function that changes the effects of a beat or of a note. All
 * these functions share one signature, taking both kinds of effects and a number, so one table
 * serves for all; each uses just the parts it needs. `Technique::read` looks the name up and
 * checks its number, and the result is applied later through `applyTo`. A new technique that sets
 * a single field needs only a new row.
 */
#include "platform/score/text/Techniques.h"

namespace platform::score {
namespace {

// The class in the member pointer's type picks between this overload and the next, so `set` and
// `assign` need not be told whether a field belongs to the beat or to the note.
template <class T>
T& field(BeatEffects& beat, NoteEffects&, T BeatEffects::*member) {
    return beat.*member;
}

template <class T>
T& field(BeatEffects&, NoteEffects& note, T NoteEffects::*member) {
    return note.*member;
}

// Writes a constant fixed at compile time and ignores the number. Without a `Value` it switches a
// flag on.
template <auto Member, auto Value = true>
void set(BeatEffects& beat, NoteEffects& note, int) {
    field(beat, note, Member) = Value;
}

template <auto Member>
void assign(BeatEffects& beat, NoteEffects& note, int value) {
    auto& target = field(beat, note, Member);
    // The field may be narrower than `int` or of another type, hence the cast. The limits in the
    // table are checked before the value gets here.
    target = static_cast<std::remove_reference_t<decltype(target)>>(value);
}

// Sets two fields, which `set` cannot do: "roll-down" is the stroke of "down" with the roll flag
// added.
template <Stroke Direction>
void roll(BeatEffects& beat, NoteEffects&, int) {
    beat.stroke = Direction;
    beat.isRolled = true;
}

void graceAfter(BeatEffects&, NoteEffects& note, int interval) {
    note.graceInterval = static_cast<int8_t>(interval);
    // This is the difference from "grace", which sets the interval and leaves the place alone.
    note.gracePlace = GracePlace::After;
}

struct Form {
    Technique::Apply apply;
    // `most` alone decides whether a value is read, so a range that ended at 0 would be taken for
    // no value.
    int least = 0, most = 0; ///< Both 0 when it takes no value.
};

using N = NoteEffects;
using B = BeatEffects;

// Names are unique across notes and beats, since the first match wins. Two names may share an
// effect, as "hammer" and "pull" do. A pair of numbers gives the least and the greatest value,
// both included.
constexpr Named<Form> forms[] = {
    {"hammer", {set<&N::isLegato>}},
    {"pull", {set<&N::isLegato>}},
    {"slide", {set<&N::slide, Slide::Legato>}},
    {"shift", {set<&N::slide, Slide::Shift>}},
    {"from-above", {set<&N::slide, Slide::FromAbove>}},
    {"from-below", {set<&N::slide, Slide::FromBelow>}},
    {"out-up", {set<&N::slide, Slide::OutUp>}},
    {"out-down", {set<&N::slide, Slide::OutDown>}},
    {"bend", {set<&N::bend, Bend::Bend>}},
    {"bend-release", {set<&N::bend, Bend::BendRelease>}},
    {"bend-release-bend", {set<&N::bend, Bend::BendReleaseBend>}},
    {"prebend", {set<&N::bend, Bend::Prebend>}},
    {"prebend-release", {set<&N::bend, Bend::PrebendRelease>}},
    {"harmonic", {set<&N::harmonic, Harmonic::Natural>}},
    {"artificial", {set<&N::harmonic, Harmonic::Artificial>}},
    {"mute", {set<&N::isPalmMuted>}},
    {"ring", {set<&N::isLetRing>}},
    {"vibrato", {set<&N::vibrato, Vibrato::Slight>}},
    {"wide-vibrato", {set<&N::vibrato, Vibrato::Wide>}},
    {"trill", {set<&N::isTrill>}},
    {"tremolo", {assign<&N::tremolo>, 8, 32}},
    {"ghost", {set<&N::isGhost>}},
    {"marcato", {set<&N::isHeavyAccented>}},
    {"left-tap", {set<&N::isLeftHandTap>}},
    {"grace", {assign<&N::graceInterval>, -12, 12}},
    {"grace-after", {graceAfter, -12, 12}},
    {"finger", {assign<&N::leftFinger>, 0, 4}},
    {"pluck", {assign<&N::rightFinger>, 0, 4}},
    {"velocity", {assign<&N::velocity>, 1, 127}},

    {"ppp", {set<&B::dynamic, Dynamic::Ppp>}},
    {"pp", {set<&B::dynamic, Dynamic::Pp>}},
    {"p", {set<&B::dynamic, Dynamic::P>}},
    {"mp", {set<&B::dynamic, Dynamic::Mp>}},
    {"mf", {set<&B::dynamic, Dynamic::Mf>}},
    {"f", {set<&B::dynamic, Dynamic::F>}},
    {"ff", {set<&B::dynamic, Dynamic::Ff>}},
    {"fff", {set<&B::dynamic, Dynamic::Fff>}},
    {"down", {set<&B::stroke, Stroke::Down>}},
    {"up", {set<&B::stroke, Stroke::Up>}},
    {"roll-down", {roll<Stroke::Down>}},
    {"roll-up", {roll<Stroke::Up>}},
    {"pick-down", {set<&B::pickStroke, PickStroke::Down>}},
    {"pick-up", {set<&B::pickStroke, PickStroke::Up>}},
    {"tap", {set<&B::isTap>}},
    {"pop", {set<&B::isPop>}},
    {"slap", {set<&B::isSlap>}},
    {"rasgueado", {set<&B::isRasgueado>}},
    {"whammy", {assign<&B::whammy>, 1, 5}},
    {"fermata", {set<&B::hasFermata>}},
    {"tenuto", {set<&B::isTenuto>}},
    {"breath", {set<&B::hasBreath>}},
    {"pedal", {set<&B::pressesPedal>}},
    {"pedal-up", {set<&B::liftsPedal>}},
    {"slur", {set<&B::isSlurredToNext>}},
    {"cresc", {set<&B::hairpin, Hairpin::Crescendo>}},
    {"dim", {set<&B::hairpin, Hairpin::Diminuendo>}},
    {"8va", {set<&B::octaveShift, OctaveShift::Up>}},
    {"8vb", {set<&B::octaveShift, OctaveShift::Down>}},
    {"15ma", {set<&B::octaveShift, OctaveShift::TwoUp>}},
    {"15mb", {set<&B::octaveShift, OctaveShift::TwoDown>}},
};

} // namespace

Technique Technique::read(Scanner& scanner) {
    // The word ends at a space, a tab, "=" or ")", so in "tremolo=16" the lookup sees "tremolo"
    // and leaves "=16" to be read below.
    const Form& form = scanner.oneOf(forms, "technique", " \t=)");
    // A form without a value leaves the scanner right after its name.
    if (form.most == 0)
        return {form.apply};
    scanner.expect('=');
    // The form's own limits apply: "tremolo=16" lies within 8 to 32, and "whammy=6" fails, as 5 is
    // the most.
    return {form.apply, scanner.number(form.least, form.most)};
}

bool Technique::leadsOn() const {
    // Tries the technique on blank effects and looks at the outcome, so the answer follows the
    // table with no list of names to keep. Of the forms above, "slur" is the one that sets this
    // flag.
    BeatEffects beat;
    NoteEffects note;
    applyTo(beat, note);
    return beat.isSlurredToNext;
}

} // namespace platform::score
