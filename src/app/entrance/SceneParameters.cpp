/*
 * Turns score records, lesson pieces and tuner notes into the flat text maps that scenes open
 * with. The score builders share a few helpers and differ in the keys they add. The result of
 * addTracks tells whether the record has track data, and forScoreScreen and forTrainer add further
 * keys only then. No state is kept here; forTuner reads the chosen instrument from
 * ApplicationData.
 */
#include "app/entrance/SceneParameters.h"

#include "app/core/ApplicationData.h"
#include "base/Numbers.h"

using namespace engine;

namespace app::SceneParameters {

namespace {

// A null value adds no key; an empty text in the record still adds one.
void setText(StringMap& params, std::string_view key, const Json& value) {
    if (!value.isNull())
        params.set(key, value.asText());
}

// Unlike setText, it writes the key whatever the value is. A bool goes through asBool, so true
// becomes "1" and false "0".
void setInteger(StringMap& params, std::string_view key, const Json& value) {
    params.set(key, toText(value.isBool() ? value.asBool() : value.asInt()));
}

StringMap identify(const std::string& bgtPath, const Json& score) {
    StringMap params{{"bgtPath", bgtPath}, {"loading", ""}};
    setText(params, "score_id", score["_id"]);
    setText(params, "score_name", score["name"]);
    return params;
}

void addCustomisation(StringMap& params, const Json& score) {
    for (const char* key : {"user_is_custom", "has_course", "user_is_customOpern", "has_Opern"})
        setInteger(params, key, score[key]);
    setText(params, "score_version", score["score_version"]);
}

// A record that fails the check gets none of the three keys. A missing isTieLyrics is just logged
// and the result is still true, since the check rests on chordTrackIndex alone.
bool addTracks(StringMap& params, const Json& score) {
    if (!hasSniffInfo(score)) {
        logError("has no sniffinfo");
        return false;
    }
    for (const char* key : {"chordTrackIndex", "melodyTrackIndex", "isTieLyrics"})
        setText(params, key, score["sniffinfo"][key]);
    if (params.get("isTieLyrics").empty())
        logError("has no isTieLyrics");
    return true;
}

void markAsScoreFile(StringMap& params) {
    params.set("is_unfinished_score", "0");
    params.set("grammar", "");
}

StringMap forScoreScreen(const std::string& bgtPath, const Json& score) {
    StringMap params = identify(bgtPath, score);
    addCustomisation(params, score);
    // The key signature and the score-file marks go in only with the tracks; the customisation
    // keys above are set either way.
    if (addTracks(params, score)) {
        setText(params, "key_signature", score["sniffinfo"]["key_signature"]);
        markAsScoreFile(params);
    }
    return params;
}

InstrumentType instrumentWith(int stringCount) {
    if (stringCount == 6)
        return InstrumentType::guitar;
    return stringCount == 4 ? InstrumentType::ukulele : InstrumentType::none;
}

} // namespace

bool hasSniffInfo(const Json& score) {
    return !score["sniffinfo"]["chordTrackIndex"].asText().empty();
}

StringMap forScore(const std::string& bgtPath, const Json& score, int mode) {
    StringMap params = forScoreScreen(bgtPath, score);
    setText(params, "score_cover", score["cover"]);
    // Written as a number, so the key is present even when the record lacks it; forCustomCourse
    // and forGame copy the text and leave out a null.
    setInteger(params, "isNeedARFace", score["isNeedARFace"]);
    params.set("score_mode", toText(mode));
    return params;
}

StringMap forCustomCourse(const std::string& bgtPath, const Json& score) {
    StringMap params = forScoreScreen(bgtPath, score);
    setText(params, "isNeedARFace", score["isNeedARFace"]);
    params.set("isCustomCourse", "1");
    return params;
}

StringMap forGame(const std::string& bgtPath, const Json& score) {
    StringMap params = identify(bgtPath, score);
    setText(params, "score_cover", score["cover"]);
    setText(params, "isNeedARFace", score["isNeedARFace"]);
    addCustomisation(params, score);
    addTracks(params, score);
    return params;
}

StringMap forARFace(const std::string& bgtPath, const Json& score) {
    StringMap params = identify(bgtPath, score);
    setText(params, "score_cover", score["cover"]);
    params.set("isNeedARFace", "1");
    addTracks(params, score);
    return params;
}

StringMap forTrainer(const std::string& bgtPath, const Json& score) {
    const std::string name = score["name"].asText();
    // Keeps the name up to its first underscore: "Song_2" becomes "Song". Without one, find gives
    // npos and substr keeps the whole name.
    StringMap params{{"bgtPath", bgtPath}, {"title", name.substr(0, name.find('_'))}};
    setText(params, "score_id", score["_id"]);
    if (addTracks(params, score)) {
        markAsScoreFile(params);
        setText(params, "score_version", score["score_version"]);
    }
    return params;
}

StringMap forLesson(const NodeInfo& piece) {
    return {{"score_id", piece._id}, {"lesson_id", toText(piece.lesson_id)}, {"ms", piece.ms}, {"title", piece.name}};
}

StringMap forTuner(const List<uint8_t>& notes, bool isTool) {
    StringMap params{{"loading", ""}};
    if (isTool)
        params.set("alone", "1");
    // Given notes decide by their count even when it fits neither instrument: five notes give
    // none, so no instrument_type is set and the chosen instrument does not step in.
    const InstrumentType instrument =
        notes ? instrumentWith(notes.size()) : ApplicationData::Instance().instrumentType();
    if (instrument == InstrumentType::guitar || instrument == InstrumentType::ukulele)
        params.set("instrument_type", nameOf(instrument));
    // Keys count from tune_0 in list order, so four notes fill tune_0 to tune_3.
    for (int i = 0; i < notes.size(); ++i)
        params.set(fmt::format("tune_{}", i), toText(notes[i]));
    return params;
}

} // namespace app::SceneParameters
