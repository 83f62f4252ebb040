// Sound files for tests, made with the stand-in synthesiser.
#pragma once

#include "tools/audio_synth.h"

#include <cstdint>
#include <string>

// A mono signal whose every frame differs from its neighbours, so a skipped
// or repeated frame shows in the output.
SynthPcm TestRamp(int64_t frames, int32_t rate = 44100);
// A signal that holds one value on every channel.
SynthPcm TestLevel(int64_t frames, float value, int32_t channels = 1, int32_t rate = 44100);

// Writes a sound file relative to the current directory, creating folders.
bool WriteTestWav(const std::string& path, const SynthPcm& pcm, int32_t bits = 16);
bool WriteTestOgg(const std::string& path, const SynthPcm& pcm);
