// Music slots, the two volumes and the sound effects by key.
//
// A slot holds one loaded sound handle; playing it plays the sound looped
// with a loop-back position, at the music volume, continuing from where it
// last stopped. Callers load and release the music themselves. Effects are
// loaded once by key and played at the effect volume scaled by a factor.
#pragma once

#include "services/registries.h"

#include <bitset>
#include <cstdint>

inline constexpr int32_t kMusicSlotCount = 3;
// The title music and the position it loops back to.
inline constexpr const char* kTitleMusicPath = "GameData/music/title.ogg";
inline constexpr int32_t kTitleMusicLoopMs = 29432;
inline constexpr int32_t kMusicUnlockBits = 40;
// Both volumes of a fresh Config.svd (60 %).
inline constexpr double kDefaultVolume = 153.0;

class SoundManager {
public:
    double bgmVolume = 255.0;   // 0..255, from Config.svd
    double seVolume = 255.0;    // 0..255, from Config.svd
    int32_t bgmSlots[kMusicSlotCount] = {};
    int32_t lastEffect = 0;
    SoundEffectRegistry effects;
    std::bitset<kMusicUnlockBits> unlockedMusic;  // bit T + 1: track T was heard
    double fadeAmount = 0.0;    // volume taken off by a running fade

    void ApplyBgmVolume();
    void SetSlotVolume(int32_t slot, int32_t volume);
    // Stores a handle in a slot; the previous one is neither stopped nor released.
    void SetSlot(int32_t sound, int32_t slot);
    void PlaySlot(int32_t loopMs, int32_t slot);
    void StopSlots(uint8_t slot0, uint8_t slot1, uint8_t slot2);
    // 1 while the slot's sound plays, 0 otherwise, -1 for no such slot.
    int32_t IsSlotPlaying(int32_t slot);
    // One step of a music fade over frames steps; called once per frame.
    void FadeOutBgm(int32_t frames);
    // Releases the three slots' sounds; the slots keep the released numbers.
    void DeleteBgm();
    void LoadEffect(const char* key, const char* path);
    void PlayEffect(const char* key, double factor);
};

extern SoundManager gSoundManager;
