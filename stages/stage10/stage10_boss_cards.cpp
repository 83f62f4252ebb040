// Dalme's first three cards: roots that rise round her with standing beams
// that burst, and clawing lasers thrown away from the player (phase 6);
// rings of marker orbs spiralling about the centre that switch off the
// lasers crossing them (phase 4, LAP 1), or two orbs, swinging border lines
// and lasers that turn at them (phase 4, LAP 2); and beams that spread a
// lattice of bars across the field (phase 2).
#include "stages/stage10/stage10_boss_phases.h"
#include "stages/common/stage_phase_ends.h"

#include "play/boss.h"
#include "play/effect.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <cmath>

namespace Stage10Fight {
namespace {

// The card's first frame, intro to (x, y), then its attack.
void RunCard(Boss& boss, const CardPhase& card, double x, double y, void (*pattern)(Boss&, int32_t, const Lap&),
             const Lap& lap, void (*end)(const CardPhase&))
{
    // The card is declared on the phase's first frame, before the intro step runs.
    if (boss.phaseStarted == 0)
        DeclareDalmeCard(boss, card);
    // Step 0 flies to (x, y). Clearing vars when the intro ends makes every pattern start with its
    // toggles, angles and counters at zero. Steps 1 and 2 do nothing here.
    if (boss.phaseStep == 0) {
        if (CardIntro(x, y)) {
            for (double& v : boss.vars)
                v = 0.0;
        }
    } else if (boss.phaseStep == 3) {
        // Step 3 runs the pattern every frame and calls `end` when the card finishes.
        RunCardAttack(boss, card, pattern, lap, end);
    }
}

// ---- Phase 6: roots and claws -------------------------------------------------

struct RootSet {
    // Blue sets sit 22.5 degrees off the aim and red sets on it. With a 45-degree step,
    // alternating sets cover 16 directions.
    double offset;
    const char* root;
    const char* beam;
    int32_t colour;
    int32_t param;
};
constexpr RootSet kBlueRoots{-22.5, "HROOTB", "HOUTOUB", 5, 0};
constexpr RootSet kRedRoots{0.0, "HROOTR", "HOUTOUR", 0, 1};

void RaiseRoots(const Boss& boss, const RootSet& set)
{
    const double a0 = BossAim(boss) + set.offset;
    // Eight roots stand 96 pixels out, one every 45 degrees. Each root is turned 90 degrees from
    // its own direction, so with an aim of 0 the red root at 0 degrees faces 90.
    for (int32_t i = 0; i < 8; ++i) {
        const double a = a0 + 45 * i;
        const double r = a * kDegToRad;
        Root(boss.x + 96 * std::cos(r), boss.y + 96 * std::sin(r), set.root, (a + 90) * kDegToRad);
    }
    // The beams fan out in 8 directions, 45 degrees apart, starting from the set's first
    // direction.
    SpawnLaserFan(Beam(boss.x, boss.y, a0, set.beam, set.colour, "HOUTOUL", set.param, 45), 8, 45);
}

void ThrowClaws(Boss& boss, const Lap& lap)
{
    gSoundManager.PlayEffect("BLASER", 1.0);
    // The throw angle is 150 degrees plus RngNextInt(60) from the aim, so the claws start out
    // turned away from the player.
    boss.vars[2] = BossAim(boss) + 150 + RngNextInt(60);
    // vars[1] flips each volley, so the claws curl one way and then the other.
    const double sense = boss.vars[1] == 0.0 ? -1.0 : 1.0;
    for (int32_t i = 0; i < (lap.two ? 4 : 3); ++i) {
        LaserSpawn l = CurvingLaser(boss.x, boss.y, "HLASERY", 2, "TIGER");
        // The lasers differ only in speed. LAP 1 throws 1, 3 and 5; LAP 2 throws four at 1, 2.5, 4
        // and 5.5.
        l.speed = lap.two ? 1 + 1.5 * i : 1 + 2.0 * i;
        l.speedLimit = 8.0;
        l.angle = boss.vars[2];
        l.maxTurn = 9999 * sense;
        l.turnRate = 3 * sense;
        l.accel = 0.05;
        gBulletManager.SpawnLaser(l);
    }
    Toggle(boss.vars[1]);
}

void RootPattern(Boss& boss, int32_t f, const Lap& lap)
{
    // The first 120 frames are quiet.
    if (f <= 120)
        return;
    // Roots rise at frames 180, 360 and so on, blue and red by turns.
    if (f % 180 == 0) {
        gSoundManager.PlayEffect("BVUN", 1.0);
        RaiseRoots(boss, boss.vars[0] == 0.0 ? kBlueRoots : kRedRoots);
        Toggle(boss.vars[0]);
    }
    // Claws come at frames 240, 360 and so on. At multiples of 360 they come together with roots.
    if (f % 120 == 0)
        ThrowClaws(boss, lap);
}

// ---- Phase 4, LAP 1: marker rings ----------------------------------------------

void MarkerRing(Boss& boss, double offset, double speed, int32_t param)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    // A fresh random base angle is taken for each ring.
    boss.vars[0] = RngNextInt(360);
    BulletSpawn orb = Stage10::Shot("TYUUDANW", 9, 5.0, 7.5, 10.0);
    orb.speed = speed;
    orb.accel = -0.05;
    orb.angle = boss.vars[0] + offset;
    orb.uncancellable = 1;
    orb.spinSprite = 1;
    orb.spinSpeed = 150;
    orb.behaviour = "KOUTEN";
    orb.param = param;
    // Eight orbs spread 45 degrees apart and slow by 0.05 per frame. Their param tells KOUTEN
    // which ring they belong to.
    SpawnShotFan(boss.x, boss.y, orb, 8, 45);
}

void RingPattern(Boss& boss, int32_t f, const Lap&)
{
    if (f == 120)
        MarkerRing(boss, 0.0, 3.5, 0);
    // The second ring is 10 degrees round from its own base and starts slower.
    if (f == 150)
        MarkerRing(boss, 10.0, 2.5, 1);
    // Lasers come at frames 240, 360 and so on: 8 at a time, 45 degrees apart, starting at the
    // aim.
    if (f > 180 && f % 120 == 0) {
        gSoundManager.PlayEffect("BLASER", 1.0);
        LaserSpawn l = CurvingLaser(boss.x, boss.y, "BLASERY", 2, "TRAY");
        l.speed = 4.0;
        l.angle = BossAim(boss);
        l.nodeCount = 60;
        SpawnLaserFan(l, 8, 45);
    }
}

// ---- Phase 4, LAP 2: borders ----------------------------------------------------

void PlaceBorders(Boss& boss)
{
    gSoundManager.PlayEffect("BVUN", 1.0);
    BulletSpawn orb = Stage10::Shot("SHINREIW", 9, 14.0, 21.0, 30.0);
    orb.uncancellable = 1;
    orb.additive = 1;
    orb.spinSprite = 1;
    orb.spinSpeed = 150;
    // The two orbs sit at the same offsets of 96 pixels that the side rays start from.
    SpawnShot(boss.x - 96, boss.y, orb);
    SpawnShot(boss.x + 96, boss.y, orb);
    // Border effects with params 0 and 1 are placed at heights 128 and 352, plus a fixed one at
    // each height.
    for (const double param : {0.0, 1.0}) {
        gEffectManager.Spawn(0.0, 128.0, "BORDOR", 0, 8, param, 0);
        gEffectManager.Spawn(0.0, 352.0, "BORDOR", 0, 8, param, 0);
    }
    gEffectManager.Spawn(0.0, 128.0, "BORDORFIXED", 0, 8, 0.0, 0);
    gEffectManager.Spawn(0.0, 352.0, "BORDORFIXED", 0, 8, 0.0, 0);
    // The aim at placement time stays in vars[0] as the base for the side rays.
    boss.vars[0] = BossAim(boss);
}

void BandRays(const Boss& boss, double x, double angle)
{
    LaserSpawn l = CurvingLaser(x, boss.y, "BLASERY", 2, "WRAY");
    l.speed = 4.5;
    l.angle = angle;
    l.nodeCount = 30;
    SpawnLaserFan(l, 4, 90);
}

void BorderPattern(Boss& boss, int32_t f, const Lap&)
{
    if (f >= 120) {
        // vars[2] swings up to 84 either way, once every 360 frames, with the angle taken through
        // float.
        const float a = static_cast<float>(f * kDegToRad);
        boss.vars[2] = 84 * static_cast<float>(std::sin(static_cast<double>(a)));
    }
    if (f == 120)
        PlaceBorders(boss);
    // Volleys come every 90 frames from frame 270. Only the centre rays follow the player.
    if (f > 180 && f % 90 == 0) {
        gSoundManager.PlayEffect("BLASER", 1.0);
        BandRays(boss, boss.x, BossAim(boss));
        BandRays(boss, boss.x - 96, boss.vars[0] + boss.vars[1]);
        BandRays(boss, boss.x + 96, boss.vars[0] - boss.vars[1]);
        // The side rays open by 27.5 degrees per volley: 0, then 27.5, then 55.
        boss.vars[1] = boss.vars[1] + 27.5;
    }
}

// ---- Phase 2: the lattice --------------------------------------------------------

void UprightBeam(Boss& boss, int32_t left, int32_t span)
{
    // vars[0] keeps the random column. The root sits at y 102, and the beam starts from y 16
    // pointing at 90 degrees.
    boss.vars[0] = left + RngNextInt(span);
    Root(boss.vars[0], 102.0, "HROOTY", kHalfTurn);
    gBulletManager.SpawnLaser(Beam(boss.vars[0], 16.0, 90.0, "HOUTOUY", 2, "HOUTOUL2", 0, 80));
}

void LyingBeam(Boss& boss, int32_t top, int32_t span)
{
    boss.vars[0] = top + RngNextInt(span);
    Root(118.0, boss.vars[0], "HROOTY", kQuarterTurn);
    gBulletManager.SpawnLaser(Beam(32.0, boss.vars[0], 0.0, "HOUTOUY", 2, "HOUTOUL2", 1, 80));
}

void LatticePattern(Boss& boss, int32_t f, const Lap& lap)
{
    if (f == 120) {
        gSoundManager.PlayEffect("BVUN", 1.0);
        // LAP 2 lays both beams each time. LAP 1 lays one, upright and lying by turns through
        // vars[1].
        if (lap.two) {
            UprightBeam(boss, 64, 320);
            LyingBeam(boss, 48, 384);
        } else {
            if (boss.vars[1] == 0.0)
                UprightBeam(boss, 128, 192);
            else
                LyingBeam(boss, 112, 256);
            Toggle(boss.vars[1]);
        }
    }
}

// LAP 1's lattice card shows its result twice and pays the carried connect
// bonus a second time.
void EndLatticeLapOne(const CardPhase& card)
{
    EndCard(card);
    ClearAndShowResultAgain();
}

}  // namespace

void RootCard(Boss& boss, const Lap& lap)
{
    RunCard(boss, lap.rootCard, 224.0, 240.0, RootPattern, lap, EndCard);
}

void RingCard(Boss& boss, const Lap& lap)
{
    RunCard(boss, lap.ringCard, 224.0, 240.0, RingPattern, lap, EndCard);
}

void BorderCard(Boss& boss, const Lap& lap)
{
    RunCard(boss, lap.ringCard, 224.0, 240.0, BorderPattern, lap, EndCard);
}

void LatticeCard(Boss& boss, const Lap& lap)
{
    // This card's intro ends at y 136, not at the centre. LAP 1 also ends through
    // EndLatticeLapOne.
    RunCard(boss, lap.latticeCard, 224.0, 136.0, LatticePattern, lap, lap.two ? EndCard : EndLatticeLapOne);
    // The next beam comes on the frame after the wander.
    if (boss.phaseStep == 3 && boss.phasesLeft == 2)
        CycleAfterWander(boss, 420, 430, 120);
}

}  // namespace Stage10Fight
