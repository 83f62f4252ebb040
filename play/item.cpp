// Items: spawning, the per-frame pass and the movement.
#include "play/item.h"

#include "play/player.h"
#include "play/player_contact.h"

#include <cmath>

ItemManager gItemManager;

namespace {

constexpr double kFallSpeed = 2.0;
constexpr double kHomingSpeed = 10.0;
constexpr double kHomingAccelFactor = 8.0;
// Above this line the player collects every item at the full point value.
constexpr double kCollectLine = 166.0;
constexpr double kNearBox = 64.0;

}  // namespace

void ItemManager::Spawn(int32_t x, int32_t y, double speed, double angle, double accel,
                        double pickupRadius, int32_t kind, int32_t image, int32_t)
{
    Item* item = items.Add();
    if (!item)
        return;
    item->x = x;
    item->y = y;
    item->image = image;
    item->speed = speed;
    item->angle = angle;
    item->accel = accel;
    item->kind = kind;
    item->pickupRadius = pickupRadius;
}

void ItemManager::Update()
{
    items.RunPass(
        itemCount, [](Item& item) { item.Update(); }, [](Item& item) { return item.dead != 0; });
}

void ItemManager::Clear()
{
    items.Clear();
}

// A homing item flies at the player, turning twice per frame: once for its
// step across, once for its step down. A falling item speeds up to 2 pixels
// a frame along the sine of its angle, taken as radians whatever the
// spawner meant (90 falls at 0.894 of the speed), and x never changes.
void Item::Move()
{
    const double px = gPlayer.x;
    const double py = gPlayer.y;
    if (homing != 0) {
        if (speed < kHomingSpeed)
            speed = speed + kHomingAccelFactor * accel;
        const double across = std::atan2(py - y, px - x);
        x = x + std::cos(across) * speed;
        const double down = std::atan2(py - y, px - x);
        y = y + std::sin(down) * speed;
        return;
    }
    if (speed < kFallSpeed)
        speed = speed + accel;
    y = y + std::sin(angle) * speed;
    if (kind == ItemKindShotScore && speed > 0.0)
        homing = 1;
}

void Item::Attract(double d2)
{
    if (gPlayer.y < kCollectLine) {
        homing = 1;
        autoCollected = 1;
    }
    if (gPlayer.bombing != 0)
        homing = 1;
    const double reach = gPlayer.collectRadius;
    if (gPlayer.focused != 0 && InPlayerBox(x, y, kNearBox) && d2 < reach * reach)
        homing = 1;
}

void Item::Update()
{
    Move();
    const double d2 = PlayerDistanceSquared(x, y);
    if (homing == 0)
        Attract(d2);
    if (homing != 0 && gPlayer.dying != 0) {
        homing = 0;
        autoCollected = 0;
        speed = kFallSpeed;
    }
    // Items above the screen stay: they come back down.
    if (x < -48.0 || x > 496.0 || y > 544.0)
        dead = 1;
    const double reach = pickupRadius;
    if (InPlayerBox(x, y, kNearBox) && d2 < reach * reach)
        PickUp();
}
