// The silent audio device: the mixer runs on the game thread by the kit's
// clock (each pass mixes the time since the last one, discarding the sound),
// so voices advance and end as they would with a device. Tests pull it by
// hand; the headless clock only moves when the game sleeps.
#pragma once

#include "platform/core/audio_device.h"

#include <cstdint>
#include <vector>

class NullAudioDevice final : public AudioDevice {
public:
    const char* Name() const override { return "silent"; }
    bool Open(Mixer& mixer) override;
    void Close() override;
    void OnPass(int64_t nowMs) override;

    // Mixes frames frames and returns them (2 floats a frame).
    std::vector<float> Pull(int32_t frames);

private:
    // Most a single pass mixes, so a long stall does not decode minutes of music.
    static constexpr int64_t kMaxPassMs = 1000;

    Mixer* mixer_ = nullptr;
    int64_t lastMs_ = -1;
    std::vector<float> scratch_;
};

NullAudioDevice& TheNullAudioDevice();
