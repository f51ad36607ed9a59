// The blocks that the server puts above a list of scores.
#pragma once

#include "base/Json.h"
#include "engine/scene/Node.h"

namespace app {

using namespace engine;

enum class SectionType { ScoreList, CollectionGrid, Musicians, CollectionsWithLink };

/// Appends the section to a column, unless it is empty or of an unknown type. Its "More" opens the single list page
/// with `fullList`.
void addFeedSection(Node& column, SectionType type, const Json& section, const Json& fullList);

/// Fills a <section-title>, all of which leads to the single list page.
void bindSectionTitle(Node& title, const Json& section, const Json& fullList);

} // namespace app
