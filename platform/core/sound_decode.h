// Turns the bytes of a sound file into what the mixer plays. The format is
// told by the content (RIFF WAVE or Ogg), not by the file name.
#pragma once

#include "platform/core/sound_data.h"

#include <memory>
#include <string>
#include <vector>

// A WAV file is decoded to stereo at kMixRate; an Ogg Vorbis file is checked
// and kept compressed. Null, with a reason in error, for anything else or a
// damaged file.
std::shared_ptr<const SoundData> DecodeSound(std::vector<uint8_t> bytes, std::string& error);
