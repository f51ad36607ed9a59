// The blocks that the server puts above a list of scores.
#pragma once

#include "base/Json.h"
#include "engine/scene/Node.h"

namespace app {

enum class SectionType { ScoreList, CollectionGrid, Musicians, CollectionsWithLink };

/// Appends the section to a column, unless it is empty or of an unknown type. Its "More" opens the single list page
/// with `fullList`.
void addFeedSection(engine::Node& column, SectionType type, const base::Json& section, const base::Json& fullList);

/// Fills a <section-title>, all of which leads to the single list page.
void bindSectionTitle(engine::Node& title, const base::Json& section, const base::Json& fullList);

} // namespace app
