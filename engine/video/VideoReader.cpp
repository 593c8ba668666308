/*
 * Reads a video through FFmpeg, from one open descriptor to pictures of bounded size. The
 * constructor opens the file and readies the decoder. Next then pulls packets through Decode until
 * a picture is ready and notes its time, and CopyTo converts that same picture. The decoded frame
 * in State is shared by these calls and overwritten by the next one, so CopyTo must follow a Next
 * that returned true. The first failure is kept in error, after which Next and Rewind do nothing.
 */
#include "engine/video/VideoReader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "engine/io/Files.h"
#include "engine/video/FFmpeg.h"

namespace {

// A limit on the area, not on the sides: 3840 by 2160 gives 8294400 pixels, so 4096 by 2160, with
// 8847360, is refused.
constexpr std::int64_t kMostPixels = 3840 * 2160;
constexpr int kLongestCopiedSide = 960;
constexpr double kUsualPictureSeconds = 1.0 / 30;
// The converter writes whole runs of pixels, which may reach past the last row.
constexpr std::size_t kSlackBytes = 64;
constexpr int kInputBufferBytes = 1 << 16;

// FFmpeg's read callback. A short count is fine, but the end must be told as AVERROR_EOF rather
// than 0, and a read that a signal interrupted is simply tried again.
int ReadInput(void* opaque, std::uint8_t* buffer, int size) {
    const int descriptor = static_cast<const Files::Opened*>(opaque)->Descriptor();
    for (;;) {
        const ssize_t count = read(descriptor, buffer, size);
        if (count > 0) return static_cast<int>(count);
        if (count == 0) return AVERROR_EOF;
        if (errno != EINTR) return AVERROR(errno);
    }
}

// FFmpeg's seek callback, which also answers for the file's size. AVSEEK_FORCE is FFmpeg's own
// flag and means nothing to lseek, so it is masked off first.
std::int64_t SeekInput(void* opaque, std::int64_t offset, int whence) {
    const int descriptor = static_cast<const Files::Opened*>(opaque)->Descriptor();
    whence &= ~AVSEEK_FORCE;
    if (whence == AVSEEK_SIZE) {
        struct stat status {};
        return fstat(descriptor, &status) == 0 ? status.st_size : AVERROR(errno);
    }
    const off_t at = lseek(descriptor, offset, whence);
    return at < 0 ? AVERROR(errno) : at;
}

// Whatever the file names, a track in another file or a list of other files, is never opened.
int RefuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

}  // namespace

struct VideoReader::State {
    // The format goes first, since it still refers to the input. The buffer is freed through the
    // input and not through the pointer that Open allocated, because FFmpeg may have replaced it,
    // and freeing the context does not free it. The file is a member, so it outlives all three.
    ~State() {
        avformat_close_input(&format);
        if (input) av_freep(&input->buffer);
        avio_context_free(&input);
    }

    Files::Opened file;
    AVIOContext* input = nullptr;
    AVFormatContext* format = nullptr;
    // Owned by the format, so it is not freed here.
    AVStream* stream = nullptr;
    FFmpeg::Owned<AVCodecContext> codec;
    FFmpeg::Owned<AVPacket> packet{av_packet_alloc()};
    FFmpeg::Owned<AVFrame> frame{av_frame_alloc()};
    FFmpeg::Owned<SwsContext> converter;
    // The start of the first picture since the opening or the last Rewind. Files need not begin at
    // zero, so EndSeconds measures from here.
    std::optional<double> firstSeconds;
    double endSeconds = 0;
};

// The file is opened as every file of the data folder is read, and FFmpeg reads it through that descriptor alone.
VideoReader::VideoReader(const std::filesystem::path& file) : state(std::make_unique<State>()) {
    // The level holds for the whole process. Failures reach the caller as the text in error
    // instead.
    av_log_set_level(AV_LOG_QUIET);
    state->file = Files::OpenToRead(file);
    if (state->file.Descriptor() < 0) {
        const std::error_code why = state->file.Error();
        error = (why ? why : std::make_error_code(std::errc::no_such_file_or_directory)).message();
    } else if (const int result = Open(); result < 0) {
        error = FFmpeg::ErrorText(result);
    }
}

VideoReader::~VideoReader() = default;

bool VideoReader::Next() {
    if (!error.empty()) return false;
    if (const int result = Decode(); result < 0) {
        // The end of the file is an ordinary end only once a picture has come. A file that yields
        // none is an error, which also keeps a looping caller from going round for nothing.
        if (result != AVERROR_EOF || !state->firstSeconds) error = FFmpeg::ErrorText(result);
        return false;
    }

    const AVFrame& frame = *state->frame;
    const double tick = av_q2d(state->stream->time_base);
    const bool isTimed = frame.best_effort_timestamp != AV_NOPTS_VALUE;
    // A picture without a timestamp starts where the one before it ended, or at zero if it is the
    // first.
    const double start = isTimed ? frame.best_effort_timestamp * tick : state->endSeconds;
    state->firstSeconds = state->firstSeconds.value_or(start);
    // With a first picture at 2 s, one that starts at 2.5 s and lasts 0.04 s ends at 2.54 s, and
    // EndSeconds gives 0.54.
    state->endSeconds = start + (frame.pkt_duration > 0 ? frame.pkt_duration * tick : kUsualPictureSeconds);
    return true;
}

double VideoReader::EndSeconds() const { return state->endSeconds - state->firstSeconds.value_or(0); }

void VideoReader::CopyTo(Bitmap& picture) {
    const AVFrame& frame = *state->frame;
    // Including the limit itself makes the scale at most one: 1920 by 1080 becomes 960 by 540,
    // while 640 by 480 is multiplied and divided by 960 and stays as it is. A very thin picture
    // would round down to zero on its short side, hence the lower bound of 1.
    const int longest = std::max({frame.width, frame.height, kLongestCopiedSide});
    picture.width = std::max(1, frame.width * kLongestCopiedSide / longest);
    picture.height = std::max(1, frame.height * kLongestCopiedSide / longest);
    picture.channels = 4;
    const int rowBytes = picture.width * picture.channels;
    const std::size_t size = std::size_t(rowBytes) * picture.height;

    // FFmpeg either hands the old converter back or frees it and makes another, as when the
    // picture's size or format changes mid-file. Ownership is released first so that it is not
    // freed twice.
    state->converter.reset(sws_getCachedContext(state->converter.release(), frame.width, frame.height,
                                                static_cast<AVPixelFormat>(frame.format), picture.width, picture.height,
                                                AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    picture.bytes.resize(size + kSlackBytes);
    std::uint8_t* const planes[4]{picture.bytes.data()};
    const int strides[4]{rowBytes};
    if (state->converter)
        sws_scale(state->converter.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    // Drops the slack again, so that the bytes match the width, height and channels exactly.
    picture.bytes.resize(size);
}

void VideoReader::Rewind() {
    if (!error.empty()) return;
    const int result = av_seek_frame(state->format, state->stream->index, 0, AVSEEK_FLAG_BACKWARD);
    if (result < 0) error = FFmpeg::ErrorText(result);
    // Drops the pictures still held from before the seek. It also ends the draining state that the
    // end of the file put the decoder in; without this it would take no more packets, and a second
    // round would show nothing.
    avcodec_flush_buffers(state->codec.get());
    state->firstSeconds.reset();
    state->endSeconds = 0;
}

// Returns a negative FFmpeg code on failure. What was made up to then stays in the state, whose
// destructor frees it.
int VideoReader::Open() {
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kInputBufferBytes));
    state->input = avio_alloc_context(buffer, kInputBufferBytes, 0, &state->file, ReadInput, nullptr, SeekInput);
    state->format = avformat_alloc_context();
    if (!state->input || !state->format) {
        // The buffer belongs to the input only once the input exists.
        if (!state->input) av_free(buffer);
        return AVERROR(ENOMEM);
    }
    state->format->pb = state->input;
    state->format->flags |= AVFMT_FLAG_CUSTOM_IO;  // Closing the format leaves the input to the state.
    state->format->io_open = RefuseToOpen;

    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", "mov,matroska", 0);
    av_dict_set(&options, "enable_drefs", "0", 0);  // An MP4's tracks can lie in other files.
    // On failure this frees the format and sets the pointer to null, so the destructor does not
    // free it again.
    const int opened = avformat_open_input(&state->format, "", nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) return opened;

    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(state->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (index < 0) return index;
    state->stream = state->format->streams[index];
    state->codec.reset(avcodec_alloc_context3(decoder));
    // Must be set before the decoder is opened and sees any data.
    state->codec->max_pixels = kMostPixels;
    const int described = avcodec_parameters_to_context(state->codec.get(), state->stream->codecpar);
    return described < 0 ? described : avcodec_open2(state->codec.get(), decoder, nullptr);
}

// Leaves the next picture in the frame and returns 0, or returns a negative code: AVERROR_EOF once
// the decoder is drained. One packet need not give one picture, so packets are fed for as long as
// the decoder asks for more.
int VideoReader::Decode() {
    AVCodecContext* codec = state->codec.get();
    AVPacket* packet = state->packet.get();
    int result = 0;
    while ((result = avcodec_receive_frame(codec, state->frame.get())) == AVERROR(EAGAIN)) {
        // At the end of the file, no packet makes the decoder give up the pictures that it still holds.
        const bool atEnd = av_read_frame(state->format, packet) < 0;
        if (atEnd || packet->stream_index == state->stream->index) {
            result = avcodec_send_packet(codec, atEnd ? nullptr : packet);
        }
        // The decoder keeps its own reference to what it needs, and the packet is reused for the
        // next read.
        av_packet_unref(packet);
        // After a packet of another stream, such as sound, result still holds the EAGAIN of the
        // loop's condition. That is no failure, so the loop goes on to the next packet.
        if (result < 0 && result != AVERROR(EAGAIN)) break;
    }
    return result;
}
