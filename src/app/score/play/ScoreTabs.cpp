/*
 * Derives from a score's track numbers which notation tabs it offers, and which track each one
 * shows.
 */
#include "app/score/play/ScoreTabs.h"

namespace app {

int ScoreTracks::trackOf(ScoreTab tab) const {
    switch (tab) {
    case ScoreTab::Melody: return melody;
    case ScoreTab::Numbered: return lyrics;
    default: return chord;
    }
}

std::vector<ScoreTab> ScoreTracks::notationTabs() const {
    std::vector<ScoreTab> tabs;
    if (chord != none)
        tabs.push_back(ScoreTab::Accompaniment);
    if (melody != none)
        tabs.push_back(ScoreTab::Melody);
    // With chord 0 and melody and lyrics both 1, all four notation tabs are offered.
    if (chord != none && melody != none && melody == lyrics)
        tabs.push_back(ScoreTab::ChordSheet);
    if (hasNumberedLine())
        tabs.push_back(ScoreTab::Numbered);
    return tabs;
}

} // namespace app
