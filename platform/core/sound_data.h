// A loaded sound as the mixer plays it.
//
// Effects (WAV) are decoded once at load to float stereo at the mixer's rate.
// Music (Ogg Vorbis) stays compressed in memory and is decoded while it plays.
#pragma once

#include <cstdint>
#include <vector>

// Frames per second of the mixer's output; the device is opened at this rate.
inline constexpr int32_t kMixRate = 44100;

// Longest sound we decode at load: ten minutes at the mixer's rate.
inline constexpr int64_t kMaxPcmFrames = int64_t{10} * 60 * kMixRate;

struct SoundData {
    enum class Format : uint8_t { Pcm, Vorbis };

    Format format = Format::Pcm;
    int32_t rate = kMixRate;       // frames per second of what a voice reads
    int64_t frames = 0;            // length in frames at that rate
    std::vector<float> pcm;        // Pcm: interleaved stereo at kMixRate
    std::vector<uint8_t> encoded;  // Vorbis: the whole Ogg file
};
