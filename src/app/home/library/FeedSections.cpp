/*
 * Builds the sections of a feed from JSON by means of a table. addFeedSection() looks up the kind
 * for the section's type, instantiates its template in the column and clones the template's Cell
 * for the entries, which the kind's own function fills. A tap on an entry opens the kind's target
 * with the entry's id. A section with a link gets one extra cell ahead of its entries, whose tap
 * goes through followSectionLink() instead.
 */
#include "app/home/library/FeedSections.h"

#include "app/catalogue/Links.h"
#include "app/catalogue/ScoreRows.h"
#include "app/net/ImageLoader.h"
#include "app/widgets/clicks/ClickListener.h"
#include "base/Numbers.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace app {

namespace {

// Holds what differs between section types, so addFeedSection() needs hardly a branch. The rows of
// sectionKinds are found by position and must keep the order of SectionType.
struct SectionKind {
    const char* templatePath;
    int mostEntries;
    void (*bindCell)(Node& cell, const Json& entry);
    UIName target;
    float secondsBetweenTaps;
};

// Fixes the style, so that the call fits the signature of bindCell.
void bindRow(Node& cell, const Json& score) {
    bindScoreRow(cell, score, ScoreRowStyle::feed);
}

void bindCard(Node& cell, const Json& collection) {
    bindCollectionCard(cell, collection);
}

void bindMusician(Node& cell, const Json& musician) {
    ImageLoader::Instance().LoadImage(ScoreRecord{musician}.cover(), cell.at<Image>("Image"));
    cell.at<Text>("Text").setText(ScoreRecord{musician}.name());
}

/// By `SectionType`.
constexpr SectionKind sectionKinds[] = {
    {"Home/Sections/Scores", 6, bindRow, UIName::SingleDetailPanel, 2},
    {"Home/Sections/Collections", 8, bindCard, UIName::CollectionsDetailPanel, 0},
    {"Home/Sections/Musicians", 8, bindMusician, UIName::CollectionsDetailPanel, 2},
    {"Home/Sections/Collections", 3, bindCard, UIName::CollectionsDetailPanel, 0},
};

// The clone is already counted when it gets its name: the first cell in an empty container makes
// childCount() 1 and is named "0".
Node& addCell(Node& section) {
    Node& container = section.at("Container");
    Node& cell = section.at("Cell").clone(container);
    cell.setName(toText(container.childCount() - 1));
    cell.setActive(true);
    return cell;
}

// The link's type counts from 0: 0 opens the web address, 1 the charts, 2 the weekly collections.
// Any other number does nothing.
void followSectionLink(const Json& link) {
    enum { WebAddress, Charts, WeeklyCollections };
    switch (link["type"].asInt()) {
    case WebAddress: return openLink(link["url"].asText());
    case Charts: return slideOverHome(UIName::RankingListsPanel);
    case WeeklyCollections: return slideOverHome(UIName::CollectionsWeekPanel);
    }
}

void addLinkSlot(Node& block, const Json& section) {
    const Json link = section["banner_data"];
    Node& slot = addCell(block);
    // The link is dressed up as a collection with a name and a cover, so the ordinary card can
    // draw it.
    bindCard(slot, Json::object({{"name", section["name"]}, {"cover", link["img"]}}));
    slot.require<Button>().onClick.set([link] { followSectionLink(link); });
}

} // namespace

void addFeedSection(Node& column, SectionType type, const Json& section, const Json& fullList) {
    const Json entries = section["data"];
    // Checked before the template is instantiated, so a section without entries leaves no bare
    // title behind. The cast turns a negative type into a huge number, so one comparison covers
    // both ends of the table.
    if (entries.empty() || static_cast<size_t>(type) >= std::size(sectionKinds))
        return;

    const SectionKind& kind = sectionKinds[static_cast<size_t>(type)];
    Node& block = Templates::instantiate(kind.templatePath, column);
    bindSectionTitle(block.at("TitlePanel"), section, fullList);
    // bindSectionTitle() attaches the tap in any case; disabling the button withholds it where
    // there is no more to see.
    block.at<Button>("TitlePanel").setEnabled(section["need_more"].asBool());
    // Comes before the loop, so that the link stands first. It does not count towards mostEntries:
    // with a limit of 3 the block has up to 4 cells.
    if (type == SectionType::CollectionsWithLink)
        addLinkSlot(block, section);

    for (int index = 0; index < std::min(entries.size(), kind.mostEntries); ++index) {
        Node& cell = addCell(block);
        kind.bindCell(cell, entries[index]);
        // Target and id are copied into the handler, which outlives this call and its references.
        ClickListener::Get(cell, kind.secondsBetweenTaps).onClick =
            [target = kind.target, id = ScoreRecord{entries[index]}.id()](Node&) { slideOverHome(target, {id}); };
    }
}

// fullList is handed on as the list page's one parameter and is not read here.
void bindSectionTitle(Node& title, const Json& section, const Json& fullList) {
    title.at<Text>("Title").setText(section["label"].asText());
    title.at("More").setActive(section["need_more"].asBool());
    openOnTap(title, UIName::SingleListPanel, {fullList});
}

} // namespace app
