// Stage 2's bullet behaviours: the blooming flower shots, the water that
// runs along a line and floods, the braking shots, the whirlpools, and the
// anchors with the water and the wall waves they throw up.
#include "stages/stage02/stage02.h"
#include "stages/common/stage_behaviours.h"

#include "services/numeric.h"
#include "services/registries.h"
#include "services/sound_manager.h"

#include <cmath>

namespace {

// The single-precision pi, held as a double.
constexpr double kPi = 3.1415927410125732;
constexpr double kFieldLeft = 32.0;
constexpr double kFieldRight = 416.0;
constexpr double kFieldTop = 16.0;
constexpr double kFieldBottom = 464.0;
constexpr double kMiddleX = 224.0;
constexpr double kMiddleY = 240.0;
constexpr int32_t kTrailLayer = 2;
constexpr int32_t kAnchorStayFrames = 150;
constexpr int32_t kWaterPeriod = 13;
constexpr double kWaveStep = 15.0;

bool LapTwo()
{
    return gStageState.lapTwo != 0;
}

bool Outside(const Bullet& b)
{
    return b.x < kFieldLeft || b.x > kFieldRight || b.y < kFieldTop || b.y > kFieldBottom;
}

void MoveBackward(Bullet& b, double speed)
{
    b.x = b.x + std::cos(b.angle + kPi) * speed;
    b.y = b.y + std::sin(b.angle + kPi) * speed;
}

double Degrees(double radians)
{
    return radians * kRadToDeg;
}

// Every third frame the anchor leaves a splash behind it.
void AnchorTrail(const Bullet& b)
{
    if (b.age % 3 != 0)
        return;
    gEffectManager.Spawn(ToInt32(b.x), ToInt32(b.y), "ANCHOR", gImageRegistry.Get("ANCEFFECT"), kTrailLayer,
                         ToInt32(Degrees(b.angle) + 180.0), 0);
}

// The anchor's own flight: the trail, the speed change, backwards.
void FlyAnchor(Bullet& b)
{
    AnchorTrail(b);
    b.speed = b.speed + b.accel;
    MoveBackward(b, b.speed);
}

// Hangs still for 240 - param frames, then flies off.
void MoveFlower(Bullet& b)
{
    if (b.age > 240 - b.param) {
        if (b.speedLimit >= b.speed)
            b.speed = b.speed + b.accel;
        b.Advance();
    }
    ++b.age;
}

// Boss vars: 0 the water line, 1 the count that reached it, 2 the boss's
// count that flooding water takes from, 3 flood mode at exactly 1.
void MoveWater(Bullet& b)
{
    double* vars = gBoss.vars;
    if (b.work[1] == 0.0 && b.y >= vars[0]) {
        const bool left = b.x < kMiddleX;
        const bool toMiddle = b.maxTurn >= 0.0;
        b.angle = left == toMiddle ? 0.0 : kPi;
        if (b.work[0] == 0.0) {
            vars[1] = vars[1] + 1.0;
            b.work[0] = 1.0;
        }
        b.work[1] = b.work[1] + 1.0;
    }
    const bool flood = vars[3] == 1.0;
    if (b.work[1] == 1.0 && (!flood || b.y < kFieldBottom)) {
        if (b.x > kFieldRight)
            b.angle = kPi;
        else if (b.x < kFieldLeft)
            b.angle = 0.0;
    }
    if (flood) {
        if (b.x < 16.0 || b.x > 432.0) {
            vars[2] = vars[2] - 1.0;
            b.dead = 1;
            return;
        }
        b.work[2] = b.work[2] + 1.0;
        if (ToInt32(b.work[2]) % 25 == 0)
            b.y = b.y + 5.5;
        if (b.work[2] >= 1000.0)
            b.work[2] = 0.0;
    }
    b.Accelerate();
    b.Advance();
    ++b.age;
}

// Speeds up only once its age has reached the spawn's turn rate taken back
// to degrees, and never turns.
void MoveBrakingShot(Bullet& b)
{
    if (Degrees(b.turnRate) <= b.age)
        b.Accelerate();
    b.Advance();
    ++b.age;
}

// A whirlpool bullet: round the middle of the field on a shrinking radius,
// gone once it reaches the middle.
void Swirl(Bullet& b, double turn, double closing, double shrink)
{
    b.angle = b.angle + turn;
    const double distance = b.param - b.work[0];
    b.x = kMiddleX + std::cos(b.angle) * distance;
    b.y = kMiddleY + std::sin(b.angle) * distance;
    b.work[0] = b.work[0] + closing;
    if (b.scale > 0.5)
        b.scale = b.scale - shrink;
    if (b.x > 209.0 && b.x < 239.0 && b.y > 225.0 && b.y < 255.0)
        b.dead = 1;
}

void MoveWhirl(Bullet& b)
{
    if (LapTwo())
        Swirl(b, b.turnRate, 2.5, 0.0166);
    else
        Swirl(b, b.turnRate * 0.5, 1.25, 0.0083);
}

// The turn comes from the boss (vars 4, degrees per frame).
void MoveOuterWhirl(Bullet& b)
{
    Swirl(b, gBoss.vars[4] * kDegToRad, 2.5, 0.0166);
}

// Thrown backwards until it hits the wall, where it sticks; after 120
// frames it slides out slowly and is gone 180 frames later.
void MoveAnchor(Bullet& b)
{
    if (b.age > 30 && b.work[0] == 0.0)
        FlyAnchor(b);
    if (Outside(b)) {
        if (b.work[0] == 0.0) {
            gSoundManager.PlayEffect("DON", 1.0);
            b.work[0] = 1.0;
        }
        b.speed = 0.0;
        if (b.work[1] > 120.0) {
            b.speed = 0.5;
            if (b.work[2] == 180.0)
                b.dead = 1;
            MoveBackward(b, 0.5);
            b.work[2] = b.work[2] + 1.0;
        }
        b.work[1] = b.work[1] + 1.0;
    }
    ++b.age;
}

// Three pairs of drops 60 degrees either side of the anchor.
void SpawnWaterPairs(const Bullet& b, double speedLimit)
{
    BulletSpawn drop = Stage02Shot("KOUDANLB", 4, 3.5);
    drop.speed = 0.25;
    drop.speedLimit = speedLimit;
    drop.accel = 0.05;
    drop.appearFrames = 10.0;
    drop.additive = 1;
    drop.animated = 1;
    drop.behaviour = "AncWater";
    const double heading = Degrees(b.angle);
    for (const int32_t param : {60, 70, 80}) {
        drop.param = param;
        drop.angle = heading - 60.0;
        SpawnShot(b.x, b.y, drop);
        drop.angle = heading + 60.0;
        SpawnShot(b.x, b.y, drop);
    }
}

BulletSpawn WaveShot(double heading, int32_t param, double speed, double speedLimit)
{
    BulletSpawn wave = Stage02Shot("MIZUDANLB", 4, 3.0);
    wave.speed = speed;
    wave.speedLimit = speedLimit;
    wave.angle = heading;
    wave.accel = -0.06;
    wave.uncancellable = 1;
    wave.behaviour = "AncWave";
    wave.param = param;
    return wave;
}

// Where a wall wave starts: two points 50 pixels either side of the hit,
// on the wall, and the heading into it.
struct WallHit {
    double x1, y1, x2, y2, heading;
    int32_t param1;
};

WallHit HitOf(const Bullet& b)
{
    if (b.x < kFieldLeft)
        return {16.0, b.y - 50.0, 16.0, b.y + 50.0, 180.0, 0};
    if (b.x > kFieldRight)
        return {432.0, b.y - 50.0, 432.0, b.y + 50.0, 0.0, 0};
    if (b.y < kFieldTop)
        return {b.x - 50.0, 0.0, b.x + 50.0, 0.0, 270.0, 2};
    return {b.x - 50.0, 480.0, b.x + 50.0, 480.0, 90.0, 2};
}

// A still pair, then four faster pairs that pass the wave on along the wall.
void SpawnWallWave(const Bullet& b)
{
    const WallHit hit = HitOf(b);
    for (int32_t i = 0; i < 5; ++i) {
        const double speed = 1.5 + 0.5 * i;
        const double limit = i == 0 ? 0.0 : 1.0;
        SpawnShot(hit.x1, hit.y1, WaveShot(hit.heading, hit.param1, speed, limit));
        SpawnShot(hit.x2, hit.y2, WaveShot(hit.heading, hit.param1 + 1, speed, limit));
    }
}

bool NearBoss(const Bullet& b)
{
    return gBoss.x - 32.0 < b.x && b.x < gBoss.x + 32.0 && gBoss.y - 32.0 < b.y && b.y < gBoss.y + 32.0;
}

// Back at the boss the anchor breaks into four shots.
void BurstAnchor(Bullet& b)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn shot = Stage02Shot("TYUUDANB", 5, 5.0);
    shot.speed = 0.75;
    shot.angle = AimAtPlayer(b.x, b.y) + Degrees(b.angle);
    shot.appearFrames = 30.0;
    shot.spinSprite = 1;
    shot.spinSpeed = 150;
    SpawnShotFan(b.x, b.y, shot, 4, 90);
    b.dead = 1;
}

// work[0] counts the frames in the wall, work[1] is 1 on the way back.
void MoveReturningAnchor(Bullet& b)
{
    if (b.age > 30 && b.work[0] == 0.0) {
        FlyAnchor(b);
        if (b.age % kWaterPeriod == 0)
            SpawnWaterPairs(b, 2.0);
    }
    if (b.work[1] == 0.0 && Outside(b)) {
        b.work[0] = b.work[0] + 1.0;
        if (b.work[0] == 1.0) {
            gSoundManager.PlayEffect("DON", 1.0);
            SpawnWallWave(b);
        }
        if (b.work[0] == kAnchorStayFrames) {
            b.age = 30;
            b.work[1] = b.work[1] + 1.0;
            b.speed = -b.speed;
            b.work[4] = 0.0;
        }
    }
    if (b.age > 30 && b.work[1] == 1.0) {
        FlyAnchor(b);
        if (b.age % kWaterPeriod == 0)
            SpawnWaterPairs(b, 2.5);
        if (NearBoss(b)) {
            BurstAnchor(b);
            return;
        }
    }
    ++b.age;
}

// Creeps at its spawn speed until its age passes param.
void MoveAnchorWater(Bullet& b)
{
    if (b.age > b.param)
        b.Accelerate();
    MoveBackward(b, b.speed);
    ++b.age;
}

// The next splash 15 pixels on along the wall, by param: 0 up, 1 down,
// 2 left, 3 right. False when it would leave the field.
bool NextSplash(const Bullet& b, double& x, double& y, double& heading)
{
    const bool leftWall = b.x < kMiddleX;
    const bool topWall = b.y < kMiddleY;
    const double wallX = leftWall ? 16.0 : 432.0;
    const double wallY = topWall ? 0.0 : 480.0;
    const double sideHeading = leftWall ? 180.0 : 0.0;
    const double endHeading = topWall ? 270.0 : 90.0;
    switch (b.param) {
    case 0: x = wallX; y = b.y - kWaveStep; heading = sideHeading; return y >= kFieldTop;
    case 1: x = wallX; y = b.y + kWaveStep; heading = sideHeading; return y <= kFieldBottom;
    case 2: x = b.x - kWaveStep; y = wallY; heading = endHeading; return x >= kFieldLeft;
    case 3: x = b.x + kWaveStep; y = wallY; heading = endHeading; return x <= kFieldRight;
    default: return false;
    }
}

// One propagating splash and four still ones on top of it.
void PassWaveOn(const Bullet& b)
{
    double x = 0.0, y = 0.0, heading = 0.0;
    if (!NextSplash(b, x, y, heading))
        return;
    const double speed = b.work[4] - 0.075;
    SpawnShot(x, y, WaveShot(heading, b.param, speed, 1.0));
    for (int32_t i = 0; i < 4; ++i)
        SpawnShot(x, y, WaveShot(heading, b.param, speed, 0.0));
}

// Leaps out of the wall, falls back; a propagating one passes the wave on
// in its fifth frame.
void MoveWallWave(Bullet& b)
{
    if (b.work[3] == 0.0) {
        b.work[3] = 1.0;
        b.work[4] = b.speed;
    }
    b.speed = b.speed + b.accel;
    MoveBackward(b, b.speed);
    if (b.speedLimit == 1.0 && b.age == 5)
        PassWaveOn(b);
    ++b.age;
}

struct Behaviour {
    std::string_view name;
    void (*move)(Bullet&);
};

constexpr Behaviour kBehaviours[] = {
    {"FLOWER", MoveFlower},          {"WATER", MoveWater},
    {"WSHOT", MoveBrakingShot},      {"UZU", MoveWhirl},
    {"UZUO", MoveOuterWhirl},        {"ANCHOR", MoveAnchor},
    {"CAnchor", MoveReturningAnchor}, {"AncWater", MoveAnchorWater},
    {"AncWave", MoveWallWave},
};

}  // namespace

BulletSpawn Stage02Shot(const char* imageKey, int32_t colour, double hitRadius)
{
    return PlainShot(imageKey, colour, hitRadius, hitRadius * 1.5, 0.0);
}

void Stage02UpdateBullet(Bullet& b)
{
    if (MoveNormalBullet(b))
        return;
    for (const Behaviour& k : kBehaviours) {
        if (b.behaviour == k.name) {
            k.move(b);
            return;
        }
    }
}
