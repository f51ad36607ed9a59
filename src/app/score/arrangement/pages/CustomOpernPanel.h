// The home of customised arrangements: banners, the user's newest arrangement, and what others have lately customised.
#pragma once

#include "app/entrance/score/CustomisedHome.h"

namespace app {

/// It is a segment of the home scene, and can also be opened as a page.
class CustomOpernPanel : public engine::Component {
public:
    static void describe(engine::Schema<CustomOpernPanel> schema);

    /// Reloads the page, unless it is loading.
    void SendRequest() { home().SendRequest(); }
    /// Arranges a score with the simplest chords.
    void SendCustomRequest(const std::string& score_id, const std::string& name);
    void EnterCustomCourses(const base::Json& record);

    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    CustomisedHome& home() const { return node().require<CustomisedHome>(); }
    void placeReminders(bool hasNewest);
    void close();

    engine::Ref<engine::Node> _pageBar;
};

} // namespace app
