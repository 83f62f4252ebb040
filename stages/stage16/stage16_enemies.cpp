// Stage 16's small enemies: the materialising entry of the robots and
// charms, and the robots: a medium robot firing swinging rings, one turning
// a wheel of bullets that clears the field when shot down, and small robots
// flying off along their aim line, firing sideways. The charms and ghosts
// are in stage16_enemies_spirits.cpp.
#include "stages/stage16/stage16.h"

#include "services/numeric.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/common/stage_behaviours.h"
#include "stages/common/stage_single_trig.h"
#include "stages/common/stage_zako_steps.h"
#include "stages/common/stage_zako_drops.h"

#include <cmath>
#include <iterator>

namespace {

// Runs stage 16's robots frame by frame and sends every small enemy of the stage to its runner and
// drop by pattern name. Robots and charms start in state 0, where Materialise grows and lights
// them on the way from (224, 136) to their target. Only on the frame it returns true does a runner
// fill its own work slots. From then on each runner acts only in the main state: it fires on its
// timer and moves until it marks itself dead. Materialise keeps the target in work[6] and work[7],
// and the runners here use only work[0] to work[4].
constexpr int32_t kAppearX = 224;
constexpr int32_t kAppearY = 136;
// Materialise reads the hit points, the materialising frames and the two collision radii from
// these rows.
constexpr Stage16::Materialising kMediumRobot = {150, 90, 16.0, 48.0};
constexpr Stage16::Materialising kSmallRobot = {5, 60, 8.0, 24.0};

// Sets every brightness channel to the same value; Materialise starts it at 0 and raises it a step
// each frame.
void SetLight(Enemy& e, int32_t value)
{
    for (int32_t& c : e.brightness)
        c = value;
}

// ---- MROBOH: swinging rings -----------------------------------------------

void FireSwingingRing(Enemy& e)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    // work[1] picks the ring: 0 gives blue rings turning by +2, any other value gives green rings
    // turning by -2.
    const bool blue = e.work[1] == 0.0;
    BulletSpawn ring = blue ? PlainShot("DANGANB", 5, 3.0, 4.5, 5.0) : PlainShot("DANGANG", 3, 3.0, 4.5, 5.0);
    ring.x = e.x;
    ring.y = e.y;
    ring.speed = 2.0;
    // The base heading is the random offset in work[0] plus the sweep in work[2], and the sweep
    // drops 5 degrees per ring. With work[0] = 100, the first three rings start at 100, 95 and 90
    // degrees.
    ring.angle = e.work[2] + e.work[0];
    ring.turnRate = blue ? 2.0 : -2.0;
    ring.behaviour = "WAVE";
    ring.param = 30;
    gBulletManager.SpawnRing(ring, 12, 30, e.work[2] + e.work[0], 30.0);
    e.work[2] = e.work[2] - 5.0;
    // On lap two the colour alternates ring by ring; on lap one work[1] stays 0, so every ring is
    // blue.
    if (LapTwo())
        e.work[1] = 1.0 - e.work[1];
}

void RunRingRobot(Enemy& e)
{
    if (e.state == 0) {
        // The work slots are set only on the frame materialising ends: a random offset from
        // RngNextInt(360), the blue colour and a zero sweep.
        if (Stage16::Materialise(e, kMediumRobot)) {
            e.work[0] = RngNextInt(360);
            e.work[1] = 0.0;
            e.work[2] = 0.0;
        }
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    // Fires only after the first 45 main-state frames, on multiples of the period ByLap picks;
    // with a period of 20, the volleys come at frames 60, 80, 100 and on.
    if (t > 45 && t % ByLap(20, 10) == 0)
        FireSwingingRing(e);
    ++e.stateTimer;
    // Drifts down one pixel every second frame and is removed once its y passes 496.
    if (e.stateTimer % 2 == 0)
        e.y += 1;
    if (e.y > 496)
        e.dead = 1;
}

// ---- MROBOK: the wheel -----------------------------------------------------

// The base headings of a wheel point by its angle (whole degrees, not
// wrapped): two on LAP 1, a third between them on LAP 2.
struct Bases {
    double first, second, third;
};

// The quadrant of a point's angle picks its headings. For example, a = 100 gives 270 and 0, plus
// 315 on lap two. Any angle below 90, negative ones included, takes the first case, and any angle
// of 270 or more takes the last.
Bases BasesAt(int32_t a)
{
    if (a < 90)
        return {270.0, 180.0, 225.0};
    if (a < 180)
        return {270.0, 0.0, 315.0};
    if (a < 270)
        return {90.0, 0.0, 45.0};
    return {90.0, 180.0, 135.0};
}

void FireWheel(Enemy& e)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const bool two = LapTwo();
    BulletSpawn shot = PlainShot("DANGANW", 9, 3.0, 4.5, 5.0);
    shot.speed = 1.5;
    shot.speedLimit = 3.5;
    shot.accel = 0.05;
    shot.additive = 1;
    // Twenty points 18 degrees apart on a circle of radius 100 round the robot. The circle turns
    // back by half the wheel angle in work[4], while each shot's heading turns forward by the
    // whole of it.
    for (int32_t point = 0; point < 360; point += 18) {
        // With work[4] = 20, the first point sits at 45 - 10 = 35 degrees, the next at 53, and so
        // on.
        const int32_t a = ToInt32(45.0 - 0.5 * e.work[4]) + point;
        const double px = e.x + 100.0 * SingleCos(a);
        const double py = e.y + 100.0 * SingleSin(a);
        const Bases b = BasesAt(a);
        // The bases go into work[0..2] so the inner loop can index them. On lap one work[2] keeps
        // its old value but the loop never reads it.
        e.work[0] = b.first;
        e.work[1] = b.second;
        if (two)
            e.work[2] = b.third;
        for (int32_t i = 0; i < (two ? 3 : 2); ++i) {
            shot.angle = e.work[i] + e.work[4];
            SpawnShot(px, py, shot);
        }
    }
    // The wheel angle grows 10 degrees per volley on lap one and 5 on lap two.
    e.work[4] = e.work[4] + (two ? 5.0 : 10.0);
}

void RunWheelRobot(Enemy& e)
{
    if (e.state == 0) {
        if (Stage16::Materialise(e, kMediumRobot)) {
            // Clears work[0..4], the wheel angle in work[4] included.
            for (int32_t i = 0; i < 5; ++i)
                e.work[i] = 0.0;
        }
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    // Fires between frames 46 and 479, glides toward (224, 496) over 120 frames from frame 481,
    // and is removed at frame 600.
    if (t > 45 && t < 480 && t % ByLap(20, 10) == 0)
        FireWheel(e);
    if (t > 480)
        e.MoveTo(224.0, 496.0, 120);
    if (t == 600)
        e.dead = 1;
    ++e.stateTimer;
}

// Shot down, it turns the field's bullets into items first.
void DropClearingPair(const Enemy& e)
{
    // The field's bullets become items before the pair drops.
    StageScript::ClearBulletsToItems();
    DropConnectItemPair(e);
}

// ---- LROBO: the small robot --------------------------------------------------

void FireSideways(const Enemy& e)
{
    gSoundManager.PlayEffect("SHOT", 0.3);
    BulletSpawn shot = PlainShot("DANGANY", 2, 3.0, 4.5, 5.0);
    shot.speed = 3.0;
    if (LapTwo()) {
        shot.angle = e.work[0] - 45.0;
        SpawnShotFan(e.x, e.y, shot, 4, 90);
        shot = PlainShot("DANGANR", 0, 3.0, 4.5, 5.0);
        shot.speed = 3.0;
    }
    // The last fan starts 90 degrees before the heading. On lap two it uses the red shot, because
    // the yellow spawn above was replaced.
    shot.angle = e.work[0] - 90.0;
    SpawnShotFan(e.x, e.y, shot, 2, 180);
}

void RunSmallRobot(Enemy& e)
{
    if (e.state == 0) {
        if (Stage16::Materialise(e, kSmallRobot)) {
            // The heading is the aim at the player plus a random offset from RngNextInt(10), less
            // 10 degrees. Speed in work[1] starts at 0.
            const double aim = AimAtPlayer(e.x, e.y);
            const int32_t spread = RngNextInt(10);
            e.work[0] = aim - 10.0 + spread;
            e.work[1] = 0.0;
        }
        return;
    }
    if (e.state != kZakoMainState)
        return;
    // Fires on main-state frames 4, 9, 14 and on.
    if (e.stateTimer % 5 == 4)
        FireSideways(e);
    const double heading = e.work[0] * kDegToRad;
    // Position is converted to whole pixels every frame. Speed grows by 0.05 a frame, so after 100
    // frames the robot moves 5 pixels along its heading each frame.
    e.x = ToInt32(e.x + std::cos(heading) * e.work[1]);
    e.y = ToInt32(e.y + std::sin(heading) * e.work[1]);
    e.work[1] = e.work[1] + 0.05;
    // Removed on the frame its timer passes 240, wherever it is.
    if (++e.stateTimer > 240)
        e.dead = 1;
}

// Each row pairs a pattern name with its runner and its drop; the charm and ghost rows point into
// the Stage16 namespace.
constexpr ZakoPattern kPatterns[] = {
    {"MROBOH", RunRingRobot, DropConnectItemPair},
    {"MROBOK", RunWheelRobot, DropClearingPair},
    {"LROBO", RunSmallRobot, DropScoreScatter<4>},
    {"ONMYOUS", Stage16::RunRedCharm, Stage16::DropRedCharm},
    {"ONRYOU", Stage16::RunGhost, Stage16::DropGhost},
    {"ONMYOUR", Stage16::RunGreenCharm, Stage16::DropGreenCharm},
};

}  // namespace

namespace Stage16 {

// On the first call (initialised 0) it sets the hit points and puts the enemy at the appearance
// point. It copies the target from param[0..1] into work[6..7] and starts it dark and at scale 0.
// Every call then steps toward the target and adds 1/frames to the scale and 255/frames to the
// brightness, so after frames calls it is full size and nearly full light. It returns false until
// stateTimer passes frames. It then enters the main state, sets both radii and returns true.
bool Materialise(Enemy& e, const Materialising& in)
{
    if (e.initialised == 0) {
        e.SetHitPoints(in.hp, 0.0, 0.0);
        e.x = kAppearX;
        e.y = kAppearY;
        e.work[6] = e.param[0];
        e.work[7] = e.param[1];
        SetLight(e, 0);
        e.scale = 0.0;
    }
    e.MoveTo(e.work[6], e.work[7], in.frames);
    e.facing = 0;
    e.scale = e.scale + 1.0 / in.frames;
    ++e.stateTimer;
    SetLight(e, ToInt32(e.brightness[0] + 255.0 / in.frames));
    // The call that takes stateTimer past frames is the last. EnterZakoMainState then restarts the
    // timer from 0 for the main state.
    if (e.stateTimer <= in.frames)
        return false;
    EnterZakoMainState(e, true);
    e.playerRadius = in.playerRadius;
    e.shotRadius = in.shotRadius;
    return true;
}

}  // namespace Stage16

// Runs one frame of a stage 16 small enemy through the pattern table.
void Stage16UpdateZako(Enemy& e)
{
    RunZakoPattern(e, kPatterns, std::size(kPatterns));
}
