// The SDL sound device: 44.1 kHz float stereo, pulled by SDL's audio thread.
#pragma once

#include "platform/core/audio_device.h"

#include <SDL.h>

class SdlAudioDevice final : public AudioDevice {
public:
    const char* Name() const override { return "sdl"; }
    bool Open(Mixer& mixer) override;
    void Close() override;

private:
    static void Pull(void* self, Uint8* stream, int bytes);

    static constexpr int kDeviceFrames = 1024;

    Mixer* mixer_ = nullptr;
    SDL_AudioDeviceID device_ = 0;
};

SdlAudioDevice& TheSdlAudioDevice();

// Frees SDL's storage for the calling thread, which is about to end.
void SdlEndThread();
