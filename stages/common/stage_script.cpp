// The script steps every stage shares: the opening music, the banner, waves,
// waits, the start of a fight and the dialogue points.
#include "stages/common/stage_common.h"

#include "platform/kit.h"
#include "services/registries.h"
#include "services/save_file.h"
#include "services/sound_manager.h"

namespace {

// The fade-in effect goes on layer 0 and gets kFadeInFrames as its value; both banner effects
// share layer 8.
constexpr int32_t kFadeInLayer = 0;
constexpr double kFadeInFrames = 30.0;
constexpr int32_t kBannerLayer = 8;

void LoadTheme(const char* path, int32_t slot)
{
    // The handle SndLoad returns is stored in the given slot, which PlaySlot later plays by
    // number.
    gSoundManager.SetSlot(SndLoad(path, 3, -1), slot);
}

// The track counts as heard from its first play, in playback too.
void MarkHeard(int32_t track)
{
    // The save file is written only when the cell is not already 1, so later plays of the track
    // write nothing.
    if (gSaveFile.ReadInt(kMusicFile, track) != 1)
        gSaveFile.WriteInt(kMusicFile, track, 1);
}

}  // namespace

namespace StageScript {

void StartMusic(StageState& stage, const char* stageTheme, const char* bossTheme,
                const char* secondBossTheme, int32_t loopMs, int32_t track)
{
    // The music stops before any theme slot is loaded again.
    gSoundManager.StopSlots(1, 1, 1);
    LoadTheme(stageTheme, 0);
    LoadTheme(bossTheme, 1);
    // With a null second theme this call never touches slot 2.
    if (secondBossTheme)
        LoadTheme(secondBossTheme, 2);
    // Slot 0 holds the stage theme; loopMs goes to PlaySlot as its first argument.
    gSoundManager.PlaySlot(loopMs, 0);
    MarkHeard(track);
    gEffectManager.Spawn(0.0, 0.0, "FADEIN", 0, kFadeInLayer, kFadeInFrames, 0);
    // The first wave's counter param[0] starts from 0.
    stage.param[0] = 0.0;
}

void ShowBanner(int32_t track)
{
    gEffectManager.Spawn(0.0, 0.0, "ITEMLINE", gImageRegistry.Get("ITEMLINE"), kBannerLayer, 0.0, 0);
    gEffectManager.Spawn(0.0, 0.0, "BGMNAME", 0, kBannerLayer, track, 0);
}

// With length 3 the timer reads 1, 2 and 3 on the first three calls (false), and the fourth call
// returns true, so a wave spans length + 1 frames; that frame releases holdClock and sets the
// timer back to 0 for the next wave.
bool EndWaveFrame(StageState& stage, int32_t length)
{
    ++stage.waveTimer;
    if (stage.waveTimer <= length)
        return false;
    stage.holdClock = 0;
    stage.waveTimer = 0;
    return true;
}

void WaitForEnemies(StageState& stage)
{
    // Recomputed on every call: 1 while any enemy remains, 0 once the count is 0.
    stage.holdClock = gEnemyManager.enemyCount != 0 ? 1 : 0;
}

void WaitForBoss(StageState& stage)
{
    // Held first, so any value of defeated other than exactly 1 keeps the clock held.
    stage.holdClock = 1;
    if (gBoss.defeated == 1)
        stage.holdClock = 0;
}

void JumpWhenReleased(StageState& stage, int32_t clock)
{
    // While holdClock is non-zero the stage clock is left where it is.
    if (stage.holdClock == 0)
        stage.stageClock = clock;
}

void WaitForEnemiesThenJump(StageState& stage, int32_t clock)
{
    WaitForEnemies(stage);
    JumpWhenReleased(stage, clock);
}

void WaitForEnemiesThenZero(StageState& stage, double& value)
{
    WaitForEnemies(stage);
    // The value is zeroed only in the frame the enemies are found gone.
    if (stage.holdClock == 0)
        value = 0.0;
}

void ClearBulletsToItems()
{
    // The flag is raised only around ClearAll, so only this clear runs with it set.
    gGameStatus.bulletsToItems = 1;
    gBulletManager.ClearAll();
    gGameStatus.bulletsToItems = 0;
}

void StartFight(const FightStart& fight)
{
    // Bullets are cleared before the boss starts, so the fight opens on an empty field.
    if (fight.clearFirst)
        ClearBulletsToItems();
    gBoss.Start(fight.phases, fight.spells, gImageRegistry.Get(fight.spriteKey), fight.kind, fight.displayName);
    if (fight.presentAtOnce)
        gBoss.present = 1;
    // The same dialogue opening that ShowFighterWithTalk and RunTalk use: active, picture mode 0.
    if (fight.talkFirst) {
        gTalk.active = 1;
        gTalk.pictureMode = 0;
    }
}

void ShowFighterWithTalk()
{
    gBoss.present = 1;
    gTalk.active = 1;
    gTalk.pictureMode = 0;
}

void RunTalk(StageState& stage, bool opensScene)
{
    if (opensScene) {
        gTalk.active = 1;
        gTalk.pictureMode = 0;
    }
    gTalk.RunStageTalk();
    // holdClock follows the dialogue: 1 while gTalk.active is still non-zero after this frame's
    // run, 0 once it has ended.
    stage.holdClock = gTalk.active != 0 ? 1 : 0;
}

}  // namespace StageScript
