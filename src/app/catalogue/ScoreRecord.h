// Reads the JSON record in which the server describes a score, or a collection as far as the two agree.
#pragma once

#include "base/Json.h"

namespace app {

/// A view: it shares the record, which pages hand on to the scenes as it is.
struct ScoreRecord {
    base::Json json;

    std::string id() const { return json["_id"].asText(); }
    std::string name() const { return json["name"].asText(); }
    std::string author() const { return json["author"].asText(); }
    std::string cover() const { return json["cover"].asText(); }
    std::string fileUrl() const { return json["bgt"].asText(); }
    bool isLadder() const { return json["is_ladder"].asInt() != 0; }
    /// It has no file, whatever `fileUrl` says, and opens from its chord-score record.
    bool isChordsOnly() const { return json["is_only_chord"].asInt() == 1; }

    /// What the server found in the score's file.
    base::Json sniffInfo() const { return json["sniffinfo"]; }
    std::string keySignature() const { return sniffInfo()["key_signature"].asText(); }
    std::string notation() const { return sniffInfo()["is_score"].asText(); }
    bool isSixLineTablature() const { return notation() == "六线谱"; }
    bool hasChordSheet() const { return sniffInfo()["is_chord_score"].asInt() == 1; }
    bool hasLyrics() const { return sniffInfo()["is_lyrics"].asInt() == 1; }

    /// Before the record goes to an entrance. Version "0" is the score's own arrangement.
    void prepareForEntry(std::string_view version = "0") {
        json.set("user_is_custom", "0").set("user_is_customOpern", "0").set("score_version", version);
    }
};

} // namespace app
