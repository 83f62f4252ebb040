// The LAP 2 midboss's spell card: ten trip wires fall over the field once,
// then homing lasers and fans come in cycles.
#include "stages/stage01/stage01_boss.h"
#include "stages/stage01/stage01_boss_phases.h"
#include "stages/common/stage_gathered_laser.h"

#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace {

constexpr CardPhase kWiresCard{kStage01WiresCard, 700, 70, 1500000};
constexpr IntroStep kWiresIntro{true, 224.0, 196.0, 180, true, 180, false};

// The wires fall only at this frame, and the cycle restarts at kCycleRestart, past it, so they are
// laid just once per card.
constexpr int32_t kWiresFrame = 120;
// Wires stand at x = 0, 44, ..., 396, ten in all, as 440 is not below kWiresEnd.
constexpr int32_t kWireGap = 44;
constexpr int32_t kWiresEnd = 440;
// Volleys run on frames 241 to 480: lasers at 288, 336, 384, 432 and 480, fans at 300, 360, 420
// and 480.
constexpr int32_t kVolleysFrom = 240;   // exclusive
constexpr int32_t kVolleysUntil = 480;  // inclusive
constexpr int32_t kLaserPeriod = 48;
constexpr int32_t kFanPeriod = 60;
constexpr int32_t kWanderFrom = 510;
constexpr int32_t kCycleRestart = 180;

// Each wire is spawned from the same template, with only x changed between calls.
void LayTripWires()
{
    gSoundManager.PlayEffect("BVUN", 1.0);
    LaserSpawn wire{.speed = 14.0, .angle = 90.0, .uncancellable = 1, .image = gImageRegistry.Get("SLASERY"),
                    .colour = 2, .additive = 1, .halfWidth = 2.0, .behaviour = "SENSOR", .nodeCount = 64,
                    .gathered = 1, .imageWidth = 26, .imageHeight = 256};
    for (int32_t x = 0; x < kWiresEnd; x += kWireGap) {
        wire.x = x;
        gBulletManager.SpawnLaser(wire);
    }
}

// The lasers leave at 225, 243, ... degrees through the cycle.
void FireHomingLaser(Boss& boss)
{
    gSoundManager.PlayEffect("BLASER", 1.0);
    const double x = boss.x;
    const double y = boss.y;
    LaserSpawn laser = GatheredLaser("HLASERG", 3, 10.0, 5.0, 34.0, "HOMING", 26);
    laser.x = x;
    laser.y = y;
    laser.speed = 5.0;
    // vars[0] counts lasers since the cycle began, so the five lasers leave at 225, 243, 261, 279
    // and 297 degrees.
    laser.angle = boss.vars[0] * 18 + 225;
    gBulletManager.SpawnLaser(laser);
    boss.vars[0] += 1;
}

// A fan that brakes to 1.0, and a slow one between its shots.
void FireFans(Boss& boss)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const double x = boss.x;
    const double y = boss.y;
    gBulletManager.SpawnFan({.x = x, .y = y, .speed = 6.0, .speedLimit = 1.0, .angle = boss.vars[1],
                             .appearFrames = 15.0, .accel = -0.1, .image = gImageRegistry.Get("SYOUDANLB"),
                             .colour = 4, .hitRadius = kLargeHitRadius, .grazeRadius = kLargeGrazeRadius,
                             .spinSprite = 1, .spinSpeed = kSpinSpeed},
                            6, 60);
    // Both fans have six shots 60 degrees apart, so the +30 offset puts each slow shot midway
    // between two braking ones.
    gBulletManager.SpawnFan({.x = x, .y = y, .speed = 2.0, .speedLimit = 1.0, .angle = boss.vars[1] + 30,
                             .appearFrames = 15.0, .image = gImageRegistry.Get("SYOUDANDB"), .colour = 6,
                             .hitRadius = kLargeHitRadius, .grazeRadius = kLargeGrazeRadius, .spinSprite = 1,
                             .spinSpeed = kSpinSpeed},
                            6, 60);
    // The next volley's heading is drawn now; the first one comes from the card's start.
    boss.vars[1] = RngNextInt(360);
}

void WireVolleys(Boss& boss)
{
    if (StartCharge(true))
        boss.facing = 0;
    const int32_t f = boss.phaseFrame;
    if (f == kWiresFrame)
        LayTripWires();
    if (f > kVolleysFrom && f <= kVolleysUntil) {
        if (f % kLaserPeriod == 0)
            FireHomingLaser(boss);
        if (f % kFanPeriod == 0)
            FireFans(boss);
    }
    // Once the wander is done, the cycle resumes at frame 180 and the laser count is cleared, so
    // the headings start again at 225.
    if (WanderThenRestart(boss, f, kWanderFrom, 60)) {
        boss.phaseFrame = kCycleRestart;
        boss.vars[0] = 0.0;
    }
    // The frame is counted after every check, so all tests above see the value from the start of
    // the frame.
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

}  // namespace

void MidbossWiresCard(Boss& boss)
{
    if (boss.phaseStarted == 0)
        DeclareSpellCard(kWiresCard, gImageRegistry.Get("FAYLINPIC"), false);
    if (boss.phaseStep == 0) {
        if (RunIntro(kWiresIntro)) {
            // The laser count and the first fan heading are set only when the intro ends, just
            // before the volleys begin.
            boss.vars[0] = 0.0;
            boss.vars[1] = RngNextInt(360);
        }
    } else if (boss.phaseStep == 3) {
        WireVolleys(boss);
    }
    if (BossPhaseOver()) {
        // The midboss drops its own items instead of the card's score ring.
        boss.EndPhase(0, 2 * kWiresCard.index + 1, 0);
        DropMidbossItems();
    }
}
