// What Dalme's phases share: her aim, the looks of her lasers, beams, pink
// orbs and roots, her cards' declaration, intro, attack frame and end, and
// the wandering that closes a cycle.
#include "stages/stage10/stage10_boss_phases.h"
#include "stages/common/stage_gathered_laser.h"

#include "play/boss.h"
#include "play/effect.h"
#include "play/spell_cards.h"
#include "services/registries.h"
#include "services/sound_manager.h"

namespace Stage10Fight {

double BossAim(const Boss& boss)
{
    return AimAtPlayer(boss.x, boss.y);
}

LaserSpawn CurvingLaser(double x, double y, const char* image, int32_t colour, const char* kind)
{
    // GatheredLaser takes no position, so the start point is set after it.
    LaserSpawn l = GatheredLaser(image, colour, 5.0, 2.5, 10.0, kind, 20);
    l.x = x;
    l.y = y;
    return l;
}

LaserSpawn Beam(double x, double y, double angle, const char* image, int32_t colour, const char* kind,
                int32_t param, int32_t nodes)
{
    LaserSpawn l;
    l.x = x;
    l.y = y;
    l.angle = angle;
    l.uncancellable = 1;
    l.image = gImageRegistry.Get(image);
    l.colour = colour;
    l.additive = 1;
    l.halfWidth = 2.0;
    l.behaviour = kind;
    l.param = param;
    l.nodeCount = nodes;
    l.imageWidth = 40;
    l.imageHeight = 256;
    return l;
}

void PinkOrbFan(const Boss& boss, int32_t count, int32_t step, double angle, double speed, double speedLimit,
                double accel, double maxTurn, double turnRate)
{
    BulletSpawn orb = Stage10::Shot("TYUUDANPU", 7, 5.0, 7.5, 15.0);
    orb.speed = speed;
    orb.speedLimit = speedLimit;
    orb.accel = accel;
    orb.angle = angle;
    orb.maxTurn = maxTurn;
    orb.turnRate = turnRate;
    orb.additive = 1;
    orb.spinSprite = 1;
    orb.spinSpeed = 150;
    SpawnShotFan(boss.x, boss.y, orb, count, step);
}

void Root(double x, double y, const char* image, double turn)
{
    gEffectManager.Spawn(x, y, "HOTOROOT", gImageRegistry.Get(image), 7, turn, 0);
}

// The Boss argument is unused; only the card and Dalme's image reach DeclareSpellCard.
void DeclareDalmeCard(Boss&, const CardPhase& card)
{
    DeclareSpellCard(card, gImageRegistry.Get("DALMEPIC"), false);
}

bool CardIntro(double x, double y)
{
    return RunIntro({true, x, y, 180, true, 180, false});
}

// Same order as RunPlainAttack, pattern then increment, but with the long charge, facing 4, a
// bonus check each frame and the caller's end routine once the phase is over.
void RunCardAttack(Boss& boss, const CardPhase& card, void (*pattern)(Boss&, int32_t, const Lap&), const Lap& lap,
                   void (*end)(const CardPhase&))
{
    if (StartCharge(true))
        boss.facing = 4;
    pattern(boss, boss.phaseFrame, lap);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
    if (BossPhaseOver())
        end(card);
}

void EndCard(const CardPhase& card)
{
    // Passes 0 as the first argument, where the sphere card's end passes 1.
    EndSpell(0, card.index, 0);
}

// Wandering goes on every frame from `from`, even past `after`. The reset needs both f > after and
// the boss standing, so it can come later than after + 1. SphereAttack uses 1080, 1090 and 900, so
// its frames return into the range past 900 where lap two's breathing runs.
bool CycleAfterWander(Boss& boss, int32_t from, int32_t after, int32_t to)
{
    const int32_t f = boss.phaseFrame;
    if (f >= from)
        boss.WanderNearPlayer(1.5, 30);
    if (f <= after || boss.moving != 0)
        return false;
    boss.phaseFrame = to;
    return true;
}

}  // namespace Stage10Fight
