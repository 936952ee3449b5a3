// Turns a video file into pictures and sound.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/gfx/Image.h"

struct AVFrame;
struct SwsContext;

namespace zestora {

struct FFmpeg;
class MediaStream;

class VideoDecoder {
public:
    // A file that cannot be played is logged with its name and gives null.
    static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file);

    VideoDecoder(const FFmpeg& api, std::filesystem::path file);
    ~VideoDecoder();

    // Puts the picture due at `seconds` into `image`; false when that is still the last one. Time only runs forward.
    bool PictureAt(double seconds, Image& image);
    bool HasEnded(double seconds) const { return !upcoming && seconds >= lastShownAt; }
    double Duration() const;

    // The whole sound track as 16-bit stereo; empty when there is none.
    std::vector<std::int16_t> DecodeSound(int sampleRate) const;

private:
    bool Convert(const AVFrame& frame, Image& image);

    const FFmpeg& api;
    std::filesystem::path file;
    std::unique_ptr<MediaStream> pictures;
    const AVFrame* upcoming = nullptr;
    double lastShownAt = 0;
    SwsContext* converter = nullptr;
};

}  // namespace zestora
