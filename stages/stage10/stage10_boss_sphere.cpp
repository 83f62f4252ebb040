// Dalme's last card: after an interlude in which her gauge stands full
// and the timer still, a sphere grows about the field's centre; orbs race
// outward from its rim without end while fans of orbiting bullets and
// lasers fill it (on LAP 2 it breathes in and out once it is full).
#include "stages/stage10/stage10_boss_phases.h"
#include "stages/common/stage_card_hold.h"

#include "play/boss.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/spell_cards.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <cmath>

namespace Stage10Fight {
namespace {

constexpr double kCentreX = 224.0;
constexpr double kCentreY = 240.0;
constexpr int32_t kInterludeHp = 750;

// vars[0] is read every frame by the SPHERE bullets, the SPHERE lasers and the SPHERE outline
// effect, so this one value sizes all of them.
double& Radius(Boss& b)
{
    return b.vars[0];
}

// Step 0: the gauge full and the timer still; 180 frames (30 in practice).
void Interlude(Boss& boss)
{
    HoldBeforeCard(boss, 70, kInterludeHp, gGameStatus.practice == 1 ? 30 : 180, false);
}

// Step 1: the card declared, then 120 frames flying to (224, 136).
void Declaration(Boss& boss, const CardPhase& card)
{
    if (boss.phaseFrame == 1) {
        boss.BeginPhase(1, card.hp, card.time, card.bodyRadius, card.shotRadius, 2, card.bonus);
        DeclareSpell(SpellCardAt(card.index)->name, card.index, gImageRegistry.Get("DALMEPIC"));
    }
    boss.MoveTo(224.0, 136.0, 120);
    if (boss.phaseFrame == 120) {
        // The increment below makes the attack's first frame 1, and clearing vars starts the
        // radius at 0.
        boss.phaseStep = 3;
        boss.phaseFrame = 0;
        boss.invulnerable = 0;
        for (double& v : boss.vars)
            v = 0.0;
    }
    ++boss.phaseFrame;
}

void RimOrbs(Boss& boss)
{
    // A new heading each call; the ring starts 10 pixels outside the current radius.
    boss.vars[2] = RngNextInt(360);
    BulletSpawn orb = Stage10::Shot("SHINREIPI", 8, 14.0, 21.0, 1.0);
    orb.x = kCentreX;
    orb.y = kCentreY;
    orb.speed = 6.0;
    orb.angle = boss.vars[2];
    orb.additive = 1;
    orb.spinSprite = 1;
    orb.spinSpeed = 150;
    gBulletManager.SpawnRing(orb, 40, 9, boss.vars[2], Radius(boss) + 10);
}

void OrbitFan(Boss& boss, const Lap& lap)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn orb = Stage10::Shot("WAKUDANPI", 8, 3.5, 5.25, 10.0);
    orb.speed = 1.5;
    orb.angle = boss.vars[3] + boss.vars[4];
    // vars[5] toggles each fan, so the turn sense alternates; vars[4] adds 17.5 degrees per fan to
    // the heading taken at frame 240.
    orb.turnRate = boss.vars[5] == 0.0 ? 0.2 : -0.2;
    orb.uncancellable = 1;
    orb.spinSprite = 1;
    orb.spinSpeed = 150;
    orb.behaviour = "SPHERE";
    SpawnShotFan(kCentreX, kCentreY, orb, lap.two ? 10 : 6, lap.two ? 36 : 60);
    boss.vars[4] = boss.vars[4] + 17.5;
    Toggle(boss.vars[5]);
}

void OrbitLasers(Boss& boss, const Lap& lap)
{
    gSoundManager.PlayEffect("BLASER", 1.0);
    // vars[7] counts the calls, which fall at frames 600 and 720. The first uses the drawn heading
    // and turns +0.5; the second is offset 60 (45 on lap two) and turns -0.5.
    const bool first = boss.vars[7] == 0.0;
    LaserSpawn l = CurvingLaser(kCentreX, kCentreY, lap.two ? "HLASERLB" : "HLASERG", lap.two ? 4 : 3, "SPHERE");
    l.speed = 1.0;
    l.speedLimit = 3.0;
    l.angle = first ? boss.vars[1] : boss.vars[1] + (lap.two ? 45 : 60);
    l.turnRate = first ? 0.5 : -0.5;
    l.accel = 0.025;
    l.uncancellable = 1;
    l.nodeCount = 30;
    SpawnLaserFan(l, lap.two ? 4 : 3, lap.two ? 90 : 120);
    boss.vars[7] = boss.vars[7] + 1;
}

void SpherePattern(Boss& boss, int32_t f, const Lap& lap)
{
    // Over frames 120 to 179 the radius grows by 60 × 3.7 = 222 on lap one or 60 × 2.8 = 168 on
    // lap two. Lap two's breathing after frame 900 starts from that same 168.
    if (f >= 120 && f < 180)
        Radius(boss) = Radius(boss) + (lap.two ? 2.8 : 3.7);
    if (f == 120) {
        gSoundManager.PlayEffect("BVUN", 1.0);
        gEffectManager.Spawn(0.0, 0.0, "SPHERE", 0, 8, 0.0, 0);
    }
    if (f == 150) {
        gSoundManager.PlayEffect("CONS", 1.0);
        boss.chargeLong = 1;
    }
    if (f > 240 && f % 2 == 0)
        RimOrbs(boss);
    // Set before the first fan, which comes at frame 300; fans follow every 60 frames up to 840.
    if (f == 240)
        boss.vars[3] = BossAim(boss);
    if (f > 240 && f <= 840 && f % 60 == 0)
        OrbitFan(boss, lap);
    if (f == 540)
        boss.vars[1] = RngNextInt(360);
    if (f >= 540 && f < 750 && f % 120 == 0)
        OrbitLasers(boss, lap);
    // vars[6] is never reset, so after each wander the sine carries on. A full breath takes 360
    // frames, between radii 118 and 218.
    if (lap.two && f > 900) {
        Radius(boss) = 168 + 50 * std::sin(boss.vars[6] * kDegToRad);
        boss.vars[6] = boss.vars[6] + 1;
    }
}

void EndLastCard(const CardPhase& card)
{
    EndSpell(1, card.index, 0);
}

void SphereAttack(Boss& boss, const Lap& lap)
{
    boss.invulnerable = 0;
    if (StartCharge(true))
        boss.facing = 4;
    SpherePattern(boss, boss.phaseFrame, lap);
    ++boss.phaseFrame;
    // The return is ignored. Sending the frame back to 900 keeps the rim orbs and lap two's
    // breathing going, while the one-off growth, fans and lasers, all before 900, never repeat.
    CycleAfterWander(boss, 1080, 1090, 900);
    boss.CheckBonusLoss();
    if (BossPhaseOver())
        EndLastCard(lap.sphereCard);
}

}  // namespace

void SphereCard(Boss& boss, const Lap& lap)
{
    // The step-0 test is not chained to the others, so a step changed in Interlude is acted on in
    // the same frame.
    if (boss.phaseStep == 0)
        Interlude(boss);
    if (boss.phaseStep == 1)
        Declaration(boss, lap.sphereCard);
    else if (boss.phaseStep == 3)
        SphereAttack(boss, lap);
}

}  // namespace Stage10Fight
