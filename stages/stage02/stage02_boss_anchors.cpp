// LAP 2's last card: the boss holds at 750 hit points with a standing
// clock, declares, and after two more seconds throws fans of three
// returning anchors, the first straight away from the player and the next
// turned by 60 degrees.
#include "stages/stage02/stage02_boss_phases.h"

#include "play/game_status.h"
#include "services/registries.h"
#include "services/sound_manager.h"
#include "stages/stage02/stage02_boss.h"
#include "stages/common/stage_card_hold.h"
#include "stages/common/stage_common.h"

namespace Stage02Fight {

namespace {

constexpr CardPhase kAnchorCard{kStage02AnchorCard, 1000, 70, 2750000};
constexpr int32_t kHeldHp = 750;
constexpr int32_t kHoldFrames = 180;
constexpr int32_t kAttackFrame = 120;
constexpr int32_t kFirstFan = 60;
constexpr int32_t kSecondFan = 180;
constexpr int32_t kCycleLength = 360;

// In a full fight the boss is at the centre already; in spell practice it
// moves there during the hold.
void Hold(Boss& boss)
{
    HoldBeforeCard(boss, 70, kHeldHp, kHoldFrames, gGameStatus.practice != 0);
}

// The card is declared and its clock runs; the boss stays shielded.
void Declare(Boss& boss)
{
    if (DeclareBeforeAttack(boss, kAnchorCard, gImageRegistry.Get("QESTAPIC"), kAttackFrame))
        boss.vars[0] = boss.vars[1] = boss.vars[2] = 0.0;
}

void AnchorFan(const Boss& boss, double heading)
{
    gSoundManager.PlayEffect("LVUN", 1.0);
    BulletSpawn anchor = FightShot("ANCHOR");
    anchor.speedLimit = 4.0;
    anchor.angle = heading;
    anchor.appearFrames = 15.0;
    anchor.accel = 0.1;
    anchor.uncancellable = 1;
    anchor.behaviour = "CAnchor";
    anchor.killOffscreen = 0;
    SpawnShotFan(boss.x, boss.y, anchor, 3, 120);
}

// This card's cue sounds the short charge but shows the long one, with the
// boss in its throwing pose, again at every cycle.
void AnchorFans(Boss& boss)
{
    boss.invulnerable = 0;
    if (boss.chargeStarted == 0) {
        gSoundManager.PlayEffect("CONS", 1.0);
        boss.chargeLong = 1;
        boss.chargeStarted = 1;
        boss.facing = 3;
    }
    const int32_t f = boss.phaseFrame;
    if (f == kFirstFan) {
        boss.vars[0] = AimAtPlayer(boss.x, boss.y);
        AnchorFan(boss, boss.vars[0]);
    }
    if (f == kSecondFan)
        AnchorFan(boss, boss.vars[0] + 60);
    if (++boss.phaseFrame == kCycleLength) {
        boss.phaseFrame = 0;
        boss.chargeStarted = 0;
    }
    boss.CheckBonusLoss();
}

}  // namespace

// The hold hands over to the declaration within the same frame.
void BossAnchorCard(Boss& boss)
{
    if (boss.phaseStep == 0)
        Hold(boss);
    if (boss.phaseStep == 1)
        Declare(boss);
    else if (boss.phaseStep == 3)
        AnchorFans(boss);
    if (BossPhaseOver())
        EndSpell(1, kAnchorCard.index, 0);
}

}  // namespace Stage02Fight
