// The names of the app's pages.
#pragma once

#include <optional>
#include <string_view>

namespace app {

/// A page's template is "Prefabs/Panels/" followed by its name. The values left out are reserved.
enum class UIName {
    // Counting starts at 0 here, and a page without a number of its own takes the value before it
    // plus one. Inserting or removing a line therefore shifts each page below it, down to the next
    // explicit number, so a new page belongs at the end.
    ToastPanel,
    DialogPanel,
    MusicLibraryListPanel,
    MusicLibrarySearchPanel,
    // The explicit 5 skips 4, because MusicLibrarySearchPanel is 3. The pages below run on from 6
    // for MessageCenterPanel to 36 for AudioDelayTestPanel.
    SettingPanel = 5,
    MessageCenterPanel,
    FeedbackPanel,
    EditPanel,
    SigninPanel,
    MinePanel,
    CollectionsDetailPanel,
    CollectPanel,
    CommunityPanel,
    AttentionCommunityPanel,
    NewCommunityPanel,
    ToolPanel,
    SingleListPanel,
    CommentPanel,
    AnswerCommentPanel,
    OpernSettingsPanel,
    PlayVideoPanel,
    HomeSearchPanel,
    HomeSearchListPanel,
    MyCoursesPanel,
    CourseSearchPanel,
    UIWebView,
    UserHomePage,
    UserInfoPanel,
    UserBrowseHistory,
    SingleDetailPanel,
    AboutPanel,
    SelectSexPanel,
    ProductionDetailPanel,
    UpdatePanel,
    LoadingScenePanel,
    AudioDelayTestPanel,
    // Skips 37, the value that would follow AudioDelayTestPanel.
    MobileAgreementPanel = 38,
    CourseCustomLoadingPanel,
    // CourseCustomLoadingPanel is 39, so 40 and 41 stay free. The count then runs on to 56 for
    // CancelAccountPanel.
    CollectionsWeekPanel = 42,
    RankingListsPanel,
    InstrumentPanel,
    SampleAudioPlayerPanel,
    MediaPreviewPanel,
    MineLearningDetailPanel,
    SeekMusicPanel,
    PhoneNumberPanel,
    ThirdLoginBandingPanel,
    CustomOpernPanel,
    CustomOpernAlertPanel,
    MyStudayInfoPanel,
    BaseCourseDetailPanel,
    SelectCourseTestPanel,
    CancelAccountPanel,
};

std::string_view nameOf(UIName page);
std::optional<UIName> findUIName(std::string_view name);

/// The pages that open above the others without hiding them.
inline constexpr UIName UIAlertName[] = {
    UIName::ToastPanel,         UIName::DialogPanel,          UIName::CommentPanel,
    UIName::AnswerCommentPanel, UIName::OpernSettingsPanel,   UIName::SelectSexPanel,
    UIName::UpdatePanel,        UIName::MobileAgreementPanel, UIName::SampleAudioPlayerPanel,
    UIName::MediaPreviewPanel,  UIName::CustomOpernAlertPanel};

} // namespace app
