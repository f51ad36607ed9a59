/*
 * Plays the latency page against a make-believe phone: the host functions read and set the
 * fixture's volume out of 15, the callback helper delivers volume and headset messages, and the
 * simulated room returns the sound. The constructor opens the page, so each test starts with it on
 * show.
 */
#include "app/native/audio/pages/AudioDelayTestPanel.h"
#include "app/core/ApplicationData.h"
#include "app/core/pages/PanelManager.h"
#include "app/native/audio/AndroidCallbackHelper.h"
#include "app/native/audio/AudioProcess.h"
#include "engine/audio/AudioSystem.h"
#include "engine/graphics/Text.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {
namespace {

using com::brisolt::Audio::AndroidCallbackHelper;
using com::brisolt::Audio::AudioProcess;
using testing::StartsWith;

class LatencyPage : public EngineTest {
protected:
    LatencyPage() {
        AudioDelayTestPanel::host = {[this] { return volume; }, [] { return 15; }, [this](int step) { volume = step; }};
        canvas();
        page = PanelManager::Instance().ShowPanle(UIName::AudioDelayTestPanel, {}, {Action([this] { ++entered; })});
        runFrames(5);
    }
    ~LatencyPage() override { SingletonBase::releaseAll(); }

    std::string instruction() const { return page->at<Text>("Content").text(); }
    bool offersStart() const { return page->at("Start").activeSelf(); }

    int volume = 10;
    int entered = 0;
    Ref<Node> page;
};

TEST_F(LatencyPage, MeasuresALoopBackAndThenGoesOn) {
    audioSystem().room().setLoopBack(0.137, 0.3f);
    // Opening the page has raised the volume from 10 to 12, and finishing must put the 10 back.
    EXPECT_EQ(volume, 12);
    tap(page->at("Start"));
    runSeconds(6);
    EXPECT_NEAR(ApplicationData::Instance().android_audio_delay, 137, 2);
    EXPECT_EQ(volume, 10);
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(page);
}

TEST_F(LatencyPage, WaitsForVolumeAndSpeakerAndFreesTheEnginesPlaceWhenLeft) {
    AndroidCallbackHelper& receiver = AndroidCallbackHelper::instance();
    receiver.volumeChangeFromJava("3");
    receiver.headsetStatusCallFromJava("1");
    // Volume and headset are both wrong here, and the headset's message comes first.
    EXPECT_THAT(instruction(), StartsWith("请先取下耳机"));
    receiver.headsetStatusCallFromJava("0");
    EXPECT_THAT(instruction(), StartsWith("音量太小"));
    EXPECT_FALSE(offersStart());
    receiver.volumeChangeFromJava("11");
    EXPECT_TRUE(offersStart());

    runFrames();
    tap(page->at("Start"));
    // Once the measurement runs, a low volume no longer changes the instruction.
    receiver.volumeChangeFromJava("3");
    EXPECT_THAT(instruction(), StartsWith("正在校准"));
    PanelManager::Instance().ClosePanel(UIName::AudioDelayTestPanel);
    // The other test finishes a whole measurement in this time, so one that outlived its page
    // would raise entered.
    runSeconds(6);
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(AudioProcess::AudioPtr(), nullptr);
}

} // namespace
} // namespace app
