/*
 * Turns a Tone into mono float samples at kWavRate, with ParseWave mapping manifest wave names;
 * noise restarts from the same seed each call, so equal tones give equal samples.
 */
#include "tools/standin/wav.h"

#include <cmath>

namespace {

// One period's shape at phase p in [0, 1).
double Shape(Wave wave, double p, uint32_t& noise)
{
    switch (wave) {
    case Wave::Sine: return std::sin(2 * M_PI * p);
    case Wave::Square: return p < 0.5 ? 0.6 : -0.6;
    case Wave::Saw: return 2 * p - 1;
    case Wave::Noise:
        // Advances a linear congruential generator that ToneSamples shares across every sample of
        // one tone.
        noise = noise * 1664525u + 1013904223u;
        // Keeps the top 24 bits and scales them to [-1, 1).
        return (noise >> 8) / double(1u << 24) * 2 - 1;
    }
    return 0;
}

}  // namespace

bool ParseWave(const std::string& name, Wave& out)
{
    if (name == "sine") out = Wave::Sine;
    else if (name == "square") out = Wave::Square;
    else if (name == "saw") out = Wave::Saw;
    else if (name == "noise") out = Wave::Noise;
    else return false;
    return true;
}

SynthPcm ToneSamples(const Tone& tone)
{
    // For example, 150 ms gives 3307 samples.
    int32_t count = tone.ms * kWavRate / 1000;
    int32_t attack = kWavRate / 200;  // 5 ms
    SynthPcm pcm;
    pcm.rate = kWavRate;
    pcm.channels = 1;
    pcm.samples.resize(static_cast<size_t>(count));
    uint32_t noise = 1;
    for (int32_t i = 0; i < count; ++i) {
        double t = double(i) / kWavRate;
        double phase = std::fmod(t * tone.hz, 1.0);
        // Ramps linearly over 110 samples, then decays to about e^-3 by the last sample.
        double envelope = i < attack ? double(i) / attack : std::exp(-3.0 * (i - attack) / double(count));
        // The scale keeps the peak near 12000 of 16-bit full scale.
        pcm.samples[i] = static_cast<float>(Shape(tone.wave, phase, noise) * envelope * (12000.0 / 32768.0));
    }
    return pcm;
}
