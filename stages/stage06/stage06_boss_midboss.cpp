// The midboss: rings of jumping shots while she stands where her dialogue
// left her; the card of rabbits running into a cage of bullets, which
// leaves an extra life however it ends; and her exit, in which she talks
// and flies off.
#include "stages/stage06/stage06_boss_phases.h"

#include "play/boss.h"
#include "play/item.h"
#include "play/talk.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace Stage06Fight {
namespace {

// ---- Phase 3: warping rings ------------------------------------------------

constexpr int32_t kWarpFrom = 120;
// Volleys fire when the frame is past 120, at most 150 and a multiple of 5: frames 125, 130, …,
// 150, six volleys per cycle.
constexpr int32_t kWarpUntil = 150;
// When the frame steps past 180 it drops back to 120, so frames 120 to 180 repeat, 61 frames a
// cycle.
constexpr int32_t kWarpCycleEnd = 180;

// One ring look; the two styles turn at equal rates with opposite signs, so their rings curl in
// opposite directions.
struct WarpStyle {
    const char* image;
    int32_t colour;
    double turnRate;
};
constexpr WarpStyle kWarpStyles[] = {{"DAENLB", 4, 5.0}, {"DAENW", 9, -5.0}};

// Both the shots' heading and the ring's start angle come from vars[0], so every ring in a cycle
// starts at the same angle.
void WarpRing(const Boss& boss, const WarpAttackValues& v, int32_t style)
{
    const WarpStyle& w = kWarpStyles[style];
    BulletSpawn shot = BossShot(boss, w.image, w.colour, 5.0, 7.5, 5.0);
    shot.angle = boss.vars[0];
    shot.turnRate = w.turnRate;
    shot.behaviour = "WARP";
    gBulletManager.SpawnRing(shot, v.ringCount, v.ringStep, boss.vars[0], 45.0);
}

void WarpVolley(const Boss& boss, const WarpAttackValues& v)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    // vars[2] picks which style fires first; with bothStyles the other style follows in the same
    // frame.
    const int32_t first = boss.vars[2] == 0.0 ? 0 : 1;
    WarpRing(boss, v, first);
    if (v.bothStyles)
        WarpRing(boss, v, 1 - first);
}

void WarpFrame(Boss& boss, const WarpAttackValues& v)
{
    // Called every frame with false, unlike the cards, which start a long charge.
    StartCharge(false);
    const int32_t f = boss.phaseFrame;
    if (f > kWarpFrom && f <= kWarpUntil && f % 5 == 0)
        WarpVolley(boss, v);
    // At each cycle's end the ring turns 82.5 degrees (for example 10, then 92.5, then 175) and
    // vars[2] flips, so the leading style alternates cycle by cycle.
    if (++boss.phaseFrame > kWarpCycleEnd) {
        boss.phaseFrame = kWarpFrom;
        boss.vars[0] = boss.vars[0] + 82.5;
        boss.vars[2] = boss.vars[2] == 0.0 ? 1.0 : 0.0;
    }
}

// ---- Phase 2: the rabbit cage ------------------------------------------------

constexpr int32_t kCageFrame = 120;

// Cage shots cannot be cancelled, spin their sprite and take 30 frames to appear.
BulletSpawn CageShot(const Boss& boss, const char* image, int32_t colour, double hit, double graze)
{
    BulletSpawn shot = BossShot(boss, image, colour, hit, graze, 30.0);
    shot.uncancellable = 1;
    shot.spinSprite = 1;
    shot.spinSpeed = 150;
    return shot;
}

// A square of shots round the centre, each corner twice, and nine bright
// ones inside it.
void BuildCage(const Boss& boss)
{
    gSoundManager.PlayEffect("BVUN", 1.0);
    BulletSpawn wall = CageShot(boss, "TYUUDANW", 1, 5.0, 7.5);
    wall.red = 128;
    wall.green = 64;
    wall.blue = 0;
    // u takes 7 values from 176 to 272, giving 28 wall shots in a square from (176, 192) to (272,
    // 288); each corner is produced by two of the four calls.
    for (int32_t u = 176; u <= 272; u += 16) {
        const int32_t v = u + 16;
        SpawnShot(176, v, wall);
        SpawnShot(u, 192, wall);
        SpawnShot(272, v, wall);
        SpawnShot(u, 288, wall);
    }
    BulletSpawn core = CageShot(boss, "SHINREIR", 0, 14.0, 21.0);
    core.green = 0;
    core.blue = 0;
    core.additive = 1;
    // A 3 × 3 grid 32 apart, x 192 to 256 and y 208 to 272, centred on the square's centre (224,
    // 240).
    for (int32_t x = 192; x <= 256; x += 32)
        for (int32_t y = 208; y <= 272; y += 32)
            SpawnShot(x, y, core);
}

// A rabbit that turns left (+) or right (-) once it is near the cage.
void Rabbit(const CageCardValues& v, int32_t x, int32_t y, bool left)
{
    // Rabbits appear at once (0 frames), speed up by the lap's acceleration to at most 4, and turn
    // by the lap's rate until they have turned 90 degrees either way.
    BulletSpawn rabbit = Stage06Shot("USAGIW", 9, 5.0, 7.5, 0.0);
    rabbit.speedLimit = 4.0;
    rabbit.accel = v.rabbitAccel;
    rabbit.turnRate = left ? v.rabbitTurn : -v.rabbitTurn;
    rabbit.maxTurn = left ? 90.0 : -90.0;
    rabbit.animated = 1;
    rabbit.behaviour = "RABBIT";
    SpawnShot(x, y, rabbit);
}

// A draw within the band while it is narrower than `limit`, else anywhere
// along `span`.
int32_t DrawInBand(double band, double limit, int32_t span)
{
    return band < limit ? RngNextInt(ToInt32(band)) : RngNextInt(span);
}

// Top rabbits enter at y = -16. While vars[3] is under 192 they come from within the band on
// either side of x = 224; after that they come from anywhere past x = 32.
void TopRabbits(const Boss& boss, const CageCardValues& v)
{
    const double band = boss.vars[3];
    if (band < 192.0) {
        Rabbit(v, 224 - RngNextInt(ToInt32(band)), -16, true);
        Rabbit(v, 224 + RngNextInt(ToInt32(band)), -16, false);
    } else {
        Rabbit(v, RngNextInt(384) + 32, -16, true);
        Rabbit(v, RngNextInt(384) + 32, -16, false);
    }
}

// Two rabbits at each side edge, x 448 and x 0, at y = 16 plus a draw from the band in vars[4],
// which widens up to 448.
void SideRabbits(const Boss& boss, const CageCardValues& v)
{
    const double band = boss.vars[4];
    Rabbit(v, 448, DrawInBand(band, 448.0, 448) + 16, true);
    Rabbit(v, 448, DrawInBand(band, 448.0, 448) + 16, false);
    Rabbit(v, 0, DrawInBand(band, 448.0, 448) + 16, true);
    Rabbit(v, 0, DrawInBand(band, 448.0, 448) + 16, false);
}

// Bottom rabbits enter at y = 496: the left-turning one measured from x = 32, the right-turning
// one from x = 416.
void BottomRabbits(const Boss& boss, const CageCardValues& v)
{
    const double band = boss.vars[5];
    if (band < 192.0) {
        Rabbit(v, RngNextInt(ToInt32(band)) + 32, 496, true);
        Rabbit(v, 416 - RngNextInt(ToInt32(band)), 496, false);
    } else {
        Rabbit(v, RngNextInt(384) + 32, 496, true);
        Rabbit(v, RngNextInt(384) + 32, 496, false);
    }
}

// The bands widen from the top, then the sides, then the bottom.
void WidenBands(Boss& boss, int32_t f)
{
    // From frame 181 the top band grows 2.13 per frame. After 90 steps it is 191.7, still under
    // 192, so a 91st step takes it to 193.83 at frame 271. The sides reach 448.2 after 90 steps of
    // 4.98, from frame 301. The bottom repeats the top's pace from frame 421.
    if (f > 180 && boss.vars[3] < 192.0)
        boss.vars[3] = boss.vars[3] + 2.13;
    if (f > 300 && boss.vars[4] < 448.0)
        boss.vars[4] = boss.vars[4] + 4.98;
    if (f > 420 && boss.vars[5] < 192.0)
        boss.vars[5] = boss.vars[5] + 2.13;
}

void CageFrame(Boss& boss, const CageCardValues& v)
{
    if (StartCharge(true))
        boss.facing = 0;
    const int32_t f = boss.phaseFrame;
    if (f == kCageFrame)
        BuildCage(boss);
    // The cage forms at frame 120. Rabbits come every rabbitPeriod frames after 180: with LAP 1's
    // 40, the first top pair comes at frame 200. Side rabbits join after frame 270 and bottom ones
    // after frame 360.
    if (f > 180 && f % v.rabbitPeriod == 0) {
        TopRabbits(boss, v);
        if (f > 270)
            SideRabbits(boss, v);
        if (f > 360)
            BottomRabbits(boss, v);
    }
    WidenBands(boss, f);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

// ---- Phase 1: the exit ---------------------------------------------------------

constexpr AttackPhase kExitPhase{625, 40, 1};
constexpr int32_t kLeaveFrame = 30;

}  // namespace

void WarpAttack(Boss& boss, const WarpAttackValues& v)
{
    // While the dialogue holds, nothing below runs, not even the phase-end check.
    if (HoldForDialogue())
        return;
    if (boss.phaseStep == 0) {
        if (boss.phaseStarted == 0)
            StartAttack(&kPairGauge, {1000, 40, 1, v.bodyRadius}, 0);
        // When the intro ends, the rings get a random start angle and the style index is cleared
        // to 0.
        if (RunIntro({false, 0.0, 0.0, 0, true, v.introFrames, true})) {
            boss.chargeStarted = 0;
            boss.facing = 0;
            boss.vars[0] = RngNextInt(360);
            boss.vars[1] = 0.0;
            boss.vars[2] = 0.0;
        }
    } else if (boss.phaseStep == 3) {
        WarpFrame(boss, v);
    }
    if (BossPhaseOver())
        EndPlainPhase();
}

void CageCard(Boss& boss, const CageCardValues& v)
{
    if (boss.phaseStep == 0) {
        if (boss.phaseStarted == 0)
            DeclareSpellCard(v.card, gImageRegistry.Get("SOLKAPIC"), false);
        // The bands in vars[3] to vars[5] are zeroed here, so each start of the card begins with
        // narrow bands.
        if (RunIntro({true, 224.0, 76.0, 180, true, 180, false})) {
            boss.vars[0] = 0.0;
            boss.vars[1] = RngNextInt(20);
            for (int32_t i = 2; i <= 5; ++i)
                boss.vars[i] = 0.0;
        }
    } else if (boss.phaseStep == 3) {
        CageFrame(boss, v);
    }
    if (BossPhaseOver()) {
        // The spell is ended first, then the extend item drops at (224, 180) in the same frame.
        EndSpell(0, v.card.index, 0);
        DropBossItem(224, 180, ItemKindExtend, gImageRegistry.Get("EXTENDITEM"));
    }
}

// Hidden from its first frame, so that the timer cannot run out while she
// talks; she is gone 29 frames after her dialogue ends.
void MidbossExit(Boss& boss)
{
    // Returning while the talk is active freezes phaseFrame at 1 until the dialogue closes; after
    // that it counts on to kLeaveFrame.
    if (gTalk.active == 1 || boss.phaseStep != 0)
        return;
    if (boss.phaseStarted == 0) {
        boss.hidden = 1;
        // The exit phase has no gauge and carries the boss's current bonus forward.
        StartAttack(nullptr, kExitPhase, boss.bonus);
    }
    ++boss.phaseFrame;
    if (boss.phaseFrame == 1) {
        gTalk.active = 1;
        gTalk.pictureMode = 0;
    }
    // Clearing present and setting defeated both take effect at frame 30.
    if (boss.phaseFrame >= kLeaveFrame) {
        boss.present = 0;
        boss.defeated = 1;
    }
}

}  // namespace Stage06Fight
