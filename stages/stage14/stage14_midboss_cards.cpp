// Ostria's two cards: virus bullets rolled out of her on a hypotrochoid
// while a counter at the player takes every bullet that comes close, and
// skull bullets on an epitrochoid whose touch ends the play at once.
#include "play/boss.h"
#include "play/effect.h"
#include "play/item.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "stages/stage14/stage14_midboss.h"
#include "stages/stage14/stage14_midboss_phases.h"
#include "stages/common/stage_common.h"

#include <cmath>

namespace Stage14Fight {

namespace {

constexpr int32_t kVirusLayer = 8;

// vars of both cards: 2 the heading of the volley, 3 the roll.
constexpr int32_t kHeading = 2, kRoll = 3;

double Cos(double degrees)
{
    return std::cos(degrees * kDegToRad);
}

double Sin(double degrees)
{
    return std::sin(degrees * kDegToRad);
}

int32_t CardOfLap(int32_t lapOne, int32_t lapTwo)
{
    return LapTwo() ? lapTwo : lapOne;
}

// After frame 450 of the attack she wanders toward the player; after `last`
// the volleys start again from frame 121.
void WanderThenLoop(Boss& boss, int32_t wanderFrames, int32_t last)
{
    if (boss.phaseFrame > 450)
        boss.WanderNearPlayer(1.5, wanderFrames);
    if (++boss.phaseFrame > last) {
        boss.phaseFrame = 121;
        boss.facing = 0;
    }
}

// ---- Phase 4: the virus card --------------------------------------------------

void StartVirus(Boss& boss)
{
    boss.vars[0] = 0.0;
    boss.vars[1] = 0.0;
    boss.vars[kRoll] = 0.0;
    boss.vars[kHeading] = MidbossAim(boss);
}

// Bullet n rolls out at x from the angle ax and at y from ay: on LAP 1 the
// two are one; on LAP 2 x takes ten steps of 36 degrees while y takes two
// turns of 72.
void FireVirusVolley(Boss& boss, int32_t t)
{
    boss.invulnerable = 0;
    PlaySound("SHOT");
    const float sine = static_cast<float>(std::sin(static_cast<double>(static_cast<float>(t * kDegToRad))));
    const double big = 40.0f + 40.0f * sine;
    const double small = static_cast<float>(std::sqrt(1000.0));
    const bool two = LapTwo();
    BulletSpawn s = two ? MidbossShot(boss, "VIRUSO", 1, 5.0, 3.0, 4.5, 4)
                        : MidbossShot(boss, "VIRUSPU", 7, 5.0, 3.0, 4.5, 4);
    s.speed = 1.0;
    s.angle = boss.vars[kHeading] + boss.vars[kRoll];
    const double turns = big / small - 1;
    for (int32_t n = 0; n < (two ? 10 : 5); ++n) {
        const double ax = (two ? 36.0 * n : 72.0 * n) + boss.vars[kRoll];
        const double ay = 72.0 * n + boss.vars[kRoll];
        SpawnShot(boss.x + (big - small) * Cos(ax) + small * Cos(turns * ax),
                  boss.y + (big - small) * Sin(ay) - small * Sin(turns * ay), s);
    }
    boss.vars[kRoll] += 3.0;
}

// LAP 2: five rings close round her, all heading at the player.
void FireVirusRings(const Boss& boss)
{
    PlaySound("LVUN");
    BulletSpawn s = MidbossShot(boss, "VIRUSO", 1, 5.0, 3.0, 4.5, 4);
    s.speed = 2.0;
    s.angle = MidbossAim(boss);
    for (int32_t ring = 0; ring < 5; ++ring) {
        const int32_t count = 8 + 2 * ring;
        const double radius = 5.0 * (ring + 1);
        for (int32_t j = 0; j < count; ++j) {
            const double a = j * 360.0 / count;
            SpawnShot(boss.x + radius * Cos(a), boss.y + radius * Sin(a), s);
        }
    }
}

void VirusAttack(Boss& boss)
{
    if (StartCharge(true)) {
        boss.facing = 4;
        gEffectManager.Spawn(0.0, 0.0, "VIRUS", 0, kVirusLayer, 0.0, 0);
    }
    const int32_t t = boss.phaseFrame;
    if (t > 120 && t % 2 == 0)
        FireVirusVolley(boss, t);
    if (LapTwo() && t > 120 && t % 180 == 179)
        FireVirusRings(boss);
    WanderThenLoop(boss, 60, 510);
}

// ---- Phase 2: the skull card --------------------------------------------------

void FireSkullVolley(Boss& boss, int32_t t)
{
    boss.invulnerable = 0;
    PlaySound("SHOT");
    const double big = 15 + 15 * Sin(t);
    const double small = 30.0;
    const bool two = LapTwo();
    BulletSpawn s = two ? MidbossShot(boss, "SKULLPU", 7, 5.0, 5.0, 7.5, 0)
                        : MidbossShot(boss, "SKULLR", 0, 5.0, 5.0, 7.5, 0);
    s.speed = 1.5;
    s.behaviour = "DEATH";
    const double turns = big / small + 1;
    const int32_t count = two ? 12 : 8;
    for (int32_t i = 0; i < count; ++i) {
        const double theta = (two ? 30.0 : 45.0) * i + boss.vars[kRoll];
        s.angle = boss.vars[kHeading] + boss.vars[kRoll] + 15.0 * i;
        SpawnShot(boss.x + (big + small) * Cos(theta) - small * Cos(turns * theta),
                  boss.y + (big + small) * Sin(theta) - small * Sin(turns * theta), s);
    }
    boss.vars[kRoll] -= 12.5;
}

// LAP 2: a fan of eight skulls round the player every ten frames.
void FireSkullFan(const Boss& boss)
{
    PlaySound("BELL");
    BulletSpawn s = MidbossShot(boss, "SKULLDB", 6, 5.0, 5.0, 7.5, 0);
    s.speed = 2.5;
    s.behaviour = "DEATH";
    s.angle = MidbossAim(boss) - 22.5;
    gBulletManager.SpawnFan(s, 8, 45);
}

void SkullAttack(Boss& boss)
{
    if (StartCharge(true))
        boss.facing = 3;
    const int32_t t = boss.phaseFrame;
    const bool two = LapTwo();
    if (t > 120 && t % (two ? 4 : 6) == 0)
        FireSkullVolley(boss, t);
    if (two && t > 120 && t % 10 == 9)
        FireSkullFan(boss);
    WanderThenLoop(boss, 30, 480);
}

// Her skull card leaves an extra life and a bomb after the score ring.
void DropExtendAndBomb()
{
    DropBossItem(128, 180, ItemKindExtend, gImageRegistry.Get("EXTENDITEM"));
    DropBossItem(320, 180, ItemKindBomb, gImageRegistry.Get("BOMBITEM"));
}

}  // namespace

void MidbossVirusCard(Boss& boss)
{
    const CardPhase card{CardOfLap(kStage14VirusCard, kStage14VirusCardLapTwo), 1000, 70,
                         LapTwo() ? 14750000u : 9750000u};
    RunMidbossCard(boss, {card, StartVirus, VirusAttack, nullptr});
}

void MidbossSkullCard(Boss& boss)
{
    const CardPhase card{CardOfLap(kStage14SkullCard, kStage14SkullCardLapTwo), 1000, 70,
                         LapTwo() ? 15000000u : 10000000u};
    RunMidbossCard(boss, {card, nullptr, SkullAttack, DropExtendAndBomb});
}

}  // namespace Stage14Fight
