/*
 * Encodes H.264 pictures and AAC sound into an MP4 under a temporary name. Each `Track` pairs an
 * encoder with its stream; both tracks exist before the constructor writes the header, and both
 * write to the one container. Pictures are converted to the encoder's format, and sound is
 * gathered into blocks of the size it takes. `finish` pads the sound, drains the encoders, closes
 * and renames, in that order; without it the destructor removes the unfinished file.
 */
#include "engine/video/capture/Mp4Writer.h"

#include "engine/audio/Sound.h"
#include "engine/video/playback/Ffmpeg.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {
namespace {

/// The system's reasons, such as a full disk, come as `std::system_error`.
void check(int result, std::string_view step) {
    // FFmpeg passes on system errors negated, so -28 becomes 28, a full disk, while its own codes
    // are far larger numbers.
    constexpr int largestSystemError = 4095;
    if (result >= 0)
        return;
    char reason[AV_ERROR_MAX_STRING_SIZE] = "";
    av_strerror(result, reason, sizeof reason);
    if (AVUNERROR(result) <= largestSystemError)
        throw std::system_error(AVUNERROR(result), std::generic_category(), fmt::format("Cannot {}", step));
    throw std::runtime_error(fmt::format("Cannot {}: {}", step, reason));
}

template <auto& release, class T>
std::shared_ptr<T> owned(T* object) {
    if (!object)
        throw std::bad_alloc();
    // FFmpeg's release functions take the address of the pointer, to clear it; here that is the
    // deleter's own copy.
    return {object, [](T* used) { release(&used); }};
}

/// One stream of the file, with the frame in which its input is put.
struct Track {
    Track(AVFormatContext& file, AVCodecID id) : file(file) {
        const AVCodec* encoder = avcodec_find_encoder(id);
        check(encoder ? 0 : AVERROR_ENCODER_NOT_FOUND, "find an encoder");
        codec = owned<avcodec_free_context>(avcodec_alloc_context3(encoder));
        // MP4 keeps the encoder's parameters in the file's header rather than in the stream, and
        // the encoder must know this before it opens.
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }

    void open() {
        check(avcodec_open2(codec.get(), nullptr, nullptr), "start an encoder");
        stream = avformat_new_stream(&file, nullptr);
        // Copied after opening, because opening fills in some of the parameters, such as the
        // header data.
        check(stream ? avcodec_parameters_from_context(stream->codecpar, codec.get()) : AVERROR(ENOMEM),
              "add a stream");
        stream->time_base = codec->time_base;
    }

    /// Null brings out what the encoder still holds.
    void encode(const AVFrame* input) const {
        check(avcodec_send_frame(codec.get(), input), "encode");
        const auto packet = owned<av_packet_free>(av_packet_alloc());
        // One input may bring out no packet or several. A negative result ends the loop, as when
        // the encoder wants more input or is drained.
        while (avcodec_receive_packet(codec.get(), packet.get()) >= 0) {
            // Writing the header may give the stream a finer time base: picture 50 at 1/25 becomes
            // 25600 at 1/12800, still two seconds.
            av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // This takes over the packet's data and leaves the packet blank for the next round.
            check(av_interleaved_write_frame(&file, packet.get()), "write the video");
        }
    }

    AVFormatContext& file;
    std::shared_ptr<AVCodecContext> codec;
    std::shared_ptr<AVFrame> frame = owned<av_frame_free>(av_frame_alloc());
    AVStream* stream = nullptr;
};

Track pictureTrack(AVFormatContext& file, PixelSize size, int framesPerSecond) {
    Track track(file, AV_CODEC_ID_H264);
    track.frame->width = track.codec->width = size.x;
    track.frame->height = track.codec->height = size.y;
    track.frame->format = track.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    track.codec->colorspace = AVCOL_SPC_SMPTE170M; // What the converter makes.
    track.codec->time_base = {1, framesPerSecond};
    track.codec->gop_size = framesPerSecond;
    // It runs beside the score and the listening, which matter more than the file's size.
    track.codec->thread_count = 2;
    av_opt_set(track.codec->priv_data, "preset", "ultrafast", 0);
    av_opt_set(track.codec->priv_data, "crf", "27", 0);
    track.open();
    check(av_frame_get_buffer(track.frame.get(), 0), "make a picture");
    return track;
}

Track soundTrack(AVFormatContext& file) {
    Track track(file, AV_CODEC_ID_AAC);
    av_channel_layout_default(&track.codec->ch_layout, 1);
    av_channel_layout_default(&track.frame->ch_layout, 1);
    track.frame->format = track.codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    track.codec->sample_rate = MixRate;
    track.codec->time_base = {1, MixRate};
    track.codec->bit_rate = 128'000;
    track.open();
    // The encoder names its block size only once it is open.
    track.frame->nb_samples = track.codec->frame_size;
    track.frame->pts = 0;
    check(av_frame_get_buffer(track.frame.get(), 0), "make a sound block");
    return track;
}

std::shared_ptr<AVFormatContext> createContainer() {
    AVFormatContext* container = nullptr;
    check(avformat_alloc_output_context2(&container, nullptr, "mp4", nullptr), "make a video");
    return {container, [](AVFormatContext* used) {
                avio_closep(&used->pb);
                avformat_free_context(used);
            }};
}

} // namespace

// The order of the members counts: `unfinished` is made from `file`, and both tracks add their
// streams to `container`, which also owns those streams.
struct Mp4Writer::State {
    State(Path path, PixelSize size, int framesPerSecond)
        : file(std::move(path)), pictures(pictureTrack(*container, size, framesPerSecond)) {}
    ~State() {
        sws_freeContext(converter);
        // After `finish` the file has its final name, so this removes only one that was given up.
        removePath(unfinished);
    }

    Path file;
    Path unfinished = unfinishedPath(file);
    std::shared_ptr<AVFormatContext> container = createContainer();
    Track pictures;
    Track sound = soundTrack(*container);
    SwsContext* converter = nullptr;
    std::vector<float> waitingSamples;
};

Mp4Writer::Mp4Writer(Path file, PixelSize size, int framesPerSecond)
    : _state(std::make_unique<State>(std::move(file), size, framesPerSecond)) {
    createFolder(_state->file.parent_path());
    // The prefix keeps a colon in the path from being read as the end of a protocol's name.
    check(avio_open(&_state->container->pb, ("file:" + _state->unfinished.string()).c_str(), AVIO_FLAG_WRITE),
          "create the video");
    check(avformat_write_header(_state->container.get(), nullptr), "begin the video");
}

Mp4Writer::~Mp4Writer() = default;

void Mp4Writer::addPicture(const Picture& picture, int64_t index) {
    AVFrame& frame = *_state->pictures.frame;
    _state->converter =
        sws_getCachedContext(_state->converter, picture.width(), picture.height(), AV_PIX_FMT_RGBA, frame.width,
                             frame.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // The encoder may still hold the last picture's buffer; then the frame gets a new one.
    check(_state->converter ? av_frame_make_writable(&frame) : AVERROR(EINVAL), "convert a picture");
    const uint8_t* const planes[4] = {reinterpret_cast<const uint8_t*>(picture.row(0).data())};
    const int strides[4] = {static_cast<int>(picture.row(0).size_bytes())};
    sws_scale(_state->converter, planes, strides, 0, picture.height(), frame.data, frame.linesize);
    frame.pts = index;
    _state->pictures.encode(&frame);
}

// Cuts the samples into whole blocks and keeps the rest for the next call: with blocks of 1024,
// 2500 samples give two and leave 452. `pts` counts samples, as the time base is 1/`MixRate`.
void Mp4Writer::addSound(std::span<const float> samples) {
    AVFrame& frame = *_state->sound.frame;
    std::vector<float>& waiting = _state->waitingSamples;
    waiting.insert(waiting.end(), samples.begin(), samples.end());
    auto next = waiting.begin();
    for (; waiting.end() - next >= frame.nb_samples; next += frame.nb_samples) {
        check(av_frame_make_writable(&frame), "make a sound block");
        std::copy_n(next, frame.nb_samples, reinterpret_cast<float*>(frame.data[0]));
        _state->sound.encode(&frame);
        frame.pts += frame.nb_samples;
    }
    waiting.erase(waiting.begin(), next);
}

void Mp4Writer::finish() {
    // Fewer samples than a block are waiting here, so this silence fills up the last one: 452
    // waiting samples get 572. With none waiting it adds a whole silent block.
    addSound(std::vector<float>(_state->sound.frame->nb_samples - _state->waitingSamples.size()));
    _state->pictures.encode(nullptr);
    _state->sound.encode(nullptr);
    check(av_write_trailer(_state->container.get()), "finish the video");
    // Closing writes what is still buffered and can fail, so it comes before the file gets its
    // name.
    check(avio_closep(&_state->container->pb), "close the video");
    const Saved named = moveFile(_state->unfinished, _state->file);
    check(named ? 0 : AVERROR(named.error()), "name the video");
}

} // namespace engine
