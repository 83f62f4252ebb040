// Short tones as WAV files: 16-bit PCM, mono, 22050 Hz.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class Wave : uint8_t { Sine, Square, Saw, Noise };

struct Tone {
    double hz = 440.0;
    int32_t ms = 150;
    Wave wave = Wave::Sine;
};

inline constexpr int32_t kWavRate = 22050;

bool ParseWave(const std::string& name, Wave& out);
// The samples of a tone with a short attack and a fading tail.
std::vector<int16_t> ToneSamples(const Tone& tone);
// The bytes of a RIFF/WAVE file holding the samples.
std::vector<uint8_t> WavBytes(const std::vector<int16_t>& samples);
