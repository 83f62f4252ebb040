// Music slots, the two volumes and the sound effects by key.
#include "services/sound_manager.h"

#include "platform/kit.h"

#include <climits>
#include <cmath>

SoundManager gSoundManager;

namespace {

constexpr int32_t kEffectBuffers = 3;  // up to three plays of one effect overlap

bool IsSlot(int32_t slot)
{
    return slot >= 0 && slot < kMusicSlotCount;
}

// The volumes come from Config.svd, which is outside input. Where they are
// used, a value that is not finite counts as silent (NaN, -inf) or full
// (+inf); a finite one is kept as it is (a volume below 0 reaches the kit
// as it is, which plays it silent).
double UsableVolume(double v)
{
    if (std::isnan(v))
        return 0.0;
    if (std::isinf(v))
        return v > 0.0 ? 255.0 : 0.0;
    return v;
}

// A volume cut toward zero to a whole number, saturating at the int32 range.
int32_t CutVolume(double v)
{
    v = UsableVolume(v);
    if (v >= 2147483647.0)
        return INT32_MAX;
    if (v <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

}  // namespace

void SoundManager::ApplyBgmVolume()
{
    for (int32_t slot = 0; slot < kMusicSlotCount; ++slot)
        SndSetVolume(bgmSlots[slot], CutVolume(bgmVolume));
}

void SoundManager::SetSlotVolume(int32_t slot, int32_t volume)
{
    if (IsSlot(slot))
        SndSetVolume(bgmSlots[slot], volume);
}

// A slot owns its music: the sound it held is released when another takes
// its place (stale or 0 after DeleteBgm, which costs nothing).
void SoundManager::SetSlot(int32_t sound, int32_t slot)
{
    if (!IsSlot(slot))
        return;
    if (bgmSlots[slot] != sound)
        GfxDeleteHandle(bgmSlots[slot], 0);
    bgmSlots[slot] = sound;
}

void SoundManager::PlaySlot(int32_t loopMs, int32_t slot)
{
    if (!IsSlot(slot))
        return;
    SndSetVolume(bgmSlots[slot], CutVolume(bgmVolume));
    SndSetLoopPosition(bgmSlots[slot], loopMs);
    SndPlay(bgmSlots[slot], KitPlayLoop, 0);
}

void SoundManager::StopSlots(uint8_t slot0, uint8_t slot1, uint8_t slot2)
{
    const uint8_t flags[kMusicSlotCount] = {slot0, slot1, slot2};
    for (int32_t slot = 0; slot < kMusicSlotCount; ++slot)
        if (flags[slot] == 1)
            SndStop(bgmSlots[slot]);
}

int32_t SoundManager::IsSlotPlaying(int32_t slot)
{
    if (!IsSlot(slot))
        return -1;
    return SndIsPlaying(bgmSlots[slot]) ? 1 : 0;
}

// Each call lowers the level by volume / frames; the call that finds the
// level at 0 or below stops the music and restores the volume for the next.
// With the game's single-precision rounding the last step can leave a tiny
// positive level, so the stop may come one call later.
void SoundManager::FadeOutBgm(int32_t frames)
{
    const double volume = UsableVolume(bgmVolume);
    const double level = volume - fadeAmount;
    for (int32_t slot = 0; slot < kMusicSlotCount; ++slot)
        SndSetVolume(bgmSlots[slot], CutVolume(level));
    fadeAmount += volume / frames;
    if (level <= 0.0) {
        fadeAmount = 0.0;
        StopSlots(1, 1, 1);
        ApplyBgmVolume();
    }
}

void SoundManager::DeleteBgm()
{
    for (int32_t slot = 0; slot < kMusicSlotCount; ++slot)
        GfxDeleteHandle(bgmSlots[slot], 0);
}

void SoundManager::LoadEffect(const char* key, const char* path)
{
    effects.Register(key ? key : "", SndLoad(path, kEffectBuffers, -1));
}

void SoundManager::PlayEffect(const char* key, double factor)
{
    const int32_t sound = effects.Get(key ? key : "");
    lastEffect = sound;
    SndSetVolume(sound, CutVolume(CutVolume(seVolume) * factor));
    SndPlay(sound, KitPlayOnce, 1);
}
