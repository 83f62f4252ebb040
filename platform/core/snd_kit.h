// The kit's sound side as the rest of the kit sees it: the device opened
// with the kit, the hand-over of each frame's sound commands at the start of
// a main-loop pass, and the release of a sound handle.
#pragma once

#include <cstdint>

class Mixer;
class AudioDevice;

// SysInit: opens the sound device (silent when there is none).
void SndOpenDevice();
// SysShutdown: closes the device and drops every sound.
void SndCloseDevice();
// SysProcessMessages: hands the frame's commands to the mixer together and
// takes in the voices that have ended since.
void SndBeginPass();
// GfxDeleteHandle: stops and releases a sound; false when h is no sound.
bool SndRelease(int32_t handle);

// The kit's mixer and the device pulling it (null before SysInit).
Mixer& KitMixer();
AudioDevice* KitAudioDevice();
