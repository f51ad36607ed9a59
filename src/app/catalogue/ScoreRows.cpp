/*
 * Copies the fields of a score or collection record into the named child nodes of a row or card.
 * The public functions for the two score rows differ in node names and share `bindRow`; hot rows
 * and collection cards are filled separately but use the same helpers for covers, counts and
 * fitted labels. Rows may be reused, so the functions set both states of what they show or hide.
 */
#include "app/catalogue/ScoreRows.h"

#include "app/core/util/UtilTools.h"
#include "app/net/ImageLoader.h"
#include "base/Numbers.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"

using namespace engine;

namespace app {

const ScoreRowStyle ScoreRowStyle::feed{.authorWidth = 264};
const ScoreRowStyle ScoreRowStyle::search{.hidesEmptyAuthor = true};
const ScoreRowStyle ScoreRowStyle::collection{.titleWidth = 420, .hidesEmptyAuthor = true, .countKey = "play_count"};
// A kept score's row has the title's width for its author: nothing else shares that line.
const ScoreRowStyle ScoreRowStyle::favourites{.authorWidth = 410};

namespace {

constexpr int podiumPlaces = 3;

/// The label cuts what is left over, and what hangs at its right edge follows the text.
void setFitted(Node& label, std::string words, float maxWidth) {
    Text& text = label.require<Text>();
    text.setText(std::move(words));
    // Rounded up so that the label is never narrower than its text, then capped: with a limit of
    // 410, a text of 100.2 gets 101 and one of 500 gets 410.
    label.setWidth(std::min(std::ceil(text.preferredWidth()), maxWidth));
}

void setCount(Node& label, const Json& count) {
    label.require<Text>().setText(UtilTools::convertPlayCount(count.asInt()));
}

void setTag(Node& tag, const std::string& words) {
    tag.setActive(!words.empty());
    tag.at<Text>("Text").setText(words);
}

// Title and author come as nodes because their names differ between the rows; "PlayCount", the
// cover and the tags have the same paths in both.
void bindRow(Node& row, Node& title, Node& author, const ScoreRecord& score, const ScoreRowStyle& style) {
    bindCover(row, score.json);
    setFitted(title, score.name(), style.titleWidth);
    setFitted(author, score.author(), style.authorWidth);
    author.setActive(!style.hidesEmptyAuthor || !score.author().empty());
    setCount(row.at("PlayCount"), score.json[style.countKey]);
    InitItemOpernDetailTag(row, score);
}

std::string_view kindTagOf(const ScoreRecord& score) {
    // Asked before the notation, so a chords-only score gets the chord tag even if its notation
    // says six lines. Any other notation than six lines, an empty one too, ends at the tag with
    // the 4.
    if (score.isChordsOnly())
        return "home/chordTag";
    return score.isSixLineTablature() ? "home/stringsTag6" : "home/stringsTag4";
}

} // namespace

void bindScoreRow(Node& row, const Json& score, const ScoreRowStyle& style) {
    bindRow(row, row.at("Title"), row.at("Name"), {score}, style);
}

void bindNumberedScoreRow(Node& row, const Json& score, int index, const ScoreRowStyle& style) {
    bindRow(row, row.at("TitleText"), row.at("NameText"), {score}, style);
    row.at<Text>("Number").setText(toText(index + 1));
}

void bindHotRow(Node& row, const Json& record, std::optional<int> index) {
    constexpr float textWidth = 410;
    const ScoreRecord score{record};
    Text& rank = row.at<Text>("Number");
    rank.setText(index ? toText(*index + 1) : "");
    // Indexes 0, 1 and 2 are accented and show 1, 2 and 3. From index 3 on, or without an index,
    // the colour is plain ink.
    rank.setColor(Templates::color(index && *index < podiumPlaces ? "accent" : "ink"));
    // The note shows exactly when there is no rank.
    row.at("Note").setActive(!index);
    setFitted(row.at("Title"), score.name(), textWidth);
    setFitted(row.at("P_Name"), score.author(), textWidth);
    row.at<Image>("P_Name/ChordTag").setSprite(Sprite::load(kindTagOf(score)));
    setCount(row.at("Count"), record["hot"]);
}

void bindCollectionCard(Node& card, const Json& collection, bool showsCount) {
    bindCover(card, collection);
    card.at<Text>("Name").setText(ScoreRecord{collection}.name());
    card.at("Image/Plays").setActive(showsCount);
    // Filled even while its parent is hidden.
    setCount(card.at("Image/Plays/PlayCount"), collection["play_count"]);
}

void bindCover(Node& cell, const Json& record) {
    const ScoreRecord score{record};
    ImageLoader::Instance().LoadImage(score.cover(), cell.at<Image>("Image/Image"));
    cell.at("Image/PeiMark").setActive(score.isLadder());
}

void InitItemOpernDetailTag(Node& row, const ScoreRecord& score) {
    setTag(row.at("Panel/toneImage"), score.keySignature());
    setTag(row.at("Panel/guitapuImage"), score.notation());
    row.at("Panel/chordImage").setActive(score.hasChordSheet());
    row.at("Panel/lyricImage").setActive(score.hasLyrics());
}

void bindMedal(Node& medal, std::optional<int> index) {
    // The index is read only if there is one. Index 0 leads to "UI/Ranking/num1", while index 3
    // hides the node and leaves its sprite alone.
    medal.setActive(index && *index < podiumPlaces);
    if (medal.activeSelf())
        medal.require<Image>().setSprite(Sprite::load("UI/Ranking/num" + toText(*index + 1)));
}

} // namespace app
