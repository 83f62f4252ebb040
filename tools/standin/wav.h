// Short tones for the sound effects: mono, 22050 Hz, written as 16-bit WAV
// with the synthesiser's encoder (EncodeWav).
#pragma once

#include "tools/audio_synth.h"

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
SynthPcm ToneSamples(const Tone& tone);
