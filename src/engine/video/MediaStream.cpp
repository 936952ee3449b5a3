/*
 * Opens one track of a media file and decodes it on demand. Next asks the decoder for a frame and
 * feeds it packets from the file until one comes out; TimeOf then places that frame on the track's
 * own clock.
 */
#include "engine/video/MediaStream.h"

namespace zestora {

std::unique_ptr<MediaStream> MediaStream::Open(const FFmpeg& api, const std::filesystem::path& file, AVMediaType type) {
    // The object exists before anything is opened, so each early return frees through its
    // destructor whatever was made so far. FFmpeg's free functions accept members that are still
    // null.
    auto stream = std::make_unique<MediaStream>(api);

    // Videos are downloaded: a playlist in disguise must not make FFmpeg open other files or addresses.
    AVDictionary* options = nullptr;
    api.av_dict_set(&options, "protocol_whitelist", "file", 0);
    api.av_dict_set(&options, "format_whitelist", "mov,mp4,matroska,webm,ogg,avi", 0);
    // The prefix keeps a file name with a colon in it from being read as a protocol.
    const int opened = api.avformat_open_input(&stream->format, ("file:" + file.string()).c_str(), nullptr, &options);
    // Opening leaves the options it did not use in the dictionary, which still belongs to the
    // caller.
    api.av_dict_free(&options);
    if (opened < 0 || api.avformat_find_stream_info(stream->format, nullptr) < 0) return nullptr;

    const AVCodec* decoder = nullptr;
    stream->track = api.av_find_best_stream(stream->format, type, -1, -1, &decoder, 0);
    if (stream->track < 0) return nullptr;
    stream->codec = api.avcodec_alloc_context3(decoder);
    stream->packet = api.av_packet_alloc();
    stream->decoded = api.av_frame_alloc();
    if (!stream->codec || !stream->packet || !stream->decoded) return nullptr;
    if (api.avcodec_parameters_to_context(stream->codec, stream->format->streams[stream->track]->codecpar) < 0 ||
        api.avcodec_open2(stream->codec, decoder, nullptr) < 0) {
        return nullptr;
    }
    return stream;
}

MediaStream::~MediaStream() {
    api.av_frame_free(&decoded);
    api.av_packet_free(&packet);
    api.avcodec_free_context(&codec);
    api.avformat_close_input(&format);
}

const AVFrame* MediaStream::Next() {
    for (;;) {
        const int result = api.avcodec_receive_frame(codec, decoded);
        if (result == 0) return decoded;
        // EAGAIN means that the decoder needs more input. Other results, the end of the track
        // among them, finish the stream.
        if (result != AVERROR(EAGAIN)) return nullptr;
        if (api.av_read_frame(format, packet) < 0) {
            // No more input: the decoder now hands over the frames it held back.
            if (api.avcodec_send_packet(codec, nullptr) < 0) return nullptr;
            continue;
        }
        // The file interleaves its tracks, so packets of the others are read and dropped.
        if (packet->stream_index == track) api.avcodec_send_packet(codec, packet);
        // Each read hands over a new reference, which must be released before the packet is used
        // again.
        api.av_packet_unref(packet);
    }
}

double MediaStream::TimeOf(const AVFrame& frame) const {
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
    const AVStream& stream = *format->streams[track];
    const double start = stream.start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(stream.start_time);
    // With a time base of 1/1000 and a start of 500, a stamp of 2500 is due at 2 seconds.
    return (static_cast<double>(frame.best_effort_timestamp) - start) * av_q2d(stream.time_base);
}

double MediaStream::Duration() const {
    return format->duration > 0 ? static_cast<double>(format->duration) / AV_TIME_BASE : 0;
}

}  // namespace zestora
