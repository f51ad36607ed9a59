/*
 * Converts between page values and names through one table, in which a name's position is its enum
 * value. A new enum value therefore needs its name at the same position. The compile-time check on
 * the last entry catches a name added or dropped before it, since that would shift the rest.
 */
#include "app/core/pages/UIName.h"

#include <algorithm>

namespace app {

namespace {

// clang-format off
/// By value, five to a line.
constexpr std::string_view names[] = {
    "ToastPanel", "DialogPanel", "MusicLibraryListPanel", "MusicLibrarySearchPanel", "",
    "SettingPanel", "MessageCenterPanel", "FeedbackPanel", "EditPanel", "SigninPanel",
    "MinePanel", "CollectionsDetailPanel", "CollectPanel", "CommunityPanel", "AttentionCommunityPanel",
    "NewCommunityPanel", "ToolPanel", "SingleListPanel", "CommentPanel", "AnswerCommentPanel",
    "OpernSettingsPanel", "PlayVideoPanel", "HomeSearchPanel", "HomeSearchListPanel", "MyCoursesPanel",
    "CourseSearchPanel", "UIWebView", "UserHomePage", "UserInfoPanel", "UserBrowseHistory",
    "SingleDetailPanel", "AboutPanel", "SelectSexPanel", "ProductionDetailPanel", "UpdatePanel",
    "LoadingScenePanel", "AudioDelayTestPanel", "", "MobileAgreementPanel", "CourseCustomLoadingPanel",
    "", "", "CollectionsWeekPanel", "RankingListsPanel", "InstrumentPanel",
    "SampleAudioPlayerPanel", "MediaPreviewPanel", "MineLearningDetailPanel", "SeekMusicPanel", "PhoneNumberPanel",
    "ThirdLoginBandingPanel", "CustomOpernPanel", "CustomOpernAlertPanel", "MyStudayInfoPanel", "BaseCourseDetailPanel",
    "SelectCourseTestPanel", "CancelAccountPanel",
};
// clang-format on

static_assert(names[static_cast<int>(UIName::CancelAccountPanel)] == "CancelAccountPanel");

} // namespace

// Indexes without a range check, so `page` must be a declared value. `PanelManager` builds
// template paths from the result.
std::string_view nameOf(UIName page) {
    return names[static_cast<int>(page)];
}

std::optional<UIName> findUIName(std::string_view name) {
    // A linear search; "SettingPanel" is found at position 5 and so becomes the value 5.
    const auto* found = std::ranges::find(names, name);
    // An empty name is refused even if the search matched an entry.
    if (name.empty() || found == std::end(names))
        return {};
    return static_cast<UIName>(found - names);
}

} // namespace app
