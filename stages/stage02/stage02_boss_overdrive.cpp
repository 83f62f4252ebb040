// Phase 99, the stage's OVERDRIVE card (spell practice only): a whirlpool
// whose turn swings back and forth with that of its spiral bullets,
// anchors every 15 frames in the throwing window, and rings of five
// anchors once the boss is at 600 hit points or below. The boss cannot be
// hurt before its first spiral bullet.
#include "stages/stage02/stage02_boss_phases.h"

#include "services/numeric.h"
#include "services/sound_manager.h"
#include "stages/common/stage_common.h"

#include <climits>
#include <cmath>

namespace Stage02Fight {

namespace {

constexpr const char* kOverdrivePicture = "GameData/img/enemy/boss/char/qesta02.png";
constexpr int32_t kStage = 2;
constexpr int32_t kOverdriveHp = 1600;

constexpr SpiralSize kSpirals[] = {{1200, "SYOUDANDB"}, {400, "TYUUDANDB"}, {INT32_MIN, "OODAMADB"}};

constexpr int32_t kSpiralsAfter = 120;
constexpr int32_t kSpiralPeriod = 8;
constexpr int32_t kChargeFrame = 300;
constexpr int32_t kThrowAfter = 390;
constexpr int32_t kThrowUntil = 570;
constexpr int32_t kAnchorPeriod = 15;
constexpr int32_t kTwoAnchorsBelow = 1000;
constexpr int32_t kRingsFromHp = 600;
constexpr int32_t kRingPeriod = 45;
constexpr int32_t kCycleEnd = 750;

// vars: 0 and 1 the pull's distance and angle, 2 its turn, 3 the pulls so
// far, 4 the turn of the spiral bullets (read by them).
void SwingingPull(Boss& boss)
{
    const double s = std::sin(2 * boss.vars[3] * kDegToRad);
    boss.vars[2] = s * 0.0375;
    boss.vars[4] = s * 1.5;
    boss.vars[3] += 1;
    PullPlayer(boss, boss.vars[2], 1.5);
}

void AnchorRing(const Boss& boss)
{
    gSoundManager.PlayEffect("LVUN", 1.0);
    const double aim = AimAtPlayer(boss.x, boss.y);
    BulletSpawn anchor = FightShot("ANCHOR");
    anchor.x = boss.x;
    anchor.y = boss.y;
    anchor.angle = (aim + 36) + 180;
    anchor.appearFrames = 15.0;
    anchor.accel = 0.1;
    anchor.uncancellable = 1;
    anchor.behaviour = "ANCHOR";
    anchor.killOffscreen = 0;
    gBulletManager.SpawnRing(anchor, 5, 72, aim + 36, 32.0);
}

void OverdriveVolleys(Boss& boss)
{
    CardCharge(boss);
    const int32_t f = boss.phaseFrame;
    if (f > kSpiralsAfter && f % kSpiralPeriod == 0) {
        boss.invulnerable = 0;
        SpiralBullet(boss, kSpirals, "UZUO");
    }
    if (CanPullPlayer(f))
        SwingingPull(boss);
    if (f == kChargeFrame) {
        gSoundManager.PlayEffect("CONS", 1.0);
        boss.chargeLong = 1;
    }
    const bool throwing = f > kThrowAfter && f <= kThrowUntil;
    if (throwing && f % kAnchorPeriod == 0) {
        gSoundManager.PlayEffect("LVUN", 1.0);
        ThrowAnchors(boss, kTwoAnchorsBelow, 5.0);
    }
    if (boss.hp <= kRingsFromHp && throwing && f % kRingPeriod == 0)
        AnchorRing(boss);
    if (++boss.phaseFrame > kCycleEnd)
        boss.phaseFrame = kChargeFrame;
    boss.CheckBonusLoss();
}

// The intro ends with the boss still invulnerable.
void EndOverdriveIntro(Boss& boss)
{
    boss.invulnerable = 1;
    boss.vars[0] = boss.vars[1] = boss.vars[2] = 0.0;
}

}  // namespace

void BossOverdriveCard(Boss& boss)
{
    RunOverdriveCard(boss, {kStage, kOverdriveHp, kOverdrivePicture, CardIntro(224.0, 240.0), EndOverdriveIntro,
                            OverdriveVolleys});
}

}  // namespace Stage02Fight
