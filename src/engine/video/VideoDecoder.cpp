/*
 * Decodes pictures one ahead of the clock and converts those that are due to RGBA, while sound is
 * decoded in one go through a stream of its own. The picture held ahead tells both whether the
 * file opened and whether more is to come.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/video/MediaStream.h"

namespace zestora {
namespace {

constexpr int kStereo = 2;
constexpr std::size_t kLongestSoundSeconds = 180;
// The converter works on whole blocks of pixels and may write past the end of a row of any other width.
constexpr int kWidthStep = 16;

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file) {
    const FFmpeg* api = FFmpeg::Get();
    if (!api) {
        Log::Error("Video {} cannot be played: FFmpeg's libraries are not installed", file.string());
        return nullptr;
    }
    auto decoder = std::make_unique<VideoDecoder>(*api, file);
    // The constructor has already tried to decode the first picture, so having one shows that the
    // file can be played.
    if (decoder->upcoming) return decoder;
    Log::Error("Video {} is missing or broken", file.string());
    return nullptr;
}

// The stream is opened from the member, so `file` has to stay declared before `pictures`.
VideoDecoder::VideoDecoder(const FFmpeg& api, std::filesystem::path path)
    : api(api), file(std::move(path)), pictures(MediaStream::Open(api, file, AVMEDIA_TYPE_VIDEO)) {
    if (pictures) upcoming = pictures->Next();
}

VideoDecoder::~VideoDecoder() { api.sws_freeContext(converter); }

double VideoDecoder::Duration() const { return pictures->Duration(); }

bool VideoDecoder::PictureAt(double seconds, Image& image) {
    bool changed = false;
    // Catches up with the clock: with pictures at 0, 0.04 and 0.08, asking for 0.05 converts the
    // first two and holds the third. An empty image gets the first picture whatever its time.
    // Converting comes before Next, which reuses the frame.
    while (upcoming && (image.pixels.empty() || pictures->TimeOf(*upcoming) <= seconds)) {
        lastShownAt = pictures->TimeOf(*upcoming);
        changed |= Convert(*upcoming, image);
        upcoming = pictures->Next();
    }
    return changed;
}

bool VideoDecoder::Convert(const AVFrame& frame, Image& image) {
    // Rounds up to a multiple of 16, so a picture 1918 wide is scaled to 1920.
    const int width = (frame.width + kWidthStep - 1) / kWidthStep * kWidthStep;
    // Gives back the same converter while sizes and format stay the same, and otherwise frees it
    // and makes another, so the old pointer must be replaced.
    converter = api.sws_getCachedContext(converter, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                         width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!converter) return false;
    if (image.width != width || image.height != frame.height) image = Image(width, frame.height);
    const std::array<std::uint8_t*, 4> planes{image.pixels.data()};
    const std::array<int, 4> strides{width * Image::kChannels};
    return api.sws_scale(converter, frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data()) > 0;
}

std::vector<std::int16_t> VideoDecoder::DecodeSound(int sampleRate) const {
    // A second stream on the file leaves the place reached in the pictures untouched.
    const auto sound = MediaStream::Open(api, file, AVMEDIA_TYPE_AUDIO);
    const AVFrame* frame = sound ? sound->Next() : nullptr;
    if (!frame) return {};

    AVChannelLayout stereo{};
    api.av_channel_layout_default(&stereo, kStereo);
    AVChannelLayout layout = frame->ch_layout;
    const int format = frame->format;
    SwrContext* resampler = nullptr;
    api.swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, sampleRate, &layout,
                            static_cast<AVSampleFormat>(format), frame->sample_rate, 0, nullptr);
    // Clearing the frame skips the loop but still reaches the release of the resampler.
    if (!resampler || api.swr_init(resampler) < 0) frame = nullptr;

    std::vector<std::int16_t> samples;
    // The limit is tested before each frame, so the last one may run past it. At 48000 Hz it is
    // 180 * 48000 * 2 = 17,280,000 samples.
    for (; frame && samples.size() < kLongestSoundSeconds * sampleRate * kStereo; frame = sound->Next()) {
        // The resampler was set up for the first frame's format; a change of format or channel
        // count ends the sound there.
        if (frame->format != format || frame->ch_layout.nb_channels != layout.nb_channels) break;
        const std::size_t filled = samples.size();
        // This is an upper bound for each channel, so the buffer is cut back afterwards: room for
        // 1030 makes 2060 samples, and 1024 written leaves 2048.
        const int room = std::max(0, api.swr_get_out_samples(resampler, frame->nb_samples));
        samples.resize(filled + room * kStereo);
        auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + filled);
        const int written = api.swr_convert(resampler, &out, room,
                                            const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
        samples.resize(filled + std::max(0, written) * kStereo);
    }
    api.swr_free(&resampler);
    return samples;
}

}  // namespace zestora
