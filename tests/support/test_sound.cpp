/*
 * Builds test signals in memory, then hands them to the synthesiser's WAV or Vorbis encoder and
 * writes the resulting bytes.
 */
#include "tests/support/test_sound.h"

#include <vector>

SynthPcm TestRamp(int64_t frames, int32_t rate)
{
    SynthPcm pcm;
    pcm.rate = rate;
    pcm.channels = 1;
    pcm.samples.resize(static_cast<size_t>(frames));
    for (int64_t i = 0; i < frames; ++i)
        pcm.samples[i] = static_cast<float>((i % 6000) - 3000) / 3200.0f;
    return pcm;
}

SynthPcm TestLevel(int64_t frames, float value, int32_t channels, int32_t rate)
{
    SynthPcm pcm;
    pcm.rate = rate;
    pcm.channels = channels;
    pcm.samples.assign(static_cast<size_t>(frames * channels), value);
    return pcm;
}

bool WriteTestWav(const std::string& path, const SynthPcm& pcm, int32_t bits)
{
    return WriteBytes(path, EncodeWav(pcm, bits));
}

bool WriteTestOgg(const std::string& path, const SynthPcm& pcm)
{
    std::vector<uint8_t> bytes;
    return EncodeVorbis(pcm, 0.4f, bytes) && WriteBytes(path, bytes);
}
