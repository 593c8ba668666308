/*
 * Encodes RGBA pictures as MPEG-4 video and muxes them into an MP4 held in a growing memory
 * buffer. The constructor sets up the encoder and writes the header, each Add converts one picture
 * and passes it through Encode, and Finish flushes, writes the trailer and hands over the bytes.
 * The calls must come in that order, with Finish at most once, since it closes the buffer. A
 * failed FFmpeg call that goes through Check is fatal.
 */
#include "engine/video/VideoWriter.h"

#include "engine/core/Log.h"
#include "engine/video/FFmpeg.h"

namespace {

constexpr int kQuantiser = 2;  // From 1, the finest, to 31.

// Nothing here touches a disk or outside data, so a failure is a mistake in the arguments.
void Check(int result) {
    if (result < 0) Fatal("cannot encode a video: " + FFmpeg::ErrorText(result));
}

}  // namespace

struct VideoWriter::State {
    ~State() {
        // The buffer is still open if Finish was never called. Freeing the format would not free
        // it, so its bytes are taken and dropped.
        if (format->pb) TakeBytes();
        avformat_free_context(format);
    }

    // No frame flushes the encoder.
    void Encode(const AVFrame* next) {
        Check(avcodec_send_frame(codec.get(), next));
        // One frame may give no packet or several, so the encoder is emptied after each.
        while (avcodec_receive_packet(codec.get(), packet.get()) == 0) {
            packet->duration = 1;
            // The encoder counts in pictures, but the muxer may have changed the stream's time
            // base when the header was written. At 25 pictures a second and a stream base of
            // 1/12800, picture 3 moves from 3 to 1536.
            av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
            Check(av_interleaved_write_frame(format, packet.get()));
        }
    }

    std::string TakeBytes() {
        std::uint8_t* buffer = nullptr;
        const int size = avio_close_dyn_buf(format->pb, &buffer);
        // Tells the destructor that the buffer is already closed.
        format->pb = nullptr;
        // The size is given because the content has zero bytes in it.
        std::string bytes(reinterpret_cast<const char*>(buffer), size);
        av_free(buffer);
        return bytes;
    }

    AVFormatContext* format = nullptr;
    AVStream* stream = nullptr;
    FFmpeg::Owned<AVCodecContext> codec{avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4))};
    FFmpeg::Owned<AVPacket> packet{av_packet_alloc()};
    FFmpeg::Owned<AVFrame> frame{av_frame_alloc()};
    FFmpeg::Owned<SwsContext> converter;
};

VideoWriter::VideoWriter(int width, int height, int picturesPerSecond) : state(std::make_unique<State>()) {
    av_log_set_level(AV_LOG_QUIET);
    AVCodecContext& codec = *state->codec;
    AVFrame& frame = *state->frame;
    frame.width = codec.width = width;
    frame.height = codec.height = height;
    frame.format = codec.pix_fmt = AV_PIX_FMT_YUV420P;
    frame.quality = codec.global_quality = kQuantiser * FF_QP2LAMBDA;
    frame.pts = 0;
    // One tick is one picture, which is why Add raises the timestamp by one and Encode gives each
    // packet a duration of 1.
    codec.time_base = {1, picturesPerSecond};
    // At least one key frame a second.
    codec.gop_size = picturesPerSecond;
    // The first flag asks for constant quality instead of a bit rate. The second puts the
    // decoder's setup data in the codec parameters, where MP4 wants it, so the encoder must be
    // open before they are copied to the stream.
    codec.flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(&codec, codec.codec, nullptr));
    Check(av_frame_get_buffer(&frame, 0));
    state->converter.reset(sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, codec.pix_fmt, SWS_BILINEAR,
                                          nullptr, nullptr, nullptr));

    Check(avformat_alloc_output_context2(&state->format, nullptr, "mp4", nullptr));
    state->stream = avformat_new_stream(state->format, nullptr);
    state->stream->time_base = codec.time_base;
    Check(avcodec_parameters_from_context(state->stream->codecpar, &codec));
    Check(avio_open_dyn_buf(&state->format->pb));
    Check(avformat_write_header(state->format, nullptr));
}

VideoWriter::~VideoWriter() = default;

void VideoWriter::Add(const Bitmap& picture) {
    AVFrame& frame = *state->frame;
    // The encoder may still hold a reference to the last picture's buffer, and writing into that
    // would alter it.
    Check(av_frame_make_writable(&frame));
    const std::uint8_t* const planes[4]{picture.bytes.data()};
    const int strides[4]{picture.width * picture.channels};
    sws_scale(state->converter.get(), planes, strides, 0, picture.height, frame.data, frame.linesize);
    state->Encode(&frame);
    ++frame.pts;
}

std::string VideoWriter::Finish() {
    // The trailer holds the index of all packets, so the encoder's last ones must be written
    // before it.
    state->Encode(nullptr);
    Check(av_write_trailer(state->format));
    return state->TakeBytes();
}
