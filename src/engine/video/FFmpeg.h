// FFmpeg's entry points. Linking its libraries would add 50 ms and 25 MB to every start, so they are opened when
// the first video is played.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace zestora {

#define ZESTORA_FFMPEG_FUNCTIONS(X)  \
    X(av_channel_layout_default)     \
    X(av_dict_free)                  \
    X(av_dict_set)                   \
    X(av_find_best_stream)           \
    X(av_frame_alloc)                \
    X(av_frame_free)                 \
    X(av_log_set_level)              \
    X(av_packet_alloc)               \
    X(av_packet_free)                \
    X(av_packet_unref)               \
    X(av_read_frame)                 \
    X(avcodec_alloc_context3)        \
    X(avcodec_free_context)          \
    X(avcodec_open2)                 \
    X(avcodec_parameters_to_context) \
    X(avcodec_receive_frame)         \
    X(avcodec_send_packet)           \
    X(avformat_close_input)          \
    X(avformat_find_stream_info)     \
    X(avformat_open_input)           \
    X(swr_alloc_set_opts2)           \
    X(swr_convert)                   \
    X(swr_free)                      \
    X(swr_get_out_samples)           \
    X(swr_init)                      \
    X(sws_freeContext)               \
    X(sws_getCachedContext)          \
    X(sws_scale)

struct FFmpeg {
#define ZESTORA_DECLARE(name) decltype(&::name) name = nullptr;
    ZESTORA_FFMPEG_FUNCTIONS(ZESTORA_DECLARE)
#undef ZESTORA_DECLARE

    // Null when the libraries are not installed.
    static const FFmpeg* Get();
};

}  // namespace zestora
