// The picture track or the sound track of a media file, decoded frame by frame.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/video/FFmpeg.h"

namespace zestora {

class MediaStream {
public:
    // Null when the file cannot be read or has no such track.
    static std::unique_ptr<MediaStream> Open(const FFmpeg& api, const std::filesystem::path& file, AVMediaType type);

    explicit MediaStream(const FFmpeg& api) : api(api) {}
    MediaStream(const MediaStream&) = delete;
    MediaStream& operator=(const MediaStream&) = delete;
    ~MediaStream();

    // The next frame, valid until the next call; null at the end of the track or where it is damaged.
    const AVFrame* Next();
    // When the frame is due, in seconds from the start of the track.
    double TimeOf(const AVFrame& frame) const;
    // In seconds; 0 when the file does not tell.
    double Duration() const;

private:
    const FFmpeg& api;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* decoded = nullptr;
    int track = -1;
};

}  // namespace zestora
