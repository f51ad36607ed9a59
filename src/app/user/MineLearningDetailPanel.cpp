// A small page with this week's practice summary.
#include "app/core/pages/PanelManager.h"
#include "app/net/UserHelper.h"
#include "engine/graphics/Text.h"

namespace app {

class MineLearningDetailPanel : public Component {
public:
    static void describe(Schema<MineLearningDetailPanel> schema) {
        schema.field("figures", &MineLearningDetailPanel::_figures)
            .field("durationText", &MineLearningDetailPanel::durationText)
            .handler("close", &MineLearningDetailPanel::close);
    }

private:
    void onStart() override {
        const UserData& user = *UserHelper::Instance().myUserData;
        durationText->setText(fmt::format("本周练习时长:  {}分钟 排名: {}", user.learn_duration,
                                          user.learn_duration_rank == "0" ? "无" : user.learn_duration_rank));
        const auto show = [this](const std::string& figure, const std::string& count, std::string_view unit) {
            _figures->at<Text>(figure + "/Value")
                .setText(fmt::format("<b>{}</b><color=#999999><size=24>{}</size></color>", count, unit));
        };
        show("chord_play", user.learn_chords_count, "个");
        show("chord_change", user.learn_chords_change_count, "个");
        show("resolve_rhythm", user.learn_resolve_rhythm_count, "次");
        show("stroke_rhythm", user.learn_stroke_rhythm_count, "次");
    }

    void update() override {
        if (takeBackKey(*this))
            close();
    }

    void close() { PanelManager::Instance().closePage(node()); }

    Ref<Node> _figures;
    Ref<Text> durationText;
};
REGISTER_COMPONENT(MineLearningDetailPanel);

} // namespace app
