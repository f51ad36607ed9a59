#include "app/toolkit/device/CMicroPhone.h"
#include "base/Paths.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundFile.h"
#include "engine/graphics/Image.h"
#include "tests/app/toolkit/ToolkitLines.h"
#include "tests/support/EngineTest.h"

namespace app::CC_Module {
namespace {

using namespace testing;
using Processing = CMicroPhone::C_声音处理;

uint32_t littleEndianAt(const base::Bytes& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

int16_t sampleAt(const base::Bytes& bytes, size_t index) {
    const size_t at = Processing::HEADER_SIZE + 2 * index;
    return static_cast<int16_t>(bytes[at] | bytes[at + 1] << 8);
}

TEST(MicrophoneTest, TrimmingKeepsTheLoudPartTripled) {
    std::vector<float> buffer(141000);
    buffer[100] = 0.5f;
    buffer[500] = 0.1f;
    buffer[900] = -0.2f;
    const std::optional<CAudioClip> trimmed = Processing::S_修剪开头与结尾的静音(buffer, 0.12f, 1, 14100, false, false);
    ASSERT_TRUE(trimmed);
    EXPECT_EQ(trimmed->name, "TempClip");
    ASSERT_THAT(trimmed->samples, SizeIs(801));
    EXPECT_FLOAT_EQ(trimmed->samples.front(), 1.5f);
    EXPECT_FLOAT_EQ(trimmed->samples[400], 0.3f);
    EXPECT_FLOAT_EQ(trimmed->samples.back(), -0.6f);
    EXPECT_EQ(Processing::S_修剪开头与结尾的静音(std::vector<float>(1000, 0.12f), 0.12f, 1, 14100, false, false),
              std::nullopt);
}

class MicrophoneFilesTest : public engine::EngineTest {};

TEST_F(MicrophoneFilesTest, ASecondIsSavedAsSixteenBitWavThatOthersRead) {
    CAudioClip second{.name = "TempClip", .channels = 1, .frequency = 14100, .samples = std::vector<float>(14100)};
    second.samples[0] = 0.5f;
    second.samples[1] = 1.2f;
    second.samples[2] = -1.2f;
    second.samples[3] = -0.5f;
    EXPECT_TRUE(Processing::S_SaveLoacl("GGD", second));
    const std::optional<base::Bytes> bytes = base::readBytes(base::dataFolder() / "GGD.wav");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 28244u);
    EXPECT_EQ(littleEndianAt(*bytes, 4), 28236u);
    EXPECT_EQ(littleEndianAt(*bytes, 40), 28200u);
    EXPECT_THAT((std::vector{sampleAt(*bytes, 0), sampleAt(*bytes, 1), sampleAt(*bytes, 2), sampleAt(*bytes, 3)}),
                ElementsAre(16383, 32767, -32767, -16383));

    std::optional<engine::SoundReader> reader = engine::SoundReader::open(base::dataFolder() / "GGD.wav");
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->channels(), 1);
    EXPECT_EQ(reader->rate(), 14100);
    EXPECT_DOUBLE_EQ(reader->seconds(), 1);

    EXPECT_TRUE(Processing::S_SaveLoacl("Take.WAV", second));
    EXPECT_TRUE(base::fileExists(base::dataFolder() / "Take.WAV"));
    EXPECT_TRUE(Processing::S_SaveLoacl("../out", second));
    EXPECT_TRUE(base::fileExists(base::dataFolder() / ".._out.wav"));
}

TEST_F(MicrophoneFilesTest, EveryChannelIsWritten) {
    const CAudioClip stereo{.channels = 2, .frequency = 8000, .samples = {0.1f, -0.1f, 0.2f, -0.2f, 0.3f, -0.3f}};
    const base::Bytes bytes = Processing::S_ToWav(stereo);
    EXPECT_EQ(bytes.size(), Processing::HEADER_SIZE + 12);
    EXPECT_EQ(littleEndianAt(bytes, 40), 12u);
    const std::optional<engine::SoundReader> reader = engine::SoundReader::open(bytes);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->channels(), 2);
    EXPECT_DOUBLE_EQ(reader->seconds(), 3.0 / 8000);
}

TEST_F(MicrophoneFilesTest, AStereoClipIsTrimmedAndWrittenInWholeFrames) {
    // The first loud sample is the right channel's, the last one the left's.
    const CAudioClip stereo{.channels = 2, .frequency = 8000, .samples = {0, 0, 0, 0.5f, 0.2f, -0.2f, 0.5f, 0, 0, 0}};
    const std::optional<CAudioClip> trimmed = Processing::S_修剪开头与结尾的静音(stereo, 0.12f);
    ASSERT_TRUE(trimmed);
    EXPECT_THAT(trimmed->samples, ElementsAre(0, 1.5f, FloatEq(0.6f), FloatEq(-0.6f), 1.5f, 0));

    const base::Bytes bytes = Processing::S_ToWav({.channels = 2, .frequency = 8000, .samples = {0.1f, -0.1f, 0.2f}});
    EXPECT_EQ(littleEndianAt(bytes, 40), bytes.size() - Processing::HEADER_SIZE);
    EXPECT_EQ(littleEndianAt(bytes, 4), bytes.size() - 8);
}

TEST(MicrophoneTest, TheByteFormCarriesTheSamplesAndNoMoreThanItHolds) {
    const CAudioClip clip{.samples = {0.25f, -1, 3}};
    const std::optional<base::Bytes> bytes = Processing::S_音频到数据(clip);
    ASSERT_TRUE(bytes);
    EXPECT_THAT(*bytes, SizeIs(16));
    EXPECT_THAT(std::vector(bytes->begin(), bytes->begin() + 8), ElementsAre(0, 0, 0, 3, 0, 0, 0x80, 0x3E));
    const CAudioClip back = Processing::S_数据到音频(*bytes);
    EXPECT_EQ(back.samples, clip.samples);
    EXPECT_EQ(back.frequency, 14100);
    EXPECT_EQ(Processing::S_音频到数据(std::nullopt), std::nullopt);

    base::Bytes boasting = *bytes;
    boasting[3] = 200;
    EXPECT_THAT(Processing::S_数据到音频(boasting).samples, SizeIs(3));
    boasting.pop_back();
    EXPECT_THAT(Processing::S_数据到音频(boasting).samples, SizeIs(2));
    const ToolkitLines errors;
    EXPECT_THAT(Processing::S_数据到音频(base::Bytes{0, 0}).samples, IsEmpty());
    EXPECT_THAT(errors.lines, SizeIs(1));
}

class MicrophoneRecorderTest : public engine::EngineTest {
protected:
    /// Half a second of a loud tone after a fifth of silence.
    static engine::Sound tone() {
        engine::Sound sound{.rate = engine::MixRate, .channels = 1};
        sound.samples.resize(static_cast<size_t>(0.7 * engine::MixRate));
        for (size_t i = static_cast<size_t>(0.2 * engine::MixRate); i < sound.samples.size(); ++i)
            sound.samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.05f);
        return sound;
    }
};

TEST_F(MicrophoneRecorderTest, ARecordingKeepsWhatWasLoud) {
    const ToolkitLines errors;
    CMicroPhone& microphone = CMicroPhone::Get();
    EXPECT_EQ(&CMicroPhone::Get(), &microphone);
    runFrames();
    EXPECT_EQ(microphone.o_deviceNumber, 1);
    microphone.S_StartRecord开始录音();
    EXPECT_TRUE(microphone.isRecording());
    engine::audioSystem().room().play(tone());
    runSeconds(1);
    microphone.S_PrintRecord保存();
    EXPECT_THAT(errors.lines, ElementsAre("保存失败:585"));
    microphone.S_StopRecord停止录音();
    EXPECT_FALSE(microphone.isRecording());
    ASSERT_TRUE(microphone.clip());
    EXPECT_NEAR(static_cast<double>(microphone.clip()->samples.size()), 0.5 * 14100, 300);
    EXPECT_EQ(microphone.clip()->frequency, 14100);
    EXPECT_EQ(microphone.S_Get数据()->size(), 4 + 4 * microphone.clip()->samples.size());
    microphone.S_PrintRecord保存();
    EXPECT_TRUE(base::fileExists(base::dataFolder() / "GGD.wav"));
    microphone.S_PlayRecord播放录音();
    EXPECT_TRUE(microphone.o_audio->isPlaying());

    microphone.S_StartRecord开始录音();
    runSeconds(0.5);
    microphone.S_StopRecord停止录音();
    EXPECT_FALSE(microphone.clip());
    microphone.S_PlayRecord播放录音();
    EXPECT_FALSE(microphone.o_audio->isPlaying());
}

TEST_F(MicrophoneRecorderTest, PressingTheNodeRecordsAndLiftingStops) {
    engine::Node& button = engine::Node::create("talk", &canvas());
    button.addComponent<engine::Image>();
    int pressed = 0, lifted = 0;
    CMicroPhone& microphone = CMicroPhone::Get(
        &button, [&] { ++pressed; }, [&] { ++lifted; });
    EXPECT_EQ(microphone.node().name(), "talk");
    runFrames();
    tap(button);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(lifted, 1);
    EXPECT_FALSE(microphone.isRecording());
}

} // namespace
} // namespace app::CC_Module
