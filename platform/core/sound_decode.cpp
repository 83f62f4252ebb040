/*
 * Picks a decoder from the bytes' own signature. WAV data is decoded at once into PCM at the mix
 * rate. Ogg data is only probed for a usable rate and channel count, then kept encoded along with
 * its frame count. Each path returns a shared, immutable SoundData, or null with a message in
 * error.
 */
#include "platform/core/sound_decode.h"

#include "platform/core/vorbis_stream.h"
#include "platform/core/wav_decode.h"

namespace {

// Vorbis streams are accepted from 1000 to 384000 Hz inclusive, and only as mono or stereo.
constexpr int32_t kMinVorbisRate = 1000;
constexpr int32_t kMaxVorbisRate = 384000;

std::shared_ptr<const SoundData> LoadWav(const std::vector<uint8_t>& bytes, std::string& error)
{
    auto sound = std::make_shared<SoundData>();
    if (!DecodeWav(bytes.data(), bytes.size(), kMixRate, sound->pcm, error))
        return nullptr;
    sound->format = SoundData::Format::Pcm;
    sound->rate = kMixRate;
    // pcm holds interleaved stereo samples, two per frame, so 88200 samples make 44100 frames.
    sound->frames = static_cast<int64_t>(sound->pcm.size() / 2);
    return sound;
}

// Takes the bytes by value so that, once probed, they can be moved into the result without a copy.
std::shared_ptr<const SoundData> LoadVorbis(std::vector<uint8_t> bytes, std::string& error)
{
    VorbisStream probe;
    if (!probe.Open(bytes.data(), bytes.size())) {
        error = "not a readable Ogg Vorbis stream";
        return nullptr;
    }
    if (probe.Rate() < kMinVorbisRate || probe.Rate() > kMaxVorbisRate || probe.Channels() < 1 ||
        probe.Channels() > 2) {
        error = "unsupported rate or channel count";
        return nullptr;
    }
    auto sound = std::make_shared<SoundData>();
    sound->format = SoundData::Format::Vorbis;
    sound->rate = probe.Rate();
    sound->frames = probe.Frames();
    sound->encoded = std::move(bytes);
    return sound;
}

}  // namespace

std::shared_ptr<const SoundData> DecodeSound(std::vector<uint8_t> bytes, std::string& error)
{
    // WAV is tested first; LoadWav only reads the bytes, so they are not moved there.
    if (IsWav(bytes.data(), bytes.size()))
        return LoadWav(bytes, error);
    if (IsOgg(bytes.data(), bytes.size()))
        return LoadVorbis(std::move(bytes), error);
    error = "neither a WAV nor an Ogg file";
    return nullptr;
}
