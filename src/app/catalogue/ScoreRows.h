// Fills the rows and cards of every list of scores; their tags are in content/ui/theme/catalogue.xml.
#pragma once

#include "app/catalogue/ScoreRecord.h"
#include "engine/scene/Node.h"

namespace app {

struct ScoreRowStyle {
    float titleWidth = 410;
    float authorWidth = 208;
    bool hidesEmptyAuthor = false;
    std::string_view countKey = "hot";

    static const ScoreRowStyle feed, search, collection, favourites;
};

/// A <score-row>.
void bindScoreRow(engine::Node& row, const base::Json& score, const ScoreRowStyle& style = {});
/// A <numbered-score-row>; `index` counts from 0.
void bindNumberedScoreRow(engine::Node& row, const base::Json& score, int index, const ScoreRowStyle& style = {});
/// A <hot-row>. Without an index it shows no rank.
void bindHotRow(engine::Node& row, const base::Json& score, std::optional<int> index);
/// A <collection-card>, with its play count only if asked.
void bindCollectionCard(engine::Node& card, const base::Json& collection, bool showsCount = false);

/// The picture and the ladder mark of the <score-cover> in `cell`.
void bindCover(engine::Node& cell, const base::Json& record);
/// The <score-tags> in `row`.
void InitItemOpernDetailTag(engine::Node& row, const ScoreRecord& score);
/// Shows the medal of the first three places in the node's image, and hides the node for any other.
void bindMedal(engine::Node& medal, std::optional<int> index);

} // namespace app
