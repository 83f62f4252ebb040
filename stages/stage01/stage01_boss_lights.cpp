// The boss's lights card: turrets that answer to a marked point, the
// player's place noted with a flash and marked with closing lights, and
// fans of star shots in between. The marking is shared with the OVERDRIVE
// card.
#include "stages/stage01/stage01_boss_phases.h"

#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace {

constexpr int32_t kLightsLayer = 7;
constexpr double kFarOff = 999.0;
constexpr int32_t kMarkLifetime = 180;

constexpr int32_t kTurretFrame = 180;
constexpr int32_t kNoteFrame = 300;
constexpr int32_t kMarkFrame = 390;
constexpr int32_t kFansFrom = 240;
constexpr int32_t kLiftFrame = 570;
constexpr int32_t kCycleEnd = 600;

// A fan of 8 star shots at a random heading that speed up from rest and
// turn by turnRate (in no direction when it is 0) as far as maxTurn.
void FireStarFan(const Boss& boss, const char* image, int32_t colour, double turnRate, double maxTurn)
{
    const double x = boss.x;
    const double y = boss.y;
    const double heading = RngNextInt(360);
    gBulletManager.SpawnFan({.x = x, .y = y, .speedLimit = 5.0, .angle = heading, .maxTurn = maxTurn,
                             .appearFrames = 5.0, .turnRate = turnRate, .accel = 0.025,
                             .image = gImageRegistry.Get(image), .colour = colour, .hitRadius = kLargeHitRadius,
                             .grazeRadius = kLargeGrazeRadius},
                            8, 45);
}

// One straight fan, its colour alternating cycle by cycle.
void AlternatingFan(const Boss& boss)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    if (boss.vars[5] == 0.0)
        FireStarFan(boss, "TYOUDANDB", 6, 0.0, 9999.0);
    else
        FireStarFan(boss, "TYOUDANLB", 4, 0.0, -9999.0);
}

// Two fans at their own headings, curving in opposite senses.
void TwinFans(const Boss& boss)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    FireStarFan(boss, "TYOUDANDB", 6, 0.5, 9999.0);
    FireStarFan(boss, "TYOUDANLB", 4, -0.5, -9999.0);
}

void RaiseTurrets(Boss& boss, const LightsCardValues& v)
{
    boss.facing = 4;
    gSoundManager.PlayEffect("LVUN", 1.0);
    const int32_t image = gImageRegistry.Get("TYUUDANG");
    for (int32_t i = 0; i < v.turretCount; ++i)
        PlaceTurret(boss, v.turrets[i], image, 3);
}

// The turrets come once, at the first pass of f = 180; later cycles start
// again at f = 241.
void LightsVolleys(Boss& boss, const LightsCardValues& v)
{
    if (StartCharge(true))
        boss.facing = 0;
    const int32_t f = boss.phaseFrame;
    if (f == kTurretFrame)
        RaiseTurrets(boss, v);
    WatchPlayer(boss, f);
    if (f >= kFansFrom && f < kCycleEnd && f % v.fanPeriod == 0) {
        if (v.twinFans)
            TwinFans(boss);
        else
            AlternatingFan(boss);
    }
    if (WanderThenRestart(boss, f, kCycleEnd, 60)) {
        boss.phaseFrame = kFansFrom;
        if (!v.twinFans)
            boss.vars[5] = boss.vars[5] == 0.0 ? 1.0 : 0.0;
    }
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

}  // namespace

void BossLightsCard(Boss& boss, const LightsCardValues& values)
{
    if (boss.phaseStarted == 0)
        DeclareSpellCard(values.card, gImageRegistry.Get("FAYLINPIC"), false);
    if (boss.phaseStep == 0) {
        if (RunIntro(kCardIntro)) {
            LiftMark(boss);
            for (int32_t i = 2; i <= 5; ++i)
                boss.vars[i] = 0.0;
        }
    } else if (boss.phaseStep == 3) {
        LightsVolleys(boss, values);
    }
    if (BossPhaseOver()) {
        EndSpell(0, values.card.index, 0);
    }
}

void NotePlayer(Boss& boss, int32_t slot)
{
    boss.vars[slot] = gPlayer.x;
    boss.vars[slot + 1] = gPlayer.y;
    boss.vars[slot - 1] = 0.0;
    gSoundManager.PlayEffect("LVUN", 1.0);
    gEffectManager.Spawn(ToInt32(boss.vars[slot]), ToInt32(boss.vars[slot + 1]), "LIGHT2", 0, kLightsLayer, 0.0,
                         0);
}

void MarkNotedPoint(Boss& boss, int32_t to, int32_t from, int32_t lifetime)
{
    boss.vars[to] = boss.vars[from];
    boss.vars[to + 1] = boss.vars[from + 1];
    gSoundManager.PlayEffect("BVUN", 1.0);
    gEffectManager.Spawn(ToInt32(boss.vars[to]), ToInt32(boss.vars[to + 1]), "LIGHT1", 0, kLightsLayer,
                         lifetime, 0);
}

void LiftMark(Boss& boss)
{
    boss.vars[0] = kFarOff;
    boss.vars[1] = kFarOff;
}

void WatchPlayer(Boss& boss, int32_t f)
{
    if (f == kNoteFrame)
        NotePlayer(boss, 3);
    if (f == kMarkFrame)
        MarkNotedPoint(boss, 0, 3, kMarkLifetime);
    if (f >= kLiftFrame)
        LiftMark(boss);
}

void PlaceTurret(const Boss& boss, const TurretPlace& place, int32_t image, int32_t colour)
{
    const double x = place.x;
    const double y = place.y;
    gBulletManager.Spawn({.x = x, .y = y, .speedLimit = 6.0, .angle = boss.vars[0] + ShotSlant(boss),
                          .appearFrames = 15.0, .uncancellable = 1, .image = image, .colour = colour, .additive = 1,
                          .hitRadius = 5.0, .grazeRadius = 7.5, .spinSprite = 1, .spinSpeed = kSpinSpeed,
                          .behaviour = "SHOOTER"});
}
