// Stage 5's robot midbosses. The Searcher throws fans of knife throwers
// whose knives bounce off the walls; the Interceptor, shielded at first,
// lays two to four swaying cross lines over the field and sprays fans that
// begin to turn. Both come down from the top, fight one plain phase and end
// in a large explosion with a shower of items.
#include "stages/stage05/stage05.h"
#include "stages/stage05/stage05_boss_phases.h"
#include "stages/common/stage_drops.h"
#include "stages/common/stage_phase_ends.h"

#include "play/spell_cards.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace Stage05Fight {

namespace {

constexpr LifeGauge kRobotGauge{40.0, 40.0, 20.0, 0.0, 317.0, 0, 0};
constexpr IntroStep kRobotIntro{true, 224.0, 240.0, 45, true, 45, true};
constexpr int32_t kIdlePose = 6;

// The first frame, the descent and the attack with its setup; then the
// end test, which explodes the robot.
struct Robot {
    AttackPhase phase;
    void (*setup)(Boss&);
    void (*attack)(Boss&);
    void (*drop)();
};

void RunRobot(Boss& boss, const Robot& robot)
{
    if (boss.phaseStarted == 0) {
        boss.x = 224;
        boss.y = 0;
        StartAttack(&kRobotGauge, robot.phase, 0);
    }
    if (boss.phaseStep == 0) {
        boss.facing = kIdlePose;
        if (RunIntro(kRobotIntro)) {
            boss.chargeStarted = 0;
            robot.setup(boss);
        }
    } else if (boss.phaseStep == 3) {
        boss.facing = kIdlePose;
        robot.attack(boss);
        ++boss.phaseFrame;
    }
    if (PhaseOverWithoutFraction(boss))
        ExplodeMidboss(gBoss, robot.drop);
}

// ---- The Searcher ------------------------------------------------------------
// vars[0] the first heading, vars[1] its turn so far.

void SearcherSetup(Boss& boss)
{
    boss.vars[0] = RngNextInt(360);
}

void SearcherAttack(Boss& boss)
{
    const bool two = LapTwo();
    const int32_t f = boss.phaseFrame;
    if (f < 120 || f % (two ? 45 : 75) != 0)
        return;
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn thrower = Stage05Shot("KNIFEW", 9, 10.0, 3.5, 5.25);
    thrower.behaviour = "RKNIFEP";
    thrower.uncancellable = 1;
    thrower.speed = two ? 2.5 : 2.125;
    thrower.angle = boss.vars[0] + boss.vars[1];
    SpawnShotFan(boss.x, boss.y, thrower, 4, 90);
    boss.vars[1] += 27.5;
}

void SearcherDrop()
{
    DropScoreSquare(30, 179, 195, 90);
    DropItem(224, 180, ItemKindConnect, "CONECTITEM");
}

// ---- The Interceptor ---------------------------------------------------------
// vars[0] the heading of the fans, vars[2] their turn so far.

constexpr int32_t kShieldedFrames = 180;

struct CrossLine {
    const char* kind;
    double x, y, angle;
    int32_t nodes;
    const char* image;
    int32_t colour;
    int32_t param;
};

constexpr CrossLine kUpright = {"CROSSRED", 224.0, -2.0, 90.0, 71, "SLASERR", 0, 0};
constexpr CrossLine kAcross = {"CROSSBLUE", -26.0, 240.0, 0.0, 85, "SLASERB", 5, 0};
constexpr CrossLine kCrossLinesLapTwo[] = {
    kUpright,
    {"CROSSBLUE", 224.0, -2.0, 90.0, 71, "SLASERB", 5, 1},
    kAcross,
    {"CROSSRED", -26.0, 240.0, 0.0, 85, "SLASERR", 0, 1},
};

void LayCrossLine(const CrossLine& c)
{
    gBulletManager.SpawnLaser(Stage05ThinLine(c.x, c.y, c.angle, c.image, c.colour, c.kind, c.nodes, c.param));
}

void LayCrossLines()
{
    gSoundManager.PlayEffect("SLASER", 1.0);
    if (LapTwo()) {
        for (const CrossLine& c : kCrossLinesLapTwo)
            LayCrossLine(c);
        return;
    }
    LayCrossLine(kUpright);
    LayCrossLine(kAcross);
}

void FireTurningFans(Boss& boss)
{
    const bool two = LapTwo();
    BulletSpawn shot = Stage05Shot("TYUUDANW", 9, 5.0, 5.0, 7.5);
    shot.speed = 6.0;
    shot.spinSprite = 1;
    shot.spinSpeed = 150;
    for (int32_t j = 0; j <= 10; j += 5) {
        shot.angle = boss.vars[0] - 5 + j + boss.vars[2];
        SpawnShotFan(boss.x, boss.y, shot, two ? 3 : 2, two ? 120 : 180);
    }
}

void InterceptorSetup(Boss& boss)
{
    boss.vars[2] = 0.0;
}

void InterceptorAttack(Boss& boss)
{
    const bool two = LapTwo();
    const int32_t f = boss.phaseFrame;
    boss.invulnerable = f < kShieldedFrames ? 1 : 0;
    if (f == 120)
        LayCrossLines();
    if (f == kShieldedFrames)
        boss.vars[0] = AimFromBoss(boss) - (two ? 60.0 : 90.0);
    if (f >= kShieldedFrames && f % 5 == 0) {
        FireTurningFans(boss);
        if (f >= 360)
            boss.vars[2] += two ? 3.0 : 2.25;
    }
}

void InterceptorDrop()
{
    DropScoreSquare(40, 164, 180, 120);
    DropItem(224, 210, ItemKindExtend, "EXTENDITEM");
    DropItem(224, 150, ItemKindConnect, "CONECTITEM");
}

}  // namespace

void SearcherPhase(Boss& boss)
{
    RunRobot(boss, {{700, 40, 2}, SearcherSetup, SearcherAttack, SearcherDrop});
}

void InterceptorPhase(Boss& boss)
{
    const int32_t hp = LapTwo() ? 500 : 700;
    RunRobot(boss, {{hp, 80, 2}, InterceptorSetup, InterceptorAttack, InterceptorDrop});
}

}  // namespace Stage05Fight
