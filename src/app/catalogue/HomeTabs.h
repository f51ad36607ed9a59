// How other features reach the home scene, and how it reaches the tabs that they fill.
#pragma once

#include <string_view>

namespace app {

/// The bottom tabs. `ToolPanel` holds the community.
enum class PanelIndex { CoursePanel, MusicLibraryPanel, ToolPanel, MinePanel };

inline constexpr std::string_view panelIndexNames[] = {"CoursePanel", "MusicLibraryPanel", "ToolPanel", "MinePanel"};

/// Keys of the event bus.
namespace HomeEvent {

/// To the home scene, with one of `panelIndexNames`.
constexpr std::string_view goPanel = "GoPanel";
constexpr std::string_view showBaseCourses = "ShowBaseCoursePanel";
constexpr std::string_view instrumentChanged = "InstrumentChanged";

/// To the tabs.
constexpr std::string_view reloadCourses = "ReloadCoursesPanel";
constexpr std::string_view reloadMine = "ReloadMinePanel";
constexpr std::string_view communityShown = "CommunityShown";
/// To the lists of the user's favourites: a score has been kept or let go on its page.
constexpr std::string_view favouritesChanged = "FavouritesChanged";
/// To the community feeds: the user has followed someone on a user page, or stopped; with their uid and whether the
/// user follows them now.
constexpr std::string_view followChanged = "FollowChanged";
/// To the community feeds: a post has been liked on one of them, or no longer; with its id and whether the user likes
/// it now.
constexpr std::string_view postLiked = "PostLiked";

} // namespace HomeEvent

/// Lands on a tab with all pages closed. The Mine tab asks for a login instead when there is none.
void goToHomeTab(PanelIndex tab);

} // namespace app
