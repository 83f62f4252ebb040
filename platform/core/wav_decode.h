// RIFF WAVE files with PCM samples (8-bit unsigned or 16-bit signed, mono or
// stereo), decoded to float stereo and resampled to a given rate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// True when the bytes start like a RIFF WAVE file.
bool IsWav(const uint8_t* data, size_t size);

// Decodes a whole WAV file to interleaved stereo floats at outRate. False,
// with a reason in error, when the file is damaged or not plain PCM.
bool DecodeWav(const uint8_t* data, size_t size, int32_t outRate, std::vector<float>& stereo,
               std::string& error);

// Resamples interleaved stereo from one rate to another (linear interpolation).
std::vector<float> ResampleStereo(const std::vector<float>& in, int32_t inRate, int32_t outRate);
