// Stage 15's boss, phase 2, a survival card: the field darkens, the boss
// leaves it, and black holes that draw the player in come in three parts,
// A from the centre, B from the top and C curling out of (224, 166), each
// with its stars. Only the time ends the card; surviving it is its capture,
// and an Extend drops at the centre.
#include "stages/stage15/stage15_boss_phases6_1.h"

#include "play/boss.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/item.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage15/stage15_boss_shared.h"
#include "stages/common/stage_common.h"
#include "stages/common/stage_phase_ends.h"

namespace Stage15Late {

namespace {


// vars: 0 the part's counter, 1 its base heading (B: the holes' shift),
// 2 the heading offset, 3 the sweep's direction (B), 5 and 6 random offsets.
constexpr int32_t kCount = 0, kBase = 1, kTurn = 2, kSweep = 3, kShift = 5, kShiftTwo = 6;
// Parks the boss far above the field once it leaves at frame 120; nothing in this file brings it
// back, so the rest of the card runs with the boss away.
constexpr int32_t kAway = -9999;
// Part A's holes and stars start from (224, 240), and the power effect at frame 180 is drawn there
// too.
constexpr int32_t kCentreX = 224, kCentreY = 240;
constexpr double kPartCX = 224.0, kPartCY = 166.0;

// Called through kHeld once, on the frame the start hands over to step 3: it makes the boss
// hittable and zeroes the counter that Due and StarPeriod read, so Part A's first holes fire on
// its first frame.
void ReadyToAttack(Boss& boss)
{
    boss.invulnerable = 0;
    boss.vars[kCount] = 0.0;
}

// With both flags set, Hold also flashes the boss's old place when it warps, and Declare freezes
// the card's bonus.
constexpr HeldCard kHeld{true, true, ReadyToAttack};

// True whenever the counter is a multiple of the period, zero included: with period 120 it fires
// at counts 0, 120, 240 and so on.
bool Due(const Boss& boss, int32_t period)
{
    return ToInt32(boss.vars[kCount]) % period == 0;
}

// The star period of a part: `early` while the counter is below 900.
int32_t StarPeriod(const Boss& boss, int32_t early, int32_t late)
{
    return boss.vars[kCount] < 900 ? early : late;
}

// Holes appear at once, with no appear frames, and have killOffscreen cleared, while Part B spawns
// them at y = -16, above the field; param passes the colour to the BHOLL behaviour, 1 for red and
// 0 for blue.
BulletSpawn Hole(double x, double y, bool red, double speed)
{
    BulletSpawn h = Shot(x, y, red ? "HOLLR" : "HOLLB", red ? 0 : 5, 19.95, 30.0, 0.0);
    h.speed = speed;
    h.additive = 1;
    h.spinSprite = 1;
    h.spinSpeed = 2;
    h.scaled = 1;
    h.scale = 0.75;
    h.killOffscreen = 0;
    h.behaviour = "BHOLL";
    h.param = red ? 1 : 0;
    return h;
}

BulletSpawn Star(double x, double y, const char* imageKey, int32_t colour, double hit, double graze,
                 double appear)
{
    BulletSpawn s = Shot(x, y, imageKey, colour, hit, graze, appear);
    s.additive = 1;
    s.spinSprite = 1;
    s.spinSpeed = 2;
    return s;
}

// One POWER effect at the given point marks where the coming part fires from.
void Power(double x, double y)
{
    gEffectManager.Spawn(x, y, "POWER", 0, 2, 60.0, 0);
}

// ---- Part A: from the centre ------------------------------------------------

void HolesFromCentre(Boss& boss)
{
    PlaySound("BVUN");
    // The heading is the part's base plus the growing turn: base 100 with turn 0 gives 100 on this
    // volley and 122.5 on the next.
    const double a = boss.vars[kBase] + boss.vars[kTurn];
    const bool fast = boss.vars[kCount] > 600;
    // Lap one fires a ring of 8 blue holes 45 degrees apart at speed 1. Past count 600 it adds a
    // second ring at speed 2 whose heading adds the turn twice, so the two rings drift apart from
    // volley to volley.
    if (!LapTwo()) {
        BulletSpawn h = Hole(kCentreX, kCentreY, false, 1.0);
        h.angle = a;
        gBulletManager.SpawnFan(h, 8, 45);
        if (fast) {
            h.speed = 2.0;
            h.angle = boss.vars[kBase] + 2 * boss.vars[kTurn];
            gBulletManager.SpawnFan(h, 8, 45);
        }
    } else {
        // Lap two splits each ring into 4 blue and 4 red holes 90 apart, with the red ones 45
        // degrees further on, so the colours alternate round the ring. The loop stops before speed
        // 2 until the counter passes 600.
        for (const double speed : {1.0, 2.0}) {
            if (speed == 2.0 && !fast)
                break;
            BulletSpawn blue = Hole(kCentreX, kCentreY, false, speed);
            blue.angle = a;
            gBulletManager.SpawnFan(blue, 4, 90);
            BulletSpawn red = Hole(kCentreX, kCentreY, true, speed);
            red.angle = a + 45;
            gBulletManager.SpawnFan(red, 4, 90);
        }
    }
    boss.vars[kTurn] += 22.5;
}

void StarFromCentre()
{
    PlaySound("SHOT");
    BulletSpawn s = LapTwo() ? Star(kCentreX, kCentreY, "STARW", 9, 3.5, 5.25, 0.0)
                             : Star(kCentreX, kCentreY, "STARY", 2, 3.5, 5.25, 0.0);
    // Each star takes a random heading and a random speed of 1 and up, in steps of 0.1.
    s.angle = RngNextInt(360);
    s.speed = 1 + 0.1 * RngNextInt(10);
    gBulletManager.Spawn(s);
}

// Holes come every 90 or 120 counts. Stars start only after count 300, and their period halves
// once the counter reaches 900: on lap one it goes from every 6 counts to every 3.
void PartA(Boss& boss)
{
    if (Due(boss, LapTwo() ? 90 : 120))
        HolesFromCentre(boss);
    if (boss.vars[kCount] > 300 && Due(boss, LapTwo() ? StarPeriod(boss, 4, 2) : StarPeriod(boss, 6, 3)))
        StarFromCentre();
    boss.vars[kCount] += 1.0;
}

// ---- Part B: from the top -----------------------------------------------------

void HolesFromTop(Boss& boss)
{
    PlaySound("BVUN");
    if (!LapTwo()) {
        // Lap one drops 7 blue holes 48 apart straight down. The base flips each volley, so the
        // row spans x 32 to 320 on one volley and 128 to 416 on the next.
        const double shift = boss.vars[kBase] != 0.0 ? 96.0 : 0.0;
        for (int32_t n = 0; n < 7; ++n) {
            BulletSpawn h = Hole(32 + 48 * n + shift, -16, false, 1.5);
            h.angle = 90;
            gBulletManager.Spawn(h);
        }
    } else {
        // Lap two drops 4 holes 96 apart after a random offset kept in slot 5. The base flip swaps
        // which of them are red, so the colour order reverses each volley.
        boss.vars[kShift] = RngNextInt(75);
        for (int32_t n = 0; n < 4; ++n) {
            const bool even = n % 2 == 0;
            const bool red = boss.vars[kBase] == 0.0 ? !even : even;
            BulletSpawn h = Hole(boss.vars[kShift] + 32 + 96 * n, -16, red, 1.5);
            h.angle = 90;
            gBulletManager.Spawn(h);
        }
    }
    boss.vars[kBase] = 1.0 - boss.vars[kBase];
}

void StarsFromTop(Boss& boss)
{
    PlaySound("BELL2");
    const bool two = LapTwo();
    // On lap two, slot 5 holds the holes' offset, so the stars keep theirs in slot 6.
    const int32_t slot = two ? kShiftTwo : kShift;
    boss.vars[slot] = RngNextInt(48);
    const int32_t count = two ? 10 : 5;
    const int32_t gap = two ? 48 : 64;
    for (int32_t n = 0; n < count; ++n) {
        // For example, on lap one with offset 10, the five stars stand at x 42, 106, 170, 234 and
        // 298.
        const double x = boss.vars[slot] + 32 + gap * n;
        BulletSpawn s = two ? Star(x, 16, "BSTARW", 9, 5.0, 7.5, 0.0) : Star(x, 16, "BSTARY", 2, 5.0, 7.5, 0.0);
        // Every star of a volley shares the heading in kTurn, which Part B starts at 45.
        s.angle = boss.vars[kTurn];
        s.speed = 2.0;
        gBulletManager.Spawn(s);
    }
    // The heading sweeps in steps of 10 and turns back once it passes an edge: starting from 45,
    // volleys fire 45 up to 95, then back down to -5, then up again.
    if (boss.vars[kSweep] == 0.0) {
        boss.vars[kTurn] += 10.0;
        if (boss.vars[kTurn] > 90)
            boss.vars[kSweep] = 1.0;
    } else {
        boss.vars[kTurn] -= 10.0;
        if (boss.vars[kTurn] < 0)
            boss.vars[kSweep] = 0.0;
    }
}

// Holes come every 90 or 150 counts. Stars start after count 300 and come every 30 counts, or
// every 15 from count 900.
void PartB(Boss& boss)
{
    if (Due(boss, LapTwo() ? 90 : 150))
        HolesFromTop(boss);
    if (boss.vars[kCount] > 300 && Due(boss, StarPeriod(boss, 30, 15)))
        StarsFromTop(boss);
    boss.vars[kCount] += 1.0;
}

// ---- Part C: curling out of (224, 166) ------------------------------------------

void CurlingHoles(Boss& boss)
{
    PlaySound("BVUN");
    const bool two = LapTwo();
    // Holes start at rest and speed up by 0.0125 to a limit of 4 while turning at -0.4, so they
    // curl out of the point one way.
    BulletSpawn h = Hole(kPartCX, kPartCY, false, 0.0);
    h.angle = boss.vars[kBase] + boss.vars[kTurn];
    h.speedLimit = 4.0;
    h.accel = 0.0125;
    h.turnRate = -0.4;
    h.maxTurn = -9999;
    gBulletManager.SpawnFan(h, two ? 10 : 8, two ? 36 : 45);
    // Past count 600, a second fan with the same heading turns the other way; on lap two that fan
    // is red.
    if (boss.vars[kCount] > 600) {
        BulletSpawn back = Hole(kPartCX, kPartCY, two, 0.0);
        back.angle = h.angle;
        back.speedLimit = 4.0;
        back.accel = 0.0125;
        back.turnRate = 0.4;
        back.maxTurn = 9999;
        gBulletManager.SpawnFan(back, two ? 10 : 8, two ? 36 : 45);
    }
    // On lap one the 22.5 step is half the fan's 45-degree gap, so each volley fills the gaps left
    // by the one before.
    boss.vars[kTurn] += two ? 36.0 : 22.5;
}

void CurlingStars(const Boss& boss)
{
    PlaySound("BELL");
    const bool two = LapTwo();
    BulletSpawn s = two ? Star(kPartCX, kPartCY, "BSTARPI", 8, 5.0, 7.5, 10.0)
                        : Star(kPartCX, kPartCY, "BSTARR", 0, 5.0, 7.5, 10.0);
    // Stars take 1.5 times the turn, so their heading moves faster than the holes' from volley to
    // volley.
    s.angle = boss.vars[kBase] + 1.5 * boss.vars[kTurn];
    s.speedLimit = 4.0;
    s.accel = 0.025;
    // The same fan is spawned twice, once curling each way, so each volley makes a mirrored pair.
    for (const double sense : {1.0, -1.0}) {
        s.turnRate = 0.6 * sense;
        s.maxTurn = 9999 * sense;
        gBulletManager.SpawnFan(s, two ? 20 : 10, two ? 18 : 36);
    }
}

// Holes come every 60 or 120 counts. Stars start after count 300: on lap two every 30 counts then
// every 15, on lap one every 45 then every 30, switching at count 900.
void PartC(Boss& boss)
{
    if (Due(boss, LapTwo() ? 60 : 120))
        CurlingHoles(boss);
    if (boss.vars[kCount] > 300 && Due(boss, LapTwo() ? StarPeriod(boss, 30, 15) : StarPeriod(boss, 45, 30)))
        CurlingStars(boss);
    boss.vars[kCount] += 1.0;
}

// ---- The attack ------------------------------------------------------------------

void Darken(Boss& boss)
{
    // Called every frame, but the boss changes facing and the darkening effect spawns only when
    // StartCharge(true) returns true.
    if (!StartCharge(true))
        return;
    boss.facing = 4;
    gEffectManager.Spawn(0.0, 0.0, "DARKR", 0, 1, 0.0, 0);
}

// A 120-frame flash marks the spot the boss leaves; the boss then moves to x 224, far above the
// field.
void Leave(Boss& boss)
{
    PlaySound("BVUN");
    Stage15Fight::WarpFlash(boss.x, boss.y, 120.0);
    boss.x = 224;
    boss.y = kAway;
}

// Part B keeps the base at 0 because it uses the base as its flip toggle, while Part C draws a
// random base heading.
void SetUpPart(Boss& boss, double turn, bool drawsBase)
{
    boss.vars[kCount] = 0.0;
    boss.vars[kBase] = 0.0;
    if (drawsBase)
        boss.vars[kBase] = RngNextInt(360);
    boss.vars[kTurn] = turn;
    boss.vars[kSweep] = 0.0;
}

// The timeline runs on phaseFrame. The boss leaves at 120, then Part A runs over frames 241 to
// 1440, Part B over 1621 to 2820 and Part C over 3001 to 4200. Each part is announced about 60
// frames ahead with a sound and power effects, and nothing fires between parts.
void Attack(Boss& boss)
{
    Darken(boss);
    const int32_t f = boss.phaseFrame;
    if (f == 120)
        Leave(boss);
    if (f == 180) {
        PlaySound("CONS");
        Power(kCentreX, kCentreY);
        boss.vars[kBase] = RngNextInt(360);
    }
    if (f > 240 && f <= 1440)
        PartA(boss);
    if (f == 1560) {
        PlaySound("CONS");
        // Thirteen power effects along the top, from x 32 to 416, mark where Part B's holes and
        // stars fall from.
        for (int32_t x = 32; x <= 416; x += 32)
            Power(x, 16);
        SetUpPart(boss, 45.0, false);
    }
    if (f > 1620 && f <= 2820)
        PartB(boss);
    if (f == 2940) {
        PlaySound("CONS");
        Power(kPartCX, kPartCY);
        SetUpPart(boss, 0.0, true);
    }
    if (f > 3000 && f <= 4200)
        PartC(boss);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

}  // namespace

void BlackHoleCard(Boss& boss)
{
    if (!RunHeldCardStart(boss, kHeld) && boss.phaseStep == 3)
        Attack(boss);
    // The card ends only when the clock is out and the fraction reads 1.0; nothing here ends it on
    // hit points.
    if (boss.time <= 0 && boss.timerFraction == 1.0)
        EndTimedLastCard(boss, Stage15Fight::CardOf(boss.phasesLeft));
}

}  // namespace Stage15Late
