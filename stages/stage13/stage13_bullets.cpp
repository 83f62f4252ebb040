// Stage 13's bullet behaviours: shots that vanish after a while, shells that
// burst into falling sparks, shots that swing their speed back and forth,
// shots that wrap round the field (some flashing, some changing colour and
// speeding up at each wrap), and shots the boss can mirror through the
// field's centre.
#include "stages/stage13/stage13.h"
#include "stages/common/stage_behaviours.h"

#include "play/boss.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/common/stage_bullet_steps.h"
#include "stages/common/stage_kinds.h"

#include <cmath>
#include <iterator>

namespace {

void Bell()
{
    gSoundManager.PlayEffect("BELL", 1.0);
}

struct SparkFan {
    int32_t lapOneCount, lapOneStep, lapTwoCount, lapTwoStep;
    const char* imageKey;
    int32_t colour;
    double speed, hitRadius, grazeRadius;
};
constexpr SparkFan kSparkFans[] = {
    {8, 45, 10, 36, "SYOUDANR", 0, 3.0, 3.5, 5.25},
    {6, 60, 8, 45, "TYUUDANR", 2, 2.0, 5.0, 7.5},
    {5, 72, 5, 72, "OODAMAO", 1, 1.0, 15.0, 22.5},
};

// The shell bursts into three fans of sparks that fall until they are far
// below the field.
void Burst(Bullet& b)
{
    gSoundManager.PlayEffect("BAN", 1.0);
    b.work[0] = RngNextInt(360);
    const bool two = LapTwo();
    for (const SparkFan& f : kSparkFans) {
        BulletSpawn spark = Stage13Shot(f.imageKey, f.colour, f.hitRadius, f.grazeRadius, 5.0);
        spark.speed = f.speed;
        spark.angle = b.work[0];
        spark.accel = -0.025;
        spark.additive = 1;
        spark.spinSprite = 1;
        spark.spinSpeed = 150;
        spark.behaviour = "GRAVITY";
        spark.killOffscreen = 0;
        SpawnShotFan(b.x, b.y, spark, two ? f.lapTwoCount : f.lapOneCount, two ? f.lapTwoStep : f.lapOneStep);
    }
}

void MoveFireworks(Bullet& b)
{
    b.Accelerate();
    b.Advance();
    if (b.age == b.param)
        Burst(b);
    ++b.age;
}

constexpr double kGravityStep = 0.0125;
constexpr double kSparkFloor = 560.0;

void MoveGravity(Bullet& b)
{
    b.Accelerate();
    b.x = b.x + std::cos(b.angle) * b.speed;
    b.y = b.y + std::sin(b.angle) * b.speed + b.work[0];
    b.work[0] = b.work[0] + kGravityStep;
    if (b.y > kSparkFloor)
        b.dead = 1;
}

bool HasImage(const Bullet& b, const char* key)
{
    return b.image == gImageRegistry.Get(key);
}

// param frames in: back to the spawn speed, flashing in the other sprite;
// 2 x param frames in: towards the first limit again in the spawn sprite.
void MoveReverse(Bullet& b)
{
    if (b.age == 1) {
        b.work[0] = b.speed;
        b.work[1] = b.speedLimit;
    }
    b.Accelerate();
    if (b.age == b.param) {
        Bell();
        b.speedLimit = b.work[0];
        b.accel = -b.accel;
        b.image = gImageRegistry.Get(HasImage(b, "HANTENR") ? "KOMEDANR" : "KOMEDANB");
        b.appearing = 1;
    }
    if (b.age == 2 * b.param) {
        gSoundManager.PlayEffect("BELL2", 1.0);
        b.speedLimit = b.work[1];
        b.accel = -b.accel;
        b.image = gImageRegistry.Get(HasImage(b, "KOMEDANR") ? "HANTENR" : "HANTENB");
        b.appearing = 1;
    }
    b.Advance();
    ++b.age;
}

constexpr double kWrapLeft = 16.0;
constexpr double kWrapRight = 432.0;

void MoveLoop(Bullet& b)
{
    if (b.x < kWrapLeft) {
        b.x = kWrapRight;
        Bell();
    }
    if (b.x > kWrapRight) {
        b.x = kWrapLeft;
        Bell();
    }
    if (b.param > b.work[0] && b.y < 0.0) {
        b.y = 480.0;
        b.work[0] = b.work[0] + 1.0;
        Bell();
    }
    b.Advance();
    ++b.age;
}

// The flashing wraps land a little inside the far edge.
constexpr double kFlashLeft = 48.0;
constexpr double kFlashRight = 400.0;
constexpr double kFlashBottom = 448.0;

void MoveLoopFlash(Bullet& b)
{
    if (b.x < kWrapLeft) {
        b.x = kFlashRight;
        Bell();
        b.work[1] = 1.0;
    }
    if (b.x > kWrapRight) {
        b.x = kFlashLeft;
        Bell();
        b.work[1] = 1.0;
    }
    if (b.param > b.work[0] && b.y < 0.0) {
        b.y = kFlashBottom;
        b.work[0] = b.work[0] + 1.0;
        Bell();
        b.work[1] = 1.0;
    }
    if (b.work[1] == 1.0) {
        b.work[1] = 0.0;
        b.appearing = 1;
    }
    b.Advance();
    ++b.age;
}

constexpr double kCountedWraps = 5.0;

struct WrapColour {
    const char* imageKey;
    int32_t colour;
};
constexpr WrapColour kWrapColours[] = {{"YADANPU", 7}, {"YADANB", 5}, {"YADANG", 3}, {"YADANY", 2}};

// One counted wrap: the bullet lands at `to` on the axis it crossed.
void CountWrap(Bullet& b, double& axis, double to)
{
    axis = to;
    Bell();
    b.work[1] = 1.0;
    b.work[0] = b.work[0] + 1.0;
}

void Recolour(Bullet& b)
{
    const int32_t wraps = ToInt32(b.work[0]);
    if (wraps >= 1 && wraps <= 4) {
        b.image = gImageRegistry.Get(kWrapColours[wraps - 1].imageKey);
        b.colour = kWrapColours[wraps - 1].colour;
    }
    b.speed = b.speed + 0.5;
    b.work[1] = 0.0;
    b.appearing = 1;
}

void MoveLoopCounted(Bullet& b)
{
    if (b.work[0] < kCountedWraps) {
        if (b.x < kWrapLeft)
            CountWrap(b, b.x, kFlashRight);
        if (b.x > kWrapRight)
            CountWrap(b, b.x, kFlashLeft);
        if (b.y < 0.0)
            CountWrap(b, b.y, kFlashBottom);
    }
    if (b.work[1] == 1.0)
        Recolour(b);
    b.Advance();
    ++b.age;
}

constexpr double kMirrorX = 224.0;
constexpr double kMirrorY = 240.0;
constexpr double kMirrorFrames = 90.0;
constexpr double kMirrorTurn = 0.03490658476948738;  // 2 degrees
constexpr int32_t kMirrorAlpha = 160;
constexpr int32_t kPlainAlpha = 254;
constexpr int32_t kMirroredLife = 540;

// The flight to the mirror point through the field's centre, planned on
// its first frame.
void FlyToMirror(Bullet& b)
{
    b.collidable = 0;
    b.alpha = kMirrorAlpha;
    if (b.work[0] == 0.0) {
        b.work[1] = kMirrorX + (kMirrorX - b.x);
        b.work[2] = kMirrorY + (kMirrorY - b.y);
        b.work[3] = Distance(b.work[1] - b.x, b.work[2] - b.y);
        b.work[4] = b.work[3] / kMirrorFrames;
        b.work[5] = std::atan2(b.work[2] - b.y, b.work[1] - b.x);
    }
    b.x = b.x + std::cos(b.work[5]) * b.work[4];
    b.y = b.y + std::sin(b.work[5]) * b.work[4];
    b.angle = b.angle + kMirrorTurn;
    b.work[0] = b.work[0] + 1.0;
}

void MoveMirrored(Bullet& b)
{
    if (gBoss.vars[0] == 1.0) {
        FlyToMirror(b);
        return;
    }
    b.collidable = 1;
    b.alpha = kPlainAlpha;
    b.Advance();
    b.Accelerate();
    b.work[0] = 0.0;
    if (b.param != 0 && b.age == kMirroredLife)
        b.dead = 1;
    ++b.age;
}

constexpr BulletKind kKinds[] = {
    {"NOOUT", MoveForParamFrames},  {"FIREWORKS", MoveFireworks}, {"GRAVITY", MoveGravity},
    {"REVERSE", MoveReverse}, {"LOOP", MoveLoop},        {"LOOPAM", MoveLoopFlash},
    {"HANTEN", MoveMirrored}, {"LOOPAB", MoveLoopCounted},
};
const BulletKindTable kKindTable(kKinds);

}  // namespace

BulletSpawn Stage13Shot(const char* imageKey, int32_t colour, double hitRadius, double grazeRadius,
                        double appearFrames)
{
    return PlainShot(imageKey, colour, hitRadius, grazeRadius, appearFrames);
}

void Stage13UpdateBullet(Bullet& b)
{
    if (MoveNormalBullet(b))
        return;
    kKindTable.Run(b);
}
