// The steps every boss hook shares.
#include "play/boss_fight.h"

#include "platform/kit.h"
#include "play/boss.h"
#include "play/bullet.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/item.h"
#include "play/player.h"
#include "shell/numeric.h"
#include "shell/registries.h"
#include "shell/save_file.h"
#include "shell/sound_manager.h"

#include <cmath>

namespace {

constexpr int32_t kSpellFrameLayer = 8;
constexpr int32_t kCutInLayer = 5;
constexpr int32_t kScoreRingItems = 16;
constexpr double kScoreRingStep = 22.5;
constexpr double kScoreRingRadius = 50.0;

int32_t gLastDeclaredCard = -1;

const char* SpellsFile()
{
    return gGameStatus.practice != 0 ? kSpellsPracticeFile : kSpellsFile;
}

}  // namespace

void StartBossFight(int32_t phases, int32_t spells, int32_t sprite, const char* kind, const char* displayName)
{
    gGameStatus.bulletsToItems = 1;
    gBulletManager.ClearAll();
    gGameStatus.bulletsToItems = 0;
    gBoss.Start(phases, spells, sprite, kind, displayName);
    gBoss.present = 1;
}

void DeclareSpell(const char* name, int32_t cardIndex, int32_t portrait)
{
    gLastDeclaredCard = cardIndex;
    gBoss.spellName = name ? name : "";
    gSoundManager.PlayEffect("SPELLATTACK", 1.0);
    gEffectManager.Spawn(0.0, 0.0, "SPELLFRAME", gImageRegistry.Get("SPELLFRAME"), kSpellFrameLayer, 0.0, 0);
    gEffectManager.Spawn(0.0, 0.0, "SPELLNAME", 0, kSpellFrameLayer, 0.0, 0);
    gEffectManager.Spawn(0.0, 0.0, "CUTIN", portrait, kCutInLayer, 0.0, 0);
    gBoss.startTick = SysGetTickMs();
    gBoss.attempts = gSaveFile.ReadInt(SpellsFile(), 2 * cardIndex);
    gBoss.captures = gSaveFile.ReadInt(SpellsFile(), 2 * cardIndex + 1);
    if (gGameStatus.replaying == 0)
        gSaveFile.WriteInt(SpellsFile(), 2 * cardIndex, gBoss.attempts + 1);
}

int32_t LastDeclaredSpellCard()
{
    return gLastDeclaredCard;
}

bool BossPhaseOver()
{
    return gBoss.hp <= 0 || (gBoss.time <= 0 && gBoss.timerFraction == 1.0);
}

void EndSpell(int32_t lastPhase, int32_t cardIndex, int32_t bigBreak)
{
    gBoss.EndPhase(lastPhase, 2 * cardIndex + 1, bigBreak);
    DropScoreRing(gBoss.x, gBoss.y);
}

void EndOverdriveSpell(int32_t cardIndex)
{
    gPlayer.focusInverted = 0;
    gBoss.EndPhase(0, 2 * cardIndex + 1, 0);
}

void DropScoreRing(int32_t x, int32_t y)
{
    const int32_t image = gImageRegistry.Get("SCOREITEM");
    for (int32_t i = 1; i <= kScoreRingItems; ++i) {
        const double a = kScoreRingStep * i * kDegToRad;
        gItemManager.Spawn(ToInt32(x + kScoreRingRadius * std::cos(a)), ToInt32(y + kScoreRingRadius * std::sin(a)),
                           kDropSpeed, kDropAngle, kDropAccel, kDropPickupRadius, ItemKindScore, image, 0);
    }
}

void EndPlainPhase()
{
    gSoundManager.PlayEffect("BBREAK", 1.0);
    --gBoss.phasesLeft;
    gBoss.cancelToItems = 1;
    gBulletManager.ClearAll();
    gBoss.cancelToItems = 0;
    gBoss.ResetPhase();
    gBoss.PayConnectBonus();
}
