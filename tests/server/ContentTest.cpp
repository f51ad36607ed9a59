#include "base/Digest.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "platform/score/text/ScoreParser.h"
#include "server/catalogue/Exercises.h"
#include "tests/server/ServerTest.h"

#include <SDL_image.h>

namespace server {

class ContentTest : public ServerTest {
protected:
    std::vector<Json> everyScore() const {
        std::vector<Json> scores;
        for (const char* instrument : {"0", "1"})
            std::ranges::copy(guest.get("kp/score", {{"size", "240"}, {"instrument", instrument}})["data"],
                              std::back_inserter(scores));
        return scores;
    }
};

TEST_F(ContentTest, EveryPackagedScoreIsListedAndItsFileParses) {
    const std::vector<Json> scores = everyScore();
    EXPECT_EQ(scores.size(), base::listFiles(base::contentFolder() / "scores").size() + writeExercises().size());
    for (const Json& score : scores) {
        SCOPED_TRACE(score["_id"].asText());
        EXPECT_TRUE(score["_id"].asText().ends_with(score["instrument"].asInt() ? "-ukulele" : "-guitar"));
        if (!score["is_only_chord"].asInt()) {
            EXPECT_TRUE(platform::score::parseScore(guest.fetch(score["bgt"]).body));
        }
    }
    EXPECT_TRUE(platform::score::loadScore(base::contentFolder() / "bgt" / "nanshannan.bgt"));
}

TEST_F(ContentTest, EveryScoreWithChordsHasGradesAndAPatternToTeach) {
    for (const Json& score : everyScore()) {
        SCOPED_TRACE(score["_id"].asText());
        const StringMap query{{"score_id", score["_id"].asText()}};
        if (score["sniffinfo"]["chordTrackIndex"].asInt() < 0) {
            EXPECT_THAT(guest.get("kp/chord_grade", query), IsRefused());
            continue;
        }
        const Json grades = guest.get("kp/chord_grade", query)["data"];
        EXPECT_GE(grades["master_list"].size(), 2);
        EXPECT_EQ(grades["chords_list"][1].size(), grades["master_list"].size());
        EXPECT_FALSE(guest.get("kp/chord_score", query)["data"]["rhy_chords"].empty());
    }
}

TEST_F(ContentTest, TheEasyChordsSayWhereTheCapoGoes) {
    const auto noteOf = [&](const std::string& id) {
        return guest.get("kp/chord_grade", {{"score_id", id}})["data"]["simple_content"].asText();
    };
    EXPECT_EQ(noteOf("songbie-guitar"), "最多三根手指，不用横按；变调夹夹在2品");
    EXPECT_EQ(noteOf("xiaoxingxing-guitar"), "最多三根手指，不用横按");
}

TEST_F(ContentTest, AChordSheetPutsChordsOnTheirSyllablesAndBreaksAtPhrases) {
    const auto linesOf = [&](const std::string& id) {
        return base::splitLines(guest.get("kp/chord_score", {{"score_id", id}})["data"]["lyrics"].asText());
    };
    EXPECT_EQ(linesOf("songbie-guitar").at(0), "[C]长亭外[F]古道[C]边芳草碧连[G]天");
    EXPECT_EQ(linesOf("honghegu-guitar").at(3), "[D7]For they [G]say you are taking the [C]sunshine");
    EXPECT_EQ(linesOf("honghegu-guitar").at(4), "[C]That has [D7]brightened our pathway a[G]while");
}

TEST_F(ContentTest, EveryLessonParsesWhenJoinedAsTheAppJoinsIt) {
    for (const Json& course : guest.get("kp/lessons")["data"]["lessons"]) {
        const Json sections = guest.get("kp/ms_list", {{"_id", course["_id"].asText()}})["data"];
        EXPECT_EQ(sections.size(), 4);
        for (const Json& section : sections) {
            for (const Json& lesson : section) {
                if (lesson[0]["type"].asInt() != 1)
                    continue;
                const std::string pieces = base::join(column(lesson, "ms"), "");
                const std::string text = "@Tab @M " + base::replaceAll(base::replaceAll(pieces, "@Tab", ""), "@M", "");
                const auto score = platform::score::parseScore(text);
                ASSERT_TRUE(score) << text;
                EXPECT_EQ(std::ssize(score->bars), std::ranges::count(text, ';'));
                EXPECT_EQ(score->tracks[0].stringCount(), course["name"].asText().starts_with("吉他") ? 6 : 4);
            }
        }
    }
    for (const char* map : {"guitar_rhythm", "ukulele_rhythm"}) {
        for (const Json& rhythms : guest.get("start")["data"][map]) {
            for (const Json& rhythm : rhythms)
                EXPECT_TRUE(platform::score::parseRhythm(rhythm.asText())) << rhythm.asText();
        }
    }
}

TEST_F(ContentTest, EveryScoreHasACoverOfItsOwnThatTheAppCanDraw) {
    std::set<std::string> seen;
    for (const Json& score : everyScore()) {
        const std::string cover = guest.fetch(score["cover"]).body;
        EXPECT_TRUE(seen.insert(base::md5(cover)).second) << score["_id"].asText();
        SDL_Surface* drawn = IMG_Load_RW(SDL_RWFromConstMem(cover.data(), static_cast<int>(cover.size())), true);
        EXPECT_TRUE(drawn && drawn->w == 400) << score["_id"].asText();
        SDL_FreeSurface(drawn);
    }
}

} // namespace server
