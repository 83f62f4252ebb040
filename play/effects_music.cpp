// Music changes handed to an effect: a cross-fade from music slot 1 to slot
// 2, and the restart of slot 0 with a rising volume. Both act on the slots'
// volumes only; the music volume setting is never changed.
#include "play/effect_draw.h"
#include "play/effect_groups.h"
#include "services/sound_manager.h"

#include <algorithm>

namespace {

constexpr int32_t kCrossFadeFrames = 120;
constexpr int32_t kRampFrames = 360;
constexpr int32_t kRampLoopMs = 50526;

// scratch[1] slot 1's volume, scratch[2] slot 2's, scratch[3] the step.
void RunCrossFade(Effect& e)
{
    const double volume = gSoundManager.bgmVolume;
    if (e.frame == 0) {
        e.scratch[2] = 0;
        e.scratch[1] = volume;
        e.scratch[3] = volume / kCrossFadeFrames;
    }
    if (PlayPaused())
        return;
    e.scratch[2] = std::min(e.scratch[2] + e.scratch[3], volume);
    e.scratch[1] = std::max(e.scratch[1] - e.scratch[3], 0.0);
    gSoundManager.SetSlotVolume(1, Trunc(e.scratch[1]));
    gSoundManager.SetSlotVolume(2, Trunc(e.scratch[2]));
    e.AdvanceFrame(kCrossFadeFrames);
}

// scratch[0] the music volume at the start, scratch[1] the ramp. Each frame
// stops the slots and plays slot 0 on from where it stood at the ramp's
// volume.
void RunMusicRamp(Effect& e)
{
    SoundManager& sound = gSoundManager;
    if (e.frame == 0) {
        e.scratch[0] = sound.bgmVolume;
        e.scratch[1] = 0;
        sound.PlaySlot(kRampLoopMs, 0);
        sound.SetSlotVolume(0, 0);
    }
    if (PlayPaused())
        return;
    e.scratch[1] = e.scratch[0] / kRampFrames * e.frame;
    sound.StopSlots(1, 1, 1);
    sound.PlaySlot(kRampLoopMs, 0);
    sound.SetSlotVolume(0, Trunc(e.scratch[1]));
    e.AdvanceFrame();
    if (e.frame >= kRampFrames + 1)
        e.dead = true;
}

}  // namespace

void RegisterMusicEffects(EffectKindTable& table)
{
    table.Register("BGMCHANGE", RunCrossFade);
    table.Register("BGMC", RunMusicRamp);
}
