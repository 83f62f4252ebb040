// The shots of stage 2's fights: the colour and radii an image key gives,
// the spiral bullets of the whirlpool cards and the thrown anchors.
#include "stages/stage02/stage02_boss_phases.h"

#include "services/registries.h"
#include "services/rng.h"
#include "stages/common/stage_common.h"

#include <string_view>

namespace Stage02Fight {

namespace {

constexpr int32_t kSpinSpeed = 150;
constexpr int32_t kSpiralStart = 400;  // the distance from the field centre

struct ShotFamily {
    std::string_view prefix;
    double hitRadius;
    double grazeRadius;
};

constexpr ShotFamily kFamilies[] = {
    {"MIZUDAN", 3.0, 4.5},   {"KOUDAN", 3.5, 5.25}, {"SYOUDAN", 3.5, 5.25},
    {"TYUUDAN", 5.0, 7.5},   {"OODAMA", 15.0, 22.5}, {"ANCHOR", 35.0, 52.5},
};

int32_t ColourOf(std::string_view key)
{
    if (key.ends_with("LB"))
        return 4;
    if (key.ends_with("DB"))
        return 6;
    if (key.ends_with("PU"))
        return 7;
    return 5;  // "...B" and the anchor
}

}  // namespace

BulletSpawn FightShot(const char* image)
{
    const std::string_view key = image;
    BulletSpawn shot{.image = gImageRegistry.Get(image), .colour = ColourOf(key)};
    for (const ShotFamily& family : kFamilies) {
        if (key.starts_with(family.prefix)) {
            shot.hitRadius = family.hitRadius;
            shot.grazeRadius = family.grazeRadius;
            break;
        }
    }
    return shot;
}

// The behaviour places the bullet on its first update.
void SpiralBullet(const Boss& boss, const SpiralSize* sizes, const char* behaviour)
{
    const SpiralSize* size = sizes;
    while (boss.hp <= size->above)
        ++size;
    BulletSpawn shot = FightShot(size->image);
    shot.angle = RngNextInt(360);
    shot.turnRate = 1.0;
    shot.uncancellable = 1;
    shot.additive = 1;
    shot.spinSprite = 1;
    shot.spinSpeed = kSpinSpeed;
    shot.scaled = 1;
    shot.scale = 3.0;
    shot.behaviour = behaviour;
    shot.param = kSpiralStart;
    shot.killOffscreen = 0;
    gBulletManager.Spawn(shot);
}

// Thrown backwards: the anchor flies away from its heading.
void ThrowAnchor(const Boss& boss, double heading, double appear)
{
    BulletSpawn shot = FightShot("ANCHOR");
    shot.angle = heading;
    shot.appearFrames = appear;
    shot.accel = 0.1;
    shot.uncancellable = 1;
    shot.behaviour = "ANCHOR";
    shot.killOffscreen = 0;
    SpawnShot(boss.x, boss.y, shot);
}

void ThrowAnchors(const Boss& boss, int32_t twoBelow, double appear)
{
    const double aim = AimAtPlayer(boss.x, boss.y);
    ThrowAnchor(boss, aim + 180, appear);
    if (boss.hp < twoBelow)
        ThrowAnchor(boss, aim + 360, appear);
}

}  // namespace Stage02Fight
