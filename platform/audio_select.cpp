// Chooses the kit's sound device to go with its backend.
#include "platform/core/audio_device.h"
#include "platform/core/backend.h"
#include "platform/null/null_audio.h"
#include "platform/sdl/sdl_audio.h"

AudioDevice& KitOpenAudioDevice(Mixer& mixer)
{
    if (!KitBackend().Headless() && TheSdlAudioDevice().Open(mixer))
        return TheSdlAudioDevice();
    TheNullAudioDevice().Open(mixer);
    return TheNullAudioDevice();
}

void KitEndDeviceThread()
{
    if (!KitBackend().Headless())
        SdlEndThread();
}
