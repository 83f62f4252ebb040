// The boss's last card: swarms of slow bullets strewn over the field away
// from the player, fans from the boss, and a mark at the player's noted
// place that draws the whole swarm toward it for a while.
#include "stages/stage01/stage01_boss_phases.h"

#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace {

constexpr int32_t kSwarmFrom = 180;
constexpr int32_t kNoteFrame = 210;
constexpr int32_t kMarkFrame = 300;
constexpr int32_t kMarkLifetime = 90;
constexpr int32_t kSteerUntil = 390;  // the steering ends after this frame
constexpr int32_t kCycleEnd = 510;
constexpr double kClearance = 4096.0;  // 64 pixels, squared

// A random place on the field: x 32..416, then y 16..464.
double FieldX()
{
    return 32 + RngNextInt(384);
}

double FieldY()
{
    return 16 + RngNextInt(448);
}

void PlaceBug(double x, double y, double heading)
{
    gBulletManager.Spawn({.x = x, .y = y, .speed = 1.0, .angle = heading, .appearFrames = 60.0,
                          .image = gImageRegistry.Get("KOMEDANG"), .colour = 3, .hitRadius = kPlainHitRadius,
                          .grazeRadius = kPlainGrazeRadius, .behaviour = "BUGS"});
}

// One try: a point drawn into vars[0] and vars[1] is refused within 64
// pixels of the player (exactly 64 included), drawing nothing more. A
// passing try places its bullet there, or on LAP 2 at a second point drawn
// heading first, then y, then x.
void TryBug(Boss& boss, const SwarmCardValues& v)
{
    boss.vars[0] = FieldX();
    boss.vars[1] = FieldY();
    const double dx = boss.vars[0] - gPlayer.x;
    const double dy = boss.vars[1] - gPlayer.y;
    if (!(dx * dx + dy * dy > kClearance))
        return;
    const double heading = RngNextInt(360);
    if (!v.secondPoint) {
        PlaceBug(boss.vars[0], boss.vars[1], heading);
        return;
    }
    const double y = FieldY();
    const double x = FieldX();
    PlaceBug(x, y, heading);
}

void BossFan(const Boss& boss, const SwarmCardValues& v)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const double x = boss.x;
    const double y = boss.y;
    const double heading = RngNextInt(360);
    gBulletManager.SpawnFan({.x = x, .y = y, .speed = 1.5, .angle = heading, .appearFrames = 15.0,
                             .image = gImageRegistry.Get("KOMEDANO"), .colour = 1, .hitRadius = kPlainHitRadius,
                             .grazeRadius = kPlainGrazeRadius, .behaviour = "BUGS"},
                            v.fanCount, v.fanStep);
}

// The player's place is noted with a short charge, and marked 90 frames
// later: vars[0] = 1.0 makes every "BUGS" bullet steer to vars[1], vars[2].
// The swarm tries write vars[0] too, so a swarm inside the window ends the
// steering early.
void SwarmVolleys(Boss& boss, const SwarmCardValues& v)
{
    if (StartCharge(true))
        boss.facing = 4;
    const int32_t f = boss.phaseFrame;
    if (f >= kSwarmFrom && f % v.swarmPeriod == 0) {
        gSoundManager.PlayEffect("SHOT", 1.0);
        for (int32_t i = 0; i < v.tries; ++i)
            TryBug(boss, v);
    }
    if (f % v.fanPeriod == 0)
        BossFan(boss, v);
    if (f == kNoteFrame) {
        gSoundManager.PlayEffect("CONS", 1.0);
        boss.chargeShort = 1;
        NotePlayer(boss, 4);
    }
    if (f == kMarkFrame) {
        boss.vars[0] = 1.0;
        MarkNotedPoint(boss, 1, 4, kMarkLifetime);
    }
    if (++boss.phaseFrame > kSteerUntil)
        boss.vars[0] = 0.0;
    if (boss.phaseFrame >= kCycleEnd) {
        boss.phaseFrame = 0;
        boss.chargeStarted = 0;
    }
    boss.CheckBonusLoss();
}

}  // namespace

// The fight's last phase: its end ends the fight.
void BossSwarmCard(Boss& boss, const SwarmCardValues& values)
{
    if (boss.phaseStarted == 0)
        DeclareSpellCard(values.card, gImageRegistry.Get("FAYLINPIC"), false);
    if (boss.phaseStep == 0)
        RunIntro(kCardIntro);
    else if (boss.phaseStep == 3)
        SwarmVolleys(boss, values);
    if (BossPhaseOver()) {
        EndSpell(1, values.card.index, 0);
    }
}
