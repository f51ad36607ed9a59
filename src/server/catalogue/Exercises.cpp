/*
 * Turns the entries of exercises.json into complete score texts. Each entry passes through the
 * function for its kind, chordChange, rhythm or scale, which fills an Exercise; scoreOf then wraps
 * that in a score for one instrument. Where the instruments differ, valueFor picks the right value
 * on the way. The rhythm patterns are also handed out on their own, grouped by time signature,
 * from a separate reading of the same file.
 */
#include "server/catalogue/Exercises.h"

#include "base/Text.h"
#include "server/catalogue/Content.h"

#include <fmt/format.h>

namespace server {

namespace {

using Words = std::vector<std::string>;

/// The trainer teaches a pattern only when it is held for three bars; eight give the hand time to settle.
constexpr size_t barsPerPattern = 8;

/// A value that is the same for both instruments, or else an object with one for each.
Json valueFor(const Json& value, Instrument instrument) {
    // A value without an entry for this instrument comes back whole, so "C G" serves both, while
    // an object with "guitar" and "ukulele" is split.
    return value.has(idSuffix(instrument)) ? value[idSuffix(instrument)] : value;
}

// Empty parts are dropped, so a doubled space does not yield a nameless chord or note.
Words wordsOf(const Json& text) {
    return base::split(text.asText(), ' ', base::EmptyParts::Drop);
}

struct Exercise {
    // Must be unique within its tag, since tag, key and instrument make up the score's id.
    std::string key;
    std::string tag;
    std::string kind;
    std::string name;
    std::string emblem;
    std::string description;
    std::string head;
    std::string bars;
};

// For the chords "C G7" on guitar the id is "chord-change-c-g7-guitar". The name, author and
// instrument stay at their defaults until analyse() reads them from the text, so even a ukulele
// score says Guitar before that.
Score scoreOf(const Exercise& exercise, Instrument instrument) {
    const std::string id = fmt::format("{}-{}-{}", exercise.tag, exercise.key, idSuffix(instrument));
    // Doubled braces are fmt's escape for a single one.
    return {.id = id,
            .text = fmt::format(
                "@Score {{\\title \"{}\" \\artist \"{}练习\"}}\n\n@Tab {{\\name \"{}\" \\string {}}} @M\n{{{}}},\n{}",
                exercise.name, exercise.kind, displayName(instrument), instrument == Instrument::Ukulele ? 4 : 6,
                exercise.head, exercise.bars),
            .description = exercise.description,
            .tags = {exercise.tag, std::string(exerciseTag)},
            .artwork = {.title = exercise.kind, .emblem = exercise.emblem, .seed = id}};
}

std::string headOf(std::string_view time, const Json& key, int tempo) {
    return fmt::format("\\time {} \\key {} \\tempo {}", time, key.asText(), tempo);
}

/// One pattern on the chords in turn, a bar each.
std::string passage(std::string_view pattern, const Words& chords) {
    // The pattern is written once, ahead of its bars. Two chords get four bars each; three get
    // three, three and two. There must be at least one chord, for the modulo below.
    std::string bars = fmt::format("{},", pattern);
    for (size_t bar = 0; bar < barsPerPattern; ++bar)
        bars += fmt::format(" {};", chords[bar % chords.size()]);
    return bars + "\n";
}

// Sixteen bars in all: eight with two strokes each, then the same chords for eight with four.
Exercise chordChange(const Json& entry) {
    const Words chords = wordsOf(entry["chords"]);
    return {.key = base::toLower(base::join(chords, "-")),
            .tag = "chord-change",
            .kind = "和弦转换",
            .name = base::join(chords, "–") + " 转换",
            .emblem = base::join(chords, chords.size() == 2 ? "→" : " "),
            .description = "先每小节扫两下，再一拍一下。换和弦时手指一起落下，右手不要停。",
            .head = headOf("4/4", entry["key"], 66),
            .bars = passage("`2`, d d", chords) + passage("`4`, d d d d", chords)};
}

// The key and chords come from the harmony, which all patterns of one instrument share; the entry
// gives only the metre and the strokes.
Exercise rhythm(const Json& entry, const Json& harmony, Instrument instrument) {
    return {.key = entry["id"].asText(),
            .tag = "rhythm",
            .kind = "节奏型",
            .name = entry["name"].asText(),
            .emblem = valueFor(entry["emblem"], instrument).asText(),
            .description = entry["description"].asText(),
            .head = headOf(entry["time"].asText(), harmony["key"], 70),
            .bars = passage(valueFor(entry["pattern"], instrument).asText(), wordsOf(harmony["chords"]))};
}

/// The entry's eight notes up and down: once in quarters, then twice in eighths.
Exercise scale(const Json& entry, Instrument instrument) {
    Words notes = wordsOf(valueFor(entry["notes"], instrument));
    // Copied out first, because inserting a vector's own elements into it would invalidate the
    // iterators being read.
    const Words falling(notes.rbegin(), notes.rend());
    notes.insert(notes.end(), falling.begin(), falling.end());

    std::string bars;
    // Eight notes have become sixteen, with the top one played twice: four bars of quarters, then
    // two bars of eighths, twice over.
    for (const size_t perBar : {4, 8, 8}) {
        for (size_t first = 0; first + perBar <= notes.size(); first += perBar)
            bars += fmt::format("`{}`, {};\n", perBar, base::join(std::span(notes).subspan(first, perBar), " "));
    }
    // The starting note, held for a whole ninth bar, closes the exercise.
    return {.key = entry["id"].asText(),
            .tag = "scale",
            .kind = "音阶",
            .name = entry["name"].asText(),
            .emblem = entry["emblem"].asText(),
            .description = "上行再下行，先一拍一个音，再一拍两个。边弹边唱出唱名。",
            .head = headOf("4/4", entry["key"], 66),
            .bars = bars + fmt::format("`1`, {};\n", notes.front())};
}

} // namespace

std::vector<Score> writeExercises() {
    const Json file = readCatalogueFile("exercises.json");
    std::vector<Score> scores;
    for (const Instrument instrument : instruments) {
        // Chord changes can be a separate list for each instrument; rhythms and scales are one
        // list, with any differences inside the entries.
        for (const Json& entry : valueFor(file["changes"], instrument))
            scores.push_back(scoreOf(chordChange(entry), instrument));
        for (const Json& entry : file["rhythms"])
            scores.push_back(
                scoreOf(rhythm(entry, valueFor(file["rhythmChords"], instrument), instrument), instrument));
        for (const Json& entry : file["scales"])
            scores.push_back(scoreOf(scale(entry, instrument), instrument));
    }
    return scores;
}

Json rhythmsByMetre(Instrument instrument) {
    Json rhythms = Json::object();
    for (const Json& entry : readCatalogueFile("exercises.json")["rhythms"]) {
        const std::string time = entry["time"].asText();
        // The metre is repeated inside each text, as in "{\time 3/4},", followed by the pattern.
        const std::string text = fmt::format("{{\\time {}}},{}", time, valueFor(entry["pattern"], instrument).asText());
        rhythms.set(time, rhythms[time].add(text));
    }
    return rhythms;
}

} // namespace server
