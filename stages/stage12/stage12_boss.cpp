// Stage 12's boss hook: the robot midboss's three phases and the boss's
// eight (with the OVERDRIVE card on LAP 2), each phase by the phases left.
#include "stages/stage12/stage12_boss.h"

#include "play/boss.h"
#include "play/spell_cards.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage12/stage12.h"
#include "stages/stage12/stage12_boss_phases.h"
#include "stages/common/stage_wander_switch.h"

#include <cmath>
#include <string_view>

namespace Stage12Fight {

// Tables shared with the other phase files. Each card clears the ones it uses before drawing from
// them: the drum card clears the drum tables, and the overdrive clears the ball table.
uint8_t gStage12CornerUsed[4] = {};
uint8_t gStage12DrumUsed[8] = {};
int32_t gStage12DrumOrder[8] = {};
uint8_t gStage12BallUsed[8] = {};

const LapCards& Cards()
{
    return LapTwo() ? kLapTwoCards : kLapOneCards;
}

// vars[4] counts frames and is advanced on every call, after the check, while vars[5] holds
// FlipWanderSwitch's state. When the switch flips, the robot also turns to facing 6.
void WanderCycle(Boss& boss, int32_t rest, int32_t cycle, double speed, int32_t frames, bool robot)
{
    if (FlipWanderSwitch(boss.vars[4], boss.vars[5], rest, cycle)) {
        boss.WanderNearPlayer(speed, frames);
        if (robot)
            boss.facing = 6;
    }
    boss.vars[4] = boss.vars[4] + 1.0;
}

BulletSpawn ShotFrom(const Boss& boss, const char* image, int32_t colour, double speed, double hit,
                     double graze)
{
    // This is the common spawn from the boss's position. Callers override the angle, behaviour and
    // flags on the copy they get back.
    BulletSpawn s;
    s.x = boss.x;
    s.y = boss.y;
    s.speed = speed;
    s.appearFrames = 5.0;
    s.image = gImageRegistry.Get(image);
    s.colour = colour;
    s.hitRadius = hit;
    s.grazeRadius = graze;
    return s;
}

double AimFrom(const Boss& boss)
{
    return AimAtPlayer(boss.x, boss.y);
}

// s is taken by value, so setting the angle here leaves the caller's spawn unchanged.
void Ring(BulletSpawn s, double angle, int32_t count, int32_t step)
{
    s.angle = angle;
    gBulletManager.SpawnFan(s, count, step);
}

// last is inclusive: ClearVars(boss, 3) zeroes vars 0 through 3.
void ClearVars(Boss& boss, int32_t last)
{
    for (int32_t i = 0; i <= last; ++i)
        boss.vars[i] = 0.0;
}

void ReadyToAttack(Boss& boss, int32_t clearedVars, bool faces)
{
    boss.chargeStarted = 0;
    ClearVars(boss, clearedVars);
    if (faces)
        boss.facing = 0;
}

int32_t Portrait()
{
    return gImageRegistry.Get("GUSTENPIC");
}

void ThrowBall(Boss& boss, const BallThrow& ball)
{
    gSoundManager.PlayEffect("DON", 1.0);
    // The draw repeats until it lands on a slot not marked used. vars[0] keeps the slot and
    // vars[1] its heading, which is first plus step times the slot, so slot 2 gives first plus two
    // steps.
    int32_t r = RngNextInt(ball.lastDirection);
    while (ball.used[r] == 1)
        r = RngNextInt(ball.lastDirection);
    boss.vars[0] = r;
    boss.vars[1] = ball.first + ball.step * r;
    ball.used[r] = 1;
    BulletSpawn s = ShotFrom(boss, ball.image, ball.colour, 0.0, 15.0, 22.5);
    s.angle = boss.vars[1];
    s.appearFrames = 10.0;
    s.uncancellable = 1;
    s.additive = 1;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    s.behaviour = ball.behaviour;
    gBulletManager.Spawn(s);
}

void SpawnEdgeLines()
{
    gSoundManager.PlayEffect("SLASER", 1.0);
    LaserSpawn l;
    l.red = l.green = l.blue = 224;
    l.uncancellable = 1;
    l.image = gImageRegistry.Get("SLASERW");
    l.colour = 9;
    l.additive = 1;
    l.halfWidth = 2.0;
    l.behaviour = "SET";
    l.nodeCount = 80;
    l.imageWidth = 26;
    l.imageHeight = 256;
    struct Edge {
        double x, y, angle;
    };
    // These are the field's four edges: two vertical lines from y 16 at x 32 and x 416, and two
    // horizontal lines from x 32 at y 16 and y 464.
    for (const Edge e : {Edge{32, 16, 90}, Edge{416, 16, 90}, Edge{32, 16, 0}, Edge{32, 464, 0}}) {
        l.x = e.x;
        l.y = e.y;
        l.angle = e.angle;
        gBulletManager.SpawnLaser(l);
    }
}

}  // namespace Stage12Fight

namespace {

using namespace Stage12Fight;

// These must match the kind strings passed to StartFight, since dispatch compares them exactly.
constexpr std::string_view kMidbossKind = "MIDDLE";
constexpr std::string_view kBossKind = "BOSS";

void MidbossFight(Boss& boss)
{
    switch (boss.phasesLeft) {
    case 3: RobotPhase3(boss); break;
    case 2: RobotPhase2(boss); break;
    case 1: RobotPhase1(boss); break;
    default: break;
    }
}

void BossFight(Boss& boss)
{
    const bool two = LapTwo();
    switch (boss.phasesLeft) {
    case 8: NotesPhase8(boss); break;
    case 7: BeatCard(boss); break;
    case 6: NotesPhase6(boss); break;
    case 5:
        if (two)
            DrumCircleCard(boss);
        else
            ThunderCard(boss);
        break;
    case 4: RingsPhase4(boss); break;
    case 3: RhythmCard(boss); break;
    case 2: RingsPhase2(boss); break;
    case 1: LastCard(boss); break;
    // On lap one this phase does nothing.
    case kOverdrivePhase:
        if (two)
            GustenOverdriveCard(boss);
        break;
    default: break;
    }
}

}  // namespace

void Stage12UpdateBoss(Boss& boss)
{
    // A boss of any other kind is left untouched.
    if (boss.kind == kMidbossKind)
        MidbossFight(boss);
    else if (boss.kind == kBossKind)
        BossFight(boss);
}
