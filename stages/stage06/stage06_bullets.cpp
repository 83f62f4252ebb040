// Stage 6's bullet behaviours: shots that bounce off the walls, stand and
// go, or jump; rabbits that run for the cage in the middle; stars that
// bounce, burst or wrap round; balls that fire while the player holds the
// direction they watch; and rice grains on a widening spiral round the boss.
#include "stages/stage06/stage06.h"
#include "stages/common/stage_behaviours.h"
#include "stages/common/stage_kinds.h"

#include "play/boss.h"
#include "play/play_field.h"
#include "services/input_state.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/sound_manager.h"

#include <cmath>
#include <iterator>
#include <string_view>

namespace {

// The shared scratch values: s0 and s1.
double& S0(Bullet& b)
{
    return b.work[0];
}
double& S1(Bullet& b)
{
    return b.work[1];
}

void MoveReflect(Bullet& b)
{
    if (b.param > S0(b))
        S0(b) = S0(b) + BounceOffField(b.x, b.y, b.angle);
    b.Advance();
    ++b.age;
}

void MoveStopGo(Bullet& b)
{
    if (b.age > b.param)
        b.MoveNormal();
    ++b.age;
}

constexpr double kWarpJump = 15.0;
constexpr int32_t kWarpRestart = 152;

// Waits 121 frames, then six jumps five frames apart, each turned by the
// turn rate from the one before; then again.
void MoveWarp(Bullet& b)
{
    if (b.age == 1)
        S1(b) = kWarpJump;
    if (b.age > 122 && b.age % 5 == 0) {
        S0(b) = S0(b) + b.turnRate;
        b.x = b.x + std::cos(b.angle + S0(b)) * S1(b);
        b.y = b.y + std::sin(b.angle + S0(b)) * S1(b);
    }
    ++b.age;
    if (b.age == kWarpRestart) {
        b.age = 2;
        S1(b) = kWarpJump;
    }
}

constexpr double kCageX = 224.0;
constexpr double kCageY = 240.0;
constexpr double kCageReach = 32.0;

// Near the cage the rabbit becomes a slowing light ray that turns.
void BecomeLight(Bullet& b)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    S1(b) = 1.0;
    b.image = gImageRegistry.Get("KOUDANR");
    b.colour = 0;
    b.hitRadius = 3.5;
    b.grazeRadius = 5.25;
    b.additive = 1;
    b.animated = 1;
    b.accel = -0.05;
    b.speedLimit = 1.25;
}

void MoveRabbit(Bullet& b)
{
    if (S0(b) == 0.0) {
        b.angle = std::atan2(kCageY - b.y, kCageX - b.x);
        S0(b) = 1.0;
    }
    b.Accelerate();
    if (S1(b) == 0.0) {
        const double dx = b.x - kCageX;
        const double dy = b.y - kCageY;
        const double reach = b.hitRadius + kCageReach;
        if (dx * dx + dy * dy <= reach * reach)
            BecomeLight(b);
    }
    if (S1(b) != 0.0)
        b.Turn();
    b.Advance();
}

// A star stops after a bounce or wrap: yellow after the first, red after
// any later one.
void StopStar(Bullet& b)
{
    b.speed = 0.0;
    S1(b) = 0.0;
    const bool first = S0(b) == 1.0;
    b.image = gImageRegistry.Get(first ? "BSTARY" : "BSTARR");
    b.colour = first ? 2 : 0;
    b.speedLimit = first ? 1.25 : 1.5;
    b.spin = first ? 4.0 : 8.0;
}

// A star may bounce or wrap param times, at least 61 frames apart.
bool StarMayTurn(Bullet& b)
{
    return b.param > S0(b) && S1(b) > 60.0;
}

void MoveBouncingStar(Bullet& b)
{
    b.Accelerate();
    if (StarMayTurn(b)) {
        const int32_t bounces = BounceOffField(b.x, b.y, b.angle);
        if (bounces > 0) {
            S0(b) = S0(b) + bounces;
            StopStar(b);
        }
    }
    b.Advance();
    ++b.age;
    S1(b) = S1(b) + 1.0;
}

constexpr double kWrapLeft = 16.0;
constexpr double kWrapRight = 432.0;

void MoveWrappingStar(Bullet& b)
{
    b.Accelerate();
    if (StarMayTurn(b)) {
        bool wrapped = true;
        if (b.x < kWrapLeft)
            b.x = kWrapRight;
        else if (b.x > kWrapRight)
            b.x = kWrapLeft;
        else
            wrapped = false;
        if (wrapped) {
            S0(b) = S0(b) + 1.0;
            StopStar(b);
        }
    }
    b.Advance();
    ++b.age;
    S1(b) = S1(b) + 1.0;
}

struct SparkLook {
    const char* image;
    int32_t colour;
    int32_t spinSpeed;
};
constexpr SparkLook kSparks[] = {{"STARB", 5, 2}, {"STARY", 2, 4}, {"STARR", 0, 8}};

// Two sparks 90 degrees apart from `from` degrees.
void Burst(const Bullet& b, double from)
{
    const SparkLook& look = kSparks[b.param == 0 ? 0 : b.param == 1 ? 1 : 2];
    BulletSpawn spark = Stage06Shot(look.image, look.colour, 3.5, 5.25, 5.0);
    spark.speedLimit = LapTwo() ? 1.5 : 0.75;
    spark.accel = 0.025;
    spark.angle = from;
    spark.spinSprite = 1;
    spark.spinSpeed = look.spinSpeed;
    SpawnShotFan(b.x, b.y, spark, 2, 90);
}

// At each wall the star bursts into sparks and is gone; a corner gives two
// bursts.
void MoveBurstingStar(Bullet& b)
{
    b.Accelerate();
    if (b.x < kFieldLeft) {
        Burst(b, -45.0);
        b.dead = 1;
    } else if (b.x > kFieldRight) {
        Burst(b, 135.0);
        b.dead = 1;
    }
    if (b.y < kFieldTop) {
        Burst(b, 45.0);
        b.dead = 1;
    } else if (b.y > kFieldBottom) {
        Burst(b, 225.0);
        b.dead = 1;
    }
    b.Advance();
}

// The balls' shot at the player: one, or on a fan of three.
void FireAtPlayer(const Bullet& b, const char* image, int32_t colour, double speed, int32_t count)
{
    BulletSpawn shot = Stage06Shot(image, colour, 3.5, 5.25, 5.0);
    shot.speed = speed;
    shot.animated = 1;
    const double aim = AimAtPlayer(b.x, b.y);
    if (count == 1) {
        shot.angle = aim;
        SpawnShot(b.x, b.y, shot);
    } else {
        shot.angle = aim - 5.0;
        SpawnShotFan(b.x, b.y, shot, count, 5);
    }
}

// What a watching ball does while its direction is held, by lap or kind.
struct BallFire {
    const char* heldImage;
    const char* idleImage;
    int32_t period;
    int32_t bulletLimit;
    const char* shotImage;
    int32_t shotColour;
    double shotSpeed;
    int32_t shotCount;
};
constexpr BallFire kBallLap1{"OODAMAR", "OODAMAG", 60, 400, "HITOO", 1, 1.0, 1};
constexpr BallFire kBallLap2{"OODAMAR", "OODAMAG", 30, 600, "HITOO", 1, 3.25, 3};
constexpr BallFire kCirclingBall{"OODAMAW", "OODAMAY", 30, 1500, "HITOW", 9, 2.0, 3};

// While held, every period frames of the hold "SHOT" and, below the
// bullet limit, the shot; let go, the ball shows its idle look and its
// count starts again.
void WatchDirection(Bullet& b, InputAction action, const BallFire& fire)
{
    if (gInputState.GetHeldFrames(action) > 0) {
        b.image = gImageRegistry.Get(fire.heldImage);
        if (ToInt32(S0(b)) % fire.period == 0) {
            gSoundManager.PlayEffect("SHOT", 1.0);
            if (gBulletManager.bulletCount < fire.bulletLimit)
                FireAtPlayer(b, fire.shotImage, fire.shotColour, fire.shotSpeed, fire.shotCount);
        }
        S0(b) = S0(b) + 1.0;
    } else {
        b.image = gImageRegistry.Get(fire.idleImage);
        S0(b) = 0.0;
    }
}

constexpr int32_t kWatchAfter = 120;

void MoveBall(Bullet& b)
{
    if (b.age > kWatchAfter && (b.param == 3 || b.param == 4))
        WatchDirection(b, b.param == 3 ? InputAction::Left : InputAction::Right, LapTwo() ? kBallLap2 : kBallLap1);
    ++b.age;
}

// The circling balls' rectangle, and the edge each is on (its param):
// 1 top, 4 right, 2 bottom, 3 left.
constexpr double kRectLeft = 64.0;
constexpr double kRectTop = 48.0;
constexpr double kRectRight = 384.0;
constexpr double kRectBottom = 432.0;
constexpr double kCircleSpeed = 2.0;

void CircleRectangle(Bullet& b)
{
    switch (b.param) {
    case 1:
        b.x = b.x + kCircleSpeed;
        if (b.x > kRectRight) {
            b.x = kRectRight;
            b.param = 4;
        }
        break;
    case 4:
        b.y = b.y + kCircleSpeed;
        if (b.y > kRectBottom) {
            b.y = kRectBottom;
            b.param = 2;
        }
        break;
    case 2:
        b.x = b.x - kCircleSpeed;
        if (b.x < kRectLeft) {
            b.x = kRectLeft;
            b.param = 3;
        }
        break;
    case 3:
        b.y = b.y - kCircleSpeed;
        if (b.y < kRectTop) {
            b.y = kRectTop;
            b.param = 1;
        }
        break;
    default: break;
    }
}

// The direction toward each edge: top Up, bottom Down, left Left, right Right.
bool EdgeAction(int32_t edge, InputAction& action)
{
    switch (edge) {
    case 1: action = InputAction::Up; return true;
    case 2: action = InputAction::Down; return true;
    case 3: action = InputAction::Left; return true;
    case 4: action = InputAction::Right; return true;
    default: return false;
    }
}

void MoveCirclingBall(Bullet& b)
{
    CircleRectangle(b);
    InputAction action = InputAction::Up;
    if (b.age > kWatchAfter && EdgeAction(b.param, action))
        WatchDirection(b, action, kCirclingBall);
    ++b.age;
}

constexpr double kSpiralEnd = 464.0;

// s0 the radius round the boss, s1 the frames; the speed is the wobble's
// frequency in degrees a frame and the param the growth of the radius.
void MoveSpiral(Bullet& b)
{
    b.x = gBoss.x + std::cos(b.angle) * S0(b);
    b.y = gBoss.y + std::sin(b.angle) * S0(b);
    b.angle = b.angle + 0.01 * std::sin(b.speed * S1(b) * kDegToRad);
    S0(b) = S0(b) + b.param;
    S1(b) = S1(b) + 1.0;
    if (S0(b) >= kSpiralEnd)
        b.dead = 1;
}

constexpr BulletKind kKinds[] = {
    {"REFLECT", MoveReflect},       {"STOPGO", MoveStopGo},     {"WARP", MoveWarp},
    {"RABBIT", MoveRabbit},         {"STPOIFUL", MoveBouncingStar}, {"BUPOIFUL", MoveBurstingStar},
    {"LOPOIFUL", MoveWrappingStar}, {"TOROI", MoveBall},        {"TOROI2", MoveCirclingBall},
    {"HANDLE", MoveSpiral},
};
const BulletKindTable kKindTable(kKinds);

}  // namespace

BulletSpawn Stage06Shot(const char* imageKey, int32_t colour, double hitRadius, double grazeRadius,
                        double appearFrames)
{
    return PlainShot(imageKey, colour, hitRadius, grazeRadius, appearFrames);
}

void Stage06UpdateBullet(Bullet& b)
{
    if (!MoveNormalBullet(b))
        kKindTable.Run(b);
}
