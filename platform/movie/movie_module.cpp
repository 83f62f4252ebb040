// The movie decoder on libavformat, libavcodec and libswscale, built as the
// movie module (platform/movie/movie_module.h).
#include "platform/movie/movie_module.h"


extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int kIoBufferSize = 64 * 1024;
constexpr int32_t kMaxSide = 4096;
// A jump further ahead than this seeks instead of decoding every picture between.
constexpr int64_t kForwardSeekMs = 2000;
constexpr AVRational kMs{1, 1000};

// The game's stream table, given when the module is loaded.
const StreamFunctions* gStreams = nullptr;

// The stream layer behind libavformat's reads and seeks.
int ReadStream(void* opaque, uint8_t* buffer, int size)
{
    uint32_t handle = *static_cast<uint32_t*>(opaque);
    size_t n = gStreams->read(buffer, 1, static_cast<size_t>(size), handle);
    return n > 0 ? static_cast<int>(n) : AVERROR_EOF;
}

int64_t SeekStream(void* opaque, int64_t offset, int whence)
{
    uint32_t handle = *static_cast<uint32_t*>(opaque);
    whence &= ~AVSEEK_FORCE;
    if (whence == AVSEEK_SIZE) {
        int64_t here = gStreams->tell(handle);
        if (here < 0 || gStreams->seek(handle, 0, StreamSeekEnd) != 0)
            return AVERROR(EIO);
        int64_t size = gStreams->tell(handle);
        gStreams->seek(handle, here, StreamSeekSet);
        return size;
    }
    int32_t origin = whence == SEEK_CUR ? StreamSeekCur : whence == SEEK_END ? StreamSeekEnd : StreamSeekSet;
    if (gStreams->seek(handle, offset, origin) != 0)
        return AVERROR(EIO);
    return gStreams->tell(handle);
}

}  // namespace

struct MovieModuleDecoder {
    ~MovieModuleDecoder();

    bool Open(const char* path);
    bool OpenVideoDecoder();
    void ReadDuration();
    // The next picture of the stream into frame; false at the end or on an error.
    bool Decode(AVFrame* frame);
    // The picture's start in ms; fallbackMs when it carries no time stamp.
    int64_t MsOf(const AVFrame* frame, int64_t fallbackMs) const;
    // Seeks to the keyframe at or before ms and decodes the picture there.
    bool SeekTo(int64_t ms);
    void StepForwardTo(int64_t ms);
    void Convert();

    uint32_t stream = 0;  // stream-layer handle; read by the I/O callbacks
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* shown = nullptr;  // the picture FrameAt gives
    AVFrame* next = nullptr;   // the one after it, once decoded
    int videoIndex = -1;
    AVRational timeBase{1, 1000};
    int64_t startPts = 0;
    int64_t frameStepMs = 33;  // for pictures without a time stamp
    int32_t width = 0;
    int32_t height = 0;
    int32_t durationMs = 0;

    int64_t shownMs = 0;
    int64_t nextMs = 0;
    bool hasNext = false;
    bool inputDone = false;   // the demuxer has nothing more (the decoder is draining)
    bool drained = false;     // no picture follows the one shown
    // The shown picture is the first one after a seek for landedFor: a target
    // before it cannot be reached by seeking again.
    bool landed = false;
    int64_t landedFor = 0;
    bool converted = false;
    std::vector<uint8_t> rgba;
};

MovieModuleDecoder::~MovieModuleDecoder()
{
    sws_freeContext(scaler);
    av_frame_free(&shown);
    av_frame_free(&next);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    if (io) {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
    if (stream != 0)
        gStreams->close(stream);
}

bool MovieModuleDecoder::Open(const char* path)
{
    // A broken movie fails to load; the library need not describe each fault.
    av_log_set_level(AV_LOG_FATAL);
    stream = gStreams->open(path, 0, 0, 0);
    if (stream == 0)
        return false;
    auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferSize));
    if (!buffer)
        return false;
    io = avio_alloc_context(buffer, kIoBufferSize, 0, &stream, ReadStream, nullptr, SeekStream);
    format = avformat_alloc_context();
    packet = av_packet_alloc();
    shown = av_frame_alloc();
    next = av_frame_alloc();
    if (!io) {
        av_free(buffer);
        return false;
    }
    if (!format || !packet || !shown || !next)
        return false;
    format->pb = io;
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    // On failure avformat_open_input frees the context and clears the pointer.
    if (avformat_open_input(&format, path, nullptr, nullptr) < 0)
        return false;
    if (avformat_find_stream_info(format, nullptr) < 0 || !OpenVideoDecoder())
        return false;
    ReadDuration();
    rgba.assign(size_t(width) * height * 4, 0);
    if (!Decode(shown))
        return false;
    shownMs = MsOf(shown, 0);
    landed = true;
    landedFor = std::numeric_limits<int64_t>::min();
    Convert();
    return converted;
}

bool MovieModuleDecoder::OpenVideoDecoder()
{
    const AVCodec* decoder = nullptr;
    videoIndex = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (videoIndex < 0 || !decoder)
        return false;
    for (unsigned i = 0; i < format->nb_streams; ++i)
        format->streams[i]->discard = int(i) == videoIndex ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    const AVStream* video = format->streams[videoIndex];
    width = video->codecpar->width;
    height = video->codecpar->height;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return false;
    codec = avcodec_alloc_context3(decoder);
    if (!codec || avcodec_parameters_to_context(codec, video->codecpar) < 0)
        return false;
    codec->thread_count = 1;
    if (avcodec_open2(codec, decoder, nullptr) < 0)
        return false;
    timeBase = video->time_base;
    if (timeBase.num <= 0 || timeBase.den <= 0)
        return false;
    startPts = video->start_time != AV_NOPTS_VALUE ? video->start_time : 0;
    AVRational rate = video->avg_frame_rate.num > 0 ? video->avg_frame_rate : video->r_frame_rate;
    if (rate.num > 0 && rate.den > 0)
        frameStepMs = std::max<int64_t>(1, av_rescale(1000, rate.den, rate.num));
    return true;
}

void MovieModuleDecoder::ReadDuration()
{
    const AVStream* video = format->streams[videoIndex];
    int64_t ms = 0;
    if (video->duration != AV_NOPTS_VALUE && video->duration > 0)
        ms = av_rescale_q(video->duration, timeBase, kMs);
    else if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
        ms = av_rescale_q(format->duration, AV_TIME_BASE_Q, kMs);
    durationMs = static_cast<int32_t>(std::clamp<int64_t>(ms, 0, std::numeric_limits<int32_t>::max()));
}

bool MovieModuleDecoder::Decode(AVFrame* frame)
{
    for (;;) {
        int rc = avcodec_receive_frame(codec, frame);
        if (rc == 0)
            return true;
        if (rc != AVERROR(EAGAIN) || inputDone)
            return false;
        if (av_read_frame(format, packet) < 0) {
            // End of the file (or unreadable data): let the decoder give what it holds.
            inputDone = true;
            avcodec_send_packet(codec, nullptr);
            continue;
        }
        if (packet->stream_index == videoIndex)
            avcodec_send_packet(codec, packet);  // a broken packet is skipped
        av_packet_unref(packet);
    }
}

int64_t MovieModuleDecoder::MsOf(const AVFrame* frame, int64_t fallbackMs) const
{
    int64_t pts = frame->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE)
        return fallbackMs;
    return av_rescale_q(pts - startPts, timeBase, kMs);
}

bool MovieModuleDecoder::SeekTo(int64_t ms)
{
    int64_t ts = startPts + av_rescale_q(ms, kMs, timeBase);
    if (av_seek_frame(format, videoIndex, ts, AVSEEK_FLAG_BACKWARD) < 0 &&
        av_seek_frame(format, videoIndex, startPts, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    avcodec_flush_buffers(codec);
    inputDone = false;
    drained = false;
    hasNext = false;
    if (!Decode(next)) {
        drained = true;
        return false;
    }
    std::swap(shown, next);
    shownMs = MsOf(shown, ms);
    landed = true;
    landedFor = ms;
    converted = false;
    return true;
}

void MovieModuleDecoder::StepForwardTo(int64_t ms)
{
    for (;;) {
        if (!hasNext) {
            if (drained || !Decode(next)) {
                drained = true;
                return;
            }
            hasNext = true;
            nextMs = MsOf(next, shownMs + frameStepMs);
        }
        if (nextMs > ms)
            return;
        std::swap(shown, next);
        shownMs = nextMs;
        hasNext = false;
        landed = false;
        converted = false;
    }
}

void MovieModuleDecoder::Convert()
{
    if (converted)
        return;
    scaler = sws_getCachedContext(scaler, shown->width, shown->height,
                                  static_cast<AVPixelFormat>(shown->format), width, height,
                                  AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler)
        return;  // a picture in a form we cannot convert: the last one stays
    uint8_t* dst[4] = {rgba.data(), nullptr, nullptr, nullptr};
    int dstStride[4] = {width * 4, 0, 0, 0};
    sws_scale(scaler, shown->data, shown->linesize, 0, shown->height, dst, dstStride);
    converted = true;
}

namespace {

MovieModuleDecoder* Open(const char* path)
{
    auto movie = std::make_unique<MovieModuleDecoder>();
    if (!path || !movie->Open(path))
        return nullptr;
    return movie.release();
}

void Close(MovieModuleDecoder* movie)
{
    delete movie;
}

int32_t Width(const MovieModuleDecoder* movie) { return movie->width; }
int32_t Height(const MovieModuleDecoder* movie) { return movie->height; }
int32_t DurationMs(const MovieModuleDecoder* movie) { return movie->durationMs; }
int64_t FrameMs(const MovieModuleDecoder* movie) { return movie->shownMs; }

const uint8_t* FrameAt(MovieModuleDecoder* movie, int32_t ms)
{
    MovieModuleDecoder& d = *movie;
    if (!d.codec)
        return nullptr;
    int64_t target = std::max(ms, 0);
    bool back = target < d.shownMs && !(d.landed && target >= d.landedFor);
    bool farAhead = target > d.shownMs + kForwardSeekMs && !d.drained && !(d.hasNext && target < d.nextMs);
    if (back || farAhead)
        d.SeekTo(target);
    d.StepForwardTo(target);
    d.Convert();
    return d.rgba.data();
}

constexpr MovieModuleCalls kCalls = {
    kMovieModuleVersion, Open, Close, Width, Height, DurationMs, FrameAt, FrameMs,
};

}  // namespace

const MovieModuleCalls* VelmoriaMovieModule(const StreamFunctions* streams)
{
    if (!streams)
        return nullptr;
    gStreams = streams;
    return &kCalls;
}
