// A fixture for what makes or hears sound: frames with no screen, on a virtual clock, in a fresh data folder.
#pragma once

#include "base/Log.h"
#include "base/Paths.h"
#include "engine/audio/AudioSystem.h"
#include "engine/http/HttpCall.h"
#include "engine/scene/Frame.h"
#include "engine/storage/Settings.h"

#include <gtest/gtest.h>

namespace app {

class SoundTest : public testing::Test {
protected:
    SoundTest() { base::setDataFolder(_folder.path()); }

    ~SoundTest() override {
        engine::Frame::shutDown();
        engine::HttpClient::abandonAll();
        engine::closeSettings();
    }

    static void wait(double seconds) {
        constexpr double FrameTime = 1 / 60.0;
        for (long frame = 0; frame < std::lround(seconds / FrameTime); ++frame) {
            engine::Frame::begin(FrameTime);
            engine::HttpClient::settle();
            engine::HttpClient::pump(FrameTime);
            engine::audioSystem().advance(FrameTime);
            engine::Frame::update();
            engine::Frame::end();
        }
    }

private:
    base::TemporaryFolder _folder;
    base::LogSubscription _failOnExceptions{
        [](const base::LogLine& line) { EXPECT_NE(line.level, base::LogLevel::Exception) << line.text; }};
};

} // namespace app
