// The script of the score screen: hands what the scene was opened with to the controller, and offers the score's
// course.
#pragma once

#include "app/net/APIReply.h"
#include "app/score/play/MSPlayer.h"
#include "base/Numbers.h"

namespace app {

class MultiScoreScene : public engine::Component {
public:
    static void describe(engine::Schema<MultiScoreScene> schema) {
        schema.field("msPlayer", &MultiScoreScene::_msPlayer)
            .field("customButtonNode", &MultiScoreScene::_customButtonNode)
            .handler("onCustomButtonClick", &MultiScoreScene::onCustomButtonClick);
    }

    /// Fetches a chord-score record and shows it.
    void getOrvescoData(const std::string& scoreId);

protected:
    void onCreate() override;
    void onStart() override;

private:
    int number(std::string_view key, int fallback) const { return base::parseInt(_params.get(key)).value_or(fallback); }
    bool isCustomised() const { return _params.get("user_is_custom") == "1"; }

    void openScoreFile();
    void applyButtonParameters();
    void showCustomButton();
    void onCustomButtonClick();
    void enterCourse() const;
    void SendCustomRequest();
    void onCustomReply(const APIReply& reply);
    static void onCourseReady();

    engine::Ref<MSPlayer> _msPlayer;
    engine::Ref<engine::Node> _customButtonNode;
    base::StringMap _params;
};

} // namespace app
