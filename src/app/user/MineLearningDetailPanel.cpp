// A small page with this week's practice summary.
#include "app/core/pages/PanelManager.h"
#include "app/net/UserHelper.h"
#include "engine/graphics/Text.h"

using namespace engine;

namespace app {
namespace {

/// A figure that the user's record has not been told yet reads as nothing done.
std::string_view countOrZero(const std::string& count) {
    // The view points into the string passed in, so that string must outlive the use. Both callers
    // format it at once, from fields of the user's record.
    return count.empty() ? std::string_view("0") : std::string_view(count);
}

} // namespace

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
        // An empty rank and "0" both mean unranked: a duration of "35" with rank "0" reads 35分钟
        // and 排名: 无.
        const bool isRanked = !user.learn_duration_rank.empty() && user.learn_duration_rank != "0";
        durationText->setText(fmt::format("本周练习时长:  {}分钟 排名: {}", countOrZero(user.learn_duration),
                                          isRanked ? user.learn_duration_rank : "无"));
        // Builds one figure from its node's name: "chord_play" with a count of "12" fills
        // chord_play/Value with a bold 12 and a smaller grey 个. An empty count gives 0 there.
        const auto show = [this](const std::string& figure, const std::string& count, std::string_view unit) {
            _figures->at<Text>(figure + "/Value")
                .setText(fmt::format("<b>{}</b><color=#999999><size=24>{}</size></color>", countOrZero(count), unit));
        };
        show("chord_play", user.learn_chords_count, "个");
        show("chord_change", user.learn_chords_change_count, "个");
        show("resolve_rhythm", user.learn_resolve_rhythm_count, "次");
        show("stroke_rhythm", user.learn_stroke_rhythm_count, "次");
    }

    // The back key ends in the same close() as the page's "close" handler, so both ways out behave
    // alike.
    void update() override {
        if (takeBackKey(*this))
            close();
    }

    void close() { PanelManager::Instance().closePage(node()); }

    // Parent of the nodes that onStart names; each needs a Text child called Value.
    Ref<Node> _figures;
    Ref<Text> durationText;
};
REGISTER_COMPONENT(MineLearningDetailPanel);

} // namespace app
