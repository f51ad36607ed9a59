// A fixture with scenes and pages of its own, so that the stacks are tested apart from any real screen.
#pragma once

#include "app/core/pages/PanelManager.h"
#include "app/core/scenes/AISceneManager.h"
#include "base/Paths.h"
#include "engine/audio/AudioSystem.h"
#include "engine/http/HttpCall.h"
#include "engine/scene/Frame.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"

#include <gmock/gmock.h>

namespace app {

// Builds the content in temporary folders, opens HomeScene in portrait and lets it settle, so each
// test body starts on a loaded scene. Time moves only through wait(), which drives the engine
// frame by frame.
class CoreTest : public testing::Test {
protected:
    CoreTest() {
        // Both folders are set first, because writeTemplate() writes below contentFolder().
        base::setDataFolder(_data.path());
        base::setContentFolder(_content.path());
        for (const char* scene : {"HomeScene", "MultiScoreScene", "TunerScene", "GameScene", "AITrainerScene"}) {
            writeTemplate(fmt::format("Scenes/{}", scene), R"(<scene>
                <node name="Canvas" with="Canvas CanvasScaler" reference="750 1334"><node name="MainPanel"/></node>
            </scene>)");
        }
        for (const char* page :
             {"SettingPanel", "AboutPanel", "MinePanel", "CommentPanel", "ToastPanel", "AudioDelayTestPanel"})
            writeTemplate(fmt::format("Prefabs/Panels/{}", page), R"(<node anchor="fill" with="BasePanel"/>)");
        writeTemplate("Prefabs/Panels/LoadingScenePanel",
                      R"(<node anchor="fill" with="LoadingScenePanel"><node name="Slider" with="Slider"/></node>)");

        scenes().Init();
        scenes().OpenScene("HomeScene", engine::ScreenOrientation::Portrait);
        wait(0.1f);
    }

    // The body runs while the members still exist, so the folders are there until settings are
    // closed, and an exception logged during the teardown still fails the test.
    ~CoreTest() override {
        engine::Frame::shutDown();
        SingletonBase::releaseAll();
        engine::closeSettings();
        engine::Screen::reset();
        base::setContentFolder({});
    }

    static PanelManager& pages() { return PanelManager::Instance(); }
    static AISceneManager& scenes() { return AISceneManager::Instance(); }

    static void writeTemplate(const std::string& path, std::string_view xml) {
        base::writeFile(base::contentFolder() / "ui" / (path + ".xml"), xml);
    }

    // Rounds to whole frames of 1/60 s: 0.35 gives 21 frames, 0.02 gives one. HTTP and audio move
    // before update(), tweens after it, so a test sees them in this order.
    static void wait(float seconds) {
        constexpr double frame = 1.0 / 60;
        for (long frames = std::lround(seconds / frame); frames > 0; --frames) {
            engine::Frame::begin(frame);
            engine::HttpClient::settle();
            engine::HttpClient::pump(frame);
            engine::audioSystem().advance(frame);
            engine::Frame::update();
            engine::updateTweens();
            engine::Frame::end();
        }
    }

private:
    base::TemporaryFolder _data;
    base::TemporaryFolder _content;
    // Any line logged at Exception level fails the running test, even when the code under test
    // swallowed the exception.
    base::LogSubscription _exceptions{
        [](const base::LogLine& line) { EXPECT_NE(line.level, base::LogLevel::Exception) << line.text; }};
};

} // namespace app
