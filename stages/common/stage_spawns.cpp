// The spawns of the scripts, and the shots and drops of the behaviour hooks.
#include "stages/common/stage_common.h"

#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"

#include <cmath>

namespace {

// kScatterHalf is half of kScatterSpan, so subtracting it centres the range of the random draws on
// the given point.
constexpr int32_t kScatterSpan = 30;
constexpr int32_t kScatterHalf = 15;
// The radius used by the overloads that take none.
constexpr double kRingRadius = 50.0;

}  // namespace

Enemy* SpawnEnemy(int32_t x, int32_t y, std::string_view pattern, const char* imageKey, int32_t drawStyle,
                  int32_t breakKind, int32_t param1, int32_t param2, int32_t param3)
{
    // The image key is looked up in the registry on every spawn.
    return gEnemyManager.Spawn(x, y, pattern, gImageRegistry.Get(imageKey), drawStyle, breakKind, param1, param2,
                               param3);
}

Bullet* SpawnShot(double x, double y, BulletSpawn shot)
{
    // shot is passed by value, so setting its position changes only this copy, and the caller's
    // template can be reused for the next spawn.
    shot.x = x;
    shot.y = y;
    return gBulletManager.Spawn(shot);
}

void SpawnShotFan(double x, double y, BulletSpawn shot, int32_t count, int32_t step)
{
    shot.x = x;
    shot.y = y;
    gBulletManager.SpawnFan(shot, count, step);
}

double AimAtPlayer(double x, double y)
{
    // Degrees from (x, y) toward the player: a player straight along +y (dx 0, dy > 0) gives atan2
    // of π/2, which is 90.
    return std::atan2(gPlayer.y - y, gPlayer.x - x) * kRadToDeg;
}

void DropItem(int32_t x, int32_t y, int32_t kind, const char* imageKey)
{
    // Every drop shares the same speed, angle, acceleration and pickup radius; only the position,
    // kind and image differ.
    gItemManager.Spawn(x, y, kDropSpeed, kDropAngle, kDropAccel, kDropPickupRadius, kind,
                       gImageRegistry.Get(imageKey), 0);
}

void DropScatteredScore(int32_t x, int32_t y, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        // dy is drawn before dx, so swapping these lines would put each random value on the other
        // axis.
        const int32_t dy = RngNextInt(kScatterSpan);
        const int32_t dx = RngNextInt(kScatterSpan);
        DropItem(x + dx - kScatterHalf, y + dy - kScatterHalf, ItemKindScore, "SCOREITEM");
    }
}

void DropEnemyScoreRing(int32_t x, int32_t y, int32_t count, int32_t step)
{
    // The ring starts at 0 degrees.
    DropEnemyScoreRingFrom(x, y, count, 0.0, step);
}

void DropEnemyScoreRingFrom(int32_t x, int32_t y, int32_t count, double start, int32_t step)
{
    DropEnemyScoreRingFrom(x, y, count, start, step, kRingRadius);
}

void DropEnemyScoreRingFrom(int32_t x, int32_t y, int32_t count, double start, int32_t step, double radius)
{
    for (int32_t i = 0; i < count; ++i) {
        // Item i sits at start plus SpreadOffset(i, step) degrees; radius 50 at 90 degrees gives
        // (x + 0, y + 50) before ToInt32.
        const double a = (start + SpreadOffset(i, step)) * kDegToRad;
        const int32_t ringY = ToInt32(y + radius * std::sin(a));
        const int32_t ringX = ToInt32(x + radius * std::cos(a));
        DropItem(ringX, ringY, ItemKindScore, "SCOREITEM");
    }
}

void RunZakoPattern(Enemy& enemy, const ZakoPattern* patterns, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const ZakoPattern& p = patterns[i];
        // Entries are matched by name in table order; with no match the enemy is left untouched
        // this frame.
        if (enemy.pattern != p.name)
            continue;
        p.run(enemy);
        // The drop runs in the frame that leaves hp at 0 or below, before dead is set.
        if (enemy.hp <= 0) {
            p.drop(enemy);
            enemy.dead = 1;
        }
        // Only the first entry whose name matches runs, so later entries with the same name never
        // do.
        return;
    }
}

void SpawnLaserFan(const LaserSpawn& l, int32_t count, int32_t step)
{
    // Each LaserSpawn field is passed through in order, followed by count and step.
    gBulletManager.SpawnLaserFan(l.x, l.y, l.speed, l.speedLimit, l.angle, l.maxTurn, l.red, l.green, l.blue,
                                 l.turnRate, l.accel, l.uncancellable, l.image, l.colour, l.additive, l.halfWidth,
                                 l.hitRadius, l.grazeRadius, l.behaviour, l.param, l.collidable, l.nodeCount,
                                 l.gathered, l.imageWidth, l.imageHeight, count, step);
}
