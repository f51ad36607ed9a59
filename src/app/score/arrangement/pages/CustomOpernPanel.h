// The home of customised arrangements: banners, the user's newest arrangement, and what others have lately customised.
#pragma once

#include "app/catalogue/Banner.h"
#include "app/catalogue/reminders/ReminderTicker.h"
#include "app/net/APIReply.h"
#include "engine/graphics/Text.h"

namespace app {

/// It is a segment of the home scene, and can also be opened as a page.
class CustomOpernPanel : public Component {
public:
    static void describe(Schema<CustomOpernPanel> schema);

    /// Reloads the page, unless it is loading.
    void SendRequest();
    void SetDotDeactive(const std::string& name);
    /// Opens an arrangement in the trainer, or in the score screen.
    void EnterCourses(bool isAICourse, const Json& record);
    /// Arranges a score with the simplest chords.
    void SendCustomRequest(const std::string& score_id, const std::string& name);
    void EnterCustomCourses(const Json& record);
    static void CheckUpdate();

    void onCreate() override;
    void onEnable() override { SendRequest(); }
    void onStart() override;
    void update() override;

private:
    void onLoaded(const APIReply& reply);
    void OnCoursesInit();
    /// With the level of its arrangement as "score_version".
    Json newestScore() const;
    /// Marks the newest arrangement as seen. False when the user has to log in first.
    bool visitNewest();
    void openNewestDetail();
    void playNewest(bool isAICourse);
    void openAll();
    void close();

    Ref<Banner> _banner;
    Ref<ReminderTicker> _reminders;
    Ref<Node> _pageBar, _newestPanel, _dot, _courseButton, _scoreButton, _searchButton, _moreButton;
    Ref<Text> _nameText, _levelText;

    Json _data;
    bool _isLoading = false;
};

} // namespace app
