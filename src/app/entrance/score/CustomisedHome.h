// What the courses tab and the page of arrangements share: one request for the user's customised scores of a kind,
// with the banners and the reminders that come with them, and the card of the newest one with its dot and its ways in.
#pragma once

#include "app/catalogue/Banner.h"
#include "app/catalogue/reminders/ReminderTicker.h"
#include "app/net/APIReply.h"
#include "engine/graphics/Text.h"

namespace app {

/// What the scores were customised into.
enum class CustomisedKind { Courses, Arrangements };

/// The page's template lists it among its scripts and sets its `kind`. The page adds what its banners do, and when
/// it reloads besides being shown.
class CustomisedHome : public engine::Component {
public:
    static void describe(engine::Schema<CustomisedHome> schema);

    /// Reloads, unless a load is on its way.
    void SendRequest();
    /// Takes the dot off the newest one, for as long as the newest has that name.
    void SetDotDeactive(const std::string& name);
    /// Opens a customised score in the trainer, or else in the score screen.
    void EnterCourses(bool isAICourse, const base::Json& record);

    Banner& banner() const { return *_banner; }
    ReminderTicker& reminders() const { return *_reminders; }

    /// After each reply that is shown; the argument says whether the newest one has its card.
    engine::Callback<void(bool hasNewest)> onShown;

private:
    void onCreate() override;
    void onEnable() override { SendRequest(); }
    void onStart() override;

    void onLoaded(const APIReply& reply);
    void showNewest();
    /// With the version to open as "score_version".
    base::Json newestScore() const;
    /// False when the user has to log in first.
    bool visitNewest();
    void openNewestDetail();
    void playNewest(bool isAICourse);
    void openAll();

    CustomisedKind _kind = CustomisedKind::Courses;
    engine::Ref<Banner> _banner;
    engine::Ref<ReminderTicker> _reminders;
    engine::Ref<engine::Node> _newestPanel, _dot, _courseButton, _scoreButton, _searchButton, _moreButton;
    /// The card's second line: the author of a course's song, or the level of an arrangement.
    engine::Ref<engine::Text> _nameText, _authorText, _levelText;

    base::Json _data;
    bool _isLoading = false;
};

} // namespace app
