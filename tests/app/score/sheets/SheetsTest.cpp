/*
 * Drives two score sheets through the node tree as a player would see them. The settings sheet is
 * opened by the panel manager, preset through SetSwitchOn and then tapped, while a callback
 * records its reports; the share card is instantiated from its prefab and fed a score. Simulated
 * time has to pass before positions and sizes are read.
 */
#include "app/core/pages/PanelManager.h"
#include "app/score/sheets/OpernSettingsPanel.h"
#include "app/score/sheets/OpernSharePanel.h"
#include "engine/templates/Templates.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {
namespace {

using ScoreSheets = EngineTest;

TEST_F(ScoreSheets, TheSettingsSheetReportsWhatTheUserChangesButNotWhatWasPreset) {
    const Ref<Node> page = PanelManager::Instance().ShowPanle(UIName::OpernSettingsPanel, canvas());
    std::vector<std::string> reports;
    auto& sheet = page->require<OpernSettingsPanel>();
    // The callback is in place before the presets are made, so a preset that reported itself would
    // appear at the head of the list compared below.
    sheet.callback = [&](int type, bool isOn, int progress) {
        reports.push_back(fmt::format("{} {} {}", type, isOn, progress));
    };
    sheet.SetSwitchOn(2, false, 0);
    sheet.SetSwitchOn(OpernSettingsPanel::speedType, false, 60);
    runSeconds(0.5);
    const Text& speed = page->at("Sheet/Options").child(5).at<Text>("speedText");
    EXPECT_EQ(speed.text(), "60");

    for (const char* row : {"1", "1", "2"})
        tap(page->at("Sheet/Options").at(row).at("Button"));
    tap(page->at("Sheet/Options").child(4).at("Notation"));
    // The fraction is dropped rather than rounded: 120.9 shows as 120 and is reported as 120.
    page->componentInChildren<Slider>()->setValue(120.9f);
    EXPECT_EQ(speed.text(), "120");
    EXPECT_THAT(reports, testing::ElementsAre("1 true 0", "1 false 0", "2 false 0", "4 true 0", "5 false 120"));
    runSeconds(0.5);
    // The knob sits inside the switch, on the side that says its state.
    EXPECT_FLOAT_EQ(page->at("Sheet/Options/1/Button/dot").anchoredPosition().x, -15);
    EXPECT_FLOAT_EQ(page->at("Sheet/Options/3/Button/dot").anchoredPosition().x, -15);
    tap(page->at("Sheet/Options/3/Button"));
    runSeconds(0.5);
    EXPECT_FLOAT_EQ(page->at("Sheet/Options/3/Button/dot").anchoredPosition().x, 15);

    tap(page->at("Sheet/Close"));
    runSeconds(0.5);
    // The reference turns false once the closed page is gone, which takes some time after the tap.
    EXPECT_FALSE(page);
}

TEST_F(ScoreSheets, TheShareCardShowsARun) {
    Node& card = Templates::instantiate("Prefabs/OpernSharePanel", canvas());
    GameScore score;
    score.involveCount = 10;
    // The counts add up to 8 of the 10 notes involved, which is the 80% expected below; content_2
    // shows the third count, 1.
    score.statusExclusiveCountArr = {5, 2, 1};
    score.curTotalScore = 340.9f;
    card.require<OpernSharePanel>().showResult("id", "小星星", score);
    runSeconds(2);

    EXPECT_EQ(card.at<Text>("ScoreNode/ScoreText").text(), "80%");
    EXPECT_EQ(card.at<Text>("scoreText/Text").text(), "340");
    EXPECT_EQ(card.at<Text>("resultNode/content_2/scoreText").text(), "1");
    EXPECT_NEAR(card.at("resultNode/content_1/Image").size().y, 150, 0.01);
    EXPECT_NEAR(card.at("resultNode/content_4/Image").size().y, 60, 0.01);
}

} // namespace
} // namespace app
