#include "app/toolkit/device/CMicroPhone.h"

#include "app/toolkit/log/Log.h"
#include "app/toolkit/socket/C_Extend_Bytes.h"
#include "app/toolkit/tasks/HiddenHost.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "engine/audio/AudioSystem.h"

#include <bit>
#include <cerrno>
#include <chrono>
#include <thread>

using namespace engine;

namespace app::CC_Module {

namespace {

using CoreUtils::Log;
using Processing = CMicroPhone::C_声音处理;

Ref<CMicroPhone> single;

void putLittleEndian(base::Bytes& bytes, size_t at, uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t littleEndianAt(std::span<const uint8_t> bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | bytes[at + i];
    return value;
}

void putText(base::Bytes& bytes, size_t at, std::string_view text) {
    std::ranges::copy(text, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

/// The sample times 32767, toward zero, kept within 16 bits.
int16_t pcm16(float sample) {
    return static_cast<int16_t>(std::clamp(static_cast<int32_t>(sample * 32767.0f), -32767, 32767));
}

} // namespace

std::optional<CAudioClip> Processing::S_修剪开头与结尾的静音(const CAudioClip& clip, float z最低分贝) {
    return S_修剪开头与结尾的静音(clip.samples, z最低分贝, clip.channels, clip.frequency, false, false);
}

std::optional<CAudioClip> Processing::S_修剪开头与结尾的静音(std::vector<float> samples, float z最低分贝,
                                                             int z每帧通道数, int z取样频率, bool _3D, bool z流) {
    const auto loud = [z最低分贝](float sample) { return std::abs(sample) > z最低分贝; };
    const auto firstLoud = std::ranges::find_if(samples, loud);
    if (firstLoud == samples.end())
        return std::nullopt;
    const auto lastLoud = std::ranges::find_if(samples.rbegin(), samples.rend(), loud).base() - 1;
    // In whole frames, so that each sample keeps its channel.
    const auto frame = static_cast<std::ptrdiff_t>(std::max(z每帧通道数, 1));
    const std::ptrdiff_t begin = (firstLoud - samples.begin()) / frame * frame;
    const std::ptrdiff_t end = std::min((lastLoud - samples.begin()) / frame * frame + frame, std::ssize(samples));
    CAudioClip trimmed{.name = "TempClip",
                       .channels = z每帧通道数,
                       .frequency = z取样频率,
                       .samples = {samples.begin() + begin, samples.begin() + end},
                       .is3D = _3D,
                       .stream = z流};
    // A gain without clamping: writing the file clamps.
    for (float& sample : trimmed.samples)
        sample *= 3;
    return trimmed;
}

Processing::WavFile Processing::CreateFileStream(base::Path path) {
    return {std::move(path), base::Bytes(HEADER_SIZE)};
}

void Processing::S_转换和写入(WavFile& file, const CAudioClip& clip) {
    // Whole frames only, as the header counts them.
    const size_t count = clip.samplesPerChannel() * static_cast<size_t>(std::max(clip.channels, 0));
    const size_t start = file.bytes.size();
    file.bytes.resize(start + count * 2);
    for (size_t i = 0; i < count; ++i)
        putLittleEndian(file.bytes, start + 2 * i, static_cast<uint16_t>(pcm16(clip.samples[i])), 2);
}

base::Saved Processing::S_写入头(WavFile& file, const CAudioClip& clip) {
    base::Bytes& bytes = file.bytes;
    const auto channels = static_cast<uint32_t>(clip.channels);
    const auto rate = static_cast<uint32_t>(clip.frequency);
    putText(bytes, 0, "RIFF");
    putLittleEndian(bytes, 4, static_cast<uint32_t>(bytes.size() - 8), 4);
    putText(bytes, 8, "WAVE");
    putText(bytes, 12, "fmt ");
    putLittleEndian(bytes, 16, 16, 4);
    putLittleEndian(bytes, 20, 1, 2);
    putLittleEndian(bytes, 22, channels, 2);
    putLittleEndian(bytes, 24, rate, 4);
    putLittleEndian(bytes, 28, rate * channels * 2, 4);
    putLittleEndian(bytes, 32, channels * 2, 2);
    putLittleEndian(bytes, 34, 16, 2);
    putText(bytes, 36, "data");
    putLittleEndian(bytes, 40, static_cast<uint32_t>(clip.samplesPerChannel() * channels * 2), 4);
    if (file.path.empty())
        return {};
    const base::Saved saved = base::writeFile(file.path, bytes);
    if (!saved)
        Log::E(_tag, "保存失败:" + file.path.string());
    return saved;
}

base::Bytes Processing::S_ToWav(const CAudioClip& clip) {
    WavFile file = CreateFileStream({});
    S_转换和写入(file, clip);
    S_写入头(file, clip);
    return std::move(file.bytes);
}

base::Saved Processing::S_SaveLoacl(std::string fileName, const CAudioClip& clip) {
    if (!base::toLower(fileName).ends_with(".wav"))
        fileName += ".wav";
    WavFile file = CreateFileStream(base::dataFolder() / base::plainFileName(fileName));
    S_转换和写入(file, clip);
    return S_写入头(file, clip);
}

std::optional<base::Bytes> Processing::S_音频到数据(const std::optional<CAudioClip>& clip) {
    if (!clip)
        return std::nullopt;
    base::Bytes bytes =
        CoreUtils::C_Extend_Bytes::S_10进制到256进制(static_cast<int32_t>(clip->samplesPerChannel()), 4);
    bytes.resize(4 + clip->samples.size() * 4);
    for (size_t i = 0; i < clip->samples.size(); ++i)
        putLittleEndian(bytes, 4 + 4 * i, std::bit_cast<uint32_t>(clip->samples[i]), 4);
    return bytes;
}

CAudioClip Processing::S_数据到音频(std::span<const uint8_t> bytes) {
    CAudioClip clip{.name = "TempClip", .channels = 1, .frequency = recordRate};
    if (bytes.size() < 4) {
        Log::E(_tag, fmt::format("录音数据太短:{}", bytes.size()));
        return clip;
    }
    const uint32_t count = CoreUtils::C_Extend_Bytes::S_256进制到10进制(bytes.first(4));
    const auto present = static_cast<size_t>(static_cast<double>(bytes.size() - 4) * 0.25 + 0.01);
    // A count that the bytes do not hold would read past them.
    clip.samples.resize(std::min<size_t>(count, present));
    for (size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = std::bit_cast<float>(littleEndianAt(bytes, 4 + 4 * i));
    return clip;
}

CMicroPhone& CMicroPhone::Get(Node* go, Action onPress, Action onLift) {
    if (single)
        return *single;
    if (!go) {
        single = &Node::create("C_MicroPhoneInput", {}, NodeKind::Plain).addComponent<CMicroPhone>();
        return *single;
    }
    CMicroPhone& made = go->addComponent<CMicroPhone>();
    single = &made;
    made.wire(*go, std::move(onPress), std::move(onLift));
    return made;
}

CMicroPhone* CMicroPhone::instance() {
    return single.get();
}

void CMicroPhone::wire(Node& go, Action onPress, Action onLift) {
    ToolkitUtils::CUIPointer& pointer = ToolkitUtils::CUIPointer::Get(go, 0);
    pointer.onPress = bind([this, onPress](ToolkitUtils::CUIPointer&) {
        onPress();
        S_StartRecord开始录音();
    });
    pointer.onLift = bind([this, onLift](ToolkitUtils::CUIPointer&) {
        S_StopRecord停止录音();
        if (onLift) {
            Log::i(_tag, "dddddddddddddddddddd", false);
            onLift();
        }
    });
}

void CMicroPhone::onStart() {
    o_audio = &node().ensureComponent<AudioSource>();
    o_deviceNumber = MicrophoneRecorder::deviceCount();
    Log::i(_tag, fmt::format("录音设备数量:{}", o_deviceNumber), false);
}

void CMicroPhone::onDestroy() {
    _recorder.end();
}

void CMicroPhone::S_StartRecord开始录音() {
    if (MicrophoneRecorder::deviceCount() < 1) {
        Log::E(_tag, "没有录音设备");
        return;
    }
    const MicrophoneRecorder::Range range = MicrophoneRecorder::frequencyRange();
    Log::i(_tag, fmt::format("设备最小频率 = {} 最大频率 = {}", range.minimum, range.maximum), false);
    _recorder.start(recordSeconds, recordRate);
    if (o_audio)
        o_audio->stop();
    // With the machine's devices the first sample comes from their thread. Without them the microphone is heard only
    // as frames pass, so waiting here would never end.
    if (!audioSystem().usesDevices())
        return;
    // Counted out in sleeps, since a driver's clock may stand still meanwhile.
    constexpr int pauses = 500;
    for (int pause = 0; pause < pauses && _recorder.position() < 1; ++pause)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void CMicroPhone::S_StopRecord停止录音() {
    if (!_recorder.isRecording())
        return;
    _recorder.end();
    if (o_audio)
        o_audio->stop();
    const Sound recorded = _recorder.sound();
    _clip =
        C_声音处理::S_修剪开头与结尾的静音(recorded.samples, silence, recorded.channels, recorded.rate, false, false);
    if (o_audio)
        o_audio->setClip(_clip ? AudioClip::fromBytes(C_声音处理::S_ToWav(*_clip), _clip->name) : nullptr);
}

void CMicroPhone::S_PlayRecord播放录音() {
    if (_recorder.isRecording() || !_clip || !o_audio)
        return;
    o_audio->play();
}

base::Saved CMicroPhone::S_PrintRecord保存() {
    if (_recorder.isRecording()) {
        Log::E(_tag, "保存失败:585");
        return base::Saved(EBUSY);
    }
    if (!_clip) {
        Log::E(_tag, "保存失败:没有录音");
        return base::Saved(ENOENT);
    }
    return C_声音处理::S_SaveLoacl("GGD", *_clip);
}

std::optional<base::Bytes> CMicroPhone::S_Get数据() const {
    return C_声音处理::S_音频到数据(_clip);
}

} // namespace app::CC_Module
