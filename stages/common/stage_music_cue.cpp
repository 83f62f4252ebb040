// A silent stage opening and the later start of its theme.
#include "stages/common/stage_music_cue.h"

#include "platform/kit.h"
#include "services/registries.h"
#include "services/save_file.h"
#include "services/sound_manager.h"

namespace {

constexpr int32_t kFadeInLayer = 0;
constexpr double kFadeInFrames = 30.0;
constexpr int32_t kBannerLayer = 8;

}  // namespace

namespace StageScript {

void LoadMusicSilently(StageState& stage, const char* stageTheme, const char* bossTheme)
{
    gSoundManager.StopSlots(1, 1, 1);
    // The slots are filled but not played. The BGMC effect spawned later in CueStageTheme starts
    // slot 0.
    gSoundManager.SetSlot(SndLoad(stageTheme, 3, -1), 0);
    gSoundManager.SetSlot(SndLoad(bossTheme, 3, -1), 1);
    gEffectManager.Spawn(0.0, 0.0, "FADEIN", 0, kFadeInLayer, kFadeInFrames, 0);
    // param[0] starts at 0, as it does after StartMusic.
    stage.param[0] = 0.0;
}

void ShowItemLine()
{
    // The item line gets its image from the registry, while the music effects below are spawned
    // with none.
    gEffectManager.Spawn(0.0, 0.0, "ITEMLINE", gImageRegistry.Get("ITEMLINE"), kBannerLayer, 0.0, 0);
}

void CueStageTheme(int32_t track)
{
    gEffectManager.Spawn(0.0, 0.0, "BGMC", 0, 0, 0.0, 0);
    gEffectManager.Spawn(0.0, 0.0, "BGMNAME", 0, kBannerLayer, track, 0);
    // The cell is written only when it is not already 1, so a track heard before causes no save
    // write.
    if (gSaveFile.ReadInt(kMusicFile, track) != 1)
        gSaveFile.WriteInt(kMusicFile, track, 1);
}

}  // namespace StageScript
