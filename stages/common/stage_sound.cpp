// Sound effects at full volume.
#include "stages/common/stage_sound.h"

#include "services/sound_manager.h"

void PlaySound(const char* key)
{
    gSoundManager.PlayEffect(key, 1.0);
}
