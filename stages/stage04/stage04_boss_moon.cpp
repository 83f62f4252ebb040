// The moon card (phase 4): once, a moon that bounces inside the field with
// rings of rabbits circling it in alternating senses; then the boss only
// wanders. The OVERDRIVE card raises two such moons.
#include "stages/stage04/stage04_boss_phases.h"

#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace {

constexpr IntroStep kMoonIntro{true, 224.0, 240.0, 180, true, 180, false};
constexpr int32_t kMoonFrame = 120;
constexpr int32_t kWanderFrom = 360;
constexpr int32_t kCycleEnd = 480;
constexpr double kFirstRingRadius = 48.0;
constexpr double kFirstOrbit = 112.0;
constexpr double kOrbitStep = 64.0;

BulletSpawn MoonShot(const Boss& boss, const MoonValues& m)
{
    return {.x = BossX(boss), .y = BossY(boss), .speedLimit = m.speedLimit, .angle = m.heading, .appearFrames = 15.0,
            .accel = 0.025, .uncancellable = 1, .image = gImageRegistry.Get(m.image), .colour = m.colour,
            .additive = 1, .hitRadius = 15.0, .grazeRadius = 22.5, .spinSprite = 1,
            .spinSpeed = kSolkaSpinSpeed, .scaled = 1, .scale = 1.5, .behaviour = "REFLECTLUNA",
            .param = m.param, .killOffscreen = 0};
}

// One BulletSpawn is reused for every ring: each call overwrites image, colour, turnRate and param
// (the orbit distance), and every other field carries over from the caller. The spacing 360 /
// count is integer division; for example 8 rabbits sit 45 degrees apart.
void SpawnRabbitRing(BulletSpawn& rabbit, int32_t count, double radius, int32_t orbit, const char* image,
                     int32_t colour, double turn)
{
    rabbit.image = gImageRegistry.Get(image);
    rabbit.colour = colour;
    rabbit.turnRate = turn;
    rabbit.param = orbit;
    gBulletManager.SpawnRing(rabbit, count, 360 / count, rabbit.angle, radius);
}

}  // namespace

void SpawnMoonAndRabbits(const Boss& boss, const MoonValues& moon, const RabbitRingValues& r)
{
    gBulletManager.Spawn(MoonShot(boss, moon));
    BulletSpawn rabbit{.x = BossX(boss), .y = BossY(boss), .angle = boss.vars[2], .appearFrames = 60.0, .uncancellable = 1,
                       .additive = 1, .hitRadius = 5.0, .grazeRadius = 7.5, .scale = r.scale,
                       .behaviour = "RABBIT", .animated = 1, .killOffscreen = 0};
    // The first ring's orbit equals its radius, 48.
    SpawnRabbitRing(rabbit, r.firstCount, kFirstRingRadius, static_cast<int32_t>(kFirstRingRadius), r.firstImage,
                    r.firstColour, r.firstTurn);
    // With LAP 1's values (7 rings, countBase 4, countStep 1, radiusBase 112, radiusStep 64), i =
    // 2 gives 6 rabbits on radius 240 orbiting at 112 + 128 = 240, with the even image and turn
    // -0.15. The orbit comes from kFirstOrbit and kOrbitStep, not from the values, so it matches
    // the radius only while radiusBase and radiusStep are 112 and 64.
    for (int32_t i = 0; i < r.rings; ++i) {
        const bool even = i % 2 == 0;
        SpawnRabbitRing(rabbit, r.countBase + r.countStep * i, r.radiusBase + r.radiusStep * i,
                        static_cast<int32_t>(kFirstOrbit + kOrbitStep * i), even ? r.evenImage : r.oddImage,
                        r.colour, even ? r.evenTurn : -r.evenTurn);
    }
}

bool RunMoonIntro(Boss& boss)
{
    // RunIntro is false on every frame until the intro ends, so the resets below happen once, on
    // its last frame.
    if (!RunIntro(kMoonIntro))
        return false;
    boss.vars[2] = RngNextInt(360);
    boss.vars[3] = 0.0;
    boss.vars[4] = 0.0;
    return true;
}

void MoonCard(Boss& boss, const MoonCardValues& values)
{
    if (boss.phaseStep == 0) {
        if (boss.phaseStarted == 0)
            DeclareSpellCard(values.card, SolkaPortrait(), false);
        RunMoonIntro(boss);
    } else if (boss.phaseStep == 3) {
        if (StartCharge(true))
            boss.facing = 4;
        // phaseFrame never returns to 120 (the loop restarts at 121), so each card raises one
        // moon.
        if (boss.phaseFrame == kMoonFrame) {
            gSoundManager.PlayEffect("BVUN", 1.0);
            SpawnMoonAndRabbits(boss, values.moon, values.rings);
        }
        // f is the frame after the increment, so the boss starts wandering once phaseFrame has
        // passed 359.
        const int32_t f = ++boss.phaseFrame;
        if (f >= kWanderFrom)
            boss.WanderNearPlayer(1.5, 60);
        // Restarting at 121 skips the moon frame; the boss then rests again until f reaches 360.
        if (f >= kCycleEnd && boss.moving == 0)
            boss.phaseFrame = kMoonFrame + 1;
        boss.CheckBonusLoss();
    }
    if (BossPhaseOver())
        EndSpell(0, values.card.index, 0);
}
