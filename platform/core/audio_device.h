// Where the mixer's output goes: a real sound device that pulls the mixer on
// its own thread, or the silent device that mixes by the kit's clock (headless
// runs, machines without sound) and that tests pull by hand.
#pragma once

#include <cstdint>

class Mixer;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* Name() const = 0;

    // Starts pulling the mixer. False when the device cannot be opened.
    virtual bool Open(Mixer& mixer) = 0;
    virtual void Close() = 0;

    // Once per main-loop pass, after the frame's sound commands went to the
    // mixer. nowMs is the kit's clock. A device with its own thread ignores it.
    virtual void OnPass(int64_t nowMs) {}
};

// Opens the device for the kit's backend: the SDL device for the real
// backend, falling back to the silent device when no sound device opens;
// always the silent device for the headless backend.
AudioDevice& KitOpenAudioDevice(Mixer& mixer);

// Frees what the backend's library keeps for the calling thread (SDL's
// thread-local storage, its error text among it). A thread of our own that
// opened the device calls it last: SDL does it only for the threads it starts.
void KitEndDeviceThread();
