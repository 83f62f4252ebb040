/*
 * Decodes a RIFF WAVE file in one pass. DecodeWav walks the chunks, ParseFormat checks the format
 * chunk, ConvertToStereo turns the first data chunk into float stereo, and ResampleStereo brings
 * it to the requested rate when the file's rate differs. Each failure returns false with a short
 * reason in error, and stereo is written only on success.
 */
#include "platform/core/wav_decode.h"

#include "platform/core/sound_data.h"

#include <cstring>

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int32_t kMinRate = 1000;
constexpr int32_t kMaxRate = 384000;

// Little-endian, as RIFF stores its numbers.
uint16_t ReadU16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t ReadU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct WavFormat {
    int32_t channels = 0;
    int32_t rate = 0;
    int32_t bits = 0;
};

// The "fmt " chunk: plain PCM, or the extensible header around PCM.
bool ParseFormat(const uint8_t* p, uint32_t size, WavFormat& fmt, std::string& error)
{
    if (size < 16) {
        error = "format chunk too short";
        return false;
    }
    uint16_t tag = ReadU16(p);
    if (tag == kFormatExtensible) {
        // In the extensible form the sub-format starts at offset 24 and needs the 40-byte header;
        // its first two bytes must be the PCM tag.
        if (size < 40 || ReadU16(p + 24) != kFormatPcm) {
            error = "not PCM";
            return false;
        }
    } else if (tag != kFormatPcm) {
        error = "not PCM";
        return false;
    }
    // Block alignment is not read; the frame size is worked out from bits and channels.
    fmt.channels = ReadU16(p + 2);
    uint32_t rate = ReadU32(p + 4);
    fmt.bits = ReadU16(p + 14);
    if (fmt.channels < 1 || fmt.channels > 2) {
        error = "only mono and stereo are supported";
        return false;
    }
    if (rate < uint32_t(kMinRate) || rate > uint32_t(kMaxRate)) {
        error = "sample rate out of range";
        return false;
    }
    fmt.rate = static_cast<int32_t>(rate);
    if (fmt.bits != 8 && fmt.bits != 16) {
        error = "only 8-bit and 16-bit samples are supported";
        return false;
    }
    return true;
}

float SampleAt(const uint8_t* p, int32_t bits)
{
    // 8-bit samples are unsigned around 128 (0 gives -1.0, 255 gives 0.9921875); 16-bit samples
    // are signed (-32768 gives -1.0).
    if (bits == 8)
        return (static_cast<int32_t>(p[0]) - 128) / 128.0f;
    return static_cast<int16_t>(ReadU16(p)) / 32768.0f;
}

void ConvertToStereo(const uint8_t* p, int64_t frames, const WavFormat& fmt, std::vector<float>& out)
{
    int32_t sampleBytes = fmt.bits / 8;
    out.resize(static_cast<size_t>(frames) * 2);
    for (int64_t i = 0; i < frames; ++i) {
        float left = SampleAt(p, fmt.bits);
        float right = fmt.channels == 2 ? SampleAt(p + sampleBytes, fmt.bits) : left;
        out[2 * i] = left;
        out[2 * i + 1] = right;
        p += sampleBytes * fmt.channels;
    }
}

}  // namespace

bool IsWav(const uint8_t* data, size_t size)
{
    return size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0;
}

bool DecodeWav(const uint8_t* data, size_t size, int32_t outRate, std::vector<float>& stereo,
               std::string& error)
{
    if (!IsWav(data, size)) {
        error = "not a RIFF WAVE file";
        return false;
    }
    WavFormat fmt;
    bool haveFormat = false;
    const uint8_t* samples = nullptr;
    uint32_t sampleBytes = 0;
    // Walk the chunks; every chunk must lie inside the file (the last one may
    // miss its pad byte).
    size_t at = 12;
    while (at + 8 <= size) {
        const uint8_t* chunk = data + at;
        uint32_t chunkSize = ReadU32(chunk + 4);
        // Compared by subtraction so the sum cannot overflow; the loop's at + 8 <= size keeps the
        // subtraction from wrapping.
        if (chunkSize > size - at - 8) {
            error = "chunk runs past the end of the file";
            return false;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (!ParseFormat(chunk + 8, chunkSize, fmt, error))
                return false;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && !samples) {
            samples = chunk + 8;
            sampleBytes = chunkSize;
        }
        // An odd size skips one pad byte: a 5-byte chunk at 36 moves on to 50. A last chunk
        // without its pad pushes at past size and ends the loop.
        at += 8 + size_t{chunkSize} + (chunkSize & 1);
    }
    if (!haveFormat || !samples) {
        error = haveFormat ? "no data chunk" : "no format chunk";
        return false;
    }
    // Bytes short of a whole frame at the end are dropped: 1001 bytes of 16-bit stereo give 250
    // frames.
    int64_t frames = sampleBytes / (fmt.bits / 8 * fmt.channels);
    // The limit applies to the frame count after resampling: 44100 frames at 22050 Hz played at
    // 44100 Hz count as 88200.
    if (frames * outRate / fmt.rate > kMaxPcmFrames) {
        error = "too long";
        return false;
    }
    std::vector<float> decoded;
    ConvertToStereo(samples, frames, fmt, decoded);
    stereo = fmt.rate == outRate ? std::move(decoded) : ResampleStereo(decoded, fmt.rate, outRate);
    return true;
}

std::vector<float> ResampleStereo(const std::vector<float>& in, int32_t inRate, int32_t outRate)
{
    int64_t inFrames = static_cast<int64_t>(in.size() / 2);
    // Rounds up: 4 frames from 22050 to 44100 Hz give (176400 + 22049) / 22050 = 8 frames.
    int64_t outFrames = (inFrames * outRate + inRate - 1) / inRate;
    std::vector<float> out(static_cast<size_t>(outFrames) * 2);
    for (int64_t j = 0; j < outFrames; ++j) {
        int64_t scaled = j * inRate;
        // Output frame j sits j * inRate / outRate input frames in: j = 3 gives i = 1 and t = 0.5,
        // halfway between input frames 1 and 2. The last input frame has no successor, so it is
        // held.
        int64_t i = scaled / outRate;
        float t = static_cast<float>(scaled % outRate) / static_cast<float>(outRate);
        int64_t next = i + 1 < inFrames ? i + 1 : i;
        for (int c = 0; c < 2; ++c) {
            float a = in[2 * i + c];
            float b = in[2 * next + c];
            out[2 * j + c] = a + (b - a) * t;
        }
    }
    return out;
}
