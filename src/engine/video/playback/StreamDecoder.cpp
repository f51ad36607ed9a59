/*
 * Reads packets of one stream from a file or camera and turns them into frames timed in seconds.
 * Opening has two steps, the container and then the codec, and a failure in either drops the
 * half-built decoder, whose destructor releases what was acquired. After that, asking for a frame
 * feeds packets until the codec yields one. Times are shifted by the file's own start, so that
 * callers count from zero.
 */
#include "engine/video/playback/StreamDecoder.h"

#include "engine/video/playback/Ffmpeg.h"

#include <fmt/format.h>

namespace engine {

std::unique_ptr<StreamDecoder> StreamDecoder::open(const base::Path& file, StreamKind kind) {
    if (!ffmpegIsAvailable())
        return nullptr;
    auto decoder = std::make_unique<StreamDecoder>();
    return decoder->openFile(file) && decoder->openCodec(kind) ? std::move(decoder) : nullptr;
}

std::unique_ptr<StreamDecoder> StreamDecoder::openCamera(const base::Path& device, int width, int height) {
    if (!cameraInputsAreAvailable())
        return nullptr;
    const AVInputFormat* driver = av_find_input_format("video4linux2");
    // At a large size, most cameras keep up their rate only with compressed pictures.
    for (const char* format : std::initializer_list<const char*>{"mjpeg", nullptr}) {
        AVDictionary* options = nullptr;
        av_dict_set(&options, "video_size", fmt::format("{}x{}", width, height).c_str(), 0);
        // A null value sets no entry, so the second round leaves the choice of format to the
        // driver.
        av_dict_set(&options, "input_format", format, 0);
        auto decoder = std::make_unique<StreamDecoder>();
        const bool isOpen = driver && avformat_open_input(&decoder->_file, device.c_str(), driver, &options) >= 0;
        // Opening leaves the options it did not use in the dictionary, which still has to be
        // freed.
        av_dict_free(&options);
        if (isOpen && decoder->openCodec(StreamKind::Pictures))
            return decoder;
    }
    return nullptr;
}

StreamDecoder::~StreamDecoder() {
    av_packet_free(&_packet);
    avcodec_free_context(&_codec);
    avformat_close_input(&_file);
}

bool StreamDecoder::openFile(const base::Path& file) {
    // Videos come from other users. A playlist posing as one would have us open the files and addresses that it names.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", "mov,matroska,avi,flv,mpegts,mp3,ogg,wav", 0);
    // The "file:" prefix keeps a colon in the path from being read as the end of a protocol name.
    const int result = avformat_open_input(&_file, ("file:" + file.string()).c_str(), nullptr, &options);
    av_dict_free(&options);
    // An unknown duration is a negative number, so it is turned down here as well.
    return result >= 0 && avformat_find_stream_info(_file, nullptr) >= 0 && _file->duration > 0;
}

bool StreamDecoder::openCodec(StreamKind kind) {
    const AVCodec* codec = nullptr;
    const AVMediaType type = kind == StreamKind::Pictures ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
    _stream = av_find_best_stream(_file, type, -1, -1, &codec, 0);
    if (_stream < 0)
        return false;
    // The demuxer can then skip the packets of the other streams.
    for (int i = 0; i < static_cast<int>(_file->nb_streams); ++i)
        if (i != _stream)
            _file->streams[i]->discard = AVDISCARD_ALL;

    _packet = av_packet_alloc();
    _codec = avcodec_alloc_context3(codec);
    if (!_packet || !_codec || avcodec_parameters_to_context(_codec, _file->streams[_stream]->codecpar) < 0)
        return false;
    // `next` and `seek` convert between stream ticks and seconds with this.
    _codec->pkt_timebase = _file->streams[_stream]->time_base;
    _codec->thread_count = 2;
    return avcodec_open2(_codec, codec, nullptr) >= 0;
}

double StreamDecoder::duration() const {
    return static_cast<double>(_file->duration) / AV_TIME_BASE;
}

double StreamDecoder::origin() const {
    return _file->start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(_file->start_time) / AV_TIME_BASE;
}

std::optional<DecodedFrame> StreamDecoder::next() {
    const std::shared_ptr<AVFrame> frame(av_frame_alloc(), [](AVFrame* used) { av_frame_free(&used); });
    // Other errors than the end, be it a call for more input or a damaged frame, lead to the next
    // packet.
    for (int result; (result = avcodec_receive_frame(_codec, frame.get())) < 0;)
        if (result == AVERROR_EOF || !feedPacket())
            return {};
    // With ticks of a millisecond and an origin of 0.5, stamp 2500 becomes 2.0 seconds. A frame
    // without a stamp takes the time of the one before.
    if (frame->best_effort_timestamp != AV_NOPTS_VALUE)
        _lastTime = static_cast<double>(frame->best_effort_timestamp) * av_q2d(_codec->pkt_timebase) - origin();
    return DecodedFrame{frame, _lastTime};
}

bool StreamDecoder::feedPacket() {
    while (av_read_frame(_file, _packet) >= 0) {
        const bool isOurs = _packet->stream_index == _stream;
        // The result is passed over, so a packet that the codec rejects costs its own frames and
        // not the rest of the stream.
        if (isOurs)
            avcodec_send_packet(_codec, _packet);
        av_packet_unref(_packet);
        if (isOurs)
            return true;
    }
    // An empty packet brings out the frames that the codec still holds.
    return avcodec_send_packet(_codec, nullptr) >= 0;
}

void StreamDecoder::seek(double seconds) {
    const auto stamp = static_cast<int64_t>((seconds + origin()) / av_q2d(_codec->pkt_timebase));
    // Where nothing lies before the target, the second try accepts a key frame after it.
    if (av_seek_frame(_file, _stream, stamp, AVSEEK_FLAG_BACKWARD) < 0)
        av_seek_frame(_file, _stream, stamp, 0);
    // Drops frames from the old place, and lets a codec that has reached its end take packets
    // again.
    avcodec_flush_buffers(_codec);
    _lastTime = seconds;
}

} // namespace engine
