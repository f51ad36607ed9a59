/*
 * Reads settings of the form "{\name values \name values}" into credits, a track or a bar.
 * `readBraces` splits off each name and leaves the scanner at the values; a table then finds the
 * function that reads them. Track and bar settings share one table and one `Target`, and each
 * entry's place decides whether it is allowed there. A setting has to take all of its values,
 * because the next thing must be a backslash or the closing brace. Settings apply in the order
 * written, so a later one can override an earlier one.
 */
#include "platform/score/text/Settings.h"

#include "base/Text.h"

#include <bit>

namespace platform::score {
namespace {

constexpr int minStrings = 4, maxStrings = 8;
// `lowestPitch` is the least that a string can be tuned to, and also fills the tuning of tracks
// that are not fretted.
constexpr int lowestPitch = 21, highestOpenString = 84;
// Limits both the number of times a repeat is played and the numbers of its endings.
constexpr int maxPasses = 32;

/// String 1 first. Other tracks than ukuleles take as many of these as they have strings.
constexpr int guitarTuning[maxStrings] = {64, 59, 55, 50, 45, 40, 35, 30};

constexpr Named<std::string Credits::*> creditFields[] = {
    {"version", &Credits::version},     {"title", &Credits::title},       {"subtitle", &Credits::subtitle},
    {"artist", &Credits::artist},       {"album", &Credits::album},       {"composer", &Credits::composer},
    {"copyright", &Credits::copyright}, {"arranger", &Credits::arranger}, {"notes", &Credits::notes},
};

constexpr Named<Clef> clefs[] = {
    {"treble", Clef::Treble}, {"bass", Clef::Bass}, {"alto", Clef::Alto}, {"tenor", Clef::Tenor}};

constexpr Named<bool> switches[] = {{"on", true}, {"off", false}};

constexpr Named<Mark> marks[] = {
    {"fine", Mark::Fine}, {"segno", Mark::Segno},      {"segno2", Mark::DoubleSegno},
    {"coda", Mark::Coda}, {"coda2", Mark::DoubleCoda},
};

// Words are compared whole, so "dc" does not catch "dc-coda" and the order of the entries is free.
constexpr Named<Jump> jumps[] = {
    {"dc", Jump::DaCapo},
    {"ds", Jump::DalSegno},
    {"dss", Jump::DalDoubleSegno},
    {"to-coda", Jump::ToCoda},
    {"to-coda2", Jump::ToDoubleCoda},
    {"dc-coda", Jump::DaCapoAlCoda},
    {"ds-coda", Jump::DalSegnoAlCoda},
    {"dss-coda", Jump::DalDoubleSegnoAlCoda},
    {"dc-coda2", Jump::DaCapoAlDoubleCoda},
    {"ds-coda2", Jump::DalSegnoAlDoubleCoda},
    {"dss-coda2", Jump::DalDoubleSegnoAlDoubleCoda},
    {"dc-fine", Jump::DaCapoAlFine},
    {"ds-fine", Jump::DalSegnoAlFine},
    {"dss-fine", Jump::DalDoubleSegnoAlFine},
};

// Takes a copy of the token and wants all of it to be the number: "12" passes and "12a" fails.
int numberOf(Scanner token, int least, int most) {
    const int number = token.number(least, most);
    token.expectEnd();
    return number;
}

std::string readText(Scanner& scanner) {
    return base::validUtf8(scanner.skipSpace().quoted());
}

TimeSignature timeOf(Scanner token) {
    const Scanner start = token;
    const int numerator = token.number(1, 32);
    token.expect('/');
    const int denominator = numberOf(token, 1, 64);
    // A power of two has a single bit set, so 7/8 passes and 7/12 fails. The error uses `start`,
    // since `token` has moved past the numerator.
    if (!std::has_single_bit(static_cast<unsigned>(denominator)))
        start.fail("there is no such time signature");
    return {numerator, denominator};
}

Key keyOf(Scanner token) {
    constexpr int maxSigns = 7;
    // A minor key has the signature of the major key three fifths below its tonic. A is 3, so A
    // minor has 0 sharps; C is 0, so C minor has -3, which is three flats.
    constexpr Spelling minorTonic = 3;
    const Scanner start = token;
    const Spelling tonic = token.noteName();
    const bool isMinor = token.accept('m');
    token.expectEnd();
    const Key key{isMinor ? tonic - minorTonic : tonic, isMinor};
    // G# major would need 8 sharps and fails, while Cb major, with 7 flats, is still a key.
    if (std::abs(key.sharps) > maxSigns)
        start.fail("there is no such key");
    return key;
}

/// What the settings of one pair of braces work on.
struct Target {
    Track& track;
    ChordReader& chords;
    Bar& bar;
    // Kept apart from the bar because `Bar` is not where the clef is stored; each measure of a
    // track has its own.
    Clef& clef;
};

void setStrings(Scanner& scanner, Target& target) {
    Track& track = target.track;
    const int count = numberOf(scanner.token(), minStrings, maxStrings);
    // Asking for the number of strings that the track already has keeps its tuning, even an
    // unusual one.
    if (count == track.stringCount())
        return;
    if (!track.isFretted()) {
        track.tuning.assign(count, lowestPitch);
    } else if (count > minStrings) {
        // Five strings get 64, 59, 55, 50 and 45: the first five of the guitar's.
        track.tuning.assign(guitarTuning, guitarTuning + count);
    } else {
        // The ukulele's A4, E4, C4 and G4, string 1 first. The last is higher than its neighbour,
        // so pitches need not fall from string to string. Only a steel guitar turns into a
        // ukulele; any other instrument stays as it was chosen.
        track.tuning = {69, 64, 60, 67};
        if (track.instrument == instruments::steelGuitar)
            track.instrument = instruments::ukulele;
    }
}

void setTuning(Scanner& scanner, Target& target) {
    const Scanner start = scanner;
    std::vector<int> tuning;
    // Ends at an empty token, which is what the scanner gives at a separator such as the next
    // backslash or the closing brace.
    for (Scanner token = scanner.token(); !token.atEnd(); token = scanner.token()) {
        // "E4 B3 G3 D3 A2 E2" becomes 64, 59, 55, 50, 45, 40. The list reaches the track only
        // after every pitch and the count have passed.
        tuning.push_back(token.pitch().pitch);
        token.expectEnd();
        if (tuning.back() < lowestPitch || tuning.back() > highestOpenString)
            token.fail("no string is tuned to this pitch");
    }
    if (tuning.size() < minStrings || tuning.size() > maxStrings)
        start.fail("expected a pitch for each of 4 to 8 strings");
    target.track.tuning = std::move(tuning);
}

void setSound(Track& track, int instrument, int bank) {
    track.instrument = instrument;
    track.bank = bank;
    // Asked once both the instrument and the bank are set. A track that is not fretted gets the
    // largest number of strings, all at the same pitch.
    if (!track.isFretted())
        track.tuning.assign(maxStrings, lowestPitch);
}

void setPiano(Scanner&, Target& target) {
    setSound(target.track, instruments::piano, 0);
    target.track.part = instruments::pianoPart;
}

void defineChords(Scanner& scanner, Target& target) {
    for (Scanner token = scanner.token(); !token.atEnd(); token = scanner.token()) {
        // The returned shape is not needed here: reading it is what makes `chords` remember it
        // under its name.
        target.chords.readShape(token, target.track);
        token.expectEnd();
    }
}

void setEndings(Scanner& scanner, Target& target) {
    // Takes at least one number and goes on while a digit follows, so "1 2" puts this bar in the
    // first and second endings.
    do
        target.bar.endings.insert(numberOf(scanner.token(), 1, maxPasses));
    while (scanner.skipSpace().atDigit());
}

struct Setting {
    // The order matters, because `readSettings` compares places: a bar's head allows both, a
    // track's braces only the first.
    enum Place { InTrack, InBar };

    Place place;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*read)(Scanner&, Target&);
};

// clang-format off
constexpr Named<Setting> settings[] = {
    {"name",       {Setting::InTrack, [](Scanner& s, Target& t) { t.track.name = readText(s); }}},
    {"string",     {Setting::InTrack, setStrings}},
    {"tuning",     {Setting::InTrack, setTuning}},
    {"capo",       {Setting::InTrack, [](Scanner& s, Target& t) { t.track.capo = numberOf(s.token(), 0, 12); }}},
    {"volume",     {Setting::InTrack, [](Scanner& s, Target& t) { t.track.volume = numberOf(s.token(), 0, 127); }}},
    {"instrument", {Setting::InTrack, [](Scanner& s, Target& t) { setSound(t.track, numberOf(s.token(), 0, 127), t.track.bank); }}},
    {"bank",       {Setting::InTrack, [](Scanner& s, Target& t) { setSound(t.track, t.track.instrument, numberOf(s.token(), 0, 128)); }}},
    {"drums",      {Setting::InTrack, [](Scanner&, Target& t) { setSound(t.track, 0, instruments::drumBank); }}},
    {"piano",      {Setting::InTrack, setPiano}},
    {"chord",      {Setting::InTrack, defineChords}},
    {"time",       {Setting::InBar, [](Scanner& s, Target& t) { t.bar.nominalTime = timeOf(s.token()); }}},
    {"key",        {Setting::InBar, [](Scanner& s, Target& t) { t.bar.key = keyOf(s.token()); }}},
    {"tempo",      {Setting::InBar, [](Scanner& s, Target& t) { t.bar.tempo = numberOf(s.token(), 10, 400); }}},
    {"clef",       {Setting::InBar, [](Scanner& s, Target& t) { t.clef = s.token().oneOf(clefs, "clef"); }}},
    {"pickup",     {Setting::InBar, [](Scanner&, Target& t) { t.bar.isPickup = true; }}},
    {"shuffle",    {Setting::InBar, [](Scanner& s, Target& t) { t.bar.isShuffled = s.token().oneOf(switches, "switch"); }}},
    {"double",     {Setting::InBar, [](Scanner&, Target& t) { t.bar.hasDoubleLine = true; }}},
    {"repeat",     {Setting::InBar, [](Scanner&, Target& t) { t.bar.startsRepeat = true; }}},
    {"times",      {Setting::InBar, [](Scanner& s, Target& t) { t.bar.repeatTimes = numberOf(s.token(), 2, maxPasses); }}},
    {"ending",     {Setting::InBar, setEndings}},
    {"mark",       {Setting::InBar, [](Scanner& s, Target& t) { t.bar.marks.insert(s.token().oneOf(marks, "mark")); }}},
    {"jump",       {Setting::InBar, [](Scanner& s, Target& t) { t.bar.jumps.insert(s.token().oneOf(jumps, "jump")); }}},
};
// clang-format on

/// Hands `readSetting` the name of each setting, with the scanner at its values.
void readBraces(Scanner& scanner, const auto& readSetting) {
    // Without a brace nothing is read but the space before it, so the braces are optional
    // everywhere.
    if (!scanner.skipSpace().accept('{'))
        return;
    while (!scanner.skipSpace().accept('}')) {
        // Text that ends before the closing brace fails here as well.
        if (!scanner.accept('\\'))
            scanner.fail("expected a setting or '}'");
        readSetting(scanner.token());
    }
}

/// `widest` is `InTrack` where there is no bar to set.
void readSettings(Scanner& scanner, Target target, Setting::Place widest) {
    readBraces(scanner, [&](const Scanner name) {
        // Looks the word up in a copy, so that `name` still points at its start if a check below
        // fails.
        const Setting& setting = Scanner(name).oneOf(settings, "setting");
        if (setting.place > widest)
            name.fail("this setting belongs in a bar's head, after \"@M\"");
        // Comparing before and after catches every setting that retunes the strings, such as
        // "instrument" or "drums", and not just "tuning".
        const std::vector<int> tuning = target.track.tuning;
        const int capo = target.track.capo;
        setting.read(scanner, target);
        const bool isRetuned = target.track.tuning != tuning;
        // Once the track has a measure, its strings and capo are fixed. Repeating the values it
        // already has is still allowed.
        if (!target.track.measures.empty() && (isRetuned || target.track.capo != capo))
            name.fail("strings and capo cannot change after a track's first bar");
        // The remembered shapes were read for the old strings. "chord" therefore has to come after
        // whatever retunes the track; a change of capo alone keeps the shapes.
        if (isRetuned)
            target.chords = {};
    });
}

} // namespace

Track defaultTrack() {
    // Six strings, from 64 down to 40.
    return {.tuning = {guitarTuning, guitarTuning + 6}};
}

void readCredits(Scanner& scanner, Credits& credits) {
    readBraces(scanner, [&](Scanner name) {
        // The name is checked before its value is read, so an unknown name is reported first.
        std::string& field = credits.*name.oneOf(creditFields, "setting of a score");
        field = readText(scanner);
    });
}

void readTrackSettings(Scanner& scanner, Track& track, ChordReader& chords) {
    // These only fill the places in `Target`. The check on `InTrack` turns bar settings away
    // before they could write to them.
    Bar noBar;
    Clef noClef{};
    readSettings(scanner, {track, chords, noBar, noClef}, Setting::InTrack);
}

void readBarHead(Scanner& scanner, Bar& bar, Clef& clef, Track& track, ChordReader& chords) {
    readSettings(scanner, {track, chords, bar, clef}, Setting::InBar);
}

} // namespace platform::score
