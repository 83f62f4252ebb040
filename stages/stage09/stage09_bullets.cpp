// Stage 9's bullet behaviours: homing talismans that bounce, talismans that
// change as they cross the boss's fire rings (faster or slower, turning the
// other way, splitting, stopping), stones that shoot back, shots flowing
// round the big bullets, frogs hopping to the centre, invisible walls that
// light up in line with the player, and shots thrown up that fall back.
#include "stages/stage09/stage09.h"

#include "play/boss.h"
#include "play/player.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/sound_manager.h"
#include "stages/common/stage_kinds.h"

#include <cmath>
#include <iterator>

namespace {

constexpr double kHalfTurnDegrees = 180.0;
constexpr double kFieldCentreX = 224.0;
constexpr double kFieldCentreY = 240.0;

double AimRadians(const Bullet& b)
{
    return std::atan2(gPlayer.y - b.y, gPlayer.x - b.x);
}

double Degrees(double radians)
{
    return radians * kRadToDeg;
}

// ---- Homing talismans ----------------------------------------------------

// A wall bounce aims the talisman at the player again and rings the bell.
void Rebound(Bullet& b)
{
    b.angle = AimRadians(b);
    b.work[0] = b.work[0] + 1.0;
    gSoundManager.PlayEffect("BELL", 1.0);
}

// work[0] the bounces made, param the bounces allowed, work[1] marks the
// first aim. Through a corner both walls bounce in one update.
void MoveSemiHoming(Bullet& b)
{
    if (b.work[1] == 0.0) {
        b.angle = AimRadians(b);
        b.work[1] = 1.0;
    }
    if (b.work[0] < b.param) {
        if (b.x < 32.0 || b.x > 416.0) {
            b.x = b.x < 32.0 ? 64.0 - b.x : 832.0 - b.x;
            Rebound(b);
        }
        if (b.y < 16.0 || b.y > 464.0) {
            b.y = b.y < 16.0 ? 32.0 - b.y : 928.0 - b.y;
            Rebound(b);
        }
    }
    b.Advance();
}

// ---- The fire rings --------------------------------------------------------

void Ignite(Bullet& b, const char* imageKey)
{
    b.image = gImageRegistry.Get(imageKey);
    b.hitRadius = 3.5;
    b.grazeRadius = 5.25;
}

// work[1] counts the rings crossed. On LAP 1 only ring 0 burns a talisman
// (into a glowing red shot); on LAP 2 ring 0 makes it a small red shot and
// ring 1 then a glowing one. change(b, ring) is the kind's own change.
void CrossFireRings(Bullet& b, void (*change)(Bullet&, int32_t))
{
    if (b.work[1] == 0.0 && Stage09::InsideFireRing(b.x, b.y, 0)) {
        Ignite(b, LapTwo() ? "SYOUDANR" : "KOUDANR");
        b.colour = 0;
        b.additive = 1;
        if (!LapTwo())
            b.animated = 1;
        change(b, 0);
        b.work[1] = 1.0;
    }
    if (LapTwo() && b.work[1] == 1.0 && Stage09::InsideFireRing(b.x, b.y, 1)) {
        Ignite(b, "KOUDANR");
        b.animated = 1;
        change(b, 1);
        b.work[1] = 2.0;
    }
}

void MirrorSpeed(Bullet& b, int32_t)
{
    b.speed = 2.0 * b.speedLimit - b.speed;
}

void ReverseTurn(Bullet& b, int32_t)
{
    b.turnRate = -b.turnRate;
}

// Ring 0 turns it to the player, ring 1 back to its first heading.
void StopAndTurn(Bullet& b, int32_t ring)
{
    b.speed = 0.0;
    b.angle = ring == 0 ? AimRadians(b) : b.work[3];
}

void MoveFasterOrSlower(Bullet& b)
{
    CrossFireRings(b, MirrorSpeed);
    b.Advance();
}

void MoveTurning(Bullet& b)
{
    CrossFireRings(b, ReverseTurn);
    b.angle = b.angle + b.turnRate;
    b.Advance();
}

// work[3] keeps the first heading, work[4] marks it kept.
void MoveStopping(Bullet& b)
{
    if (b.work[4] == 0.0) {
        b.work[3] = b.angle;
        b.work[4] = 1.0;
    }
    CrossFireRings(b, StopAndTurn);
    b.Accelerate();
    b.Advance();
}

// ---- Splits ----------------------------------------------------------------

// The two halves leave sideways: +90 degrees first for param 0, -90 else.
double Perpendicular(const Bullet& b)
{
    return Degrees(b.angle) + (b.param == 0 ? 90.0 : -90.0);
}

BulletSpawn SplitHalf(const Bullet& b, const char* imageKey, double speedLimit, double accel)
{
    BulletSpawn s = PlainShot(imageKey, 0, 3.5, 5.25, 5.0);
    s.additive = 1;
    s.angle = Perpendicular(b);
    s.speedLimit = speedLimit;
    s.accel = accel;
    return s;
}

BulletSpawn GlowingHalf(const Bullet& b, double speedLimit)
{
    BulletSpawn s = SplitHalf(b, "KOUDANR", speedLimit, 0.03);
    s.animated = 1;
    return s;
}

void Split(Bullet& b, const BulletSpawn& half)
{
    SpawnShotFan(b.x, b.y, half, 2, 180);
    b.dead = 1;
}

// Splits in ring 0: on LAP 1 into glowing shots, on LAP 2 into spinning
// children that split again in ring 1.
void MoveSplitting(Bullet& b)
{
    if (Stage09::InsideFireRing(b.x, b.y, 0)) {
        if (LapTwo()) {
            BulletSpawn child = SplitHalf(b, "SYOUDANR", b.speed - 0.25, 0.06);
            child.behaviour = "MCHILD";
            child.param = b.param != 0 ? 1 : 0;
            child.spinSprite = 1;
            child.spinSpeed = 150;
            Split(b, child);
        } else {
            Split(b, GlowingHalf(b, b.speed - 0.5));
        }
    }
    b.Advance();
}

void MoveChild(Bullet& b)
{
    if (Stage09::InsideFireRing(b.x, b.y, 1))
        Split(b, GlowingHalf(b, 1.5));
    b.Accelerate();
    b.Advance();
}

// ---- The rest ----------------------------------------------------------------

// At age 60 it shoots one small shot back the way it came.
void MoveStone(Bullet& b)
{
    if (b.age == 60) {
        BulletSpawn back = PlainShot("TSUBUDANW", 9, 3.0, 4.5, 5.0);
        back.speed = 1.1 * b.speed;
        back.angle = Degrees(b.angle) + kHalfTurnDegrees;
        SpawnShot(b.x, b.y, back);
    }
    b.Advance();
    ++b.age;
}

bool IsBigBullet(const Bullet& other, int32_t bigImage)
{
    return other.image == bigImage;
}

// work[0] marks the swerve made, work[1] the sideways drift, work[2] its
// change per frame, work[3] its direction (1 from -4 up to +1, 2 from +4
// down to -1). The first big bullet just above it sends it aside.
void FindBigBullet(Bullet& b)
{
    const int32_t big = gImageRegistry.Get(LapTwo() ? "OODAMAPU" : "OODAMAR");
    const int32_t count = gBulletManager.bulletCount;
    for (int32_t i = 0; i < count; ++i) {
        const Bullet& o = gBulletManager.bullets[i];
        if (!IsBigBullet(o, big) || !(o.y < b.y && b.y < o.y + 39.0) || !(o.x - 48.0 < b.x && b.x < o.x + 48.0))
            continue;
        const bool left = o.x > b.x;
        b.work[1] = left ? -4.0 : 4.0;
        b.work[2] = left ? 0.125 : -0.125;
        b.work[3] = left ? 1.0 : 2.0;
        b.work[0] = 1.0;
        return;
    }
}

void MovePhoenix(Bullet& b)
{
    if (b.work[0] == 0.0)
        FindBigBullet(b);
    if ((b.work[3] == 1.0 && b.work[1] < 1.0) || (b.work[3] == 2.0 && b.work[1] > -1.0))
        b.work[1] = b.work[1] + b.work[2];
    b.y = b.y + std::sin(b.angle) * b.speed;
    b.x = b.x + std::cos(b.angle) * b.speed + b.work[1];
}

// work[1] the radius to the centre, work[2] the step in, work[3] the first
// angle, work[4] the steps made. Hops 16 frames of every 76 (LAP 2: 46),
// each step 2 degrees round and 1/90 of the first radius in.
void MoveFrog(Bullet& b)
{
    if (b.work[0] == 0.0) {
        b.work[1] = Distance(b.x - kFieldCentreX, b.y - kFieldCentreY);
        b.work[2] = b.work[1] / 90.0;
        b.work[3] = std::atan2(b.y - kFieldCentreY, b.x - kFieldCentreX);
        b.work[0] = 1.0;
    }
    const bool hops = LapTwo() ? b.age % 46 > 29 : b.age % 76 > 59;
    if (hops) {
        const double a = 2.0 * b.work[4] * kDegToRad;
        const double theta = b.param == 0 ? b.work[3] + a : b.work[3] - a;
        b.x = kFieldCentreX + std::cos(theta) * b.work[1];
        b.y = kFieldCentreY + std::sin(theta) * b.work[1];
        b.work[1] = b.work[1] - b.work[2];
        b.work[4] = b.work[4] + 1.0;
    }
    ++b.age;
    if (b.work[1] < 0.0)
        b.dead = 1;
}

// Invisible and harmless until the player lines up with it (param 0 a row
// bullet: same column; else a column bullet: same row); then it fades in,
// 2 a frame (LAP 2: 4), and turns deadly once opaque. work[0] marks it lit.
void MoveFireWall(Bullet& b)
{
    if (b.work[0] == 0.0) {
        const bool inLine = b.param == 0 ? b.x - 8.0 < gPlayer.x && gPlayer.x < b.x + 8.0
                                         : b.y - 8.0 < gPlayer.y && gPlayer.y < b.y + 8.0;
        if (inLine)
            b.work[0] = 1.0;
    }
    if (b.work[0] == 1.0) {
        if (b.alpha < 255)
            b.alpha = ToInt32(b.alpha + (LapTwo() ? 4.25 : 2.125));
        if (b.alpha >= 255)
            b.collidable = 1;
    }
    b.Advance();
}

// work[1] and work[2] the horizontal and vertical factors; the vertical one
// falls by 0.098 a frame down to -4.5.
void MoveGravity(Bullet& b)
{
    if (b.work[0] == 0.0) {
        b.work[1] = b.speed;
        b.work[2] = b.speed;
        b.work[0] = 1.0;
    }
    b.x = b.x + std::cos(b.angle) * b.work[1];
    b.y = b.y + std::sin(b.angle) * b.work[2];
    if (b.work[2] > -4.5)
        b.work[2] = b.work[2] - 0.098;
}

// In the order the kinds are tested.
constexpr BulletKind kKinds[] = {
    {"SEMIHOMING", MoveSemiHoming}, {"MFUDA1", MoveFasterOrSlower}, {"STONE", MoveStone},
    {"MFUDA2", MoveTurning},        {"PHOENIX", MovePhoenix},       {"MFUDA3", MoveSplitting},
    {"MCHILD", MoveChild},          {"FROG", MoveFrog},             {"MFUDA4", MoveStopping},
    {"FIREWALL", MoveFireWall},     {"GRAVITY", MoveGravity},
};
const BulletKindTable kKindTable(kKinds);

}  // namespace

namespace Stage09 {

bool InsideFireRing(double x, double y, int32_t ring)
{
    const double r = gBoss.vars[ring == 0 ? 0 : 7];
    const double dx = x - gBoss.x;
    const double dy = y - gBoss.y;
    return dx * dx + dy * dy < r * r;
}

}  // namespace Stage09

void Stage09UpdateBullet(Bullet& b)
{
    if (!MoveNormalBullet(b))
        kKindTable.Run(b);
}
