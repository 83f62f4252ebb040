/*
 * Generates test WMV files. WriteSynthMovie checks the settings, opens a SynthWriter (an ASF
 * container with a WMV2 encoder), paints each YUV 4:2:0 frame with a moving pattern and hands it
 * to Encode. Finish then flushes the encoder and writes the trailer. Open must succeed before any
 * Encode, and Finish follows the last frame. Container and codec are both set bit-exact, which
 * keeps library version strings out of the output.
 */
#include "tools/movie_synth.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
}

#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace {

struct CodecFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
// The file is closed only if Open got as far as avio_open; an earlier failure leaves pb null.
struct OutputFree {
    void operator()(AVFormatContext* f) const
    {
        if (f->pb)
            avio_closep(&f->pb);
        avformat_free_context(f);
    }
};

// Stores the message and returns false, so a failing step can return Fail(...) in one line.
bool Fail(std::string& error, std::string message)
{
    error = std::move(message);
    return false;
}

std::string AvError(const char* what, int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return std::string(what) + ": " + text;
}

// Scrolling diagonal stripes, a bright bar sweeping left to right and a hue
// that drifts with time.
void PaintFrame(AVFrame& f, int32_t index)
{
    const int32_t w = f.width, h = f.height;
    // The bar moves 8 pixels a frame and wraps: at width 640, frame 85 puts it at x 40.
    const int32_t barX = (index * 8) % w;
    for (int32_t y = 0; y < h; ++y) {
        uint8_t* row = f.data[0] + y * f.linesize[0];
        for (int32_t x = 0; x < w; ++x) {
            bool stripe = ((x + y + index * 4) / 16) % 2 != 0;
            bool bar = x >= barX && x < barX + w / 10;
            row[x] = static_cast<uint8_t>(bar ? 235 : stripe ? 150 : 50);
        }
    }
    // Chroma drifts with the frame: frame 10 gives U 114 and V 162.
    const uint8_t u = static_cast<uint8_t>(64 + (index * 5) % 128);
    const uint8_t v = static_cast<uint8_t>(192 - (index * 3) % 128);
    // In 4:2:0 the chroma planes are half size each way; the even-size check makes w/2 and h/2
    // exact.
    for (int32_t y = 0; y < h / 2; ++y) {
        for (int32_t x = 0; x < w / 2; ++x) {
            f.data[1][y * f.linesize[1] + x] = u;
            f.data[2][y * f.linesize[2] + x] = v;
        }
    }
}

class SynthWriter {
public:
    bool Open(const std::string& path, const MovieSynthSpec& settings, std::string& error);
    bool Encode(const AVFrame* frame, std::string& error);
    bool Finish(std::string& error);

private:
    std::unique_ptr<AVFormatContext, OutputFree> out_;
    std::unique_ptr<AVCodecContext, CodecFree> codec_;
    // Allocated with the writer; a null result is caught in Open.
    std::unique_ptr<AVPacket, PacketFree> packet_{av_packet_alloc()};
    AVStream* stream_ = nullptr;
};

bool SynthWriter::Open(const std::string& path, const MovieSynthSpec& settings, std::string& error)
{
    AVFormatContext* out = nullptr;
    int rc = avformat_alloc_output_context2(&out, nullptr, "asf", path.c_str());
    if (rc < 0 || !out)
        return Fail(error, AvError("asf output", rc));
    out_.reset(out);
    out_->flags |= AVFMT_FLAG_BITEXACT;

    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_WMV2);
    if (!encoder)
        return Fail(error, "no wmv2 encoder in this libavcodec");
    codec_.reset(avcodec_alloc_context3(encoder));
    stream_ = avformat_new_stream(out_.get(), nullptr);
    if (!codec_ || !stream_ || !packet_)
        return Fail(error, "out of memory");

    AVCodecContext& c = *codec_;
    c.width = settings.width;
    c.height = settings.height;
    // With a time base of 1/fps, a frame's pts is just its index.
    c.time_base = AVRational{1, settings.fps};
    c.framerate = AVRational{settings.fps, 1};
    c.pix_fmt = AV_PIX_FMT_YUV420P;
    c.gop_size = settings.keyframeFrames;
    // No B-frames, so packets leave the encoder in display order.
    c.max_b_frames = 0;
    // An eighth of a bit per pixel per frame: 640x480 at 30 fps gives 1,152,000 bit/s.
    c.bit_rate = int64_t(settings.width) * settings.height * settings.fps / 8;
    c.flags |= AV_CODEC_FLAG_BITEXACT;
    if (out_->oformat->flags & AVFMT_GLOBALHEADER)
        c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((rc = avcodec_open2(&c, encoder, nullptr)) < 0)
        return Fail(error, AvError("wmv2 encoder", rc));
    if ((rc = avcodec_parameters_from_context(stream_->codecpar, &c)) < 0)
        return Fail(error, AvError("stream parameters", rc));
    // The muxer may change the stream's time base in avformat_write_header, hence the rescale in
    // Encode.
    stream_->time_base = c.time_base;

    if ((rc = avio_open(&out_->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0)
        return Fail(error, AvError(path.c_str(), rc));
    if ((rc = avformat_write_header(out_.get(), nullptr)) < 0)
        return Fail(error, AvError("asf header", rc));
    return true;
}

// Sends one frame (null: the end) and writes every packet that comes out.
bool SynthWriter::Encode(const AVFrame* frame, std::string& error)
{
    int rc = avcodec_send_frame(codec_.get(), frame);
    if (rc < 0)
        return Fail(error, AvError("encode", rc));
    for (;;) {
        rc = avcodec_receive_packet(codec_.get(), packet_.get());
        // EAGAIN means the encoder needs more frames; EOF means it is fully drained after the null
        // frame.
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            return true;
        if (rc < 0)
            return Fail(error, AvError("encode", rc));
        av_packet_rescale_ts(packet_.get(), codec_->time_base, stream_->time_base);
        packet_->stream_index = stream_->index;
        rc = av_interleaved_write_frame(out_.get(), packet_.get());
        if (rc < 0)
            return Fail(error, AvError("write", rc));
    }
}

bool SynthWriter::Finish(std::string& error)
{
    // A null frame tells the encoder to flush the packets it still holds.
    if (!Encode(nullptr, error))
        return false;
    int rc = av_write_trailer(out_.get());
    if (rc < 0)
        return Fail(error, AvError("asf trailer", rc));
    return true;
}

}  // namespace

bool WriteSynthMovie(const std::string& path, const MovieSynthSpec& settings, std::string& error)
{
    // wmv2 codes 16x16 macroblocks of 4:2:0 pictures.
    if (settings.width < 16 || settings.height < 16 || settings.width > 4096 || settings.height > 4096 ||
        settings.width % 2 != 0 || settings.height % 2 != 0)
        return Fail(error, "size must be even and within 16..4096");
    // A zero length or frame rate would leave no frames or a zero time base.
    if (settings.lengthMs <= 0 || settings.fps <= 0 || settings.fps > 120 || settings.keyframeFrames <= 0)
        return Fail(error, "length, frame rate and keyframe distance must be positive");

    // Not the encoder's notes on clipped coefficients.
    static std::once_flag quiet;
    // call_once sets the log level once per process, even when several threads generate movies.
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_ERROR); });
    SynthWriter writer;
    if (!writer.Open(path, settings, error))
        return false;
    std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
    if (!frame)
        return Fail(error, "out of memory");
    frame->width = settings.width;
    frame->height = settings.height;
    frame->format = AV_PIX_FMT_YUV420P;
    // Align 0 lets libavutil choose the plane alignment, so linesize may exceed the width;
    // PaintFrame indexes rows by linesize.
    if (int rc = av_frame_get_buffer(frame.get(), 0); rc < 0)
        return Fail(error, AvError("frame", rc));

    // Enough frames to cover the length, the last one ending at or after it.
    const int64_t count = (int64_t(settings.lengthMs) * settings.fps + 999) / 1000;
    for (int64_t i = 0; i < count; ++i) {
        // The encoder may still hold a reference to the last frame's buffer; this copies the
        // buffer when it is shared, before it is painted over.
        if (int rc = av_frame_make_writable(frame.get()); rc < 0)
            return Fail(error, AvError("frame", rc));
        PaintFrame(*frame, static_cast<int32_t>(i));
        frame->pts = i;
        if (!writer.Encode(frame.get(), error))
            return false;
    }
    return writer.Finish(error);
}
