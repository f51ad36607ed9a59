// Decodes the pictures or the sound of a media file, frame by frame.
#pragma once

#include "base/Files.h"

#include <memory>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

namespace engine {

enum class StreamKind { Pictures, Sound };

struct DecodedFrame {
    std::shared_ptr<AVFrame> data;
    double time = 0; ///< Seconds from the start of the file.
};

/// Each decoder reads the file by itself, so that the two streams can run ahead and seek independently.
class StreamDecoder {
public:
    /// None when the file has no such stream that can be decoded.
    static std::unique_ptr<StreamDecoder> open(const base::Path& file, StreamKind kind);
    /// The camera delivers the size nearest to the wanted one. `next` then waits for its pictures.
    static std::unique_ptr<StreamDecoder> openCamera(const base::Path& device, int width, int height);
    StreamDecoder() = default;
    StreamDecoder(const StreamDecoder&) = delete;
    StreamDecoder& operator=(const StreamDecoder&) = delete;
    ~StreamDecoder();

    /// Of the whole file, in seconds.
    double duration() const;
    /// None at the end. Damaged frames are left out.
    std::optional<DecodedFrame> next();
    /// Decoding goes on from the last key frame at or before `seconds`.
    void seek(double seconds);

private:
    bool openFile(const base::Path& file);
    bool openCodec(StreamKind kind);
    bool feedPacket();
    double origin() const;

    AVFormatContext* _file = nullptr;
    AVCodecContext* _codec = nullptr;
    AVPacket* _packet = nullptr;
    int _stream = -1;
    double _lastTime = 0;
};

} // namespace engine
