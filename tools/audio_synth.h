// Stand-in sound for the game's data: simple tones and short pieces of music
// rendered to PCM and written as WAV or Ogg Vorbis files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SynthPcm {
    int32_t rate = 44100;
    int32_t channels = 1;
    std::vector<float> samples;  // interleaved, -1..1

    int64_t Frames() const { return channels > 0 ? int64_t(samples.size()) / channels : 0; }
};

// A sine tone with 5 ms fades at both ends.
SynthPcm SynthTone(double frequency, int32_t ms, int32_t rate = 44100, int32_t channels = 1,
                   double amplitude = 0.5);

// A piece of stand-in music, mono. The seed picks its key, scale, tempo and
// melody, so different seeds sound clearly different. Up to loopMs a sparse
// introduction plays; at loopMs a bell marks the loop point, and the full
// melody follows until lengthMs.
SynthPcm SynthMusic(uint32_t seed, int32_t loopMs, int32_t lengthMs, int32_t rate = 44100);

// A seed for a name (FNV-1a), so a track sounds the same in every build.
uint32_t SynthSeed(const std::string& name);

// A RIFF WAVE file with 8-bit unsigned or 16-bit signed PCM.
std::vector<uint8_t> EncodeWav(const SynthPcm& pcm, int32_t bits = 16);

// An Ogg Vorbis file (quality -0.1 .. 1.0). False when the encoder refuses
// the format. The stream serial number is fixed, so equal input gives equal bytes.
bool EncodeVorbis(const SynthPcm& pcm, float quality, std::vector<uint8_t>& out);

// Writes bytes to a file, creating its directories.
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
