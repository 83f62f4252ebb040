// Stage 15's boss, phase 1, the last card: the player's own hit point goes
// off and hit points that wander round the player take its place, more of
// them as the boss's hit points fall, while rings of knives start backwards
// and curl. Below 750 hit points, or under 30 seconds, the volleys come
// twice as often.
#include "stages/stage15/stage15_boss_phases6_1.h"

#include "play/boss.h"
#include "play/effect.h"
#include "play/player.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage15/stage15_boss_shared.h"
#include "stages/common/stage_common.h"
#include "stages/common/stage_phase_ends.h"

namespace Stage15Late {

namespace {


// vars: 0 the hit points' stage, 1 the knives' turn, 2 the volley's
// heading, 4 the last stage reached (0 or 1), 5 the sign (0, then 1 and -1).
constexpr int32_t kStage = 0, kTurn = 1, kHeading = 2, kLast = 4, kSign = 5;
constexpr int32_t kFlashLayer = 8;
constexpr int32_t kPointLayer = 0;
constexpr int32_t kMachineLayer = 5;

// The fields in use are the effect parameter, the count and spacing of each fan or ring, four
// knife images and colours, the three hit point stages, the last stage's number and its points.
// Here 5 knives 72 degrees apart close a full ring.
constexpr PointAttack kLapOne{1.0, 5, 72, {"KNIFEO", "KNIFEG", "KNIFEPI", "KNIFELB"}, {1, 3, 8, 4},
                              {{1, {0}}, {1, {0}}, {1, {0}}}, 3, {1, {0}}};
// Lap two fires rings of 6 at 60 degrees, puts up two points in each of stages 1 and 2, and uses a
// fourth stage as the last.
constexpr PointAttack kLapTwo{1.0, 6, 60, {"KNIFEY", "KNIFEW", "KNIFEPU", "KNIFEDB"}, {2, 9, 7, 6},
                              {{2, {0, 90}}, {2, {0, 180}}, {1, {0}}}, 4, {1, {0}}};

// Clears vars 0 to 4 only; the sign in slot 5 is left as it was.
void ReadyToAttack(Boss& boss)
{
    for (int32_t i = 0; i <= 4; ++i)
        boss.vars[i] = 0.0;
}

constexpr HeldCard kHeld{false, false, ReadyToAttack};

void Flash()
{
    gEffectManager.Spawn(0.0, 0.0, "FLUSH", 0, kFlashLayer, 60.0, 0);
}

void PutUpPoints(int32_t stage, const PointStage& points)
{
    // Spawns one ATARI effect per entry at the player, each taking its angle from the table and
    // the stage number as its parameter.
    for (int32_t i = 0; i < points.count; ++i)
        gEffectManager.Spawn(gPlayer.x, gPlayer.y, "ATARI", points.angles[i], kPointLayer, stage, 0);
}

// All four groups share one random heading: the first is a fan from the boss, the others are rings
// at radius 32, 48 and 64. Each group starts with a negative speed and a positive limit of the
// same size, so its knives move backwards first, then forwards, curling by their turn rate.
void FireKnives(Boss& boss, const PointAttack& a)
{
    PlaySound("SHOT");
    boss.vars[kHeading] = RngNextInt(360);
    const double h = boss.vars[kHeading];
    const double t = boss.vars[kTurn];
    const double signedTurn = t * boss.vars[kSign];
    struct Group {
        double heading, ringStart, radius, speed, accel, turnRate, maxTurn;
    };
    const Group groups[4] = {
        {h + signedTurn, 0.0, 0.0, -2.0, 0.025, 0.4, 150},
        {h - signedTurn, h - t, 32.0, -1.5, 0.01, -0.1, -150},
        {h - signedTurn, t + h, 48.0, -1.0, 0.01, -0.2, -60},
        {h + signedTurn, h - t, 64.0, -2.0, 0.05, 0.4, 60},
    };
    for (int32_t g = 0; g < 4; ++g) {
        BulletSpawn k = Shot(boss.x, boss.y, a.knives[g], a.colours[g], 3.5, 5.25, 10.0);
        k.uncancellable = 1;
        k.angle = groups[g].heading;
        k.speed = groups[g].speed;
        k.speedLimit = -groups[g].speed;
        k.accel = groups[g].accel;
        k.turnRate = groups[g].turnRate;
        k.maxTurn = groups[g].maxTurn;
        if (g == 0)
            gBulletManager.SpawnFan(k, a.count, a.step);
        else
            gBulletManager.SpawnRing(k, a.count, a.step, groups[g].ringStart, groups[g].radius);
    }
    boss.vars[kTurn] += 17.5;
    // The sign flips between 1 and -1 on each volley, swinging the outer and middle groups
    // opposite ways, while the turn grows by 17.5.
    boss.vars[kSign] = boss.vars[kSign] == 1.0 ? -1.0 : 1.0;
}

void SwitchOff(Boss& boss)
{
    PlaySound("BVUN");
    boss.invulnerable = 0;
    Flash();
    PutUpPoints(0, PointStage{1, {0}});
    // At frame 120 the player's vulnerable flag is cleared, and a single point at stage 0 appears
    // in its place.
    gPlayer.vulnerable = 0;
}

void NextStage(Boss& boss, int32_t stage, const PointStage& points)
{
    PlaySound("BVUN");
    ClearFieldToItems(gBoss);
    boss.vars[kStage] = stage;
    Flash();
    PutUpPoints(stage, points);
}

void RunStages(Boss& boss, const PointAttack& a)
{
    for (int32_t s = 0; s < 3; ++s) {
        // The thresholds 3000, 2250 and 1500 move the stage on one step at a time. Because the
        // loop checks them in order, a drop from above 3000 to 2000 passes stages 1 and 2 in the
        // same frame.
        if (boss.hp < 3000 - 750 * s && boss.vars[kStage] == s)
            NextStage(boss, s + 1, a.stages[s]);
    }
    // When hit points run low or time runs short, the card jumps to the last stage unless it is
    // already there. kLast then halves the volley period from 60 to 30.
    if (boss.hp < 750 || boss.time < 30) {
        if (boss.vars[kStage] != a.lastStage)
            NextStage(boss, a.lastStage, a.last);
        boss.vars[kLast] = 1.0;
    }
}

}  // namespace

void RunPointAttack(Boss& boss, const PointAttack& a)
{
    if (StartCharge(true)) {
        boss.facing = 4;
        gEffectManager.Spawn(boss.x, boss.y, "WENDAROEFFECT", 0, kMachineLayer, a.machineParam, 0);
    }
    const int32_t f = boss.phaseFrame;
    // With kLast still 0, the first volley comes at frame 180, the first multiple of 60 after 120.
    if (f > 120 && f % (boss.vars[kLast] == 0.0 ? 60 : 30) == 0)
        FireKnives(boss, a);
    if (f == 120)
        SwitchOff(boss);
    RunStages(boss, a);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

void WanderingPointCard(Boss& boss)
{
    if (!RunHeldCardStart(boss, kHeld) && boss.phaseStep == 3)
        RunPointAttack(boss, LapTwo() ? kLapTwo : kLapOne);
    if (BossPhaseOver())
        Stage15Fight::EndBossCard(boss);
}

}  // namespace Stage15Late
