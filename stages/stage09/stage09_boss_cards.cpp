// The skeleton of the boss's cards and what their attacks share: the
// declaration and 181-frame entry, the end with its drops after which the
// boss vanishes until she revives (after the first card: an extra life and
// the mid-fight dialogue), and the winged object, charges, fire walls and
// sword fans of the later cards.
#include "stages/stage09/stage09_boss_phases.h"

#include "play/boss.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/item.h"
#include "play/player.h"
#include "play/talk.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/sound_manager.h"

#include <cmath>

namespace Stage09Fight {
namespace {

constexpr double kCentreX = 224.0;
constexpr int32_t kEntryFrames = 180;
constexpr int32_t kOutOfSight = -9999;
constexpr int32_t kExtendX = 224;
constexpr int32_t kExtendY = 210;
constexpr int32_t kWallCount = 53;
constexpr double kWallGap = 8.0;
constexpr double kWallSpeed = 1.25;

// After the first card: an extra life, and (outside practice) the dialogue
// in which the boss comes back.
void DropExtendAndTalk()
{
    DropBossItem(kExtendX, kExtendY, ItemKindExtend, gImageRegistry.Get("EXTENDITEM"));
    if (gGameStatus.practice == 1)
        return;
    gTalk.active = 1;
    gTalk.pictureMode = 0;
}

void EndCard(Boss& boss, const CardValues& v)
{
    EndSpell(0, v.card.index, 1);
    if (v.firstCard)
        DropExtendAndTalk();
    boss.y = kOutOfSight;
}

}  // namespace

void Card(Boss& boss, const CardValues& v)
{
    if (boss.phaseStep == 0) {
        if (boss.phaseStarted == 0)
            DeclareSpellCard(v.card, FeratPortrait(), v.gaugeAlways);
        const bool moves = v.movesAlways || gGameStatus.practice != 0;
        RunIntro({moves, kCentreX, v.moveY, kEntryFrames, true, kEntryFrames, false});
    } else if (boss.phaseStep == 3) {
        v.attack(boss);
        boss.CheckBonusLoss();
    }
    if (BossPhaseOver())
        EndCard(boss, v);
}

int32_t FeratPortrait()
{
    return gImageRegistry.Get("FERATPIC");
}

void SpawnRevivalEffects(double param, double x, double y)
{
    gEffectManager.Spawn(0.0, 0.0, "REFRAME", gImageRegistry.Get("SPELLFRAME"), 8, param, 0);
    gEffectManager.Spawn(0.0, 0.0, "RENAME", 0, 8, param, 0);
    gEffectManager.Spawn(x, y, "POWER", 0, 2, 120.0, 0);
}

BulletSpawn BossShot(const Boss& boss, const char* image, int32_t colour, double hitRadius, double grazeRadius,
                     double appearFrames)
{
    BulletSpawn s = PlainShot(image, colour, hitRadius, grazeRadius, appearFrames);
    s.x = boss.x;
    s.y = boss.y;
    return s;
}

double AimFromBoss(const Boss& boss)
{
    return AimAtPlayer(boss.x, boss.y);
}

void SpawnWingedObject(const Boss& boss)
{
    gSoundManager.PlayEffect("BVUN", 1.0);
    gEffectManager.Spawn(boss.x, boss.y, "FERATOBJ", -1, 5, boss.phasesLeft, 0);
}

void ChargeLong(Boss& boss, int32_t pose, bool latch)
{
    gSoundManager.PlayEffect("CONB", 1.0);
    boss.chargeLong = 1;
    if (latch)
        boss.chargeStarted = 1;
    boss.facing = pose;
}

// Invisible, harmless and uncancellable until the player lines up with it.
BulletSpawn HiddenWall(const char* image, int32_t colour)
{
    BulletSpawn s = PlainShot(image, colour, 3.5, 5.25, 0.0);
    s.speed = kWallSpeed;
    s.uncancellable = 1;
    s.additive = 1;
    s.animated = 1;
    s.alpha = 0;
    s.collidable = 0;
    s.behaviour = "FIREWALL";
    return s;
}

void SpawnRowWall(const char* image, int32_t colour)
{
    gEffectManager.Spawn(0.0, 0.0, "FIRELINE", 0, 8, 0.0, 0);
    BulletSpawn s = HiddenWall(image, colour);
    s.angle = 90.0;
    for (int32_t i = 0; i < kWallCount; ++i)
        SpawnShot(kWallGap * i, 16.0, s);
}

void SpawnColumnWall(const char* image, int32_t colour, int32_t count)
{
    gEffectManager.Spawn(448.0, 0.0, "FIRELINE2", 0, 8, 0.0, 0);
    BulletSpawn s = HiddenWall(image, colour);
    s.angle = 180.0;
    s.param = 1;
    for (int32_t i = 0; i < count; ++i)
        SpawnShot(416.0, -16.0 + kWallGap * i, s);
}

void FireSwords(const Boss& boss, const SwordVolley& v)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn s = BossShot(boss, v.image, v.colour, 3.5, 5.25, 5.0);
    s.speed = 8.0;
    s.accel = -0.3;
    for (int32_t j = 0; j < v.fans; ++j) {
        const int32_t dj = v.jStep * j;
        if (v.sign > 0.0)
            s.angle = boss.vars[0] + boss.vars[1] + boss.vars[2] + dj;
        else
            s.angle = boss.vars[0] - boss.vars[1] - boss.vars[2] - dj;
        for (int32_t m = 0; m < v.limits; ++m) {
            s.speedLimit = v.limit + 0.5 * m;
            gBulletManager.SpawnFan(s, 4, 90);
        }
    }
}

}  // namespace Stage09Fight
