#include "tools/audio_synth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

constexpr double kTwoPi = 6.283185307179586;

// A small deterministic generator for the melodies.
class SynthRng {
public:
    // An xorshift state of zero would stay zero forever, so a zero seed is replaced by a nonzero
    // constant.
    explicit SynthRng(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    uint32_t Next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

private:
    uint32_t state_;
};

double MidiToHz(double note)
{
    // Uses equal temperament with MIDI note 69 at 440 Hz; for example, note 57 gives 440 * 2^-1 =
    // 220 Hz.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

struct Timbre {
    double harmonics[3];
};

// Adds one note: a quick attack, an exponential decay and a short release at
// its end, with up to three harmonics.
void AddNote(std::vector<float>& out, int32_t rate, int64_t start, int64_t length, double hz,
             double amplitude, const Timbre& timbre)
{
    // A note running past the buffer is cut off, but its envelope is still computed from the full
    // length.
    int64_t end = std::min<int64_t>(start + length, static_cast<int64_t>(out.size()));
    double attack = rate * 0.005;
    double release = rate * 0.012;
    // The decay time constant is 60% of the note length, so the exponential factor has fallen to
    // e^(-1/0.6) ≈ 0.19 by the note's end.
    double tau = length * 0.6;
    for (int64_t n = start; n < end; ++n) {
        double t = static_cast<double>(n - start);
        // The envelope is the product of a linear attack (220.5 samples at 44100 Hz), an
        // exponential decay and a linear release over the last 529.2 samples. It is 0 at t = 0.
        double env = std::min(1.0, t / attack) * std::exp(-t / tau) *
                     std::min(1.0, static_cast<double>(start + length - n) / release);
        // The phase is counted from the note's start, so every note begins at zero phase. Harmonic
        // h sounds at (h+1) times hz.
        double phase = kTwoPi * hz * t / rate;
        double v = 0.0;
        for (int h = 0; h < 3; ++h)
            v += timbre.harmonics[h] * std::sin(phase * (h + 1));
        // Samples are added rather than assigned, so bass and melody mix; the sum may exceed 1
        // until Normalize runs.
        out[n] += static_cast<float>(amplitude * env * v);
    }
}

void Normalize(std::vector<float>& samples, float peak)
{
    float most = 0.0f;
    for (float s : samples)
        most = std::max(most, std::fabs(s));
    // A silent buffer is left unchanged, which avoids dividing by zero.
    if (most <= 0.0f)
        return;
    // For example, a peak of 0.7 with a loudest sample of 1.4 gives a scale of 0.5.
    float scale = peak / most;
    for (float& s : samples)
        s *= scale;
}

// Writes the low byte first, as the RIFF header is little-endian.
void PutU16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}

// Collects the pages of an Ogg stream.
void AppendPage(std::vector<uint8_t>& out, const ogg_page& page)
{
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

// 32-bit FNV-1a: the offset basis, then an xor and a multiply by the prime for each byte. An empty
// name returns the basis.
uint32_t SynthSeed(const std::string& name)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

SynthPcm SynthTone(double frequency, int32_t ms, int32_t rate, int32_t channels, double amplitude)
{
    SynthPcm pcm;
    pcm.rate = rate;
    pcm.channels = channels;
    // For example, 250 ms at 44100 Hz gives 11025 frames; each frame's value is copied to every
    // channel.
    int64_t frames = static_cast<int64_t>(ms) * rate / 1000;
    pcm.samples.resize(static_cast<size_t>(frames * channels));
    double fade = rate * 0.005;
    for (int64_t n = 0; n < frames; ++n) {
        // Fades in over the first 5 ms and out over the last 5 ms. A tone shorter than 10 ms never
        // reaches full amplitude.
        double env = std::min({1.0, n / fade, (frames - n) / fade});
        float v = static_cast<float>(amplitude * env * std::sin(kTwoPi * frequency * n / rate));
        for (int c = 0; c < channels; ++c)
            pcm.samples[n * channels + c] = v;
    }
    return pcm;
}

SynthPcm SynthMusic(uint32_t seed, int32_t loopMs, int32_t lengthMs, int32_t rate)
{
    static constexpr std::array<int, 5> kMajor = {0, 2, 4, 7, 9};
    static constexpr std::array<int, 5> kMinor = {0, 3, 5, 7, 10};
    static constexpr std::array<Timbre, 3> kTimbres = {
        Timbre{{1.0, 0.5, 0.25}}, Timbre{{1.0, 0.0, 0.33}}, Timbre{{1.0, 0.2, 0.0}}};

    SynthPcm pcm;
    pcm.rate = rate;
    pcm.channels = 1;
    pcm.samples.assign(static_cast<size_t>(static_cast<int64_t>(lengthMs) * rate / 1000), 0.0f);

    SynthRng rng(seed);
    // seed % 12 gives a root of MIDI 45 to 56. Bit 4 chooses between the minor and major scale,
    // and (seed >> 9) % 3 chooses the timbre.
    int root = 45 + static_cast<int>(seed % 12);
    const auto& scale = (seed >> 4) & 1 ? kMinor : kMajor;
    const Timbre& timbre = kTimbres[(seed >> 9) % kTimbres.size()];
    // Bits 5 to 7 give a tempo of 84 to 154 bpm in steps of 10.
    int bpm = 84 + static_cast<int>((seed >> 5) % 8) * 10;
    // Each step is half a beat; at 44100 Hz and 84 bpm that is 15750 frames.
    int64_t stepFrames = static_cast<int64_t>(rate) * 30 / bpm;  // eighth notes
    std::array<int, 16> melody{};
    for (int& degree : melody)
        degree = rng.Next() % 8 == 0 ? -1 : static_cast<int>(rng.Next() % 10);

    int64_t loopFrame = static_cast<int64_t>(loopMs) * rate / 1000;
    int64_t total = static_cast<int64_t>(pcm.samples.size());
    // Bass on every bar, the melody on the eighths: sparse and an octave
    // lower in the introduction.
    auto playStep = [&](int64_t at, int64_t step, bool intro) {
        if (step % 8 == 0) {
            // The bass plays every 8 steps, once per bar of eighths. It alternates between the
            // note an octave below the root and the fifth above that, each held for the whole bar.
            int bass = root - 12 + ((step / 8) % 2 ? 7 : 0);
            AddNote(pcm.samples, rate, at, stepFrames * 8, MidiToHz(bass), 0.25, Timbre{{1.0, 0.1, 0.0}});
        }
        int degree = melody[step % 16];
        // In the introduction only even steps sound, so the melody moves in quarter notes.
        if (degree < 0 || (intro && step % 2 != 0))
            return;
        // Example: root 45, major scale, degree 7 outside the introduction gives 45 + 12 * (1 + 1)
        // + 4 = 73.
        int note = root + 12 * (degree / 5 + (intro ? 0 : 1)) + scale[degree % 5];
        AddNote(pcm.samples, rate, at, stepFrames, MidiToHz(note), intro ? 0.18 : 0.3, timbre);
    };
    // The introduction fills the frames before the loop point, or the whole buffer if the buffer
    // ends first.
    for (int64_t k = 0; k * stepFrames < std::min(loopFrame, total); ++k)
        playStep(k * stepFrames, k, true);
    // The looped part keeps its own grid from the loop point, so every pass
    // of it sounds the same.
    for (int64_t k = 0; loopFrame + k * stepFrames < total; ++k)
        playStep(loopFrame + k * stepFrames, k, false);
    // The bell at the loop point is 1760 Hz and lasts rate * 2 / 5 frames, which is 400 ms.
    AddNote(pcm.samples, rate, loopFrame, rate * 2 / 5, 1760.0, 0.35, Timbre{{1.0, 0.0, 0.2}});
    Normalize(pcm.samples, 0.7f);
    return pcm;
}

std::vector<uint8_t> EncodeWav(const SynthPcm& pcm, int32_t bits)
{
    // Any value other than 8 gives 16-bit output.
    bits = bits == 8 ? 8 : 16;
    // For example, 1000 samples at 16 bits give 2000 data bytes.
    uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * (bits / 8));
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes + 1);
    PutTag(out, "RIFF");
    // The RIFF size counts everything after its own field: 36 header bytes, the data, and a pad
    // byte when the data length is odd. An odd length arises only with 8-bit data and an odd
    // sample count.
    PutU32(out, 36 + dataBytes + (dataBytes & 1));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    // Format tag 1 is integer PCM. The byte rate and block alignment that follow are derived from
    // channels and bits.
    PutU16(out, 1);
    PutU16(out, static_cast<uint32_t>(pcm.channels));
    PutU32(out, static_cast<uint32_t>(pcm.rate));
    PutU32(out, static_cast<uint32_t>(pcm.rate * pcm.channels * bits / 8));
    PutU16(out, static_cast<uint32_t>(pcm.channels * bits / 8));
    PutU16(out, static_cast<uint32_t>(bits));
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : pcm.samples) {
        double v = std::clamp(static_cast<double>(s), -1.0, 1.0);
        if (bits == 8) {
            // 8-bit WAV is unsigned with 128 as silence: -1 maps to 1, 0 to 128 and 1 to 255.
            out.push_back(static_cast<uint8_t>(std::lround(v * 127.0) + 128));
        } else {
            // 16-bit samples are signed, and their two's-complement bit pattern is written.
            PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0))));
        }
    }
    if (dataBytes & 1)
        out.push_back(0);
    return out;
}

bool EncodeVorbis(const SynthPcm& pcm, float quality, std::vector<uint8_t>& out)
{
    out.clear();
    vorbis_info info;
    vorbis_info_init(&info);
    // On this failure only info has been initialized, so it alone is cleared.
    if (pcm.channels < 1 || vorbis_encode_init_vbr(&info, pcm.channels, pcm.rate, quality) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "velmoria-synth");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x56454C4D);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing ends the header pages, so the audio starts on a page of its own.
    while (ogg_stream_flush(&stream, &page) != 0)
        AppendPage(out, page);

    // Pulls every finished block out of the analysis state, encodes it and pushes the resulting
    // packets into the stream. pageout emits only full pages; the remainder waits for the final
    // flush.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                    AppendPage(out, page);
            }
        }
    };
    const int64_t frames = pcm.Frames();
    constexpr int64_t kChunk = 1024;
    for (int64_t at = 0; at < frames; at += kChunk) {
        int n = static_cast<int>(std::min(kChunk, frames - at));
        // libvorbis takes one buffer per channel, so the interleaved samples are split apart by
        // channel.
        float** buffer = vorbis_analysis_buffer(&dsp, n);
        for (int c = 0; c < pcm.channels; ++c)
            for (int i = 0; i < n; ++i)
                buffer[c][i] = pcm.samples[(at + i) * pcm.channels + c];
        vorbis_analysis_wrote(&dsp, n);
        drain();
    }
    // Writing zero frames marks the end of the input, so the last drain emits the final packets.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0)
        AppendPage(out, page);

    // Tears down in the reverse order of setup.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return true;
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::error_code ec;
    std::filesystem::path p(path);
    if (p.has_parent_path())
        std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream file(p, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}
