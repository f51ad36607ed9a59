// A push-to-talk recorder: pressing a node records the default microphone into a 10-second loop at 14100 samples a
// second, lifting the finger stops it and trims the silence at both ends. The recording plays back, saves as 16-bit
// WAV, and turns into bytes and back.
#pragma once

#include "app/toolkit/ui/CUIPointer.h"
#include "base/Files.h"
#include "engine/audio/MicrophoneRecorder.h"
#include "engine/sound/AudioSource.h"

#include <optional>

namespace app::CC_Module {

/// A recording: samples from -1 to 1, interleaved by channel.
struct CAudioClip {
    std::string name;
    int channels = 1;
    int frequency = 14100;
    std::vector<float> samples;
    bool is3D = false;
    bool stream = false;

    size_t samplesPerChannel() const { return channels > 0 ? samples.size() / channels : 0; }
};

class CMicroPhone : public engine::Component {
public:
    static constexpr const char* _tag = "C_MicroPhone录音";
    static constexpr double recordSeconds = 10;
    static constexpr int recordRate = 14100;
    static constexpr float silence = 0.12f;

    /// The sample work, on values only.
    struct C_声音处理 {
        static constexpr size_t HEADER_SIZE = 44;

        /// A file being written: its bytes go to the disk, whole, when the header closes it.
        struct WavFile {
            base::Path path;
            base::Bytes bytes;
        };

        /// None when no sample is louder than the threshold. What remains is tripled.
        static std::optional<CAudioClip> S_修剪开头与结尾的静音(const CAudioClip& clip, float z最低分贝);
        static std::optional<CAudioClip> S_修剪开头与结尾的静音(std::vector<float> samples, float z最低分贝,
                                                                int z每帧通道数, int z取样频率, bool _3D, bool z流);

        /// ".wav" is added unless the name ends in it, in any case. A failure, after an error line, when the file
        /// cannot be written.
        static base::Saved S_SaveLoacl(std::string fileName, const CAudioClip& clip);
        static WavFile CreateFileStream(base::Path path);
        /// Every sample, 16 bits each, clamped: a tripled sample beyond 1 is loud, not of the opposite sign.
        static void S_转换和写入(WavFile& file, const CAudioClip& clip);
        /// Fills the header in and writes the file; a failure after an error line.
        static base::Saved S_写入头(WavFile& file, const CAudioClip& clip);
        /// The whole WAV file in memory.
        static base::Bytes S_ToWav(const CAudioClip& clip);

        /// The per-channel count, big-endian, then every sample as a little-endian float. None for no clip.
        static std::optional<base::Bytes> S_音频到数据(const std::optional<CAudioClip>& clip);
        /// One channel at 14100 a second, as many samples as both the count and the bytes hold.
        static CAudioClip S_数据到音频(std::span<const uint8_t> bytes);
    };

    /// The one recorder. The first call makes it: on a node of its own without `go`, or on `go`, whose presses then
    /// record and whose releases stop.
    static CMicroPhone& Get(engine::Node* go = nullptr, engine::Action onPress = {}, engine::Action onLift = {});
    static CMicroPhone* instance();

    void onStart() override;
    void onDestroy() override;

    /// Holds the UI thread until the first sample, for a second at most.
    void S_StartRecord开始录音();
    void S_StopRecord停止录音();
    void S_PlayRecord播放录音();
    /// Saves the last recording as "GGD.wav"; a failure, with its reason when it was the disk's, after an error line.
    base::Saved S_PrintRecord保存();
    std::optional<base::Bytes> S_Get数据() const;

    bool isRecording() const { return _recorder.isRecording(); }
    /// The last trimmed recording; none before one, or when it was silent.
    const std::optional<CAudioClip>& clip() const { return _clip; }

    engine::Ref<engine::AudioSource> o_audio;
    int o_deviceNumber = 0;

private:
    void wire(engine::Node& go, engine::Action onPress, engine::Action onLift);

    std::optional<CAudioClip> _clip;
    engine::MicrophoneRecorder _recorder;
};

} // namespace app::CC_Module
