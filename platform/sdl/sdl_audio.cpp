#include "platform/sdl/sdl_audio.h"

#include "platform/core/mixer.h"
#include "platform/sdl/alsa_quiet.h"
#include "platform/base/fpu.h"

#include <cstdio>

bool SdlAudioDevice::Open(Mixer& mixer)
{
    if (device_ != 0)
        return true;
    QuietAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "sound: no audio (%s); playing silently\n", SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kDeviceFrames;
    want.callback = &SdlAudioDevice::Pull;
    want.userdata = this;
    mixer_ = &mixer;
    // No changes allowed: SDL converts to whatever the hardware wants.
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        std::fprintf(stderr, "sound: no audio device (%s); playing silently\n", SDL_GetError());
        mixer_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::Close()
{
    if (device_ == 0)
        return;
    SDL_CloseAudioDevice(device_);  // waits for the audio thread
    device_ = 0;
    mixer_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// On SDL's audio thread. The thread mixes in the game's arithmetic mode, as
// tests do on the game thread; the mode is per thread, so the game thread's
// is untouched.
void SdlAudioDevice::Pull(void* self, Uint8* stream, int bytes)
{
    thread_local bool modeSet = false;
    if (!modeSet) {
        FpuSetGameMode();
        modeSet = true;
    }
    auto* device = static_cast<SdlAudioDevice*>(self);
    device->mixer_->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

SdlAudioDevice& TheSdlAudioDevice()
{
    // Never destroyed: the sound kit closes it at exit (platform/core/snd.cpp).
    static SdlAudioDevice& device = *new SdlAudioDevice;
    return device;
}

void SdlEndThread()
{
    SDL_TLSCleanup();
}
