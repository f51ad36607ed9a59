// FFmpeg's libraries, loaded when a video is first opened or written. Linked, they and the hundred-odd libraries that
// they load would take some 60 ms of every start, while most starts never show a video.
//
// In namespace `engine`, each function that we call is an object of the same name that loads the libraries on its
// first call, so the code that uses them reads as it would with the libraries linked.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <atomic>

namespace engine {

/// Loads the libraries once and silences their log; false, with a warning logged, when they cannot be loaded.
/// Thread-safe, as are the functions.
bool ffmpegIsAvailable();

/// Loads the camera's input formats, which come in a library that loads some two hundred more.
bool cameraInputsAreAvailable();

/// Throws `std::runtime_error` when the libraries cannot be loaded or lack it.
void* ffmpegFunction(const char* name);

template <class Signature>
class FfmpegFunction;

template <class Result, class... Arguments>
class FfmpegFunction<Result(Arguments...)> {
public:
    explicit constexpr FfmpegFunction(const char* name) : _name(name) {}

    Result operator()(Arguments... arguments) const {
        Function function = _function.load(std::memory_order_acquire);
        if (!function) {
            function = reinterpret_cast<Function>(ffmpegFunction(_name));
            _function.store(function, std::memory_order_release);
        }
        return function(arguments...);
    }

private:
    using Function = Result (*)(Arguments...);

    const char* _name;
    mutable std::atomic<Function> _function{nullptr};
};

// Some are marked to warn when their result is unused, which a template argument cannot carry.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-attributes"
#define STRUMBOOK_FFMPEG_FUNCTION(name)                                                                                \
    inline constinit FfmpegFunction<decltype(::name)> name {                                                           \
#name                                                                                                          \
    }

STRUMBOOK_FFMPEG_FUNCTION(av_channel_layout_default);
STRUMBOOK_FFMPEG_FUNCTION(av_dict_free);
STRUMBOOK_FFMPEG_FUNCTION(av_dict_set);
STRUMBOOK_FFMPEG_FUNCTION(av_find_best_stream);
STRUMBOOK_FFMPEG_FUNCTION(av_find_input_format);
STRUMBOOK_FFMPEG_FUNCTION(av_frame_alloc);
STRUMBOOK_FFMPEG_FUNCTION(av_frame_free);
STRUMBOOK_FFMPEG_FUNCTION(av_frame_get_buffer);
STRUMBOOK_FFMPEG_FUNCTION(av_frame_make_writable);
STRUMBOOK_FFMPEG_FUNCTION(av_interleaved_write_frame);
STRUMBOOK_FFMPEG_FUNCTION(av_opt_set);
STRUMBOOK_FFMPEG_FUNCTION(av_packet_alloc);
STRUMBOOK_FFMPEG_FUNCTION(av_packet_free);
STRUMBOOK_FFMPEG_FUNCTION(av_packet_rescale_ts);
STRUMBOOK_FFMPEG_FUNCTION(av_packet_unref);
STRUMBOOK_FFMPEG_FUNCTION(av_read_frame);
STRUMBOOK_FFMPEG_FUNCTION(av_seek_frame);
STRUMBOOK_FFMPEG_FUNCTION(av_strerror);
STRUMBOOK_FFMPEG_FUNCTION(av_write_trailer);
STRUMBOOK_FFMPEG_FUNCTION(avcodec_alloc_context3);
STRUMBOOK_FFMPEG_FUNCTION(avcodec_find_encoder);
STRUMBOOK_FFMPEG_FUNCTION(avcodec_flush_buffers);
STRUMBOOK_FFMPEG_FUNCTION(avcodec_free_context);
STRUMBOOK_FFMPEG_FUNCTION(avcodec_open2);
STRUMBOOK_FFMPEG_FUNCTION(avcodec_parameters_from_context);
STRUMBOOK_FFMPEG_FUNCTION(avcodec_parameters_to_context);
STRUMBOOK_FFMPEG_FUNCTION(avcodec_receive_frame);
STRUMBOOK_FFMPEG_FUNCTION(avcodec_receive_packet);
STRUMBOOK_FFMPEG_FUNCTION(avcodec_send_frame);
STRUMBOOK_FFMPEG_FUNCTION(avcodec_send_packet);
STRUMBOOK_FFMPEG_FUNCTION(avformat_alloc_output_context2);
STRUMBOOK_FFMPEG_FUNCTION(avformat_close_input);
STRUMBOOK_FFMPEG_FUNCTION(avformat_find_stream_info);
STRUMBOOK_FFMPEG_FUNCTION(avformat_free_context);
STRUMBOOK_FFMPEG_FUNCTION(avformat_new_stream);
STRUMBOOK_FFMPEG_FUNCTION(avformat_open_input);
STRUMBOOK_FFMPEG_FUNCTION(avformat_write_header);
STRUMBOOK_FFMPEG_FUNCTION(avio_closep);
STRUMBOOK_FFMPEG_FUNCTION(avio_open);
STRUMBOOK_FFMPEG_FUNCTION(sws_freeContext);
STRUMBOOK_FFMPEG_FUNCTION(sws_getCachedContext);
STRUMBOOK_FFMPEG_FUNCTION(sws_scale);
STRUMBOOK_FFMPEG_FUNCTION(swr_alloc);
STRUMBOOK_FFMPEG_FUNCTION(swr_close);
STRUMBOOK_FFMPEG_FUNCTION(swr_convert_frame);
STRUMBOOK_FFMPEG_FUNCTION(swr_free);

#undef STRUMBOOK_FFMPEG_FUNCTION
#pragma GCC diagnostic pop

} // namespace engine
