#include "tools/standin/wav.h"

#include <cmath>

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}

// One period's shape at phase p in [0, 1).
double Shape(Wave wave, double p, uint32_t& noise)
{
    switch (wave) {
    case Wave::Sine: return std::sin(2 * M_PI * p);
    case Wave::Square: return p < 0.5 ? 0.6 : -0.6;
    case Wave::Saw: return 2 * p - 1;
    case Wave::Noise:
        noise = noise * 1664525u + 1013904223u;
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

std::vector<int16_t> ToneSamples(const Tone& tone)
{
    int32_t count = tone.ms * kWavRate / 1000;
    int32_t attack = kWavRate / 200;  // 5 ms
    std::vector<int16_t> samples(static_cast<size_t>(count));
    uint32_t noise = 1;
    for (int32_t i = 0; i < count; ++i) {
        double t = double(i) / kWavRate;
        double phase = std::fmod(t * tone.hz, 1.0);
        double envelope = i < attack ? double(i) / attack : std::exp(-3.0 * (i - attack) / double(count));
        samples[i] = static_cast<int16_t>(Shape(tone.wave, phase, noise) * envelope * 12000);
    }
    return samples;
}

std::vector<uint8_t> WavBytes(const std::vector<int16_t>& samples)
{
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);              // PCM
    Put16(out, 1);              // mono
    Put32(out, kWavRate);
    Put32(out, kWavRate * 2);   // bytes per second
    Put16(out, 2);              // block align
    Put16(out, 16);             // bits per sample
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (int16_t s : samples)
        Put16(out, static_cast<uint16_t>(s));
    return out;
}
